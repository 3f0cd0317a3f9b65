/*
 * Builds pattern listing and safe replacement on top of the basic file operations.
 */
#include "Engine/FileSystem.h"

namespace Qavo {

std::vector<std::string> FileSystem::ListMatching(const std::string& folder, std::string_view pattern) const {
    const std::size_t star = pattern.find('*');
    const std::string_view prefix = pattern.substr(0, star);
    const std::string_view suffix = pattern.substr(star + 1);
    std::vector<std::string> names = List(folder);
    std::erase_if(names, [&](const std::string& name) {
        // The length test keeps prefix and suffix from overlapping: "ab*ba" must not match "aba".
        return name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix);
    });
    return names;
}

void FileSystem::WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    Write(temporary, bytes);
    // The content must be durable before the move, or a power cut could leave the final name on
    // incomplete data.
    Sync(temporary);
    Move(temporary, path);
    SyncFolder();
}

} // namespace Qavo
