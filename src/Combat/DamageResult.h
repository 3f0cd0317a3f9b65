/*
 * Carries the outcome of one hit or tick from the damage arithmetic to its callers.
 */
#pragma once

#include "Core/Enums.h"

namespace Qavo {

struct DamageResult {
    float FinalDamage = 0;
    bool IsDodged = false;
    bool IsCritical = false;
    bool IsBlocked = false;
    bool IsElementOvercome = false;
    Qavo::DamageType DamageType = Qavo::DamageType::Physical;
};

} // namespace Qavo
