/*
 * Checks the damage formula, the random draws it makes and the separate path for damage over time.
 * A Duel holds two units and a blow, a test changes some of its fields, and Hit passes the lot to
 * DamageCalculator. Chances of 1 or more make an outcome certain, so exact damage can be expected
 * from a calculation that rolls dice. DrawsOf counts those rolls by rewinding the generator and
 * stepping it forward again.
 */
#include "Combat/DamageCalculator.h"

#include "Combat/CombatUnit.h"
#include "Engine/Random.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

// Without changes a hit does 100 physical damage. The different magical attack of 200 and the
// critical factor of 2 show in the result which attack was used and whether the hit was critical.
struct Duel {
    CombatUnit Attacker{.PhysicalAttack = 100, .MagicalAttack = 200, .CritDamage = 2};
    CombatUnit Defender{.CurrentHP = 1000, .MaxHP = 1000};
    Attack Blow;
    bool AgainstBoss = false;

    DamageModifiers& Increases() { return Attacker.DamageModifiers; }
    DamageModifiers& Reductions() { return Defender.DamageModifiers; }
    [[nodiscard]] DamageResult Hit() const {
        return DamageCalculator::Calculate(Attacker, Defender, Blow, AgainstBoss);
    }
};

template <class Action>
int DrawsOf(const Action& action) {
    const Random::State before = Random::GetState();
    action();
    const Random::State after = Random::GetState();
    // After the rewind, values are drawn one by one until the state matches the one the action
    // left. The generator then stands where the action put it. A result of 10 means that no match
    // was found within the limit.
    Random::SetState(before);
    int draws = 0;
    for (; Random::GetState() != after && draws < 10; ++draws)
        std::ignore = Random::Value();
    return draws;
}

using DamageCalculatorTest = WorldTest;

TEST_F(DamageCalculatorTest, WorksOutAHit) {
    using enum DamageType;
    // Static, so that the lambdas below can use it without a capture; a capturing lambda would not
    // convert to a function pointer.
    static const SkillData lastStand{.PassiveMechanicKey = CompanionPassiveMechanicKey::DeathWard_PerAlly};
    // Defence counts relative to attack: 50 against 100 and 130 - 30 against 200 are both one
    // half, and both let 78.79 % through. Ignore lowers magical defence only, ArmorBreak physical
    // defence, and not below zero. Two reductions of 0.9 are each held at 0.75, which leaves 100 *
    // 0.25 * 0.25 = 6.25.
    const std::tuple<const char*, float, void (*)(Duel&)> cases[] = {
        // clang-format off
        {"defence", 78.79f, [](Duel& d) { d.Defender.PhysicalDefense = 50; d.Attacker.Ignore = 50; }},
        {"pierced defence", 100, [](Duel& d) { d.Defender.PhysicalDefense = 50; d.Attacker.ArmorBreak = 80; }},
        {"magical defence", 157.57f, [](Duel& d) {
            d.Blow.Type = Magical; d.Defender.MagicalDefense = 130; d.Attacker.Ignore = 30; }},
        {"no attack", 1, [](Duel& d) { d.Attacker.PhysicalAttack = 0; }},
        {"true damage", 200, [](Duel& d) {
            d.Blow.Type = True; d.Defender.MagicalDefense = 900; d.Reductions().MagicalDamageReduction = 0.5f; }},
        {"true ratio", 150, [](Duel& d) { d.Blow = {.Type = True, .Multiplier = 3, .TruePhysicalRatio = 0.5f}; }},
        {"critical", 200, [](Duel& d) { d.Attacker.CritRate = 2; }},
        {"blocked", 65, [](Duel& d) { d.Defender.Block = 1; }},
        {"overcoming", 130, [](Duel& d) { d.Blow.Element = FiveElement::Fire; d.Defender.Element = FiveElement::Metal; }},
        {"kinds multiply, tags add", 100 * 1.1f * 1.2f * 1.3f * 1.4f * 1.5f * 1.9f, [](Duel& d) {
            d.Blow = {.Element = FiveElement::Wood, .Tags = SpellTag::Burst | SpellTag::AoE};
            d.AgainstBoss = true;
            // Bonuses of 9 belong to kinds that do not apply here, so a single one counted by
            // mistake would spoil the result. The burst and area tags are summed first, 1 + 0.3 +
            // 0.6 = 1.9; the other factors are multiplied.
            d.Increases() = {.PhysicalDamageIncrease = 0.1f, .MagicalDamageIncrease = 9, .SkillDamageIncrease = 0.2f,
                             .NormalAttackDamageIncrease = 9, .TotalDamageIncrease = 0.3f,
                             .BossEliteDamageIncrease = 0.4f, .DoTDamageIncrease = 9, .BurstDamageIncrease = 0.3f,
                             .AoEDamageIncrease = 0.6f, .WoodDamageIncrease = 0.5f, .FireDamageIncrease = 9}; }},
        {"normal attack", 150, [](Duel& d) {
            d.Blow.IsNormalAttack = true;
            d.Increases() = {.SkillDamageIncrease = 9, .NormalAttackDamageIncrease = 0.5f,
                             .BossEliteDamageIncrease = 9}; }},
        {"capped reductions", 6.25f, [](Duel& d) {
            d.Reductions() = {.PhysicalDamageReduction = 0.9f, .TotalDamageReduction = 0.9f}; }},
        {"last stand", 92, [](Duel& d) { d.Defender.InnatePassiveSkill = &lastStand; d.Defender.CurrentHP = 299; }},
        {"not yet a last stand", 100, [](Duel& d) {
            d.Defender.InnatePassiveSkill = &lastStand; d.Defender.CurrentHP = 300; }},
        {"just revived", 92, [](Duel& d) { d.Defender.ReviveOnceBonusDrTurnsLeft = 1; }},
        {"rampage", 200, [](Duel& d) { d.Attacker.CritRate = 0.945f; d.Attacker.RampagePhysicalCritBonusTurns = 1; }},
        // clang-format on
    };
    for (const auto& [name, expected, arrange] : cases) {
        Duel duel;
        arrange(duel);
        // Repeated because chance could hide a mistake. In the rampage case a rate of 0.945
        // without its bonus would give 100 critical hits in a row only about 3 times in 1000.
        for (int tries = 0; tries < 100; ++tries)
            ASSERT_NEAR(duel.Hit().FinalDamage, expected, 0.01f) << name;
    }
}

