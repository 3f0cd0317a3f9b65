#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Qavo {

// Everything that the engine needs of the outside. The platform gives real ones; tests give their own.

class FileSystem;

class Clock {
public:
    virtual ~Clock() = default;
    /// Never goes back, and goes on while the device sleeps.
    [[nodiscard]] virtual double ElapsedSeconds() const = 0;
    /// The wall clock, which the player can set.
    [[nodiscard]] virtual double UnixSeconds() const = 0;
};

enum class LogLevel { Info, Warning, Error };

/// Called from any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

struct AudioClip {
    std::string EncodedBytes;
};

/// Plays one looping clip.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayLoop(std::shared_ptr<const AudioClip> clip) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
    /// 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// Empty when the clipboard holds no text or cannot be read.
    [[nodiscard]] virtual std::string Read() = 0;
    [[nodiscard]] virtual bool Write(const std::string& text) = 0;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// As a fraction of the font size, so that text breaks alike in every window.
    [[nodiscard]] virtual float Advance(char32_t character, bool bold) = 0;
    [[nodiscard]] virtual bool HasGlyph(char32_t character) = 0;
};

/// Runs work away from the main thread, one piece at a time and in order. The work must not throw.
class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    virtual void Post(std::function<void()> work) = 0;
    virtual void WaitUntilIdle() = 0;
};

/// The services outlive the application that uses them.
struct Services {
    Clock& Time;
    LogSink& Log;
    FileSystem& DataFiles;
    FileSystem& AssetFiles;
    TaskRunner& Background;
    Audio& Sound;
    Clipboard& SystemClipboard;
    FontMetrics& Font;
};

} // namespace Qavo
