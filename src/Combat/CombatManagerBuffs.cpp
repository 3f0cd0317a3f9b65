/*
 * Puts temporary changes straight onto a unit's stats and takes them off again. The old stat is
 * not stored: a revert works it out from the buff, so the buff must carry the attribute, modifier
 * type and value that were applied. Both directions share one lookup and one rule for adding or
 * multiplying, and a change to either helper affects both.
 */
#include "Combat/CombatManager.h"

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

/// A stat that was multiplied by less than this cannot be divided back.
constexpr float SmallestFactor = 0.0001f;

/// Null for an attribute that temporary changes do not reach.
float* BuffableStat(CombatUnit& unit, AttributeType attribute) {
    switch (attribute) {
    case AttributeType::MaxHP: return &unit.MaxHP;
    case AttributeType::PhysicalAttack: return &unit.PhysicalAttack;
    case AttributeType::MagicalAttack: return &unit.MagicalAttack;
    case AttributeType::PhysicalDefense: return &unit.PhysicalDefense;
    case AttributeType::MagicalDefense: return &unit.MagicalDefense;
    case AttributeType::Speed: return &unit.Speed;
    case AttributeType::ArmorBreak: return &unit.ArmorBreak;
    case AttributeType::Accuracy: return &unit.Accuracy;
    case AttributeType::CritRate: return &unit.CritRate;
    case AttributeType::CritDamage: return &unit.CritDamage;
    case AttributeType::DodgeRate: return &unit.DodgeRate;
    default: return nullptr;
    }
}

/// A percentage of a rate means points of it.
bool IsAdded(AttributeType attribute, ModifierType modType) {
    // A crit rate of 0.1 with a percentage of 0.2 becomes 0.3, not 0.12.
    return modType == ModifierType::Flat || attribute == AttributeType::CritRate ||
           attribute == AttributeType::CritDamage || attribute == AttributeType::DodgeRate;
}

} // namespace

void CombatManager::ApplyTempBuffImmediate(CombatUnit& unit, AttributeType attribute, ModifierType modType,
                                           float value) {
    float* const stat = BuffableStat(unit, attribute);
    if (!stat)
        return;
    const float change = IsAdded(attribute, modType) ? value : *stat * value;
    *stat += change;
    // Health rises with the maximum: 50 of 100 with a flat 20 becomes 70 of 120.
    if (attribute == AttributeType::MaxHP && value > 0)
        unit.CurrentHP += change;
}

void CombatManager::RevertTempBuffStat(CombatUnit& unit, const TempBuff& buff) {
    float* const stat = BuffableStat(unit, buff.Attribute);
    if (!stat)
        return;
    // Percentages multiply, so they come off in any order among themselves: 100 raised by 0.2 is
    // 120, and 120 / 1.2 is 100 again.
    if (IsAdded(buff.Attribute, buff.ModType))
        *stat -= buff.Value;
    else if (std::abs(1 + buff.Value) > SmallestFactor)
        *stat /= 1 + buff.Value;
    // Health gained with the buff is kept as far as the lower maximum allows: 70 of 120 becomes 70
    // of 100, but 110 becomes 100.
    if (buff.Attribute == AttributeType::MaxHP)
        unit.CurrentHP = std::min(unit.CurrentHP, unit.MaxHP);
}

bool CombatManager::TryStripOneNegativeTempBuff(CombatUnit& unit) {
    const auto weakening = std::ranges::find_if(unit.TempBuffs, [](const TempBuff& buff) { return buff.Value < 0; });
    if (weakening == unit.TempBuffs.end())
        return false;
    // Revert before erasing, because the buff holds the value needed to restore the stat.
    RevertTempBuffStat(unit, *weakening);
    unit.TempBuffs.erase(weakening);
    return true;
}

} // namespace Qavo
