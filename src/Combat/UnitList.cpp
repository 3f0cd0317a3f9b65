/*
 * Filters one side of a fight by who is alive or may be targeted, and sorts units by speed,
 * handing out plain pointers that the side's list keeps alive.
 */
#include "Combat/UnitList.h"

#include "Combat/CombatUnit.h"

#include <algorithm>

namespace Qavo {

bool AnyAlive(const UnitList& units) {
    return std::ranges::any_of(units, &CombatUnit::IsAlive);
}

TargetList LivingUnits(const UnitList& units) {
    TargetList living;
    living.reserve(units.size());
    for (const auto& unit : units)
        if (unit->IsAlive())
            living.push_back(unit.get());
    return living;
}

TargetList TargetableUnits(const UnitList& units) {
    const auto isUntargetable = [](const CombatUnit* unit) { return unit->UntargetableTurns > 0; };
    TargetList living = LivingUnits(units);
    // If all are untargetable the list stays whole, so the side can still be hit. An empty list
    // passes the test too and comes back empty.
    if (!std::ranges::all_of(living, isUntargetable))
        std::erase_if(living, isUntargetable);
    return living;
}

void SortFastestFirst(TargetList& units) {
    std::ranges::stable_sort(units, std::greater(), &CombatUnit::Speed);
}

} // namespace Qavo
