/*
 * Declares hand-driven replacements for the clock, log, files, background tasks, audio and
 * clipboard. Nothing advances by itself: a test sets the clock's fields, drains the task queue and
 * reads back what the game did from public fields or the Take methods. The file systems keep their
 * changes in memory, so their sync calls have nothing to do.
 */
#pragma once

#include "Engine/FileSystem.h"
#include "Engine/Services.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace Qavo {

// Both readings come from Elapsed and so move together: setting it to 60 gives 60 elapsed seconds
// and a Unix time of 1,800,000,060.
class VirtualClock final : public Clock {
public:
    [[nodiscard]] double ElapsedSeconds() const override { return Elapsed; }
    [[nodiscard]] double UnixSeconds() const override { return UnixAtStart + Elapsed; }

    double Elapsed = 0;
    double UnixAtStart = 1'800'000'000;
};

// Keeps warnings and errors apart and drops info lines, which only Echo sees. Taking one list
// leaves the other as it was.
class RecordingLog final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
    /// The lines logged since the last call.
    [[nodiscard]] std::vector<std::string> TakeErrors();
    [[nodiscard]] std::vector<std::string> TakeWarnings();

    /// Also gets every line, when set.
    LogSink* Echo = nullptr;

private:
    // Guards both lists, so lines may come from several threads. Echo itself is read under it but
    // set without it, so set it before logging starts.
    std::mutex _mutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

class MemoryFileSystem final : public FileSystem {
public:
    [[nodiscard]] bool Exists(const std::string& path) const override;
    [[nodiscard]] std::string Read(const std::string& path) const override;
    [[nodiscard]] std::uintmax_t Size(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Sync(const std::string& /*path*/) override {}
    void SyncFolder() override {}
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;

private:
    // Mutable because the const readers lock it too.
    mutable std::mutex _mutex;
    // Keyed by whole path and ordered, so List returns names in a fixed order.
    std::map<std::string, std::string> _files;
};

/// The game's real assets. Writing and deleting change what this object shows and leave the disk alone.
class AssetOverlay final : public FileSystem {
public:
    AssetOverlay();

    [[nodiscard]] bool Exists(const std::string& path) const override;
    [[nodiscard]] std::string Read(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view bytes) override { _changes[path] = bytes; }
    void Sync(const std::string& /*path*/) override {}
    void SyncFolder() override {}
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override { _changes[path] = std::nullopt; }

private:
    std::unique_ptr<FileSystem> _disk;
    // Three cases per path: no entry shows the disk's file, an entry with bytes replaces it, and
    // an empty optional hides it.
    std::map<std::string, std::optional<std::string>> _changes;
};

/// Holds background work until WaitUntilIdle, so a test decides when it happens.
class QueuedTasks final : public TaskRunner {
public:
    // Only stores the work, so whatever it refers to must live until the queue is drained.
    void Post(std::function<void()> work) override { _queue.push_back(std::move(work)); }
    void WaitUntilIdle() override;

private:
    std::deque<std::function<void()>> _queue;
};

// Keeps the last state asked for. Starts counts every PlayLoop, even of the clip already playing,
// which tells a restarted loop from one left alone.
class FakeAudio final : public Audio {
public:
    void PlayLoop(std::shared_ptr<const AudioClip> clip) override {
        Playing = std::move(clip);
        ++Starts;
    }
    // Leaves Starts, the pause flag and the volume as they are.
    void Stop() override { Playing.reset(); }
    void SetPaused(bool paused) override { IsPaused = paused; }
    void SetVolume(float volume) override { Volume = volume; }

    std::shared_ptr<const AudioClip> Playing;
    int Starts = 0;
    bool IsPaused = false;
    float Volume = 1;
};

class FakeClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Read() override { return Content; }
    // A refused write returns false and keeps the old content.
    [[nodiscard]] bool Write(const std::string& text) override {
        if (!RefusesWrites)
            Content = text;
        return !RefusesWrites;
    }

    std::string Content;
    bool RefusesWrites = false;
};

/// The bytes of a file under tests/Fixtures.
[[nodiscard]] std::string ReadFixture(const std::string& name);

} // namespace Qavo
