/*
 * Upgrades old saves by letting the game load a fixture file and start a second time, then
 * compares the running data with amounts worked out beforehand. Expected balances are written as
 * sums, so a wrong total can be traced to the part that is off. The star cost functions, the
 * upgrade call and the refund table are also exercised directly, without starting a game, to cover
 * ranges and limits that a fixture could not.
 */
#include "Save/SaveSchemaMigration.h"

#include "Save/LegacySkillRefundTable.h"
#include "Support/FlowTest.h"

#include <fmt/core.h>

#include <limits>

namespace Qavo {
namespace {

using namespace SaveSchemaMigration;

class SaveSchemaMigrationTest : public FlowTest {
protected:
    /// Starts the game twice, so that a step that ran again would show.
    SaveData Migrated(int level) {
        LaunchFromFile(ReadFixture(fmt::format("Saves/Level{}.dat", level)));
        Launch();
        EXPECT_EQ(OnDisk().SaveSchemaVersion, CurrentSchemaVersion);
        return Running();
    }
};

TEST_F(SaveSchemaMigrationTest, TheOldestSaveTakesEveryStep) {
    const SaveData data = Migrated(0);
    EXPECT_EQ(data.PlayerName, "初代");
    EXPECT_EQ(data.AvailablePoints, 1 + 10);
    EXPECT_EQ(data.LingBi, 1000 + 200 + 300 + 3 * 100'000);
    EXPECT_EQ(std::pair(data.MajorIndex, data.MinorLevel), std::pair(1, 1));
}

TEST_F(SaveSchemaMigrationTest, WhoeverLeftTheMortalRealmGetsItsPoints) {
    // Must be in place before Migrated starts the game. The seven points match this realm, 5 on
    // entry plus 2 for one level: the player goes from 1 to 8 and the first companion from 2 to 9,
    // while the second keeps 2.
    Assets.Write("Realms/01-LianQi.xml", R"(<Realm name="炼气" major="LianQi" pointsPerLevel="2" pointsOnEntry="5"/>)");
    const SaveData data = Migrated(1);
    EXPECT_EQ(data.AvailablePoints, 1 + 7);
    EXPECT_EQ(data.Companions.at(0).AvailablePoints, 2 + 7);
    EXPECT_EQ(data.Companions.at(1).AvailablePoints, 2);
}

TEST_F(SaveSchemaMigrationTest, OldSkillsAndBooksAreBoughtBack) {
    const SaveData data = Migrated(2);
    EXPECT_EQ(data.AvailablePoints, 1);
    EXPECT_EQ(data.LingBi, 1000 + 200 + 600'250 + 2 * 7'353'060);
    EXPECT_TRUE(data.LearnedSkillIds.empty());
    EXPECT_EQ(data.SkillSlots.at(0).ActiveIds.at(0), "");
    EXPECT_EQ(data.InventorySlots.at(2), SaveItemSlot{});
    EXPECT_EQ(data.InventorySlots.at(4), (SaveItemSlot{"con_005", 9}));
}

TEST_F(SaveSchemaMigrationTest, StarsAndAptitudePillsAreBoughtBack) {
    const SaveData data = Migrated(3);
    EXPECT_EQ(data.LingBi, 1000 + (165 + 45 + 2190 + 7) * 100'000);
    // One learned skill stays here, whereas the Level2 fixture ends with an empty list.
    EXPECT_EQ(data.LearnedSkillIds.size(), 1);
    EXPECT_EQ(data.PlayerStarLevel, 0);
    EXPECT_EQ(data.Companions.at(0).StarLevel, 0);
    EXPECT_FLOAT_EQ(data.Companions.at(0).Aptitude, 0.95f);
    EXPECT_FLOAT_EQ(data.Companions.at(1).Aptitude, 0.01f);
    EXPECT_FLOAT_EQ(data.Companions.at(2).Aptitude, 0.75f);
}

TEST_F(SaveSchemaMigrationTest, TheStarTotalIsTheSumOfTheSingleCostsAndSaturates) {
    std::int64_t sum = 0;
    // The sum grows only after the check, so 0 stars expect 0 and 49 stars expect the first 49
    // single costs.
    for (int stars = 0; stars < 50; sum += GetZiZhiDanCostForSingleStarUpgrade(stars++))
        EXPECT_EQ(GetTotalZiZhiDanSpentForStarCount(stars), sum) << stars;

    // A balance of 1 is already there, so adding the refund must stop at the 64-bit maximum
    // instead of wrapping round.
    SaveData data{.SaveSchemaVersion = 3, .LingBi = 1, .PlayerStarLevel = std::numeric_limits<int>::max()};
    ApplyIfNeeded(data);
    EXPECT_EQ(data.LingBi, std::numeric_limits<std::int64_t>::max());
}

// One number past each count is tried as well: a100 and p37 have a refund, a101 and p38 must have
// none.
TEST(LegacySkillRefundTable, KnowsEveryOldSkill) {
    for (const auto& [letter, count] : {std::pair{'a', 100}, {'p', 37}})
        for (int number = 1; number <= count + 1; ++number)
            EXPECT_EQ(LegacySkillRefundTable::TryGetRefundLingBi(fmt::format("{}{:02}", letter, number)).has_value(),
                      number <= count);
}

} // namespace
} // namespace Qavo
