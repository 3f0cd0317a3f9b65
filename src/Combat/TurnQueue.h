#pragma once

#include "Combat/UnitList.h"

namespace Qavo {

/// The living units of a fight, fastest first. Of two equally fast units the one that came first stays first.
class TurnQueue {
public:
    void Initialize(TargetList allUnits);
    void AddUnit(CombatUnit& unit);
    void RemoveUnit(const CombatUnit& unit);

    /// Goes round and round; null when the queue is empty.
    [[nodiscard]] CombatUnit* GetNextUnit();
    [[nodiscard]] bool HasUnitsAlive(bool isPlayerSide) const;
    [[nodiscard]] TargetList GetAllUnits() const { return _queue; }
    [[nodiscard]] int Count() const { return static_cast<int>(_queue.size()); }

private:
    TargetList _queue;
    int _currentIndex = 0;
};

} // namespace Qavo
