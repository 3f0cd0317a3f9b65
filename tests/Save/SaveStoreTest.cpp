/*
 * Exercises the save store against file systems that fail at a chosen step, lose power or refuse
 * every change, and checks which game the next start would load. Small helpers build an encrypted
 * save from a player name, so a test can tell which of several files won by reading that name
 * back. The rule behind most cases is that a write leaves either the earlier game or the new one
 * loadable, and that files which cannot be read are set aside instead of being overwritten or
 * deleted.
 */
#include "Save/SaveStore.h"

#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Support/FaultyFileSystem.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using Contents = FaultyFileSystem::Contents;
using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;

const std::string Primary = "save.dat";

std::string FileOf(const std::string& playerName) {
    return SaveFileCrypto::EncryptToBytes(SaveJson::Write({.PlayerName = playerName}));
}

// The fallback name makes "no save found" comparable like any other result, which the empty start
// below relies on.
std::string LoadedName(SaveStore& store) {
    return store.Load(Primary).value_or(SaveData{.PlayerName = "none"}).PlayerName;
}

// Uses a new file system and a new store, so nothing remembered by the store under test can hide a
// loss on disk.
std::string NameAtNextStart(const Contents& contents) {
    FaultyFileSystem files(contents);
    SaveStore store(files);
    return LoadedName(store);
}

void Write(SaveStore& store, const std::string& playerName) {
    store.Write(Primary, store.Encode({.PlayerName = playerName}));
}

using SaveStoreTest = WorldTest;

TEST_F(SaveStoreTest, NoFailureAndNoPowerCutLosesTheGame) {
    // Covers no save at all, a primary alone, a primary with a backup and a leftover temporary
    // file, a backup alone, and the legacy JSON file.
    const Contents starts[] = {{},
                               {{"save.dat", FileOf("old")}},
                               {{"save.dat", FileOf("old")}, {"save.dat.bak", FileOf("older")}, {"save.dat.tmp", "x"}},
                               {{"save.dat.bak", FileOf("old")}},
                               {{"save.json", R"({"PlayerName":"old"})"}}};
    for (const Contents& start : starts) {
        for (const auto write : {&SaveStore::Write, &SaveStore::Import}) {
            // For the empty start this is "none", so losing nothing there means either no save or
            // the new one.
            const std::string before = NameAtNextStart(start);
            // The last round has no step left to fail.
            for (int step = 0, steps = 0; step <= steps; ++step) {
                SCOPED_TRACE(testing::Message() << "start " << &start - starts << ", failing step " << step);
                FaultyFileSystem files(start);
                files.FailingStep = step;
                SaveStore store(files);
                try {
                    (store.*write)(Primary, store.Encode({.PlayerName = "new"}));
                    EXPECT_EQ(NameAtNextStart(files.Durable()), "new");
                } catch (const FileError&) {
                    EXPECT_FALSE(store.WritesSuspended());
                }
                // The bound is learnt while looping: a failure can end a round early, and later
                // rounds get further and raise it.
                steps = std::max(steps, files.Steps);

                // Also holds for the start that already contains a stale save.dat.tmp, and after a
                // write that threw.
                EXPECT_THAT(files.ListMatching("", "*.tmp"), testing::IsEmpty());
                EXPECT_THAT(NameAtNextStart(files.Current()), AnyOf(before, "new"));
                for (const Contents& survivors : files.PowerCuts)
                    EXPECT_THAT(NameAtNextStart(survivors), AnyOf(before, "new"));
            }
        }
    }
}

TEST_F(SaveStoreTest, AWriteKeepsTheLastSaveAsBackupAndRetiresTheLegacyFile) {
    const std::string old = FileOf("old");
    // The old backup differs from the old primary, so the byte comparison below shows that the
    // primary took its place.
    FaultyFileSystem files({{"save.dat", old}, {"save.dat.bak", FileOf("older")}, {"save.json", "{}"}});
    SaveStore store(files);
    Write(store, "new");
    EXPECT_THAT(files.List(""), ElementsAre("save.dat", "save.dat.bak"));
    EXPECT_EQ(files.Read("save.dat.bak"), old);
}

