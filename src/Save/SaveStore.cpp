/*
 * Keeps the saves on disk: one encrypted file per account, a backup of the one before, and an
 * older shared file that is still read. Encode turns a record into a numbered payload, and Write
 * puts it on disk unless a newer one is already there. Load takes the first readable file and has
 * broken ones renamed, which is tried again before a later write if it fails. Loading, writing,
 * importing and deleting hold the same lock, so none of them sees another's work half done.
 */
#include "Save/SaveStore.h"

#include "Core/UnixTimeUtc.h"
#include "Engine/Log.h"
#include "Save/Crypto.h"
#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Save/SaveLimits.h"

#include <fmt/format.h>

#include <algorithm>

namespace Qavo {
namespace {

// Eight bytes make 16 hex digits in the file name. With another length, existing account files
// would no longer be found.
constexpr std::size_t AccountSuffixBytes = 8;
constexpr std::size_t SnapshotsKept = 3;

// The digest gives names of one length with plain characters, whatever the id contains.
std::string StableFileSuffixForOpenId(std::string_view openId) {
    return Crypto::ToHex(Crypto::Sha256(openId).substr(0, AccountSuffixBytes));
}

std::string BackupOf(const std::string& primary) {
    return primary + ".bak";
}

std::string TemporaryOf(const std::string& path) {
    return path + ".tmp";
}

std::array<std::string, 3> LoadOrder(const std::string& primary) {
    return {primary, BackupOf(primary), SaveStore::LegacySaveFileName};
}

/// Records of the first format carry no valid music settings.
void ApplyLegacySaveMigration(SaveData& data) {
    if (data.Version != "1.0")
        return;
    data.BgmVolume = -1;
    data.BgmMuted = false;
}

/// The file's bytes are let go before the text is read, so that a large file is not held twice meanwhile.
std::optional<std::string> ReadPlainText(const FileSystem& files, const std::string& path) {
    const std::string bytes = files.Read(path);
    return SaveFileCrypto::LooksLikeLegacyPlainJson(bytes) ? SaveFileCrypto::DecodeLegacyPlain(bytes)
                                                           : SaveFileCrypto::DecryptFromBytes(bytes);
}

SaveData DeserializeSaveDataFromPath(const FileSystem& files, const std::string& path) {
    // Asked before reading, so that an oversized file does not get into memory. Load catches what
    // is thrown here and marks the file as unreadable.
    if (files.Size(path) > SaveLimits::MaxSaveFileBytes)
        throw std::runtime_error("It is larger than any game.");
    std::optional<std::string> text = ReadPlainText(files, path);
    if (!text)
        throw std::runtime_error("It cannot be decrypted, or mended it is larger than any game.");
    SaveData data = SaveJson::Read(*text);
    ApplyLegacySaveMigration(data);
    return data;
}

} // namespace

std::string SaveStore::PrimaryFor(std::string_view openId) {
    return openId.empty() ? SaveFileName : fmt::format("save_taptap_{}.dat", StableFileSuffixForOpenId(openId));
}

// The serial tells the age of a payload by when it was encoded, not by when its write gets its
// turn.
SaveStore::Payload SaveStore::Encode(const SaveData& data) {
    return {SaveFileCrypto::EncryptToBytes(SaveJson::Write(data)), ++_lastSerialMade};
}

void SaveStore::Write(const std::string& primary, const Payload& payload) {
    const std::scoped_lock lock(_diskWriteLock);
    // Checked under the lock: if payload 5 has been written and 4 arrives late, 4 is dropped.
    if (!_writesSuspended && payload.Serial > _lastSerialWritten)
        WritePayloadToDiskCore(primary, payload);
}

void SaveStore::Import(const std::string& primary, const Payload& payload) {
    const std::scoped_lock lock(_diskWriteLock);
    TrySaveImportSnapshot(primary);
    WritePayloadToDiskCore(primary, payload);
    // From here on Write does nothing, so the running game cannot put its old state over the
    // import. Set only after the write succeeded; if that throws, normal saving goes on.
    _writesSuspended = true;
}

// The caller must hold the lock. The new bytes are complete and synced under a temporary name
// before the old file is copied to the backup and replaced, so an interruption leaves a whole file
// under the primary name. A broken file that cannot be moved aside throws here, before anything is
// overwritten.
void SaveStore::WritePayloadToDiskCore(const std::string& primary, const Payload& payload) {
    MoveUnreadableFilesAside();
    const std::string temporary = TemporaryOf(primary);
    try {
        _files.Write(temporary, payload.Bytes);
        _files.Sync(temporary);
        TryCopy(primary, BackupOf(primary));
        _files.Move(temporary, primary);
    } catch (const FileError&) {
        // The serial has not advanced yet, so the same payload can be tried again.
        TryDelete(temporary);
        throw;
    }
    _lastSerialWritten = payload.Serial;
    // The legacy file may be the only other copy, so it goes only when the new file is certain to last.
    _files.SyncFolder();
    TryDelete(LegacySaveFileName);
}

// A failure is only logged, so trouble with a backup does not hold up the save itself.
void SaveStore::TryCopy(const std::string& from, const std::string& to) {
    try {
        if (_files.Exists(from))
            _files.WriteAtomically(to, _files.Read(from));
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[SaveManager] {} was not written: {}", to, error.what()));
        TryDelete(TemporaryOf(to));
    }
}

void SaveStore::TryDelete(const std::string& path) {
    try {
        _files.Delete(path);
    } catch (const FileError& error) {
        Log::Warning(fmt::format("[SaveManager] {} was not deleted: {}", path, error.what()));
    }
}

void SaveStore::TrySaveImportSnapshot(const std::string& primary) {
    if (!_files.Exists(primary))
        return;
    const std::string snapshot = fmt::format("{}.preimport-{}.bak", primary, UnixTimeUtc::NowSeconds());
    TryCopy(primary, snapshot);
    CleanupOldPreimportSnapshots(primary, snapshot);
}

void SaveStore::CleanupOldPreimportSnapshots(const std::string& primary, const std::string& latest) {
    // The seconds have ten digits until 2286, so the order of the names is the order of their age. The latest goes
    // last whatever its name, because the clock may have been set back.
    std::vector<std::string> snapshots = _files.ListMatching("", primary + ".preimport-*.bak");
    std::stable_partition(snapshots.begin(), snapshots.end(),
                          [&latest](const std::string& name) { return name != latest; });
    // With five snapshots the first two go; with three or fewer none does. The sum stands on the
    // left because subtracting from an unsigned size could wrap around.
    for (std::size_t i = 0; i + SnapshotsKept < snapshots.size(); ++i)
        TryDelete(snapshots[i]);
}

// Asks only whether a file exists, so Load may still come back with nothing.
bool SaveStore::HasSave(const std::string& primary) const {
    return std::ranges::any_of(LoadOrder(primary), [this](const std::string& path) { return _files.Exists(path); });
}

std::optional<SaveData> SaveStore::Load(const std::string& primary) {
    const std::scoped_lock lock(_diskWriteLock);
    _setAside.clear();
    _readFrom.clear();
    std::optional<SaveData> data;
    for (const std::string& path : LoadOrder(primary)) {
        try {
            // Once one file has been read, the later ones are not opened, so a damaged backup
            // behind a good primary goes unnoticed here.
            if (!data && _files.Exists(path)) {
                data = DeserializeSaveDataFromPath(_files, path);
                _readFrom = path;
            }
        } catch (const std::exception& error) {
            Log::Error(fmt::format("[SaveManager] {} is unreadable and will be moved aside: {}", path, error.what()));
            _unreadable.insert(path);
        }
    }
    std::vector<std::pair<std::string, std::string>> moved;
    // A failed move does not fail the load. The path stays in _unreadable, and the next write
    // tries again before it touches the disk.
    try {
        MoveUnreadableFilesAside(&moved);
    } catch (const FileError& error) {
        Log::Error(fmt::format("[SaveManager] Nothing is saved until it can be moved: {}", error.what()));
    }
    // Reports the new names in load order, which the set does not keep, and leaves out files of
    // another primary.
    for (const std::string& path : LoadOrder(primary))
        for (const auto& [from, to] : moved)
            if (from == path)
                _setAside.push_back(to);
    return data;
}

// A file that this build cannot read may still be mended by hand, or be sound under another passphrase.
void SaveStore::MoveUnreadableFilesAside(std::vector<std::pair<std::string, std::string>>* moved) {
    while (!_unreadable.empty()) {
        // A copy, because erasing below destroys the element. It is erased only after the move, so
        // a path whose move throws stays listed.
        const std::string path = *_unreadable.begin();
        std::string aside;
        for (int number = 1; aside.empty() || _files.Exists(aside); ++number)
            aside = fmt::format("{}.unreadable-{}", path, number);
        if (_files.Exists(path)) {
            _files.Move(path, aside);
            if (moved)
                moved->emplace_back(path, aside);
        }
        _unreadable.erase(path);
    }
}

void SaveStore::Delete(const std::string& primary) {
    const std::scoped_lock lock(_diskWriteLock);
    // A write that is still on its way must not bring the save back.
    _lastSerialWritten = _lastSerialMade;
    // Unlike TryDelete, a failure here reaches the caller and leaves the rest of the list
    // undeleted. Import snapshots and files set aside are kept.
    for (const std::string& path :
         {primary, std::string(LegacySaveFileName), std::string(SaveFileName), TemporaryOf(primary), BackupOf(primary)})
        _files.Delete(path);
}

// Clears only the shared save, its backup and their temporaries; files of accounts stay. Failures
// are logged and the rest is still tried.
void SaveStore::DeleteShared() {
    const std::scoped_lock lock(_diskWriteLock);
    for (const std::string& path : {std::string(SaveFileName), BackupOf(SaveFileName)}) {
        TryDelete(path);
        TryDelete(TemporaryOf(path));
    }
}

} // namespace Qavo
