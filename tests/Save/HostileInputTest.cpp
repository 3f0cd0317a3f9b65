/*
 * Runs a table of prepared save files and transfer codes through the game and checks that an input
 * is either refused with its expected message or loaded within the bounds of SaveLimits. A save
 * file is put alone into the data folder and launched, while a code is previewed and then imported
 * over a small running game. What an accepted input leaves behind is saved and started again, so a
 * value that is cut on the first load must then stay as it is. The last test holds the same bounds
 * against the game's own tables, so a bound set below what play can produce fails here.
 */
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Core/BuildSettings.h"
#include "Core/EconomyManager.h"
#include "Engine/Strings.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Flow/GameInitializer.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Save/SaveLimits.h"
#include "Save/SaveManager.h"
#include "Save/SaveRestore.h"
#include "Save/SaveTransferCode.h"
#include "Skill/SkillDatabase.h"
#include "Support/GameTest.h"
#include "Support/HostileInputs.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class HostileInputTest : public GameTest {
protected:
    /// Starts afresh on a data folder that holds `save` alone.
    void RelaunchOn(const std::string& save) {
        // The running game ends before the folder is emptied, so that whatever it may write while
        // quitting is deleted too and cannot stand beside the new save.
        Quit();
        for (const std::string& name : Files.List(""))
            Files.Delete(name);
        Files.Write("save.dat", save);
        Start();
        Launch();
    }

    [[nodiscard]] std::size_t SavedBytes() const { return Files.Read("save.dat").size(); }

    void ExpectAFileNoLargerThanTheLargestGame() {
        SaveManager::Get().Save();
        EXPECT_LE(SavedBytes(), SaveLimits::LargestRealSaveBytes);
        EXPECT_LE(CompanionManager::Get().AllCompanions().size(), SaveLimits::MaxCompanions);
    }

    /// Through a save, a restart, an export and an import.
    void ExpectTheRosterKept(std::size_t companions) {
        // The count is taken three times: as loaded, after a plain restart, and after an export
        // and import with a restart of its own. Dropped must be empty on that import, because a
        // roster that was already accepted once has nothing left to cut.
        EXPECT_EQ(CompanionManager::Get().AllCompanions().size(), companions);
        SaveManager::Get().Save();
        Relaunch();
        EXPECT_EQ(CompanionManager::Get().AllCompanions().size(), companions);
        const auto [imported, error] =
            SaveTransferCode::TryImport(SaveTransferCode::Export(SaveManager::Get().BuildCurrentSaveData()));
        ASSERT_TRUE(imported) << error;
        EXPECT_THAT(imported->Dropped, ElementsAre());
        ASSERT_TRUE(SaveManager::Get().ImportSaveDataReplaceCurrentSlot(imported->Data));
        Relaunch();
        EXPECT_EQ(CompanionManager::Get().AllCompanions().size(), companions);
    }

    /// What the game that an input starts holds, once more after a save and a restart.
    void ExpectWhatItHolds(const HostileInput& input) {
        // An input sets only the values it cares about, and an unset one is not checked. The stack
        // is read again after a save and a restart, since a count could load well and still be
        // changed on its way back to the file.
        if (input.LingBi) {
            EXPECT_EQ(EconomyManager::Get().LingBi(), *input.LingBi);
        }
        if (input.FirstStack) {
            EXPECT_EQ(InventoryManager::Get().Slots().at(0).Count, *input.FirstStack);
            SaveManager::Get().Save();
            Relaunch();
            EXPECT_EQ(InventoryManager::Get().Slots().at(0).Count, *input.FirstStack);
        }
    }

    void CheckSave(const HostileInput& input, const std::string& bytes) {
        RelaunchOn(bytes);
        // An empty Refusal means that the input must start a session; any other text means that no
        // session may be active.
        EXPECT_EQ(GameInitializer::IsGameSessionActive(), input.Refusal.empty());
        if (input.Refusal.empty()) {
            // A clean load logs no warning at all. A load that dropped something logs exactly one,
            // which names the file and what was dropped, so a second warning fails the test as
            // well.
            if (input.Dropped.empty())
                EXPECT_THAT(Log.TakeWarnings(), ElementsAre());
            else
                EXPECT_THAT(Log.TakeWarnings(), ElementsAre(AllOf(StartsWith("[SaveManager] save.dat holds "),
                                                                  HasSubstr(std::string(input.Dropped)))));
            ExpectWhatItHolds(input);
            if (input.Roster)
                ExpectTheRosterKept(*input.Roster);
            return ExpectAFileNoLargerThanTheLargestGame();
        }
        EXPECT_TRUE(Shows(input.Refusal));
        EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
        // The folder held save.dat alone, so the copy set aside is the first and ends in 1.
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole file.
        EXPECT_TRUE(Files.Read("save.dat.unreadable-1") == bytes) << "the file is kept as it was";
    }

    void CheckCode(const HostileInput& input, const std::string& code) {
        // An import replaces the slot of a running game, so a minimal valid save is launched
        // first.
        RelaunchOn(SaveFileCrypto::EncryptToBytes(SaveJson::Write({.Version = "1.1", .SaveSchemaVersion = 4})));
        const auto [preview, previewError] = SaveTransferCode::TryPreview(code);
        const auto [imported, error] = SaveTransferCode::TryImport(code);
        // Preview and import must agree on the message. For an accepted code both are empty, as
        // Refusal is.
        EXPECT_EQ(previewError, input.Refusal);
        EXPECT_EQ(error, input.Refusal);
        if (!imported)
            return;
        if (input.Dropped.empty())
            EXPECT_THAT(imported->Dropped, ElementsAre());
        else
            EXPECT_THAT(imported->Dropped, Contains(input.Dropped));
        ASSERT_TRUE(SaveManager::Get().ImportSaveDataReplaceCurrentSlot(imported->Data));
        // Measured before the relaunch, so this is the size of the file that the import itself
        // wrote and not of a later save by the running game.
        EXPECT_LE(SavedBytes(), SaveLimits::LargestRealSaveBytes);

        Relaunch();
        ASSERT_TRUE(GameInitializer::IsGameSessionActive());
        EXPECT_THAT(Log.TakeWarnings(), ElementsAre()) << "the imported file is within every bound";
        // The preview shows the player a realm and a stage before the import; the game that starts
        // from the imported file must stand at the same ones.
        EXPECT_EQ(RealmManager::Get().GetCurrentRealm(), SaveRestore::PlayerPositionOf(preview->Data));
        EXPECT_EQ(SaveBridge::Get().CurrentStageIndex, SaveRestore::StageIndexOf(preview->Data));
        ExpectWhatItHolds(input);
        if (input.Roster)
            ExpectTheRosterKept(*input.Roster);
        ExpectAFileNoLargerThanTheLargestGame();
    }
};

