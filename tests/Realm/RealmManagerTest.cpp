/*
 * Checks the ladder of realms: loading its records, the numbers used where a record is silent, and
 * what a breakthrough costs, grants and remembers. Tests run either on the game's own records or
 * on the three small ones of ShortLadder, which must be written before the manager is fetched
 * because it has read them by then. RestoreState puts the player at a chosen position, a
 * breakthrough is tried, and the outcome is read from the manager, the attributes, the events and
 * the random state.
 */
#include "Realm/RealmManager.h"

#include "Attribute/AttributeSystem.h"
#include "Engine/Random.h"
#include "Support/Shorthand.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Qavo {
namespace {

class RealmManagerTest : public WorldTest {
protected:
    /// Three realms, in files whose names are out of order. In the second, the first two levels all but always fail.
    RealmManager& ShortLadder() {
        // The game's own records must go first, or they would be loaded beside these three.
        DeleteRealmRecords(Assets);
        Assets.Write("Realms/c.xml", R"(<Realm name="凡人" major="FanRen"><Level successRate="0.01"/></Realm>)");
        Assets.Write("Realms/b.xml", R"(<Realm name="炼气" major="LianQi" pointsPerLevel="3" pointsOnEntry="7">
            <Bonus attribute="MaxHP" value="10"/>
            <Level cultivation="4000" successRate="1e-9"/>
            <Level cultivation="4000" successRate="1e-9" failureLossRate="2"/>
            <Level cultivation="0" successRate="0"/>
        </Realm>)");
        Assets.Write("Realms/a.xml", R"(<Realm name="筑基" major="ZhuJi" pointsPerLevel="20" pointsOnEntry="100">
            <Bonus attribute="MaxHP" value="900"/><Bonus attribute="MaxHP" type="Percent" value="0.5"/>
        </Realm>)");
        return RealmManager::Get();
    }

    // A bonus of 1 lifts even the worst success rate to certainty. It does not replace the
    // cultivation: without enough of it, or at the top of the ladder, the result is still false.
    static bool BreakThroughForSure() {
        RealmManager::Get().SetPendingElixirSuccessBonus(1);
        return RealmManager::Get().TryBreakthrough();
    }

