/*
 * Keeps the state that a fighter carries from action to action: health, mana, shield, damage over
 * time and timed effects. TickEffects only sums up the damage that is due, while
 * TickSustainedEffectsAfterAction moves the timers and clears what has run out. The amount of a
 * tick comes from DamageCalculator, and the undoing of a temporary stat change from CombatManager.
 */
#include "Combat/CombatUnit.h"

#include "Combat/CombatManager.h"
#include "Combat/DamageCalculator.h"

#include <algorithm>

namespace Qavo {
namespace {

/// Whether this was the timer's last turn.
bool CountDown(int& turns) {
    // The first test keeps an idle timer at 0, so an end is reported once: 2 becomes 1 and gives
    // false, 1 becomes 0 and gives true, 0 stays and gives false.
    return turns > 0 && --turns == 0;
}

float SumOf(const std::vector<TempBuff>& buffs, AttributeType attribute, ModifierType type) {
    float sum = 0;
    for (const TempBuff& buff : buffs)
        if (buff.Attribute == attribute && buff.ModType == type)
            sum += buff.Value;
    return sum;
}

// Newest first, since a percent change was taken of a stat that held the older ones.
void TickTempBuffs(CombatUnit& unit) {
    for (auto buff = unit.TempBuffs.rbegin(); buff != unit.TempBuffs.rend(); ++buff)
        if (--buff->TurnsLeft <= 0)
            CombatManager::RevertTempBuffStat(unit, *buff);
    // Erased only after the walk, since erasing inside it would invalidate its iterators.
    std::erase_if(unit.TempBuffs, [](const TempBuff& buff) { return buff.TurnsLeft <= 0; });
}

// Turns are used up here and not in TickEffects, so asking for the damage never shortens an
// effect.
void TickDoTDurations(CombatUnit& unit) {
    for (DoTEffect& effect : unit.DoTEffects)
        --effect.TurnsLeft;
    std::erase_if(unit.DoTEffects, [](const DoTEffect& effect) { return effect.TurnsLeft <= 0; });
}

float TickDamage(const DoTEffect& effect, const CombatUnit& victim, bool victimIsBossOrElite) {
    // Without a source there are no attack stats to scale by, and only the victim's reductions and
    // amplification count: 100 against a physical reduction of 0.2 gives 80.
    if (!effect.Source)
        return DamageCalculator::ApplyDefenderDamageTakenMultiplier(effect.DamagePerTurn, victim, effect.DamageType);
    return DamageCalculator::ComputeDoTTick(effect.Source, victim, effect.DamagePerTurn, effect.DamageType,
                                            effect.Element, effect.Tags, victimIsBossOrElite)
        .FinalDamage;
}

} // namespace

CombatUnit* CombatUnit::Taunter() const {
    // IsAlive reads through the pointer, so the taunting unit must exist for as long as the taunt
    // lasts.
    return TauntTurnsLeft > 0 && TauntTarget && TauntTarget->IsAlive() ? TauntTarget : nullptr;
}

float CombatUnit::GetEffectiveManaCost(float baseManaCost) const {
    // A reduction of 0.9 counts as 0.8, so a base cost of 50 never falls below 10.
    return baseManaCost * (1 - std::min(ManaCostReduction, MaxCostReduction));
}

float CombatUnit::GetTempBuffFlat(AttributeType attribute) const {
    return SumOf(TempBuffs, attribute, ModifierType::Flat);
}

float CombatUnit::GetTempBuffPercent(AttributeType attribute) const {
    return SumOf(TempBuffs, attribute, ModifierType::Percent);
}

void CombatUnit::Restore() {
    CurrentHP = MaxHP;
    CurrentMP = MaxMP;
}

void CombatUnit::RecoverHealth(float amount) {
    if (amount > 0)
        CurrentHP = std::min(MaxHP, CurrentHP + amount);
}

void CombatUnit::RecoverMana(float amount) {
    if (amount > 0)
        CurrentMP = std::min(MaxMP, CurrentMP + amount);
}

void CombatUnit::AddShield(float amount, int turns) {
    ShieldAmount += amount;
    ExtendTo(ShieldTurnsLeft, turns);
}

float CombatUnit::AbsorbDamage(float damage) {
    if (ShieldAmount <= 0)
        return damage;
    if (damage <= ShieldAmount) {
        ShieldAmount -= damage;
        return 0;
    }
    ShieldTurnsLeft = 0;
    ShieldReflectRatio = 0;
    // The exchange empties the shield and yields what it held: 100 damage on a shield of 30
    // returns 70.
    return damage - std::exchange(ShieldAmount, 0.0f);
}

// Each effect with a source may draw for its own critical hit, so two calls can give different
// sums.
float CombatUnit::TickEffects(bool dotTargetIsBossOrElite) const {
    float total = 0;
    for (auto effect = DoTEffects.rbegin(); effect != DoTEffects.rend(); ++effect)
        total += TickDamage(*effect, *this, dotTargetIsBossOrElite);
    return total;
}

// Meant to run once for each action of the unit, as every call takes a turn off all running
// timers. Where a timer guards a pointer, flag or amount that must not outlast it, that value is
// reset in the same step.
void CombatUnit::TickSustainedEffectsAfterAction() {
    if (CountDown(TauntTurnsLeft))
        TauntTarget = nullptr;
    CountDown(SkillSilenceTurnsLeft);
    CountDown(DisarmTurnsLeft);
    if (CountDown(ShieldTurnsLeft)) {
        ShieldAmount = 0;
        ShieldReflectRatio = 0;
    }
    TickTempBuffs(*this);
    if (CountDown(DamageShareTurns))
        HasDamageShare = false;
    if (CountDown(DirectedShareTurns))
        DirectedShareAbsorber = nullptr;
    if (CountDown(ThornsTurns))
        ThornsDamageRatio = 0;
    CountDown(DeathImmuneTurns);
    CountDown(UntargetableTurns);
    if (CountDown(CompanionIncomingDamageAmpTurns))
        CompanionIncomingDamageAmp = 0;
    CountDown(RampagePhysicalCritBonusTurns);
    CountDown(ReviveOnceBonusDrTurnsLeft);
    TickDoTDurations(*this);
}

} // namespace Qavo
