/*
 * Copies a character's attribute values into the plain fields of a fighter, so that the arithmetic
 * of a fight can read them directly. One function fills the unit and calls the other for the
 * damage modifiers. The result is a snapshot: a later change of the character's stats reaches the
 * unit only through another call.
 */
#include "Combat/CombatStatSync.h"

#include "Combat/CombatUnit.h"
#include "Skill/SkillManager.h"

namespace Qavo::CombatStatSync {

void ApplyStatsToCombatUnit(CombatUnit& unit, const ICharacterCombatStats& stats) {
    using enum AttributeType;
    unit.MaxHP = stats.GetValue(MaxHP);
    unit.MaxMP = stats.GetValue(MaxMP);
    unit.PhysicalAttack = stats.GetValue(PhysicalAttack);
    unit.MagicalAttack = stats.GetValue(MagicalAttack);
    unit.PhysicalDefense = stats.GetValue(PhysicalDefense);
    unit.MagicalDefense = stats.GetValue(MagicalDefense);
    unit.Speed = stats.GetValue(Speed);
    unit.CritRate = stats.GetValue(CritRate);
    unit.CritDamage = stats.GetValue(CritDamage);
    unit.DodgeRate = stats.GetValue(DodgeRate);
    unit.ArmorBreak = stats.GetValue(ArmorBreak);
    unit.Ignore = stats.GetValue(Ignore);
    unit.Accuracy = stats.GetValue(Accuracy);
    unit.Block = stats.GetValue(Block);
    unit.LifeSteal = stats.GetValue(LifeSteal);
    // Taken over one to one: 5 per second becomes 5 per turn.
    unit.HPRegenPerTurn = stats.GetValue(HPRegenPerSecond);
    unit.MPRegenPerTurn = stats.GetValue(MPRegenPerSecond);
    unit.CooldownReduction = stats.GetValue(CooldownReduction);
    unit.ManaCostReduction = stats.GetValue(ManaCostReduction);
    unit.HPOnKill = stats.GetValue(HPOnKill);
    unit.MPOnKill = stats.GetValue(MPOnKill);
    unit.HealSkillIncrease = stats.GetValue(HealSkillIncrease);
    // Replaces the whole struct, so whatever is set in it separately has to follow this line.
    unit.DamageModifiers = BuildDamageModifiers(stats);
    // The builder leaves this field at 0, because the value comes from the skill manager and does
    // not depend on the stats passed in.
    unit.DamageModifiers.DotDamageTakenReduction = SkillManager::Get().GetFormationDotDamageTakenReduction();
    // Has to come after MaxHP and MaxMP are set, since it copies them into the current values.
    unit.Restore();
}

DamageModifiers BuildDamageModifiers(const ICharacterCombatStats& stats) {
    using enum AttributeType;
    // Designated initializers must keep the order in which the struct declares its fields. A field
    // that is left out gets its default of 0.
    return {
        .PhysicalDamageIncrease = stats.GetValue(PhysicalDamageIncrease),
        .MagicalDamageIncrease = stats.GetValue(MagicalDamageIncrease),
        .SkillDamageIncrease = stats.GetValue(SkillDamageIncrease),
        .NormalAttackDamageIncrease = stats.GetValue(NormalAttackDamageIncrease),
        .TotalDamageIncrease = stats.GetValue(TotalDamageIncrease),
        .BossEliteDamageIncrease = stats.GetValue(BossEliteDamageIncrease),
        .DoTDamageIncrease = stats.GetValue(DoTDamageIncrease),
        .BurstDamageIncrease = stats.GetValue(BurstDamageIncrease),
        .AoEDamageIncrease = stats.GetValue(AoEDamageIncrease),
        .SingleDamageIncrease = stats.GetValue(SingleDamageIncrease),
        .MetalDamageIncrease = stats.GetValue(MetalDamageIncrease),
        .WoodDamageIncrease = stats.GetValue(WoodDamageIncrease),
        .WaterDamageIncrease = stats.GetValue(WaterDamageIncrease),
        .FireDamageIncrease = stats.GetValue(FireDamageIncrease),
        .EarthDamageIncrease = stats.GetValue(EarthDamageIncrease),
        .PhysicalDamageReduction = stats.GetValue(PhysicalDamageReduction),
        .MagicalDamageReduction = stats.GetValue(MagicalDamageReduction),
        .TotalDamageReduction = stats.GetValue(TotalDamageReduction),
    };
}

} // namespace Qavo::CombatStatSync
