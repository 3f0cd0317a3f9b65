#pragma once

#include "Combat/CharacterCombatStats.h"
#include "Combat/DamageModifiers.h"

namespace Qavo {

struct CombatUnit;

namespace CombatStatSync {

/// Leaves the unit at full health and mana.
void ApplyStatsToCombatUnit(CombatUnit& unit, const ICharacterCombatStats& stats);
[[nodiscard]] DamageModifiers BuildDamageModifiers(const ICharacterCombatStats& stats);

} // namespace CombatStatSync
} // namespace Qavo
