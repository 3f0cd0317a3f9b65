/*
 * Runs the saving of the game, from a request to the file. Direct saves and background saves both
 * go through PrepareWrite, which collects and encodes the record at once and hands back a function
 * that does the file work. Two flags fold overlapping background requests together, and a due time
 * delays those that come from the storage ring. Loading, deleting and importing go to the shared
 * SaveStore, under the path of the account signed in at that moment.
 */
#include "Save/SaveManager.h"

#include "Core/UnixTimeUtc.h"
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "SDK/TapTapLoginManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveIntake.h"
#include "Save/SaveStore.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

namespace Qavo {
namespace {

// Each new change restarts this delay: changes at 10.0 and 11.0 on the real clock move the due
// time from 11.5 to 12.5, and one save follows.
constexpr double InventorySaveDelay = 1.5;

std::string GetPrimarySavePath() {
    return SaveStore::PrimaryFor(TapTapLoginManager::OpenId());
}

void LogFailedSave(const std::exception& error) {
    Log::Error(std::string("[SaveManager] The game was not saved: ") + error.what());
}

} // namespace

SaveManager::SaveManager() : _store(std::make_shared<SaveStore>(App().Outside().DataFiles)) {}

void SaveManager::Save() {
    if (!WritesSuspended())
        PrepareWrite()();
}

void SaveManager::SaveAsync() {
    if (!MaySaveInBackground())
        return;
    // While a save runs, further requests only set a flag, so five of them lead to one more save.
    if (_asyncSaveRunning)
        _asyncSaveQueued = true;
    else
        StartRoutine(SaveAsyncRoutine());
}

void SaveManager::MarkInventoryDirtyForSave() {
    if (MaySaveInBackground())
        _inventorySaveDueTime = Time::RealNow() + InventorySaveDelay;
}

void SaveManager::OnUpdate() {
    if (_inventorySaveDueTime && Time::RealNow() >= *_inventorySaveDueTime) {
        // Cleared before the save is asked for, or every later frame would ask again.
        _inventorySaveDueTime.reset();
        SaveAsync();
    }
}

bool SaveManager::MaySaveInBackground() const {
    return SaveBridge::Get().IsGameSessionActive && !WritesSuspended();
}

Routine SaveManager::SaveAsyncRoutine() {
    _asyncSaveRunning = true;
    co_await NextFrame();
    // Asked again because the session may have ended, or an import suspended writing, during the
    // frame that passed.
    if (MaySaveInBackground()) {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        // PrepareWrite runs here, while the capture is made, so the managers are read before the
        // task is posted and the background gets only finished data. The routine and the task
        // share ownership of the flag, which lives as long as either needs it.
        App().Outside().Background.Post([write = PrepareWrite(), done] {
            write();
            *done = true;
        });
        while (!*done)
            co_await NextFrame();
    }
    // Cleared before the queued request is served; otherwise SaveAsync would just set the queue
    // flag again and start nothing.
    _asyncSaveRunning = false;
    if (std::exchange(_asyncSaveQueued, false))
        SaveAsync();
}

// The outer try covers collecting and encoding, the inner one the write, which runs after this
// method has returned. When collecting fails the result is an empty function, so callers can run
// it unchecked.
std::function<void()> SaveManager::PrepareWrite() {
    try {
        return [store = _store, primary = GetPrimarySavePath(), payload = _store->Encode(BuildCurrentSaveData())] {
            try {
                store->Write(primary, payload);
            } catch (const std::exception& error) {
                LogFailedSave(error);
            }
        };
    } catch (const std::exception& error) {
        LogFailedSave(error);
        return [] {};
    }
}

SaveData SaveManager::BuildCurrentSaveData() const {
    SaveData data;
    FillSaveData(data);
    return data;
}

bool SaveManager::HasSave() const {
    return _store->HasSave(GetPrimarySavePath());
}

std::optional<SaveData> SaveManager::Load() {
    return _store->Load(GetPrimarySavePath());
}

const std::vector<std::string>& SaveManager::SetAsideByLastLoad() const {
    return _store->SetAsideByLastLoad();
}

void SaveManager::TakeIn(SaveData& data) const {
    const SaveIntake::Report report = SaveIntake::TakeIn(data);
    std::vector<std::string> changes;
    if (!report.CutLists.empty())
        changes.push_back(fmt::format("more entries than a game makes in {}; those past the bounds are left out",
                                      fmt::join(report.CutLists, ", ")));
    if (report.CutTexts > 0)
        changes.push_back(
            fmt::format("{} texts longer than the game writes them; they are cut to that length", report.CutTexts));
    if (report.CleanedTexts > 0)
        changes.push_back(fmt::format("{} texts with control characters or stray bytes; those are taken out or mended",
                                      report.CleanedTexts));
    // The report covers cut lists and texts only, so a corrected number leaves no line in the log.
    // The source named is that of the last Load.
    if (!changes.empty())
        Log::Warning(fmt::format("[SaveManager] {} holds {}", _store->ReadByLastLoad(), fmt::join(changes, ", and ")));
}

void SaveManager::DeleteSave() {
    _store->Delete(GetPrimarySavePath());
}

void SaveManager::CleanupOrphanedGlobalSave() {
    if (!TapTapLoginManager::OpenId().empty())
        _store->DeleteShared();
}

Outcome SaveManager::ImportSaveDataReplaceCurrentSlot(SaveData data) {
    if (data.SaveTime <= 0)
        data.SaveTime = UnixTimeUtc::NowSeconds();
    try {
        // Encoding finishes before Import is entered, so a record that cannot be encoded leaves
        // the files untouched.
        _store->Import(GetPrimarySavePath(), _store->Encode(data));
        return Outcome::Success();
    } catch (const std::exception& error) {
        LogFailedSave(error);
        return Outcome::Refusal(error.what());
    }
}

bool SaveManager::WritesSuspended() const {
    return _store->WritesSuspended();
}

} // namespace Qavo
