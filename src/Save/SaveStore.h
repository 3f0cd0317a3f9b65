#pragma once

#include "Engine/FileSystem.h"
#include "Save/SaveData.h"

#include <atomic>
#include <mutex>
#include <set>

namespace Qavo {

/// The save files. Whatever fails, and wherever the power is cut, the next start finds the old game or the new one.
/// Write may be called from any thread, the rest from the main thread. `primary` is the name of a save file.
class SaveStore {
public:
    static constexpr auto SaveFileName = "save.dat";
    static constexpr auto LegacySaveFileName = "save.json";

    /// The bytes of a save file, numbered in the order in which they were made.
    struct Payload {
        std::string Bytes;
        std::uint64_t Serial = 0;
    };

    explicit SaveStore(FileSystem& files) : _files(files) {}

    /// The shared file for an empty id.
    [[nodiscard]] static std::string PrimaryFor(std::string_view openId);

    [[nodiscard]] Payload Encode(const SaveData& data);
    /// Does nothing once a newer payload was written or writes are suspended. Throws FileError.
    void Write(const std::string& primary, const Payload& payload);
    /// Keeps a snapshot of the old save, writes, and suspends all later writes. Throws FileError.
    void Import(const std::string& primary, const Payload& payload);
    [[nodiscard]] bool WritesSuspended() const { return _writesSuspended; }

    [[nodiscard]] bool HasSave(const std::string& primary) const;
    [[nodiscard]] std::optional<SaveData> Load(const std::string& primary);
    /// The names under which the last Load set unreadable files aside, in the order in which it tried them.
    [[nodiscard]] const std::vector<std::string>& SetAsideByLastLoad() const { return _setAside; }
    /// The file that the last Load read, or nothing.
    [[nodiscard]] const std::string& ReadByLastLoad() const { return _readFrom; }

    /// Snapshots and files that were moved aside stay. Throws FileError.
    void Delete(const std::string& primary);
    /// Removes the shared file and its siblings, as far as that is possible.
    void DeleteShared();

private:
    void WritePayloadToDiskCore(const std::string& primary, const Payload& payload);
    void TryCopy(const std::string& from, const std::string& to);
    void TryDelete(const std::string& path);
    void TrySaveImportSnapshot(const std::string& primary);
    void CleanupOldPreimportSnapshots(const std::string& primary, const std::string& latest);
    /// `moved` gets each file's old and new name.
    void MoveUnreadableFilesAside(std::vector<std::pair<std::string, std::string>>* moved = nullptr);

    FileSystem& _files;
    std::mutex _diskWriteLock;
    std::uint64_t _lastSerialMade = 0;
    std::uint64_t _lastSerialWritten = 0;
    std::atomic<bool> _writesSuspended = false;
    /// Found unreadable and not yet moved aside. Nothing is written while there are any.
    std::set<std::string> _unreadable;
    std::vector<std::string> _setAside;
    std::string _readFrom;
};

} // namespace Qavo
