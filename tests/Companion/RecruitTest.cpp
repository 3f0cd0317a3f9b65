/*
 * Checks the companion table, the odds and price of a draw, and what becomes of a drawn template.
 * A draw turns a random value into a rarity, then picks a row of that rarity, and is paid in
 * XianYuan. ProcessDrawResult is a separate step that either adds the companion or pays recruit
 * points, and Exchange spends those points on a chosen template. The balances live in singletons,
 * so the tests set the amount they need before acting and read it back through the same managers.
 */
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Core/EconomyManager.h"
#include "Engine/Random.h"
#include "Skill/SkillDatabase.h"
#include "Support/WorldTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qavo {
namespace {

using enum CompanionRarity;
using RecruitTest = WorldTest;

TEST(CompanionPoolTest, EveryTemplateHasItsOwnNameAndRealSkills) {
    std::string focuses;
    for (const CompanionTemplate& row : CompanionPool::All()) {
        // The address is compared, not the name, so two rows that share a name fail for at least
        // one of them.
        EXPECT_EQ(CompanionPool::TryGetTemplateByName(row.Name), &row);
        EXPECT_NE(SkillDatabase::FindById(row.DefaultActiveSkillId), nullptr) << row.Name;
        EXPECT_NE(SkillDatabase::FindById(row.DefaultPassiveSkillId), nullptr) << row.Name;
        focuses += CompanionPool::GetOffenseFocus(&row) == CompanionOffenseFocus::Magical ? 'M' : 'P';
    }
    // One letter a row in table order and one string a rarity: 20, 15, 15, 9 and 5 rows, the same
    // split as FirstRow below. A template that is added, moved or given another focus needs its
    // letter changed here.
    EXPECT_EQ(focuses, "PMPPMPMMPMPPPMPPMMPM"
                       "PMMMPPPMMMPPMPM"
                       "PMMMPMPMPMMPPMM"
                       "PPMMMPPPM"
                       "PPMPM");
    // A draw finds the templates of a rarity by binary search.
    EXPECT_TRUE(std::ranges::is_sorted(CompanionPool::All(), {}, &CompanionTemplate::Rarity));
}

TEST(CompanionPoolTest, WhatIsUnknownFallsBack) {
    // The trailing space matters: a name is matched exactly, not trimmed.
    EXPECT_EQ(CompanionPool::TryGetTemplateByName("真仙 "), nullptr);
    EXPECT_EQ(CompanionPool::GetOffenseFocus(nullptr), CompanionOffenseFocus::Physical);
    // The rarities count from 0 to 4, so these are the nearest values on either side.
    for (const int rarity : {-1, 5}) {
        CompanionTemplate odd;
        odd.Rarity = static_cast<CompanionRarity>(rarity);
        EXPECT_EQ(odd.GetRarityName(), "?");
        EXPECT_EQ(odd.GetExchangeCost(), 999);
        EXPECT_EQ(CompanionPool::GetAttackScalingMultiplier(odd.Rarity), 1);
    }
}

// The weights add up to bounds: Blue ends at 0.504, Purple near 0.804, Gold near 0.924, Red near
// 0.949 and Rainbow near 0.95, and a roll beyond that is Blue again. The bound 0.504 itself is
// still Blue, so it takes the very next float to reach Purple.
TEST_F(RecruitTest, WhatTheWeightsLeaveOverIsBlue) {
    const std::pair<float, CompanionRarity> cases[] = {
        {0, Blue},         {0.504f, Blue},  {std::nextafter(0.504f, 1.0f), Purple},
        {0.8039f, Purple}, {0.8041f, Gold}, {0.9239f, Gold},
        {0.9241f, Red},    {0.9489f, Red},  {0.9491f, Rainbow},
        {0.9501f, Blue},   {1, Blue},
    };
    for (const auto& [roll, rarity] : cases)
        EXPECT_EQ(RecruitSystem::RarityOfRoll(roll), rarity) << roll;
}

// Ten draws cost 180 and one costs 20, so 179 is refused for ten but pays for one and leaves 159.
// The empty roster at the end shows that a draw hands over a template without making it join.
TEST_F(RecruitTest, ADrawIsPaidInFullOrNotMade) {
    EconomyManager::Get().SetXianYuan(179);
    EXPECT_TRUE(RecruitSystem::Get().DrawTen().empty());
    EXPECT_NE(RecruitSystem::Get().Draw(), nullptr);
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 159);

