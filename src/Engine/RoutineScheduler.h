#pragma once

#include "Engine/Routine.h"

#include <cstddef>
#include <vector>

namespace Qavo {

/// Keeps the run's routines and resumes those that are due, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAllOf(const Object& owner);
    void ResumeDue();
    [[nodiscard]] std::size_t Count() const;

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Qavo