/// One case a row, so that the rows share the shards out among themselves.
class EachHostileInputTest : public HostileInputTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(EachHostileInputTest, LoadsWithinTheBoundsOfARealGameOrIsRefusedWithItsMessage) {
    // The parameter is only an index into the table. The bytes are made below, inside the test, so
    // naming and listing the rows builds none of them.
    const HostileInput& input = HostileInputs()[GetParam()];
    SCOPED_TRACE(input.Name);
    const std::string bytes = input.Make();
    if (input.Kind == HostileInput::Form::SaveFile)
        CheckSave(input, bytes);
    else
        CheckCode(input, bytes);
}

/// The row's number and its name, each run of other characters than letters and digits made one underscore.
std::string NameOfRow(const testing::TestParamInfo<std::size_t>& row) {
    // The leading number keeps two names apart that become equal once their punctuation is gone,
    // as test names must be unique. Row 3 called "a - b!" becomes "3_a_b": the three characters
    // between the letters add one underscore, and the one left by "!" is taken off the end. The
    // underscore after the number also means that back() is never called on an empty string.
    std::string name = std::to_string(row.param) + '_';
    for (const char c : HostileInputs()[row.param].Name) {
        const bool isKept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (isKept)
            name += c;
        else if (name.back() != '_')
            name += '_';
    }
    if (name.back() == '_')
        name.pop_back();
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, EachHostileInputTest, testing::Range<std::size_t>(0, HostileInputs().size()),
                         NameOfRow);

TEST_F(HostileInputTest, TheBoundsLeaveRoomForEverythingThatPlayMakes) {
    EXPECT_LE(RealmManager::GetRealmAfterSuccessfulBreakthroughCount(SaveLimits::MaxBreakthroughs),
              (RealmPosition{RealmManager::MaxMajorRealms - 1, RealmManager::LevelsPerRealm - 1}));
    // The table of gift codes is a setting of the build, so a build may have more than this one's.
    const std::string_view table = BuildSettings::RedeemTable;
    std::vector<std::string> texts;
    std::size_t gifts = 0;
    // Stepping one past the start of a match lets the next search find the following gift instead
    // of the same one. For code="AB" the position moves to the A, and the distance to the closing
    // quote gives the length 2.
    for (std::size_t at = 0; (at = table.find("<Gift ", at)) != std::string_view::npos; ++at) {
        ++gifts;
        const std::size_t code = table.find("code=\"", at) + std::string_view("code=\"").size();
        texts.emplace_back(table.substr(code, table.find('"', code) - code));
    }
    // The factor of four leaves room for a build whose table has more gifts or longer codes than
    // this one.
    EXPECT_LE(4 * gifts, SaveLimits::MaxRedeemedCodes);
    EXPECT_LE(4 * std::ranges::max(texts, {}, &std::string::size).size(), SaveLimits::MaxGiftCodeBytes);
    // The gift codes have a bound of their own and must not count towards the one for table ids
    // below.
    texts.clear();

    // The import cuts longer texts, so every one that the game writes must fit.
    for (const ItemData* item : ItemDatabase::All())
        texts.push_back(item->Id);
    for (const auto skills : {SkillDatabase::AllActive(), SkillDatabase::AllPassive()})
        for (const SkillData* skill : skills)
            texts.push_back(ItemDatabase::CreateSkillBook(*skill).Id);
    for (const GemData& gem : GemDatabase::All())
        texts.push_back(gem.ItemId());
    for (const CompanionTemplate& recruit : CompanionPool::All()) {
        // Names are bounded in UTF-16 units, while the ids around them are bounded in bytes.
        EXPECT_LE(Utf16Length(recruit.Name), MaxNameLength);
        texts.push_back(recruit.DefaultActiveSkillId);
        texts.push_back(recruit.DefaultPassiveSkillId);
    }
    for (const std::string_view element : EnumNames<FiveElement>)
        texts.emplace_back(element);
    EXPECT_LE(std::ranges::max(texts, {}, &std::string::size).size(), SaveLimits::MaxTableIdBytes);
    // Equality and not "at most": MaxIdBytes must be the exact length of such an id, here with a
    // realm of two digits.
    EXPECT_EQ(EquipmentDatabase::CreateRandomEquipment(19, EquipmentSlot::Boots)->Id.size(),
              EquipmentDatabase::MaxIdBytes);
}

} // namespace
} // namespace Qavo
