#pragma once

#include "Combat/DamageResult.h"

#include <string>

namespace Qavo {

struct CombatUnit;

/// One floating number or label of the battle view. A `FinalDamage` above 0 is damage to the target, one below 0 is a
/// gain of health or shield, and 0 with a name is a status label.
struct DamageDisplayArgs {
    /// Null for a tick of damage over time. Returned damage names the unit that returns it.
    const CombatUnit* Attacker = nullptr;
    const CombatUnit* Target = nullptr;
    DamageResult Result;
    /// Empty for a normal attack.
    std::string SkillName;
    bool ShieldAbsorbed = false;
};

} // namespace Qavo