TEST_F(DamageCalculatorTest, DrawsOnlyForWhatCanHappen) {
    Duel duel;
    DamageResult result;
    const auto hit = [&] { result = duel.Hit(); };
    // Accuracy cancels the block chance completely, so no block is rolled for; without accuracy
    // the same hit takes a third draw.
    duel.Attacker.Accuracy = duel.Defender.Block = 10;
    EXPECT_EQ(DrawsOf(hit), 2);

    duel.Attacker.Accuracy = 0;
    EXPECT_EQ(DrawsOf(hit), 3);
    EXPECT_TRUE(result.IsBlocked);

    // A dodge is settled by the first draw and ends the calculation, so neither a critical hit nor
    // a block is rolled for.
    duel.Defender.DodgeRate = 2;
    EXPECT_EQ(DrawsOf(hit), 1);
    EXPECT_TRUE(result.IsDodged);
    EXPECT_EQ(result.FinalDamage, 0);
}

TEST_F(DamageCalculatorTest, ATickMeetsDefenceAndCountsAsASkillButIsNeverAvoided) {
    Duel duel;
    duel.Defender.PhysicalDefense = 50;
    duel.Defender.DodgeRate = duel.Defender.Block = duel.Attacker.CritRate = 2;
    duel.Increases().SkillDamageIncrease = 0.5f;
    duel.Reductions().DotDamageTakenReduction = 0.5f;
    float damage = 0;
    const auto tick = [&](const CombatUnit* source, float raw) {
        return DrawsOf([&] {
            damage = DamageCalculator::ComputeDoTTick(source, duel.Defender, raw, DamageType::Physical,
                                                      FiveElement::None, SpellTag::DoT, false)
                         .FinalDamage;
        });
    };
    // The single draw is for the critical hit; the certain dodge and block are ignored. Damage is
    // 78.79 * 1.5 * 2 * 0.5, about 118.19.
    EXPECT_EQ(tick(&duel.Attacker, 100), 1);
    EXPECT_NEAR(damage, 78.79f * 1.5f * 2 * 0.5f, 0.02f);
    // Without a source there is no defence, bonus or critical hit, and only the target's reduction
    // is left: 100 * 0.5 = 50.
    EXPECT_EQ(tick(nullptr, 100), 0);
    EXPECT_EQ(damage, 50);
    // Zero raw damage stays zero, unlike a hit by an attacker with no attack, which still does 1.
    EXPECT_EQ(tick(&duel.Attacker, 0), 0);
    EXPECT_EQ(damage, 0);
}

} // namespace
} // namespace Qavo
