#pragma once

#include "Engine/Services.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Qavo {

/// Runs tasks on one thread of its own, and finishes all of them before it is destroyed.
class WorkerThread final : public TaskRunner {
public:
    void Post(std::function<void()> work) override;
    void WaitUntilIdle() override;

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _unfinished;
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

} // namespace Qavo
