#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files under one folder, named by paths relative to it. A failed operation throws FileError. Any thread may call.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
    [[nodiscard]] virtual std::string Read(const std::string& path) const = 0;
    /// In bytes. Reads the whole file unless a file system knows better.
    [[nodiscard]] virtual std::uintmax_t Size(const std::string& path) const { return Read(path).size(); }
    /// The names in `folder` ("" for the top), sorted; none when it does not exist.
    [[nodiscard]] virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Creates or replaces the file. Its content survives a power cut only after Sync, its name after SyncFolder.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    virtual void Sync(const std::string& path) = 0;
    /// Makes the top folder's creations, moves and deletions survive a power cut.
    virtual void SyncFolder() = 0;
    /// Replaces `to` in one step.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    /// A missing file is no failure.
    virtual void Delete(const std::string& path) = 0;

    /// The names in `folder` that match a pattern with one "*".
    [[nodiscard]] std::vector<std::string> ListMatching(const std::string& folder, std::string_view pattern) const;
    /// Whatever goes wrong, `path` holds either its old content or all of `bytes`. Uses `path` + ".tmp" on the way.
    void WriteAtomically(const std::string& path, std::string_view bytes);
};

} // namespace Qavo
