/*
 * Declares a file system bound to one folder on disk, which it holds as plain text from
 * construction on, and a function that tells where the program lies.
 */
#pragma once

#include "Engine/FileSystem.h"

namespace Qavo {

class DiskFileSystem final : public FileSystem {
public:
    explicit DiskFileSystem(std::string folder) : _folder(std::move(folder)) {}

    [[nodiscard]] bool Exists(const std::string& path) const override;
    [[nodiscard]] std::string Read(const std::string& path) const override;
    [[nodiscard]] std::uintmax_t Size(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Sync(const std::string& path) override;
    void SyncFolder() override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;

private:
    // Joins by text alone, with one slash between: in the folder "saves", "a/b" becomes
    // "saves/a/b", and an empty path gives "saves/".
    [[nodiscard]] std::string Full(const std::string& path) const { return _folder + '/' + path; }

    std::string _folder;
};

/// The folder that holds the running program.
[[nodiscard]] std::string ProgramFolder();

} // namespace Qavo
