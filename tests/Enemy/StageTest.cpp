/*
 * Checks the stages, which are computed from a table of rows, and the rewards and boss skills that
 * go with them. A stage index picks a row and a position in it, and the position's progress along
 * the row's ramps gives health and rewards. Rewards take a second step: RewardCurve turns the raw
 * ramps into whole amounts that do not fall, which are kept in tables over the whole run of
 * stages. Expected values are written out or worked out again from the rows, so a change to the
 * row table shows up here.
 */
#include "Enemy/BossSkill.h"
#include "Enemy/RealmCfg.h"
#include "Enemy/RewardCurve.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Support/WorldTest.h"

#include <algorithm>
#include <map>

namespace Qavo {
namespace {

using namespace StageCalculator;
using StageTest = WorldTest;
using Amounts = std::vector<std::int64_t>;

// Returns a copy, so the result does not depend on the stage living on. The index must be that of
// an existing stage, as the pointer is not checked.
EnemyData BossOf(int index) {
    return *GetStage(index)->BossSpawns.at(0).Enemy;
}

// Index 49 is stage 50, as indices start at 0. The normal enemy has a third of the boss's stats,
// while 0.3, 1.5 and 0.1 stay as they are; the last two are whole numbers, so 12 gives 4 but 8
// gives 2.
TEST_F(StageTest, TheLastStageOfTheFirstRowIsCompleteInEveryField) {
    const auto stage = GetStage(49);
    const EnemyData& boss = *stage->BossSpawns.at(0).Enemy;
    const EnemyData& normal = *stage->NormalSpawns.at(0).Enemy;

    EXPECT_EQ(stage->StageId, "stage_50");
    EXPECT_EQ(stage->StageName, "第50关");
    EXPECT_EQ(boss.Type, EnemyType::Boss);
    EXPECT_EQ(boss.BaseStats, (EnemyBaseStats{800, 80, 60, 40, 30, 24, 0.3f, 1.5f, 0.1f, 40, 40, 12, 8}));
    EXPECT_EQ(normal.EnemyName, "灵气小妖");
    EXPECT_EQ(normal.Type, EnemyType::Normal);
    EXPECT_EQ(normal.Element, boss.Element);
    EXPECT_EQ(normal.BaseStats,
              (EnemyBaseStats{800 / 3.f, 80 / 3.f, 20, 40 / 3.f, 10, 8, 0.3f, 1.5f, 0.1f, 40 / 3.f, 40 / 3.f, 4, 2}));
}

// Indices 49 and 50, 1599 and 1600, and 2149 and 2150 lie on either side of a row's end, where an
// index that is off by one would show. In the first two reward fields a normal enemy gives a
// twentieth of the boss's, cut to a whole number but at least 1: 490 gives 24, and 5 gives 1.
TEST_F(StageTest, StagesFollowTheirRows) {
    const struct {
        int Index;
        const char* Boss;
        int Count;
        int Realm;
        std::size_t Skills;
        float Health;
        StageReward Reward;
        StageReward NormalReward;
    } cases[] = {
        {0, "灵气野兽", 1, 1, 1, 30, {5, 200, 10}, {1, 10, 0}},
        {1, "灵气野兽", 1, 1, 1, 46, {6, 206, 10}, {1, 10, 0}},
        {49, "灵气野兽", 1, 1, 1, 800, {30, 490, 10}, {1, 24, 0}},
        {50, "噬魂蛮兽", 2, 2, 2, 900, {30, 520, 10}, {1, 26, 0}},
        {430, "天魔先锋", 5, 5, 3, 45'500, {220, 14'800, 10}, {11, 740, 0}},
        {1599, "混沌凶兽", 6, 7, 4, 429'000, {745, 670'000, 10}, {37, 33'500, 0}},
        // From here the cultivation ramps would start below the row before.
        {1600, "劫雷天神", 6, 8, 4, 438'750, {745, 670'000, 10}, {37, 33'500, 0}},
        {2149, "劫雷天神", 6, 8, 4, 702'000, {1020, 1'250'000, 10}, {51, 62'500, 0}},
        {2150, "万劫魔帝", 6, 9, 4, 711'750, {1020, 1'250'000, 10}, {51, 62'500, 0}},
        {2849, "万劫魔帝", 6, 9, 4, 1'131'000, {1370, 1'300'000, 10}, {68, 65'000, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Index);
        const auto stage = GetStage(expected.Index);
        EXPECT_EQ(BossOf(expected.Index).EnemyName, expected.Boss);
        EXPECT_EQ(BossOf(expected.Index).BaseStats.MaxHP, expected.Health);
        EXPECT_EQ(stage->BossSpawns.at(0).Count, expected.Count);
        EXPECT_EQ(stage->NormalSpawns.at(0).Count, expected.Count);
        EXPECT_EQ(stage->RequiredRealmIndex, expected.Realm);
        EXPECT_EQ(stage->BossSkillIds.size(), expected.Skills);
        EXPECT_EQ(stage->BossReward, expected.Reward);
        EXPECT_EQ(stage->GetNormalReward(), expected.NormalReward);
    }
}

TEST_F(StageTest, TheStagesEndBeforeTheLastRowDoes) {
    EXPECT_EQ(GetStage(-1), nullptr);
    EXPECT_EQ(GetStage(TotalStages), nullptr);
    const auto last = GetStage(TotalStages - 1);
    EXPECT_EQ(last->StageName, "第20000关");
    // The last row is laid out for 2720 stages, but the game ends at its position 2599, so health
    // stops at 2599/2719 of the way up the ramp.
    EXPECT_FLOAT_EQ(BossOf(TotalStages - 1).BaseStats.MaxHP, 91'650'000.f + 54'600'000.f * 2599 / 2719);
    for (const std::string& id : last->BossSkillIds)
        EXPECT_NE(BossSkillPool::FindById(id), nullptr) << id;
}

// From 8,388,608 up a float has no room for a half. The rule pinned here is that an odd whole
// number goes up by one and an even one stays.
TEST_F(StageTest, HealthWithNoRoomForAHalfIsRoundedUpToAnEvenNumber) {
    constexpr int RowStart = 8900;
    const RealmCfg& row = Configs()[15];
    int lifted = 0;
    for (int position = 0; position < 100; ++position) {
        const std::int64_t exact = TruncateToInt64(row.Hp.At(row.Progress(position)));
        EXPECT_EQ(TruncateToInt64(BossOf(RowStart + position).BaseStats.MaxHP), exact + exact % 2);
        lifted += exact % 2 != 0;
    }
    // Without an odd value among the hundred stages, the rounding would not have been tested.
    EXPECT_GT(lifted, 0);
}

// Reading a boss must leave the generator's state alone, and reseeding it must not change the
// element. Five different elements with None absent means that 500 stages cover them all.
TEST_F(StageTest, AnElementDependsOnTheIndexAloneAndTakesNoDraw) {
    std::map<FiveElement, int> counts;
    for (int index = 0; index < 500; ++index) {
        const Random::State before = Random::GetState();
        const FiveElement element = BossOf(index).Element;
        ASSERT_EQ(Random::GetState(), before);
        Random::Seed(index);
        ASSERT_EQ(BossOf(index).Element, element);
        ++counts[element];
    }
    EXPECT_FALSE(counts.contains(FiveElement::None));
    EXPECT_EQ(counts.size(), 5U);
}

// Pooling may move an amount between stages of a row, but the differences from the rounded ramp
// have to cancel out to 0 within that row. The iterator runs on from row to row, and the check for
// the table's end is needed because the last row is longer than the stages left.
TEST(RewardTest, BothTablesNeverFallAndEachRowPaysWhatItsRampAddsUpTo) {
    const RewardTables& tables = EnsureRewardTables();
    for (const auto& [table, ramp] :
         {std::pair{tables.BossXiuWei, &RealmCfg::XiuWei}, std::pair{tables.BossLingShi, &RealmCfg::Coin}}) {
        ASSERT_EQ(std::ssize(table), TotalStages);
        EXPECT_TRUE(std::ranges::is_sorted(table));
        auto amount = table.begin();
        for (const RealmCfg& row : Configs()) {
            std::int64_t surplus = 0;
            for (int position = 0; position < row.StageCount && amount != table.end(); ++position)
                surplus += *amount++ - RoundToInt64((row.*ramp).At(row.Progress(position)));
            EXPECT_EQ(surplus, 0) << row.BossName;
        }
    }
}

// Falling neighbours are averaged, so 9 and 3 become 6 and 6. The floor is 1 or the last amount
// already in the table, and what it adds is taken from later stages: after 10, the amounts 4, 12,
// 20 become 10, 12, 14 and still total 36. Where the total cannot cover the floor, as with 1, 2, 3
// after 10, the row is raised to it.
TEST(RewardTest, AnyRampBecomesWholeAmountsThatNeverFall) {
    const struct {
        const char* Case;
        Amounts Table;
        std::vector<double> Raw;
        Amounts Expected;
    } cases[] = {
        {"a dip is pooled", {}, {2, 9, 3, 10}, {2, 6, 6, 10}},
        {"a pooled half goes to the later stage", {}, {4, 3, 9}, {4, 4, 8}},
        {"nothing becomes one", {}, {0, 0, 0}, {1, 1, 1}},
        {"raising the head lowers the tail", {}, {0, 0, 9}, {1, 1, 7}},
        {"a bridge keeps the total", {10}, {4, 12, 20}, {10, 10, 12, 14}},
        {"a poor row is raised", {10}, {1, 2, 3}, {10, 10, 10, 10}},
        {"so is a single stage", {10}, {3}, {10, 10}},
    };
    // Bound by value because Append extends the table it is given and the cases are const.
    for (auto [name, table, raw, expected] : cases) {
        RewardCurve::Append(table, raw);
        EXPECT_EQ(table, expected) << name;
    }
}

// The cooldown of 3 ticks down after each action, so the skill is first ready at action 4. Used at
// action 5, it is ticked in that same action, which leaves two waiting actions rather than three.
// The final 0 shows that ticking stops there.
TEST(BossSkillTest, ASkillStartsOnFullCooldownAndStaysReadyUntilUsed) {
    BossSkillInstance skill(BossSkillPool::HeavyStrike());
    std::string readiness;
    for (int action = 1; action <= 9; ++action) {
        readiness += skill.IsReady() ? 'R' : '-';
        if (action == 5)
            skill.Use();
        skill.TickCooldown();
    }
    EXPECT_EQ(readiness, "---RR--RR");
    EXPECT_EQ(skill.CurrentCooldown, 0);
    EXPECT_EQ(BossSkillPool::FindById("remnant"), &BossSkillPool::Remnant());
    EXPECT_EQ(BossSkillPool::FindById("Remnant"), nullptr);
}

} // namespace
} // namespace Qavo
