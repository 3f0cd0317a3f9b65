/*
 * Drives the save manager through bursts of requests, late writes, failing disks and a real worker
 * thread, and checks which game ends up on the disk. Tests steer time with Wait and RunFrames, and
 * a contributor counts how often save data is collected. SaveAsync and the inventory mark only ask
 * for a save that comes with later frames, while Save and an import act at once and must win over
 * older work still under way.
 */
#include "Save/SaveManager.h"

#include "Core/EconomyManager.h"
#include "Engine/WorkerThread.h"
#include "Save/SaveBridge.h"
#include "Save/SaveData.h"
#include "Support/FaultyFileSystem.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveManagerTest : public WorldTest {
protected:
    SaveManagerTest() { BeginSession(); }

    void BeginSession() {
        Start();
        SaveBridge::Get().IsGameSessionActive = true;
        // Counts collections of data, not writes. It is added after Start on each call, because it
        // belongs to the manager of the game just started, while Collected itself runs on.
        Saves().AddContributor([this](SaveData&) { ++Collected; });
    }

    static SaveManager& Saves() { return SaveManager::Get(); }
    static std::string SavedName() { return Saves().Load().value().PlayerName; }

    int Collected = 0;
    FaultyFileSystem Disk;
    WorkerThread Worker;
};

TEST_F(SaveManagerTest, ABurstOfRequestsCostsTwoSaves) {
    for (int i = 0; i < 3; ++i)
        Saves().SaveAsync();
    // The request itself collects nothing. Of the three, the first gets its own save and the
    // others share one follow-up, which also leaves the first file behind as the backup.
    EXPECT_EQ(Collected, 0);
    Wait(1);
    EXPECT_EQ(Collected, 2);
    EXPECT_TRUE(Files.Exists("save.dat.bak"));
}

TEST_F(SaveManagerTest, TheRingIsSavedOnceAfterItsLastChange) {
    for (int i = 0; i < 20; ++i) {
        Saves().MarkInventoryDirtyForSave();
        Wait(0.5);
    }
    // Each mark starts the delay again. The last one is already 0.5 s old when the loop ends, so
    // there is no save at 1.4 s and there is one at 1.6 s.
    Wait(0.9);
    EXPECT_FALSE(Saves().HasSave());
    Wait(0.2);
    EXPECT_TRUE(Saves().HasSave());
    Wait(5);
    EXPECT_EQ(Collected, 1);
}

TEST_F(SaveManagerTest, ABlankGameIsNeverSavedInTheBackground) {
    SaveBridge::Get().IsGameSessionActive = false;
    Saves().SaveAsync();
    Saves().MarkInventoryDirtyForSave();
    // The session is active again before any time passes, so the requests must be turned away when
    // they are made and not when the save would fall due.
    SaveBridge::Get().IsGameSessionActive = true;
    Wait(2);
    EXPECT_FALSE(Saves().HasSave());
}

TEST_F(SaveManagerTest, ASaveWithAManagerGoneIsDropped) {
    struct SavesTooLate final : Component {
        void OnApplicationQuit() override {
            // With this manager gone, a save could only hold a game without its money. It has to
            // be dropped whole, so that the earlier file with 77 stays.
            EconomyManager::Get().Owner().Destroy();
            SaveManager::Get().Save();
        }
    };
    EconomyManager::Get().SetLingBi(77);
    Saves().Save();
    Saves().Owner().CreateChild("Late").Add<SavesTooLate>().Owner().KeepAcrossSceneLoads();
    Start();
    EXPECT_EQ(Saves().Load().value().LingBi, 77);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("EconomyManager")));
}

TEST_F(SaveManagerTest, ASlowBackgroundWriteNeverOverwritesANewerSaveOrAnImport) {
    // Lets a save collect the name "stale" and then keeps its write waiting. The write is released
    // only after the caller has put something newer on the disk.
    const auto holdBackgroundSave = [this] {
        HoldsTasks = true;
        Saves().SetPlayerName("stale");
        Saves().SaveAsync();
        RunFrames(2);
        HoldsTasks = false;
    };
    holdBackgroundSave();
    Saves().SetPlayerName("newer");
    Saves().Save();
    RunFrames(2);
    EXPECT_EQ(SavedName(), "newer");

    holdBackgroundSave();
    EXPECT_TRUE(Saves().ImportSaveDataReplaceCurrentSlot({.PlayerName = "imported"}));
    // The running game still holds the old data after an import, so neither kind of save may write
    // it over the imported file.
    Saves().Save();
    Saves().SaveAsync();
    Wait(1);
    EXPECT_EQ(SavedName(), "imported");
    EXPECT_EQ(Saves().Load().value().SaveTime, 1'800'000'000);
}

TEST_F(SaveManagerTest, FailedWritesAreReportedAndSavingGoesOn) {
    // Set before the session begins, so that the new manager works on the failing disk from its
    // start.
    DataFiles = &Disk;
    BeginSession();
    Disk.FailsEveryChange = true;
    Saves().Save();
    Saves().SaveAsync();
    Wait(0.1);
    const Outcome import = Saves().ImportSaveDataReplaceCurrentSlot({});
    EXPECT_FALSE(import);
    EXPECT_EQ(import.Message, "the disk failed");
    EXPECT_EQ(Log.TakeErrors().size(), 3);

    Disk.FailsEveryChange = false;
    // The failed background save must not count as still running, or this request would wait for
    // it and write nothing.
    Saves().SaveAsync();
    Wait(0.1);
    EXPECT_TRUE(Saves().HasSave());
}

TEST_F(SaveManagerTest, OnARealThreadTheLastSaveAlwaysWins) {
    BackgroundTasks = &Worker;
    for (int round = 0; round < 20; ++round) {
        BeginSession();
        Saves().SaveAsync();
        RunFrame();
        Saves().SetPlayerName(std::to_string(round));
        Saves().Save();
        // Starts again at once, without waiting for the worker, so the older write may still be
        // under way. Twenty rounds give the two threads many chances to meet in a different order.
        Start();
        ASSERT_EQ(SavedName(), std::to_string(round));
    }
}

} // namespace
} // namespace Qavo
