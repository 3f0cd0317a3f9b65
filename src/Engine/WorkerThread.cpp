/*
 * Runs posted tasks one at a time in their order, with the mutex released during each.
 */
#include "Engine/WorkerThread.h"

namespace Qavo {

void WorkerThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    _unfinished.push_back(std::move(work));
    _changed.notify_all();
}

void WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished.empty(); });
}

void WorkerThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_unfinished.empty(); })) {
        const std::function<void()> work = std::move(_unfinished.front());
        lock.unlock();
        work();
        lock.lock();
        // Removed only after the work is done, so that WaitUntilIdle also waits for the task that
        // is running.
        _unfinished.pop_front();
        _changed.notify_all();
    }
}

} // namespace Qavo
