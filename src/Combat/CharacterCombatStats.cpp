#include "Combat/CharacterCombatStats.h"

#include "Attribute/AttributeFormula.h"
#include "Attribute/AttributeSystem.h"
#include "Companion/CompanionData.h"
#include "Skill/SkillManager.h"

namespace Qavo {

// The sheet is capped already, and the auras may lift a value past its cap.
float PlayerCombatStats::GetValue(AttributeType type) const {
    const float auras = SkillManager::Get().GetCompanionFormationAuraBonus(type);
    return AttributeFormula::ApplyPassiveBonus(type, _sys.GetValue(type), auras);
}

float CompanionCombatStats::GetValue(AttributeType type) const {
    float value = _companion.GetAggregatedAttributeValue(type);
    if (_charIndex > 0)
        value = AttributeFormula::ApplyPassiveBonus(type, value, SkillManager::Get().GetPassiveBonus(_charIndex, type));
    return AttributeFormula::ApplyAttributeCap(type, value);
}

} // namespace Qavo
