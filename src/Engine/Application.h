#pragma once

#include "Engine/Services.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qavo {

class Scene;

/// One run of the game. Everything that exists "once" ends with this object; a process has one at a time.
class Application {
public:
    Application(const Services& services, std::int64_t seed);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits: tells every component, waits for background work, then destroys the scene.
    ~Application();

    [[nodiscard]] const Services& Outside() const { return _services; }
    [[nodiscard]] Scene& World() const { return *_scene; }

    /// Start steps, frame steps, routines, late frame steps.
    void RunFrame();

    /// No frames run while the application is paused.
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);

    /// Asks whoever runs the frames to end the run after this one.
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return _quitRequested; }

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }

private:
    Services _services;
    std::unique_ptr<Scene> _scene;
    int _targetFrameRate = 30;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};

/// The running application.
[[nodiscard]] Application& App();

} // namespace Qavo