    EconomyManager::Get().SetXianYuan(19);
    EXPECT_EQ(RecruitSystem::Get().Draw(), nullptr);
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 19);
    EXPECT_TRUE(CompanionManager::Get().AllCompanions().empty());
}

// The expected rows are taken from the generator first, then its state is put back for the real
// draw. Value has to come before Range within each draw, and the equal end state shows that
// DrawTen uses no further random numbers.
TEST_F(RecruitTest, EachOfTenRollsDrawsARarityAndThenARowOfIt) {
    constexpr int FirstRow[] = {0, 20, 35, 50, 59, 64};
    EconomyManager::Get().SetXianYuan(180);
    const Random::State start = Random::GetState();
    std::vector<const CompanionTemplate*> expected;
    while (expected.size() < 10) {
        const std::size_t rarity = IndexOf(RecruitSystem::RarityOfRoll(Random::Value()));
        expected.push_back(CompanionPool::All().data() + Random::Range(FirstRow[rarity], FirstRow[rarity + 1]));
    }
    const Random::State end = Random::GetState();
    Random::SetState(start);

    EXPECT_EQ(RecruitSystem::Get().DrawTen(), expected);
    EXPECT_EQ(Random::GetState(), end);
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 0);
}

TEST_F(RecruitTest, ARarityWithoutTemplatesGivesTheFirstWithoutADraw) {
    // Rows 20 to 49 are Purple and Gold, so Blue is missing below them and Red and Rainbow above.
    const std::span<const CompanionTemplate> purpleAndGold = CompanionPool::All().subspan(20, 30);
    const Random::State start = Random::GetState();
    for (const CompanionRarity missing : {Blue, Red, Rainbow})
        EXPECT_EQ(RecruitSystem::PickOfRarity(purpleAndGold, missing), &purpleAndGold.front());
    EXPECT_EQ(Random::GetState(), start);

    EXPECT_EQ(RecruitSystem::PickOfRarity(purpleAndGold, Gold)->Rarity, Gold);
    EXPECT_NE(Random::GetState(), start);
}

TEST_F(RecruitTest, TheFirstCopyJoinsAndLaterOnesPayPoints) {
    RecruitSystem& recruiting = RecruitSystem::Get();
    const CompanionTemplate& drawn = *CompanionPool::TryGetTemplateByName("真仙");

    EXPECT_EQ(recruiting.ProcessDrawResult(drawn), (DrawResult{true, 0}));
    EXPECT_EQ(recruiting.ProcessDrawResult(drawn), (DrawResult{false, 600}));

    EXPECT_EQ(recruiting.RecruitPoints(), 600);
    ASSERT_EQ(CompanionManager::Get().AllCompanions().size(), 1U);
    const CompanionData& joined = *CompanionManager::Get().AllCompanions().front();
    EXPECT_EQ(joined.Aptitude(), 3.7f);
    EXPECT_EQ(joined.InnatePassiveSkillId, "cw04_p");
    EXPECT_FALSE(joined.IsInFormation);

    // One point below the limit, another 600 would overflow an int; the balance stops at the limit
    // instead.
    recruiting.SetRecruitPoints(std::numeric_limits<int>::max() - 1);
    recruiting.ProcessDrawResult(drawn);
    EXPECT_EQ(recruiting.RecruitPoints(), std::numeric_limits<int>::max());
}

TEST_F(RecruitTest, AnExchangeNeedsThePointsAndACompanionNotOwned) {
    RecruitSystem& recruiting = RecruitSystem::Get();
    const CompanionTemplate& wanted = *CompanionPool::TryGetTemplateByName("青蘅真人");
    // The attempts share one roster: the second 500 is refused because the companion has joined by
    // then, and the points stay.
    const struct {
        int Points;
        bool IsBought;
        int PointsLeft;
    } attempts[] = {{499, false, 499}, {500, true, 0}, {500, false, 500}};

    for (const auto& attempt : attempts) {
        recruiting.SetRecruitPoints(attempt.Points);
        EXPECT_EQ(recruiting.Exchange(wanted), attempt.IsBought);
        EXPECT_EQ(recruiting.RecruitPoints(), attempt.PointsLeft);
    }
    EXPECT_EQ(CompanionManager::Get().AllCompanions().size(), 1U);
}

} // namespace
} // namespace Qavo
