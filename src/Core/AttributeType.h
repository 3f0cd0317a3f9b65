/*
 * Lists the attributes that bonuses can change and gives each its text name. The enum and the name
 * table are tied by position alone, and the test for base attributes relies on the order of the
 * enum as well, so a new member has to be placed with both in mind.
 */
#pragma once

#include "Engine/EnumNames.h"

namespace Qavo {

// clang-format off
enum class AttributeType {
    // The base attributes, which take points.
    Strength, Spirit, Constitution, Root, Agility, Wisdom,
    // Absolute stats.
    MaxHP, MaxMP, PhysicalAttack, MagicalAttack, PhysicalDefense, MagicalDefense, Speed, ArmorBreak, Ignore, Accuracy,
    Block,
    // Rates, increases and reductions are fractions: 0.01 is 1 %.
    CritRate, CritDamage, DodgeRate, CooldownReduction, ManaCostReduction, LifeSteal, CultivationSpeed,
    PhysicalDamageIncrease, MagicalDamageIncrease, SkillDamageIncrease, NormalAttackDamageIncrease,
    // The DoT, Burst, AoE and Single increases have their counterparts in the flags of SpellTag,
    // and the five element increases below follow the order of FiveElement.
    TotalDamageIncrease, BossEliteDamageIncrease, DoTDamageIncrease, BurstDamageIncrease, AoEDamageIncrease,
    SingleDamageIncrease, HealSkillIncrease, MetalDamageIncrease, WoodDamageIncrease, WaterDamageIncrease,
    FireDamageIncrease, EarthDamageIncrease, PhysicalDamageReduction, MagicalDamageReduction, TotalDamageReduction,
    // Recovery and cultivation.
    HPRegenPerSecond, MPRegenPerSecond, HPOnKill, MPOnKill, CultivationPoints,
};

// The name at position n belongs to the value n: "MaxHP" stands at 6, after the six base
// attributes. The array takes its length from this list and not from the enum, so a name left out
// would shift those after it.
template <>
inline constexpr auto EnumNames<AttributeType> = std::array{
    "Strength", "Spirit", "Constitution", "Root", "Agility", "Wisdom",
    "MaxHP", "MaxMP", "PhysicalAttack", "MagicalAttack", "PhysicalDefense", "MagicalDefense", "Speed", "ArmorBreak",
    "Ignore", "Accuracy", "Block",
    "CritRate", "CritDamage", "DodgeRate", "CooldownReduction", "ManaCostReduction", "LifeSteal", "CultivationSpeed",
    "PhysicalDamageIncrease", "MagicalDamageIncrease", "SkillDamageIncrease", "NormalAttackDamageIncrease",
    "TotalDamageIncrease", "BossEliteDamageIncrease", "DoTDamageIncrease", "BurstDamageIncrease", "AoEDamageIncrease",
    "SingleDamageIncrease", "HealSkillIncrease", "MetalDamageIncrease", "WoodDamageIncrease", "WaterDamageIncrease",
    "FireDamageIncrease", "EarthDamageIncrease", "PhysicalDamageReduction", "MagicalDamageReduction",
    "TotalDamageReduction",
    "HPRegenPerSecond", "MPRegenPerSecond", "HPOnKill", "MPOnKill", "CultivationPoints",
};
// clang-format on

[[nodiscard]] constexpr bool IsBaseAttribute(AttributeType attribute) {
    // A range check, which holds only while the base attributes stay together from `Strength` to
    // `Wisdom`. `Wisdom` is 5 and passes, `MaxHP` is 6 and does not.
    return attribute >= AttributeType::Strength && attribute <= AttributeType::Wisdom;
}

} // namespace Qavo
