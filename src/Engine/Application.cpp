/*
 * Ties the life of the scene, the clock, the random generators and the run-local values to one
 * Application object. The constructor registers itself as the running one, which App and
 * StoreRunLocal require, and the destructor undoes everything in a fixed order.
 */
#include "Engine/Application.h"

#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/RunLocal.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"

#include <stdexcept>

namespace Qavo {
namespace {

Application* running = nullptr;
std::vector<void*> runLocalsByIndex;
std::vector<std::shared_ptr<void>> runLocalsByAge;

} // namespace

std::size_t Detail::NewRunLocalIndex() {
    runLocalsByIndex.push_back(nullptr);
    return runLocalsByIndex.size() - 1;
}

void* Detail::FindRunLocal(std::size_t index) {
    return runLocalsByIndex[index];
}

// The list by age owns the value; the slot holds a plain pointer for quick lookup.
void Detail::StoreRunLocal(std::size_t index, std::shared_ptr<void> value) {
    if (!running)
        throw std::logic_error("No application is running");
    runLocalsByIndex[index] = value.get();
    runLocalsByAge.push_back(std::move(value));
}

Application& App() {
    if (!running)
        throw std::logic_error("No application is running");
    return *running;
}

Application::Application(const Services& services, std::int64_t seed)
    : _services(services), _scene(std::make_unique<Scene>()) {
    if (running)
        throw std::logic_error("An application is already running");
    running = this;
    Time::SetScale(1);
    Random::Seed(seed);
    // With the time mixed in, a run that repeats a seed does not repeat the ids that are in its save.
    Random::SeedUniqueIds(seed ^ TruncateToInt64(services.Time.UnixSeconds() * 1000));
}

Application::~Application() {
    // The scene is still whole when components hear of the quit, and it is destroyed only once
    // background work has ended. Saving comes later, so preferences changed by closing components
    // are included.
    _scene->NotifyQuit();
    _services.Background.WaitUntilIdle();
    _scene->DestroyEverything();
    Preferences::Save();
    // Newest first, so a value goes before the older ones it may use. App still works meanwhile.
    while (!runLocalsByAge.empty())
        runLocalsByAge.pop_back();
    // Clears the slots but keeps their number, because indices already handed out stay in use for
    // the next run.
    runLocalsByIndex.assign(runLocalsByIndex.size(), nullptr);
    running = nullptr;
}

void Application::RunFrame() {
    if (_paused)
        return;
    Time::Advance();
    _scene->RunFrame();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        _scene->NotifyPause(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        _scene->NotifyFocus(focused);
}

} // namespace Qavo
