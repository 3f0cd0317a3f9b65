/*
 * Keeps the stat arithmetic free of state, so each result depends on the arguments alone. Combine
 * makes the raw value from the summed modifiers, and ApplyAttributeCap bounds a value as a
 * separate step. ApplyPassiveBonus works on the value it is given and applies no cap.
 */
#include "Attribute/AttributeFormula.h"

#include <algorithm>
#include <limits>

namespace Qavo::AttributeFormula {
namespace {

constexpr float InnateCritRate = 0.01f;
constexpr float InnateCritDamage = 1.5f;

float CapOf(AttributeType attribute) {
    using enum AttributeType;
    // clang-format off
    switch (attribute) {
    case CritRate:                return 1.0f;
    case DodgeRate:               return 0.4f;
    case CooldownReduction:
    case ManaCostReduction:       return 0.8f;
    case LifeSteal:               return 0.3f;
    case HealSkillIncrease:
    case PhysicalDamageReduction:
    case MagicalDamageReduction:
    case TotalDamageReduction:    return 0.75f;
    default:                      return std::numeric_limits<float>::max();
    }
    // clang-format on
}

} // namespace

float Combine(AttributeType attribute, ModifierSums sums) {
    const float value = sums.Flat * (1 + sums.Percent);
    if (attribute == AttributeType::CritRate)
        return value + InnateCritRate;
    if (attribute == AttributeType::CritDamage)
        return value + InnateCritDamage;
    return value;
}

float ApplyAttributeCap(AttributeType attribute, float value) {
    return value > 0 ? std::min(value, CapOf(attribute)) : 0;
}

float ApplyPassiveBonus(AttributeType attribute, float value, float sum) {
    // The range test relies on the declaration order of AttributeType. With a sum of 0.1, an
    // absolute 200 becomes 220, while a rate of 0.2 becomes 0.3.
    const bool isAbsolute = attribute >= AttributeType::MaxHP && attribute <= AttributeType::Block;
    return isAbsolute ? value * (1 + sum) : value + sum;
}

} // namespace Qavo::AttributeFormula