    static float MaxHP() { return AttributeSystem::Get().GetValue(AttributeType::MaxHP); }
};

TEST_F(RealmManagerTest, TheGamesLadderIsWholeAndTakes190Breakthroughs) {
    RealmManager& realm = RealmManager::Get();
    EXPECT_TRUE(Log.TakeWarnings().empty());
    EXPECT_EQ(realm.GetBreakthroughPoints(0, 0), 10) << "old saves are migrated with this number";
    for (int major = 1; major < RealmManager::MaxMajorRealms; ++major) {
        const RealmData& record = *realm.GetRealmConfig(major);
        EXPECT_EQ(record.Major, static_cast<RealmMajor>(major));
        EXPECT_EQ(record.LevelConfigs.size(), RealmManager::LevelsPerRealm);
        // Bonuses must be flat and lie in the range from MaxHP to Speed, because companions can
        // take no others.
        for (const AttributeBonus& bonus : record.Bonuses)
            EXPECT_TRUE(bonus.Type == ModifierType::Flat && bonus.Attribute >= AttributeType::MaxHP &&
                        bonus.Attribute <= AttributeType::Speed)
                << record.RealmName << " has a bonus that companions cannot take";
    }

    // Enough for the whole climb, so that no step of the loop is refused for lack of cultivation.
    realm.AddCultivation(1e20f, false);
    // The first breakthrough leads from {0, 0} straight to {1, 0}. With 9 more in that realm and
    // 10 in each of the 18 after it, 190 end at {19, 9}, whose linear index is 19 * 10 + 9 = 199.
    for (int count = 1; count <= 190; ++count) {
        ASSERT_TRUE(BreakThroughForSure());
        ASSERT_EQ(realm.GetCurrentRealm(), RealmManager::GetRealmAfterSuccessfulBreakthroughCount(count));
    }
    EXPECT_FALSE(BreakThroughForSure());
    EXPECT_EQ(realm.GetCurrentRealmName(), "仙尊10层");
    EXPECT_EQ(realm.GetRealmLinearIndex(), 199);
    // Counts beyond the ladder stop at its top.
    EXPECT_EQ(RealmManager::GetRealmAfterSuccessfulBreakthroughCount(5000), (RealmPosition{19, 9}));
}

TEST_F(RealmManagerTest, WithoutRecordsEveryNumberHasAFallback) {
    DeleteRealmRecords(Assets);
    RealmManager& realm = RealmManager::Get();
    EXPECT_EQ(Log.TakeErrors().size(), 1U);

    // Exactly the fallback cost of the first breakthrough. It needs no elixir, because the step
    // out of {0, 0} always succeeds.
    realm.AddCultivation(100, false);
    EXPECT_TRUE(realm.TryBreakthrough());
    // Without a record for the realm reached there are no points to grant.
    EXPECT_EQ(AttributeSystem::Get().AvailablePoints(), 0);
    EXPECT_EQ(realm.GetRequiredCultivation(), 400);
    EXPECT_FLOAT_EQ(realm.GetSuccessRate(), 0.92f);
    EXPECT_FLOAT_EQ(realm.GetSuccessRate(19, 9), 0.335f);
    EXPECT_EQ(realm.GetFailureLossRate(), 0.1f);
    EXPECT_EQ(realm.GetCurrentRealmName(), "???");
    // Realm 0 keeps its name without a record and whatever the level, while the others turn into
    // question marks.
    EXPECT_EQ(realm.GetRealmName(0, 5), "凡人");
    EXPECT_EQ(realm.GetEquipmentRequirementLabel(0), "无要求");
    EXPECT_EQ(realm.GetEquipmentRequirementLabel(1), "???");
}

TEST_F(RealmManagerTest, RecordsAreSortedAndMayLeaveNumbersOut) {
    const RealmManager& realm = ShortLadder();
    EXPECT_EQ(Log.TakeWarnings().size(), 1U);
    // The record lists three levels, but the name is built for the fifth all the same; level 4 is
    // shown as 5.
    EXPECT_EQ(realm.GetRealmName(1, 4), "炼气5层");
    EXPECT_EQ(realm.GetEquipmentRequirementLabel(2), "筑基");
    // The record says 0.01, yet the first step stays certain.
    EXPECT_EQ(realm.GetSuccessRate(0, 0), 1);
    EXPECT_EQ(realm.GetRequiredCultivation(0, 0), 100);
    // A cultivation of 0 is taken literally, whereas a success rate of 0 counts as left out and
    // gives the fallback of 0.91.
    EXPECT_EQ(realm.GetRequiredCultivation(1, 2), 0);
    EXPECT_FLOAT_EQ(realm.GetSuccessRate(1, 2), 0.91f);
    EXPECT_EQ(realm.GetRequiredCultivation(1, 3), 1600);
}

// The message must name the file and the line of the faulty element, here the second, and the
// realms of the sound records must still load.
TEST_F(RealmManagerTest, AFaultyRecordIsReportedAndLeftOut) {
    Assets.Write("Realms/Faulty.xml", "<Realm major=\"LianQi\">\n<Bonus attribute=\"Luck\"/></Realm>");
    EXPECT_EQ(RealmManager::Get().GetRealmName(2, 0), "筑基1层");
    EXPECT_EQ(Log.TakeErrors(),
              std::vector<std::string>{"[RealmManager] Realms/Faulty.xml:2: <Bonus>: unknown attribute \"Luck\""});
}

TEST_F(RealmManagerTest, ASuccessGrantsTheRewardsOfTheRealmItLeadsTo) {
    RealmManager& realm = ShortLadder();
    const EventSpy successes(Events::RealmBreakthroughSuccess);
    // The empty history means no earlier bonuses, so the sums below come from the two
    // breakthroughs alone.
    realm.RestoreState(1, 8, 8000, {});
    realm.SetBreakthroughFailurePityBonus(0.2f);

    EXPECT_TRUE(BreakThroughForSure());
    // Level 9 of the same realm grants pointsPerLevel, 3. Entering the next realm adds 100 on
    // entry and 20 for its level: 123.
    EXPECT_EQ(AttributeSystem::Get().AvailablePoints(), 3);
    EXPECT_EQ(realm.BreakthroughFailurePityBonus(), 0);
    EXPECT_TRUE(BreakThroughForSure());
    EXPECT_EQ(AttributeSystem::Get().AvailablePoints(), 123);
    // Flat bonuses are added before the percentage: (10 + 900) * 1.5 = 1365.
    EXPECT_EQ(MaxHP(), 1365);
    // Neither level has a cost in the record, so the fallback of 400 for each level number
    // applies: 8000 - 3600 - 4000 = 400.
    EXPECT_EQ(realm.CurrentCultivation(), 400);
    // The history holds the positions left behind, not those reached.
    EXPECT_EQ(realm.GetBreakthroughHistory(), (std::vector<RealmPosition>{{1, 8}, {1, 9}}));
    EXPECT_EQ(successes.Count, 2);
}

TEST_F(RealmManagerTest, AFailureTakesOneDrawTheElixirAndAShareAndARefusalNothing) {
    RealmManager& realm = ShortLadder();
    const EventSpy tips(Events::FloatTip);
    const EventSpy failures(Events::RealmBreakthroughFailed);
    // Notes the generator's state before and after a single draw, so that the attempts can be
    // replayed from the first and compared with the second.
    const Random::State before = Random::GetState();
    std::ignore = Random::Value();
    const Random::State afterOneDraw = Random::GetState();

    // Both levels cost 4000. The first loses the fallback share of 0.1, 400; the second has a rate
    // of 2, which is capped at the full cost and leaves 1000.
    for (const auto& [level, left] : {std::pair{0, 4600.0f}, {1, 1000.0f}}) {
        // Without the reset the bonus from the first failure would carry into the second round,
        // and 0.05 would no longer be expected.
        realm.ResetRuntimeStateForLoad();
        realm.RestoreState(1, level, 5000, {});
        // Too small to change the outcome, but enough to show that a failure uses the elixir up.
        realm.AddPendingElixirSuccessBonus(1e-9f);
        Random::SetState(before);
        EXPECT_FALSE(realm.TryBreakthrough());
        EXPECT_EQ(realm.CurrentCultivation(), left);
        EXPECT_EQ(realm.PendingElixirSuccessBonus(), 0);
        EXPECT_EQ(realm.BreakthroughFailurePityBonus(), 0.05f);
    }

    // Only 1000 of the 4000 needed are left, so the attempt is refused before the draw: the
    // elixir, the random state and both event counts stay as they were.
    EXPECT_FALSE(BreakThroughForSure());
    EXPECT_EQ(realm.PendingElixirSuccessBonus(), 1);
    EXPECT_EQ(Random::GetState(), afterOneDraw);
    EXPECT_EQ(tips.Payloads, std::vector<std::string>(2, "突破失败，成功率+5%（下次突破生效）"));
    EXPECT_EQ(failures.Count, 2);
}

TEST_F(RealmManagerTest, RestoringRebuildsTheBonusesAndAMissingPositionFromTheHistory) {
    RealmManager& realm = ShortLadder();
    std::vector<RealmPosition> history{{0, 0}};
    for (int level = 0; level < 10; ++level)
        history.push_back({1, level});

    // The given position lags behind the history, whose last entry {1, 9} leads to {2, 0}. A
    // position further on, as in the next call, is kept.
    realm.RestoreState(0, 0, 5, history);
    EXPECT_EQ(realm.GetCurrentRealm(), (RealmPosition{2, 0}));
    realm.RestoreState(3, 2, 5, history);
    EXPECT_EQ(realm.GetCurrentRealm(), (RealmPosition{3, 2}));
    // Ten levels at 10 and one at 900 give 1000, and the half on top makes 1500. Restoring twice
    // must not count them twice.
    EXPECT_EQ(MaxHP(), 1500);
    realm.SetPlayerAptitude(2);
    // Aptitude doubles the flat sum and the percentage alike: 2000 * (1 + 1) = 4000.
    EXPECT_EQ(MaxHP(), 4000);
    realm.ResetRuntimeStateForLoad();
    EXPECT_EQ(MaxHP(), 0);
}

TEST_F(RealmManagerTest, APositionOffTheLadderIsHarmless) {
    RealmManager& realm = RealmManager::Get();
    constexpr std::array Numbers{std::numeric_limits<int>::min(), -1, 5, 20, std::numeric_limits<int>::max()};
    for (const int major : Numbers) {
        for (const int minor : Numbers) {
            realm.RestoreState(major, minor, std::numeric_limits<float>::max(), {{major, minor}});
            // Only realm 5 exists among these numbers, and its name must hold up for any level
            // number.
            EXPECT_EQ(realm.GetRealmName(major, minor) == "???", major != 5);
            std::ignore = BreakThroughForSure();
            EXPECT_GE(realm.GetRealmLinearIndex(), 0);
            EXPECT_LE(realm.GetRealmLinearIndex(), RealmManager::MaxRealmLinearIndex);
            // Also fails for infinity and for a value that is not a number.
            EXPECT_LE(realm.CurrentCultivation(), std::numeric_limits<float>::max());
        }
    }
}

TEST_F(RealmManagerTest, OnlyGainsAreMultipliedAndSpendingTheShownBalanceLeavesNoDebt) {
    RealmManager& realm = RealmManager::Get();
    AttributeSystem::Get().AddModifier(
        {AttributeType::CultivationSpeed, ModifierType::Flat, ModifierSource::Race, 2, "Speed"});
    realm.AddCultivation(100, true);
    realm.AddCultivation(-50, true);
    EXPECT_EQ(realm.CurrentCultivation(), 100);

    // Floats near 1e9 are 64 apart, too coarse to show a loss of 1. Spending exactly the shown
    // balance must still end at 0 and not below.
    realm.RestoreState(1, 0, 1e9f, {});
    realm.AddCultivation(-1, false);
    realm.AddCultivation(-realm.CurrentCultivation(), false);
    EXPECT_EQ(realm.CurrentCultivation(), 0);
}

} // namespace
} // namespace Qavo
