/*
 * Hands out turns in an endless round, using a list sorted by speed and the index of the unit that
 * acts next. Adding and removing units shifts that index, so the round goes on where it was. The
 * queue does not own its units.
 */
#include "Combat/TurnQueue.h"

#include "Combat/CombatUnit.h"

#include <algorithm>

namespace Qavo {

void TurnQueue::Initialize(TargetList allUnits) {
    _queue = std::move(allUnits);
    std::erase_if(_queue, [](const CombatUnit* unit) { return !unit->IsAlive(); });
    SortFastestFirst(_queue);
    _currentIndex = 0;
}

void TurnQueue::AddUnit(CombatUnit& unit) {
    if (std::ranges::count(_queue, &unit) > 0)
        return;
    const auto slower =
        std::ranges::find_if(_queue, [&](const CombatUnit* other) { return other->Speed < unit.Speed; });
    // With index 2, a unit inserted at 1 moves the index to 3. The unit due next stays due, and
    // the new one waits for the next round.
    if (slower - _queue.begin() < _currentIndex)
        ++_currentIndex;
    _queue.insert(slower, &unit);
}

void TurnQueue::RemoveUnit(const CombatUnit& unit) {
    const auto found = std::ranges::find(_queue, &unit);
    if (found == _queue.end())
        return;
    if (found - _queue.begin() < _currentIndex)
        --_currentIndex;
    _queue.erase(found);
}

CombatUnit* TurnQueue::GetNextUnit() {
    if (_queue.empty())
        return nullptr;
    // Wrapping waits until a turn is asked for, so a unit appended behind the last one still acts
    // this round.
    if (_currentIndex >= Count())
        _currentIndex = 0;
    return _queue[_currentIndex++];
}

bool TurnQueue::HasUnitsAlive(bool isPlayerSide) const {
    return std::ranges::any_of(
        _queue, [=](const CombatUnit* unit) { return unit->IsPlayerSide == isPlayerSide && unit->IsAlive(); });
}

} // namespace Qavo
