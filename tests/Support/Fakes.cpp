/*
 * Keeps log lines, files and background tasks in memory so that tests can inspect and control
 * them. MemoryFileSystem maps whole paths to bytes, while AssetOverlay looks in its map of changes
 * first and falls back to the assets on disk. Folders exist only as path prefixes, so both
 * listings filter their maps through NameIn. The log and the memory files take a mutex in the
 * methods here; the overlay and the task queue have none and belong to one thread.
 */
#include "Support/Fakes.h"

#include "Platform/DiskFileSystem.h"

#include <set>
#include <utility>

namespace Qavo {
namespace {

/// The name of `path` when it lies directly in `folder`.
std::optional<std::string> NameIn(const std::string& folder, const std::string& path) {
    // Folder "a" gives the prefix "a/": "a/b" yields "b", while "a/b/c" and "ab" yield nothing. An
    // empty folder is the root and matches only paths without a slash.
    const std::string prefix = folder.empty() ? "" : folder + '/';
    if (!path.starts_with(prefix) || path.find('/', prefix.size()) != std::string::npos)
        return std::nullopt;
    return path.substr(prefix.size());
}

} // namespace

void RecordingLog::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(_mutex);
    // Echoing under the lock keeps both logs in the same order. The echo must not log back into
    // this object, since the mutex is not recursive.
    if (Echo)
        Echo->Write(level, line);
    if (level != LogLevel::Info)
        (level == LogLevel::Error ? _errors : _warnings).emplace_back(line);
}

std::vector<std::string> RecordingLog::TakeErrors() {
    const std::scoped_lock lock(_mutex);
    // The exchange leaves an empty list behind, so each line is handed out once.
    return std::exchange(_errors, {});
}

std::vector<std::string> RecordingLog::TakeWarnings() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_warnings, {});
}

bool MemoryFileSystem::Exists(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return _files.contains(path);
}

std::string MemoryFileSystem::Read(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    if (!_files.contains(path))
        throw FileError("no file " + path);
    return _files.at(path);
}

std::uintmax_t MemoryFileSystem::Size(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    if (!_files.contains(path))
        throw FileError("no file " + path);
    return _files.at(path).size();
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (const auto& [path, bytes] : _files)
        if (const auto name = NameIn(folder, path))
            names.push_back(*name);
    return names;
}

void MemoryFileSystem::Write(const std::string& path, std::string_view bytes) {
    const std::scoped_lock lock(_mutex);
    _files[path] = bytes;
}

void MemoryFileSystem::Move(const std::string& from, const std::string& to) {
    const std::scoped_lock lock(_mutex);
    // The source leaves the map before the target is written, so a missing source throws with
    // nothing changed and a move onto itself keeps the file.
    auto file = _files.extract(from);
    if (!file)
        throw FileError("no file " + from);
    _files[to] = std::move(file.mapped());
}

void MemoryFileSystem::Delete(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    // Deleting a path that does not exist does nothing.
    _files.erase(path);
}

AssetOverlay::AssetOverlay() : _disk(std::make_unique<DiskFileSystem>(ProgramFolder() + "/assets")) {}

bool AssetOverlay::Exists(const std::string& path) const {
    const auto change = _changes.find(path);
    // A change without a value marks a deleted file and hides the one on disk.
    return change == _changes.end() ? _disk->Exists(path) : change->second.has_value();
}

std::string AssetOverlay::Read(const std::string& path) const {
    const auto change = _changes.find(path);
    if (change == _changes.end())
        return _disk->Read(path);
    if (!change->second)
        throw FileError("no file " + path);
    return *change->second;
}

std::vector<std::string> AssetOverlay::List(const std::string& folder) const {
    const std::vector<std::string> onDisk = _disk->List(folder);
    // A set, so that a file both on disk and rewritten is listed once.
    std::set<std::string> names(onDisk.begin(), onDisk.end());
    for (const auto& [path, bytes] : _changes) {
        const auto name = NameIn(folder, path);
        if (name && bytes)
            names.insert(*name);
        else if (name)
            names.erase(*name);
    }
    return {names.begin(), names.end()};
}

void AssetOverlay::Move(const std::string& from, const std::string& to) {
    Write(to, Read(from));
    Delete(from);
}

void QueuedTasks::WaitUntilIdle() {
    // A task is popped only after it returns. Work that it posts goes to the back and still runs
    // in this call; a deque's push_back leaves the reference to the running front valid.
    for (; !_queue.empty(); _queue.pop_front())
        _queue.front()();
}

std::string ReadFixture(const std::string& name) {
    return DiskFileSystem(ProgramFolder() + "/fixtures").Read(name);
}

} // namespace Qavo
