/*
 * Checks the skill tables, the cooldown of a slot and the prices of skill books against figures
 * written out here. The cases share no state and need no game world. The first two walk the whole
 * tables, so a new skill is covered at once, but the pinned sizes, and perhaps the ids at the
 * ends, have to be changed with it.
 */
#include "Engine/Format.h"
#include "Engine/Strings.h"
#include "Skill/MarketSkillPricing.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillSlotInstance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Qavo {
namespace {

TEST(SkillTablesTest, EverySkillIsListedUnderItsTypeAndFoundByItsOwnId) {
    const auto actives = SkillDatabase::AllActive();
    const auto passives = SkillDatabase::AllPassive();
    ASSERT_EQ(actives.size(), 81U);
    ASSERT_EQ(passives.size(), 77U);
    // The ends pin the order as well: an n id opens the actives but closes the passives.
    EXPECT_EQ(actives.front()->Id + " " + actives.back()->Id, "n01 cw05_a");
    EXPECT_EQ(passives.front()->Id + " " + passives.back()->Id, "cb01_p np13");

    for (const auto& [skills, type] : {std::pair{actives, SkillType::Active}, {passives, SkillType::Passive}})
        for (const SkillData* skill : skills) {
            EXPECT_EQ(skill->Type, type) << skill->Id;
            // Comparing pointers also catches a duplicate id, because the lookup can return just
            // one of the two rows.
            EXPECT_EQ(SkillDatabase::FindById(skill->Id), skill) << skill->Id;
        }
    // The lookup respects case, and an unknown or empty id yields null.
    EXPECT_EQ(SkillDatabase::FindById("N01"), nullptr);
    EXPECT_EQ(SkillDatabase::FindById(""), nullptr);
}

TEST(SkillTablesTest, DescriptionsQuoteTheNumbersThatTheBattleUses) {
    for (const auto skills : {SkillDatabase::AllActive(), SkillDatabase::AllPassive()})
        for (const SkillData* skill : skills) {
            // A blend of both attacks is told by its two ratios instead.
            const float multiplier = skill->TrueMagicalRatio > 0 ? skill->TruePhysicalRatio : skill->DamageMultiplier;
            // A zero means that the skill lacks the effect, so nothing has to be quoted. Penalties
            // are stored as negatives but told without the sign, so -0.02 is looked for as 2%.
            for (const float ratio :
                 {multiplier, skill->TrueMagicalRatio, skill->DoTMultiplier, skill->ShieldMultiplier,
                  skill->ShieldMaxHpRatio, skill->BuffValue, skill->EffectValue, skill->ShieldReflectRatio,
                  skill->SkillLifeStealRatio, skill->BloodPactFinalDamageBonusPercent,
                  skill->DamageEachTargetFromCasterMaxHpRatio, skill->SelfDestructCasterMaxHpDamageRatio,
                  skill->BonusValue, skill->PassiveEnemyAccuracyPercent,
                  skill->PassivePartyDotIncomingPercentReduction})
                EXPECT_TRUE(ratio == 0 || Contains(skill->Description, Trimmed(std::abs(ratio) * 100, 1) + "%"))
                    << skill->Id << " does not mention " << ratio;
        }
}

TEST(SkillTablesTest, ACooldownIsCutByAtMostFourFifthsRoundsToEvenAndLastsAtLeastATurn) {
    // Halves go to the even number: 5 × 0.5 = 2.5 gives 2, while 7 × 0.5 = 3.5 gives 4. A cut of
    // 0.9 counts as 0.8, so 8 turns become 1.6 and then 2. 2 × 0.2 = 0.4 would round to nothing
    // and is raised to 1. A negative reduction does not lengthen the wait, and a skill without a
    // cooldown stays at 0.
    const struct {
        int Cooldown;
        float Reduction;
        int Turns;
    } cases[]{{5, 0.5f, 2}, {3, 0.5f, 2}, {7, 0.5f, 4},  {6, 0.25f, 4},
              {8, 0.9f, 2}, {2, 0.8f, 1}, {4, -0.2f, 4}, {0, 0, 0}};
    for (const auto& [cooldown, reduction, turns] : cases) {
        const SkillData skill{.Cooldown = cooldown};
        SkillSlotInstance slot(skill);
        slot.Use(reduction);
        int waited = 0;
        for (; !slot.IsReady(); ++waited)
            slot.TickCooldown();
        // One tick more than needed shows that the counter stops at zero.
        slot.TickCooldown();

        EXPECT_EQ(waited, turns) << cooldown << " cut by " << reduction;
        EXPECT_EQ(slot.CurrentCooldown, 0);
    }
}

TEST(SkillTablesTest, ABooksPriceFollowsItsRealm) {
    // From index 3 on the price grows by 3.5 a realm: 4000, 14000, 49000, 171500.
    const int activePrices[]{200, 600, 1600, 4000, 14000, 49000, 171500};
    for (int realm = 0; realm < std::ssize(activePrices); ++realm)
        EXPECT_EQ(MarketSkillPricing::GetPurchasePrice({.RequiredRealmIndex = realm}), activePrices[realm]);
    // A passive costs half of what an active of its realm does, as 7000 is to 14000. At index 7 an
    // active would come to 171500 × 3.5 = 600250, half of which is 300125, and the tie goes to the
    // even ten, 300120.
    for (const SkillData& skill : SkillDatabase::MarketPassives())
        EXPECT_EQ(MarketSkillPricing::GetPurchasePrice(skill), 7000) << skill.Id;
    // 300,125 lies halfway between two tens.
    EXPECT_EQ(MarketSkillPricing::GetPurchasePrice({.Type = SkillType::Passive, .RequiredRealmIndex = 7}), 300120);
}

} // namespace
} // namespace Qavo
