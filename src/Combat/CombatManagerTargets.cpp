/*
 * Chooses whom an action hits. The selectors copy raw pointers from a pool into a new list, order
 * or thin that list and leave the pool alone, so the pool must outlive the result.
 */
#include "Combat/CombatManager.h"
#include "Combat/FormationSystem.h"
#include "Engine/Random.h"

#include <algorithm>

namespace Qavo {
namespace {

int SizeOf(const TargetList& units) {
    return static_cast<int>(units.size());
}

void SortStrongestFirst(TargetList& units) {
    // The stable sort keeps units of equal attack in pool order.
    std::ranges::stable_sort(units, std::greater(),
                             [](const CombatUnit* unit) { return unit->PhysicalAttack + unit->MagicalAttack; });
}

void Shuffle(TargetList& units) {
    // Swaps a random remaining unit into the last open place. Random::Range must leave out its
    // upper bound, or the index would run past the list.
    for (int left = SizeOf(units); left > 1; --left)
        std::swap(units[left - 1], units[Random::Range(0, left)]);
}

void KeepFirst(TargetList& units, int count) {
    if (count != AllTargets)
        units.resize(std::clamp(count, 0, SizeOf(units)));
}

} // namespace

CombatUnit* CombatManager::GetTauntedOrDefault(const CombatUnit& actor, const UnitList& enemies) {
    CombatUnit* const taunter = actor.Taunter();
    // The result can be null, so callers test it.
    return taunter ? taunter : FormationSystem::SelectTarget(enemies);
}

TargetList CombatManager::SelectTargets(const UnitList& pool, int count, TargetPriority priority) {
    TargetList candidates = TargetableUnits(pool);
    // Everyone is taken, so the priority is skipped and the pool order stays.
    if (count == AllTargets)
        return candidates;
    switch (priority) {
    case TargetPriority::Random: Shuffle(candidates); break;
    case TargetPriority::LowestHealth: std::ranges::stable_sort(candidates, {}, &CombatUnit::HealthFraction); break;
    case TargetPriority::HighestCombinedAttack: SortStrongestFirst(candidates); break;
    }
    KeepFirst(candidates, count);
    return candidates;
}

TargetList CombatManager::SelectFallen(const UnitList& pool, int count) {
    TargetList fallen;
    for (const auto& unit : pool)
        if (!unit->IsAlive())
            fallen.push_back(unit.get());
    SortStrongestFirst(fallen);
    KeepFirst(fallen, count);
    return fallen;
}

TargetList CombatManager::SelectBossSkillTargets(const UnitList& enemies, int count) {
    TargetList targets = TargetableUnits(enemies);
    // Removes random units until the count fits: two out of five takes three removals. Those left
    // keep their order, and a negative count keeps everyone.
    while (count >= 0 && SizeOf(targets) > count)
        targets.erase(targets.begin() + Random::Range(0, SizeOf(targets)));
    return targets;
}

bool CombatManager::TargetIsBossOrEliteForDamage(const CombatUnit& defender) const {
    // In a boss fight this holds for every unit on the enemy side, not just for the boss.
    return _isBossFight && !defender.IsPlayerSide;
}

CombatUnit* CombatManager::PickLivingEnemy() const {
    const TargetList living = LivingUnits(_enemyUnits);
    return living.empty() ? nullptr : living[Random::Range(0, SizeOf(living))];
}

} // namespace Qavo
