#pragma once

#include <string>

namespace Qavo {

/// The folder for saves and preferences, claimed for this process: two games on one save would undo each other.
class DataFolder {
public:
    /// An empty path means the user's data folder. Makes the folder; throws when it cannot be used or is in use.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    [[nodiscard]] const std::string& Path() const { return _path; }

private:
    std::string _path;
    int _descriptor = -1;
};

} // namespace Qavo
