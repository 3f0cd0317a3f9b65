/*
 * Turns the stats of two units into the damage of one hit or one tick. A hit passes through dodge,
 * base damage against defence, critical hit, element, the attacker's increases, the defender's
 * reductions and block, and is then raised to the minimum. A tick takes a shorter path without
 * dodge or block, and skips the source's part when it has no source. The units are only read, but
 * the draws use up random numbers, so their order affects a repeatable sequence.
 */
#include "Combat/DamageCalculator.h"

#include "Combat/CombatUnit.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "SpiritRoot/SpiritRootSystem.h"

#include <algorithm>

namespace Qavo::DamageCalculator {
namespace {

constexpr float RampageCritBonus = 0.06f;
constexpr float LastStandHealthFraction = 0.3f;
constexpr float LastStandReduction = 0.08f;
constexpr float RevivalReduction = 0.08f;

// True damage gets 0, and so meets no defence and no increase or reduction by type.
float ByType(DamageType type, float physical, float magical) {
    return type == DamageType::Physical ? physical : type == DamageType::Magical ? magical : 0;
}

/// The share of a blow that gets past the defence.
float DefenseFactor(const CombatUnit& attacker, const CombatUnit& defender, DamageType type) {
    const float unpierced =
        ByType(type, defender.PhysicalDefense - attacker.ArmorBreak, defender.MagicalDefense - attacker.Ignore);
    // Piercing beyond the defence is lost, otherwise the factor would rise above 1.
    const float defense = std::max(unpierced, 0.0f);
    // With an attack of 100 and 100 defence left, the scale is 285.7 and the factor 1 - 100 /
    // 285.7, about 0.65. A stronger attack makes the same defence count for less.
    const float scale = AttackOfType(attacker, type) * DefenseCoefficient + defense;
    // The scale is 0 when both attack and defence are 0, which must not be divided by.
    return scale > 0 ? 1 - defense / scale : 1;
}

float CritRateOf(const CombatUnit& attacker, const Attack& attack) {
    // The bonus is for physical skills alone and is added to the rate: 0.10 becomes 0.16.
    const bool rampages =
        attack.Type == DamageType::Physical && !attack.IsNormalAttack && attacker.RampagePhysicalCritBonusTurns > 0;
    return attacker.CritRate + (rampages ? RampageCritBonus : 0);
}

// The sum is not capped here but by the caller. A base of 0.10 with both bonuses gives 0.26.
float TotalReductionOf(const CombatUnit& defender) {
    float reduction = defender.DamageModifiers.TotalDamageReduction;
    // A fallen unit is also below the health fraction, hence the separate test for life. Exactly
    // 0.3 does not qualify.
    if (defender.HasOwnPassive(CompanionPassiveMechanicKey::DeathWard_PerAlly) && defender.IsAlive() &&
        defender.HealthFraction() < LastStandHealthFraction)
        reduction += LastStandReduction;
    if (defender.ReviveOnceBonusDrTurnsLeft > 0)
        reduction += RevivalReduction;
    return reduction;
}

void RollCritical(DamageResult& result, float critRate, float critDamage) {
    // Draws even for a rate of 0, so the number of draws does not depend on the rate.
    result.IsCritical = Random::Value() < critRate;
    // The critical damage is the whole factor and not an extra: 1.5 turns 100 into 150.
    if (result.IsCritical)
        result.FinalDamage *= critDamage;
}

void ApplyElementRelation(DamageResult& result, FiveElement attackElement, const CombatUnit& defender) {
    const float multiplier = SpiritRootSystem::CalculateElementMultiplier(attackElement, defender.Element);
    result.FinalDamage *= multiplier;
    // A multiplier below 1 still lowers the damage but sets no flag.
    result.IsElementOvercome = multiplier > 1;
}

void RollBlock(DamageResult& result, const CombatUnit& attacker, const CombatUnit& defender) {
    // Leaves without a draw when no block is possible, and keeps the division below from meeting a
    // Block of 0.
    if (attacker.Accuracy >= defender.Block || defender.Block <= 0)
        return;
    // Block 200 against accuracy 100 gives 0.5 * 1.2 = 0.6. The scale can carry the chance past 1,
    // hence the clamp.
    const float chance = Clamp01((defender.Block - attacker.Accuracy) / defender.Block * BlockChanceScale);
    result.IsBlocked = Random::Value() < chance;
    if (result.IsBlocked)
        result.FinalDamage *= BlockDamageMultiplier;
}

} // namespace

DamageResult Calculate(const CombatUnit& attacker, const CombatUnit& defender, const Attack& attack,
                       bool targetIsBossOrElite) {
    // A dodge returns 0 damage before the minimum applies and before any other draw is made.
    if (Random::Value() < defender.DodgeRate)
        return {.IsDodged = true, .DamageType = attack.Type};

    DamageResult result{.FinalDamage = CalcBaseDamage(attacker, defender, attack), .DamageType = attack.Type};
    RollCritical(result, CritRateOf(attacker, attack), attacker.CritDamage);
    ApplyElementRelation(result, attack.Element, defender);
    result.FinalDamage = ApplyAttackerMods(result.FinalDamage, attacker, attack, targetIsBossOrElite);
    result.FinalDamage = ApplyDefenderDamageTakenMultiplier(result.FinalDamage, defender, attack.Type);
    RollBlock(result, attacker, defender);
    // Comes last, so that even a blocked hit deals the minimum.
    result.FinalDamage = std::max(result.FinalDamage, MinDamage);
    return result;
}

DamageResult CalculateDirect(float damage, const CombatUnit& defender, DamageType type) {
    const float taken = ApplyDefenderDamageTakenMultiplier(damage, defender, type);
    return {.FinalDamage = std::max(taken, MinDamage), .DamageType = type};
}

float CalcBaseDamage(const CombatUnit& attacker, const CombatUnit& defender, const Attack& attack) {
    // Ratios of 0.5 and 0.25 on attacks of 100 and 200 give 50 + 50, times the multiplier. True
    // damage without ratios goes on to the general formula, where its defence is 0.
    if (attack.Type == DamageType::True && (attack.TruePhysicalRatio > 0 || attack.TrueMagicalRatio > 0))
        return (attacker.PhysicalAttack * attack.TruePhysicalRatio + attacker.MagicalAttack * attack.TrueMagicalRatio) *
               attack.Multiplier;
    return AttackOfType(attacker, attack.Type) * attack.Multiplier * DefenseFactor(attacker, defender, attack.Type);
}

float ApplyAttackerMods(float damage, const CombatUnit& attacker, const Attack& attack, bool isBoss) {
    const DamageModifiers& modifiers = attacker.DamageModifiers;
    // The groups of increases multiply each other: 0.2 by type and 0.1 in total make 1.2 * 1.1 =
    // 1.32, not 1.3.
    damage *= 1 + ByType(attack.Type, modifiers.PhysicalDamageIncrease, modifiers.MagicalDamageIncrease);
    damage *= 1 + (attack.IsNormalAttack ? modifiers.NormalAttackDamageIncrease : modifiers.SkillDamageIncrease);
    damage *= 1 + modifiers.TotalDamageIncrease;
    if (isBoss)
        damage *= 1 + modifiers.BossEliteDamageIncrease;
    damage *= 1 + GetElementalDamageIncrease(modifiers, attack.Element);
    return damage * (1 + GetTagDamageIncrease(modifiers, attack.Tags));
}

float ApplyDefenderDamageTakenMultiplier(float damage, const CombatUnit& defender, DamageType type) {
    const DamageModifiers& modifiers = defender.DamageModifiers;
    const float typeReduction = ByType(type, modifiers.PhysicalDamageReduction, modifiers.MagicalDamageReduction);
    // Each of the two reductions is capped by itself, so with both at 0.75 a hit still keeps 0.25
    // * 0.25 = 0.0625 of its damage.
    damage *= 1 - std::min(typeReduction, MaxDamageReduction);
    damage *= 1 - std::min(TotalReductionOf(defender), MaxDamageReduction);
    // Applied after the caps, so an amplification of 0.2 always adds a fifth to what is left.
    if (defender.CompanionIncomingDamageAmpTurns > 0 && defender.CompanionIncomingDamageAmp > 0)
        damage *= 1 + defender.CompanionIncomingDamageAmp;
    return damage;
}

float ApplyDefenderMods(float damage, const CombatUnit& defender, DamageType type) {
    return ApplyDefenderDamageTakenMultiplier(damage, defender, type);
}

DamageResult ComputeDoTTick(const CombatUnit* source, const CombatUnit& target, float rawPerTurn, DamageType type,
                            FiveElement element, SpellTag tags, bool targetIsBossOrElite) {
    // Returns before the minimum, which would otherwise turn an empty tick into 1 damage.
    if (rawPerTurn <= 0)
        return {.DamageType = type};

    DamageResult result{.FinalDamage = rawPerTurn, .DamageType = type};
    if (source) {
        // Reads the source's stats at the time of the tick, so a change to them alters the ticks
        // that follow.
        const float pastDefense = ApplyDoTDefenseFromTargetStats(rawPerTurn, *source, target, type);
        result.FinalDamage = ScaleDoTTickDamage(pastDefense, *source, type, element, tags, targetIsBossOrElite);
        if (result.FinalDamage <= 0)
            return {.DamageType = type};
        RollCritical(result, source->CritRate, source->CritDamage);
    }
    ApplyElementRelation(result, element, target);
    result.FinalDamage = ApplyDefenderDamageTakenMultiplier(result.FinalDamage, target, type);
    // Bounded by 1 and not by the cap of the other reductions. A full 1 leaves 0, which the next
    // step raises to the minimum.
    result.FinalDamage *= 1 - Clamp01(target.DamageModifiers.DotDamageTakenReduction);
    result.FinalDamage = std::max(result.FinalDamage, MinDamage);
    return result;
}

float ApplyDoTDefenseFromTargetStats(float raw, const CombatUnit& source, const CombatUnit& target, DamageType type) {
    return raw > 0 ? raw * DefenseFactor(source, target, type) : raw;
}

float ScaleDoTTickDamage(float raw, const CombatUnit& source, DamageType type, FiveElement element, SpellTag tags,
                         bool targetIsBossOrElite) {
    if (raw <= 0)
        return raw;
    // IsNormalAttack stays false, so a tick gains from the skill increase. The increase for damage
    // over time counts only if the tags include it.
    const Attack tick{.Type = type, .Element = element, .Tags = tags};
    // Increases below -1 would make the damage negative; at 0 the caller reports a tick without
    // damage.
    return std::max(ApplyAttackerMods(raw, source, tick, targetIsBossOrElite), 0.0f);
}

float AttackOfType(const CombatUnit& attacker, DamageType type) {
    return type == DamageType::True ? std::max(attacker.PhysicalAttack, attacker.MagicalAttack)
                                    : ByType(type, attacker.PhysicalAttack, attacker.MagicalAttack);
}

float GetElementalDamageIncrease(const DamageModifiers& modifiers, FiveElement element) {
    switch (element) {
    case FiveElement::Metal: return modifiers.MetalDamageIncrease;
    case FiveElement::Wood: return modifiers.WoodDamageIncrease;
    case FiveElement::Water: return modifiers.WaterDamageIncrease;
    case FiveElement::Fire: return modifiers.FireDamageIncrease;
    case FiveElement::Earth: return modifiers.EarthDamageIncrease;
    case FiveElement::None: break;
    }
    return 0;
}

float GetElemIncrease(const DamageModifiers& modifiers, FiveElement element) {
    return GetElementalDamageIncrease(modifiers, element);
}

float GetTagDamageIncrease(const DamageModifiers& modifiers, SpellTag tags) {
    // Tags add up before they multiply the damage: 0.1 for DoT and 0.2 for AoE give 0.3.
    const auto ifTagged = [tags](SpellTag tag, float increase) { return HasTag(tags, tag) ? increase : 0; };
    return ifTagged(SpellTag::DoT, modifiers.DoTDamageIncrease) +
           ifTagged(SpellTag::Burst, modifiers.BurstDamageIncrease) +
           ifTagged(SpellTag::AoE, modifiers.AoEDamageIncrease) +
           ifTagged(SpellTag::Single, modifiers.SingleDamageIncrease);
}

} // namespace Qavo::DamageCalculator
