#pragma once

#include "Combat/DamageModifiers.h"
#include "Combat/DamageResult.h"

namespace Qavo {

struct CombatUnit;

/// What kind of blow is struck, whoever strikes it.
struct Attack {
    DamageType Type = DamageType::Physical;
    float Multiplier = 1;
    FiveElement Element = FiveElement::None;
    SpellTag Tags = SpellTag::None;
    bool IsNormalAttack = false;
    /// The shares of the two attacks that true damage is made of. With neither, it takes the larger attack.
    float TruePhysicalRatio = 0;
    float TrueMagicalRatio = 0;
};

/// The arithmetic of a hit. It changes no unit.
namespace DamageCalculator {

inline constexpr float DefenseCoefficient = 1.857f;
inline constexpr float BlockDamageMultiplier = 0.65f;
inline constexpr float BlockChanceScale = 1.2f;
inline constexpr float MaxDamageReduction = 0.75f;
/// What a hit that lands deals at least.
inline constexpr float MinDamage = 1;

/// Draws for the dodge, then for the critical hit, then for the block if there can be one.
[[nodiscard]] DamageResult Calculate(const CombatUnit& attacker, const CombatUnit& defender, const Attack& attack,
                                     bool targetIsBossOrElite);
/// Damage that meets only the defender's reductions: no dodge, block, defence or element.
[[nodiscard]] DamageResult CalculateDirect(float damage, const CombatUnit& defender, DamageType type);
[[nodiscard]] float CalcBaseDamage(const CombatUnit& attacker, const CombatUnit& defender, const Attack& attack);
[[nodiscard]] float ApplyAttackerMods(float damage, const CombatUnit& attacker, const Attack& attack, bool isBoss);
[[nodiscard]] float ApplyDefenderDamageTakenMultiplier(float damage, const CombatUnit& defender, DamageType type);
/// The same under a shorter name.
[[nodiscard]] float ApplyDefenderMods(float damage, const CombatUnit& defender, DamageType type);

/// A tick is never dodged or blocked; with a source it draws for a critical hit.
[[nodiscard]] DamageResult ComputeDoTTick(const CombatUnit* source, const CombatUnit& target, float rawPerTurn,
                                          DamageType type, FiveElement element, SpellTag tags,
                                          bool targetIsBossOrElite);
[[nodiscard]] float ApplyDoTDefenseFromTargetStats(float raw, const CombatUnit& source, const CombatUnit& target,
                                                   DamageType type);
[[nodiscard]] float ScaleDoTTickDamage(float raw, const CombatUnit& source, DamageType type, FiveElement element,
                                       SpellTag tags, bool targetIsBossOrElite);

/// The attack of that type; for true damage the larger of the two.
[[nodiscard]] float AttackOfType(const CombatUnit& attacker, DamageType type);
[[nodiscard]] float GetElementalDamageIncrease(const DamageModifiers& modifiers, FiveElement element);
/// The same under a shorter name.
[[nodiscard]] float GetElemIncrease(const DamageModifiers& modifiers, FiveElement element);
/// The sum of the increases of all the tags.
[[nodiscard]] float GetTagDamageIncrease(const DamageModifiers& modifiers, SpellTag tags);

} // namespace DamageCalculator
} // namespace Qavo
