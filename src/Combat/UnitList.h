#pragma once

#include <memory>
#include <vector>

namespace Qavo {

struct CombatUnit;

/// One side of a fight, the fallen included. The battle view shares the units.
using UnitList = std::vector<std::shared_ptr<CombatUnit>>;
/// Units picked out of a side, for as long as their fight lasts.
using TargetList = std::vector<CombatUnit*>;

[[nodiscard]] bool AnyAlive(const UnitList& units);
[[nodiscard]] TargetList LivingUnits(const UnitList& units);
/// The living units that skills may pick. The untargetable count only when nobody else is left.
[[nodiscard]] TargetList TargetableUnits(const UnitList& units);
/// Equally fast units keep their order.
void SortFastestFirst(TargetList& units);

} // namespace Qavo
