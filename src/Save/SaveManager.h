#pragma once

#include "Core/DataStructs.h"
#include "Core/Outcome.h"
#include "Core/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qavo {

class SaveStore;
struct SaveData;

/// Decides when the game is written, and collects it from the managers. Each signed-in account has its own
/// files. A failed save is logged and leaves the files as good as they were.
class SaveManager final : public Singleton<SaveManager> {
public:
    using Contributor = std::function<void(SaveData&)>;

    SaveManager();

    [[nodiscard]] const std::string& PlayerName() const { return _playerName; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }

    /// Returns when the file is written or the attempt has failed.
    void Save();
    /// Collects the game in the next frame and writes it in the background. A burst of requests costs two saves at
    /// most. Does nothing before a game session is active.
    void SaveAsync();
    /// Asks for a save shortly after the last of a burst of changes to the storage ring.
    void MarkInventoryDirtyForSave();

    [[nodiscard]] bool HasSave() const;
    /// The first readable one of the save, its backup and the legacy file. The unreadable ones are moved aside.
    [[nodiscard]] std::optional<SaveData> Load();
    /// The names under which the last Load set unreadable files aside, the save's own first.
    [[nodiscard]] const std::vector<std::string>& SetAsideByLastLoad() const;
    /// Brings a loaded record, once it is migrated, into the range of what a game can make, and says in the developer
    /// log what that changed.
    void TakeIn(SaveData& data) const;
    /// Throws FileError.
    void DeleteSave();
    /// Once an account is known, removes the save of play without sign-in.
    void CleanupOrphanedGlobalSave();

    /// The game as it stands. Throws when a manager is gone, because a partial record is worse than none.
    [[nodiscard]] SaveData BuildCurrentSaveData() const;
    /// Lets a layer above the saves add its part to every record.
    void AddContributor(Contributor contributor) { _contributors.push_back(std::move(contributor)); }

    /// Writes the record in place of the save, for the next start to load. A refusal carries the failure's own words.
    Outcome ImportSaveDataReplaceCurrentSlot(SaveData data);
    /// After an import nothing of this run is written any more.
    [[nodiscard]] bool WritesSuspended() const;

private:
    void OnUpdate() override;
    [[nodiscard]] bool MaySaveInBackground() const;
    Routine SaveAsyncRoutine();
    /// Collects the game now; the result writes it, from any thread. Neither throws.
    [[nodiscard]] std::function<void()> PrepareWrite();
    void FillSaveData(SaveData& data) const;

    /// Shared with the background write.
    std::shared_ptr<SaveStore> _store;
    std::vector<Contributor> _contributors;
    std::string _playerName = NamelessPlayer;
    bool _asyncSaveRunning = false;
    bool _asyncSaveQueued = false;
    std::optional<double> _inventorySaveDueTime;
};

} // namespace Qavo