TEST_F(SaveStoreTest, UnreadableFilesAreMovedAsideAndOutliveEverything) {
    // The number 1 is already taken for save.dat, so its torn content must go to 2, while the
    // backup is numbered on its own and starts at 1.
    FaultyFileSystem files({{"save.dat", "QAVO torn"},
                            {"save.dat.unreadable-1", "earlier"},
                            {"save.dat.bak", "{ torn"},
                            {"save.json", R"({"PlayerName":"legacy"})"}});
    SaveStore store(files);
    EXPECT_EQ(LoadedName(store), "legacy");
    EXPECT_THAT(Log.TakeErrors(), SizeIs(2));

    // Two writes rotate the primary into the backup, and both deletions follow, yet the three
    // files set aside must still be there with their content unchanged.
    Write(store, "first");
    Write(store, "second");
    store.Delete(Primary);
    store.DeleteShared();
    EXPECT_FALSE(store.HasSave(Primary));
    EXPECT_EQ(files.Current(), (Contents{{"save.dat.unreadable-1", "earlier"},
                                         {"save.dat.unreadable-2", "QAVO torn"},
                                         {"save.dat.bak.unreadable-1", "{ torn"}}));
}

TEST_F(SaveStoreTest, ABadSaveThatCannotBeMovedAtOnceStillNeverReplacesTheBackup) {
    const std::string good = FileOf("good");
    FaultyFileSystem files({{"save.dat", "torn"}, {"save.dat.bak", good}});
    SaveStore store(files);
    // Switched on before the first load, so the torn primary is still in place when that load
    // falls back to the backup.
    files.FailsEveryChange = true;
    EXPECT_EQ(LoadedName(store), "good");
    EXPECT_THAT(Log.TakeErrors(), SizeIs(2));

    files.FailsEveryChange = false;
    // An ordinary rotation would now copy "torn" over the only good backup. The write has to move
    // the bad primary aside first and leave the backup as it was.
    Write(store, "new");
    EXPECT_EQ(files.Read("save.dat.bak"), good);
    EXPECT_EQ(files.Read("save.dat.unreadable-1"), "torn");
}

TEST_F(SaveStoreTest, AnImportKeepsTheThreeNewestSnapshots) {
    const std::string old = FileOf("old");
    Files.Write("save.dat", old);
    for (const char digit : {'1', '2', '3', '4', '5'})
        Files.Write(std::string("save.dat.preimport-170000000") + digit + ".bak", "");
    SaveStore store(Files);
    // The import adds a snapshot numbered 1800000000 holding the replaced game, so of the six only
    // the ones ending in 4 and 5 stay beside it.
    store.Import(Primary, store.Encode({}));
    EXPECT_THAT(Files.ListMatching("", "save.dat.preimport-*"),
                ElementsAre("save.dat.preimport-1700000004.bak", "save.dat.preimport-1700000005.bak",
                            "save.dat.preimport-1800000000.bak"));
    EXPECT_EQ(Files.Read("save.dat.preimport-1800000000.bak"), old);

    // The new snapshot now has the lowest number of all. Pruning by number alone would delete it
    // at once, so 1700000004 has to go instead.
    Clock.UnixAtStart = 1'600'000'000;
    store.Import(Primary, store.Encode({}));
    EXPECT_THAT(Files.ListMatching("", "save.dat.preimport-*"),
                ElementsAre("save.dat.preimport-1600000000.bak", "save.dat.preimport-1700000005.bak",
                            "save.dat.preimport-1800000000.bak"))
        << "a clock that was set back must not cost the game that is being replaced";
}

TEST_F(SaveStoreTest, AStrayByteCostsALetterAndNotTheGame) {
    // The byte FF can never occur in valid UTF-8. It must turn into U+FFFD, both in plain JSON and
    // inside an encrypted file, and the file must not be set aside as unreadable.
    const std::string text = "{\"PlayerName\":\"云\xFF客\"}";
    for (const std::string& file : {text, SaveFileCrypto::EncryptToBytes(text)}) {
        FaultyFileSystem files({{"save.dat", file}});
        SaveStore store(files);
        EXPECT_EQ(LoadedName(store), "云\uFFFD客") << SaveFileCrypto::StartsWithMagic(file);
        EXPECT_THAT(files.List(""), ElementsAre("save.dat"));
    }
}

TEST_F(SaveStoreTest, TheFirstFormatHasNoMusicSettings) {
    Files.Write("save.json", R"({"Version":"1.0","BgmVolume":0.5,"BgmMuted":true})");
    // Load returns an optional, so the comparison also fails if the file is rejected. The volume
    // and mute flag in the file must give way to the defaults.
    EXPECT_EQ(SaveStore(Files).Load(Primary), SaveData{});
}

TEST_F(SaveStoreTest, EachAccountHasItsOwnFile) {
    EXPECT_EQ(SaveStore::PrimaryFor(""), "save.dat");
    // The hex part is the first 16 digits of the SHA-256 of "abc". A change in how it is derived
    // would make an account look for a different file.
    EXPECT_EQ(SaveStore::PrimaryFor("abc"), "save_taptap_ba7816bf8f01cfea.dat");
}

} // namespace
} // namespace Qavo
