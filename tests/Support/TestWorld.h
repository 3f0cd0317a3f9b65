#pragma once

#include "Engine/Application.h"
#include "Support/Fakes.h"

namespace Qavo {

class GameFont;

/// A running application with an empty scene, on a virtual clock. Managers appear as they are asked for.
class TestWorld {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    TestWorld() { Start(); }
    virtual ~TestWorld() = default;

    /// Quits the run, if there is one, and starts another on the same data files and clock.
    void Start();
    void Quit() { _application.reset(); }
    [[nodiscard]] bool IsRunning() const { return _application.has_value(); }

    /// Lets the time pass, runs one frame and then, unless they are held, the background tasks.
    virtual void RunFrame(double seconds = FrameSeconds);
    void RunFrames(int count);
    void Wait(double seconds, double frameSeconds = FrameSeconds);
    /// Pauses the application, lets the time pass and resumes it.
    void Background(double seconds);

    [[nodiscard]] static GameFont& Font();

    VirtualClock Clock;
    RecordingLog Log;
    MemoryFileSystem Files;
    AssetOverlay Assets;
    QueuedTasks Tasks;
    FakeAudio Sound;
    FakeClipboard Clipboard;
    bool HoldsTasks = false;

    // What the next Start uses.
    std::int64_t Seed = 1;
    FileSystem* DataFiles = &Files;
    TaskRunner* BackgroundTasks = &Tasks;

private:
    std::optional<Application> _application;
};

} // namespace Qavo
