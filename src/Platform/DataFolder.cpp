/*
 * Finds or makes the data folder and holds an exclusive lock on it for as long as the object
 * lives. The lock belongs to the open descriptor, so the system drops it even when the process
 * crashes, and no stale lock file can remain.
 */
#include "Platform/DataFolder.h"

#include "Platform/SdlSupport.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace Qavo {

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    if (_path.empty())
        _path = SdlPointer<char, SDL_free>(Required(SDL_GetPrefPath(nullptr, "qavo"), "find the data folder")).get();
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error)
        throw std::system_error(error, "cannot make the data folder " + _path);
    // If access fails, the descriptor stays -1 and errno is kept, so both failures end in the
    // throw below.
    if (access(_path.c_str(), R_OK | W_OK | X_OK) == 0)
        _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot use the data folder " + _path);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(_descriptor);
        throw std::runtime_error("the game is already running on " + _path);
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

} // namespace Qavo
