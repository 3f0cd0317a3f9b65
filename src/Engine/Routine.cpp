/*
 * Runs coroutines that can wait for time or for each other. Start registers a routine and runs it
 * at once to its first wait; ResumeDue later continues those whose wait is over. Awaiting a
 * routine pushes its frame on the stack of the shared RoutineState, and the loop in Resume always
 * runs the top frame, so a nested routine runs while its callers stay suspended.
 */
#include "Engine/Routine.h"

#include "Engine/Guarded.h"
#include "Engine/Object.h"
#include "Engine/RoutineScheduler.h"
#include "Engine/Time.h"

#include <algorithm>
#include <optional>

namespace Qavo {

struct RoutineState {
    /// Runs until the innermost routine waits or the outermost ends.
    void Resume() {
        IsExecuting = true;
        IsWaiting = false;
        while (!IsWaiting && !IsStopped) {
            const Routine::Frame frame = Stack.back();
            frame.resume();
            // Not done means that the frame either waits, which ends the loop, or awaited another
            // routine, which is now on top of the stack.
            if (!frame.done())
                continue;
            Stack.pop_back();
            if (Stack.empty()) {
                IsStopped = true;
                // No caller awaits the outermost routine, so its stored exception is rethrown here
                // for Guarded to log.
                Guarded([this] { Outermost->await_resume(); });
            }
        }
        IsExecuting = false;
        // A coroutine must not be destroyed while it runs, so a Stop from inside it only sets the
        // flag and the frame is freed here.
        if (IsStopped)
            Outermost.reset();
    }

    void Stop() {
        if (!std::exchange(IsStopped, true) && !IsExecuting)
            Outermost.reset();
    }

    [[nodiscard]] bool IsDue() const {
        // Durations are floats: 0.3f is a little more than eighteen frames of 1/60 s, and should not cost a nineteenth.
        constexpr double Tolerance = 1e-6;
        // The frame check makes even a zero wait last until another frame, which is how NextFrame
        // works.
        return !IsStopped && WaitFrame != Time::FrameCount() &&
               (WaitsInRealTime ? Time::RealNow() : Time::Now()) + Tolerance >= WakeTime;
    }

    // Only compared by address, never dereferenced.
    const Object* Owner = nullptr;
    /// Owns its frame, which owns the frame of the routine it awaits, and so on.
    std::optional<Routine> Outermost;
    // Outermost first, the one to resume last. These handles own nothing.
    std::vector<Routine::Frame> Stack;
    double WakeTime = 0;
    std::uint64_t WaitFrame = 0;
    bool WaitsInRealTime = false;
    bool IsWaiting = false;
    bool IsExecuting = false;
    bool IsStopped = false;
};

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

// Passes the state on, so that waits inside the awaited routine find it too. Control then returns
// to the loop in Resume, which starts the pushed frame.
void Routine::await_suspend(Frame caller) const {
    RoutineState* const state = caller.promise().State;
    _frame.promise().State = state;
    state->Stack.push_back(_frame);
}

void Routine::await_resume() const {
    // Runs in the awaiting routine, which can therefore catch what the awaited one threw.
    if (_frame.promise().Failure)
        std::rethrow_exception(_frame.promise().Failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().State;
    state.IsWaiting = true;
    state.WaitFrame = Time::FrameCount();
    state.WaitsInRealTime = InRealTime;
    state.WakeTime = (InRealTime ? Time::RealNow() : Time::Now()) + Duration;
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->IsStopped;
}

void RoutineHandle::Stop() {
    // Empties this handle first, so a second Stop does nothing.
    if (const auto state = std::exchange(_state, {}).lock())
        state->Stop();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine) {
    // The routine has not run yet; its frame is destroyed along with the parameter.
    if (owner.IsDestroyed())
        return {};
    const auto state = std::make_shared<RoutineState>();
    state->Owner = &owner;
    state->Stack.push_back(routine._frame);
    routine._frame.promise().State = state.get();
    // Moving a Routine moves only its handle; the frame stays in place, so the pointers set above
    // remain good.
    state->Outermost.emplace(std::move(routine));
    // Registered before the first step, so that StopAllOf called during that step finds it.
    _routines.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

// The loops below count, because a routine's step or clean-up may start others.

void RoutineScheduler::StopAllOf(const Object& owner) {
    for (std::size_t i = 0; i < _routines.size(); ++i) // NOLINT(modernize-loop-convert)
        if (_routines[i]->Owner == &owner)
            _routines[i]->Stop();
}

void RoutineScheduler::ResumeDue() {
    for (std::size_t i = 0; i < _routines.size(); ++i) // NOLINT(modernize-loop-convert)
        if (_routines[i]->IsDue())
            _routines[i]->Resume();
    // Removed only after the loop, so that indices stay valid while routines run.
    std::erase_if(_routines, [](const auto& state) { return state->IsStopped; });
}

std::size_t RoutineScheduler::Count() const {
    // Stopped routines stay in the list until the next ResumeDue, so they are left out here.
    return std::ranges::count_if(_routines, [](const auto& state) { return !state->IsStopped; });
}

} // namespace Qavo
