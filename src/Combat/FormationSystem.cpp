/*
 * Picks a random living target, trying the front row before the back, by counting the candidates
 * and then walking to the drawn one.
 */
#include "Combat/FormationSystem.h"

#include "Combat/CombatUnit.h"
#include "Engine/Random.h"

#include <algorithm>

namespace Qavo {

CombatUnit* FormationSystem::SelectTarget(const UnitList& enemies) {
    for (const FormationRow row : {FormationRow::Front, FormationRow::Back}) {
        const auto standsInRow = [row](const auto& unit) { return unit->IsAlive() && unit->Row == row; };
        const int count = static_cast<int>(std::ranges::count_if(enemies, standsInRow));
        if (count == 0)
            continue;
        int toSkip = Random::Range(0, count);
        // The count falls only at units that qualify: with 2 to skip, the third is returned.
        for (const auto& unit : enemies)
            if (standsInRow(unit) && toSkip-- == 0)
                return unit.get();
    }
    return nullptr;
}

} // namespace Qavo
