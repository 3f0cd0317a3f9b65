/*
 * Implements file access with POSIX calls, resolving each path through Full and reporting failures
 * as FileError. Descriptors are owned by OpenFile, so they are closed on exceptions too. To
 * replace a file without risking the old content, a caller writes another name, then calls Sync,
 * Move and SyncFolder in that order.
 */
#include "Platform/DiskFileSystem.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace Qavo {
namespace {

// Reads errno itself, so call it straight after the failed call.
[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(errno)));
}

class OpenFile {
public:
    // The mode 0600 counts only when O_CREAT makes the file, which is then private to its owner.
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    [[nodiscard]] int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

bool DiskFileSystem::Exists(const std::string& path) const {
    return access(Full(path).c_str(), F_OK) == 0;
}

std::string DiskFileSystem::Read(const std::string& path) const {
    const OpenFile file(Full(path), O_RDONLY);
    std::string bytes;
    char chunk[1 << 16];
    // Only 0, the end of the file, stops the loop; -1 enters the body, where an interrupted read
    // is tried again. A file of 100,000 bytes typically takes reads of 65,536, 34,464 and 0.
    while (const ssize_t count = read(file.Descriptor(), chunk, sizeof chunk)) {
        if (count > 0)
            bytes.append(chunk, count);
        else if (errno != EINTR)
            Fail("read", Full(path));
    }
    return bytes;
}

std::uintmax_t DiskFileSystem::Size(const std::string& path) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(Full(path), error);
    if (error)
        throw FileError(fmt::format("size of {}: {}", Full(path), error.message()));
    return size;
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // On an error the iterator becomes the end, so a missing folder gives an empty list.
    for (std::filesystem::directory_iterator entry(Full(folder), error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    const OpenFile file(Full(path), O_WRONLY | O_CREAT | O_TRUNC);
    // A write may take only part of the bytes: after 4 of 10, the remaining 6 go into the next
    // call.
    while (!bytes.empty()) {
        const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write", Full(path));
    }
}

void DiskFileSystem::Sync(const std::string& path) {
    // Read-only is enough for fsync, and a folder cannot be opened for writing.
    const OpenFile file(Full(path), O_RDONLY);
    // Some file systems cannot sync a folder; nothing more can be done there.
    if (fsync(file.Descriptor()) != 0 && errno != EINVAL)
        Fail("sync", Full(path));
}

// A rename is sure to outlast a power cut only once the folder holding the name is synced.
void DiskFileSystem::SyncFolder() {
    Sync(".");
}

void DiskFileSystem::Move(const std::string& from, const std::string& to) {
    // An existing target is replaced in one step, so readers see either the old file or the new
    // one.
    if (rename(Full(from).c_str(), Full(to).c_str()) != 0)
        Fail("move", Full(from));
}

void DiskFileSystem::Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (unlink(Full(path).c_str()) != 0 && errno != ENOENT)
        Fail("delete", Full(path));
}

std::string ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    // SDL ends the path with a separator, so parent_path only strips that: "/opt/game/" becomes
    // "/opt/game".
    return folder ? std::filesystem::path(folder.get()).parent_path().string() : ".";
}

} // namespace Qavo
