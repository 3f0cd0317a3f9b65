#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Qavo {

class Object;
struct RoutineState;

/// A coroutine that a component starts with StartRoutine. It may await Seconds, RealSeconds, NextFrame or another
/// routine. It outlives its caller's frame, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        RoutineState* State = nullptr;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    static bool await_ready() { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Resumes in the first later frame in which at least `Duration` has passed.
struct Wait {
    double Duration = 0;
    bool InRealTime = false;

    static bool await_ready() { return false; }
    void await_suspend(Routine::Frame frame) const;
    static void await_resume() {}
};

[[nodiscard]] constexpr Wait Seconds(float duration) {
    return {duration, false};
}
[[nodiscard]] constexpr Wait RealSeconds(float duration) {
    return {duration, true};
}
[[nodiscard]] constexpr Wait NextFrame() {
    return {};
}

/// Refers to a started routine, or to none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    [[nodiscard]] bool IsRunning() const;
    /// The routine is never resumed, and its locals are destroyed: at once, or at its next wait if it is executing.
    void Stop();

private:
    std::weak_ptr<RoutineState> _state;
};

} // namespace Qavo
