/*
 * Models a disk where content and folder entries become durable separately: Sync settles a file's
 * bytes, SyncFolder settles the names. Changes run through Change, which counts a step, fails on
 * demand, and otherwise records what a power cut could leave. Both name tables share File objects,
 * so synced bytes belong to the file, whatever name it has.
 */
#include "Support/FaultyFileSystem.h"

namespace Qavo {

FaultyFileSystem::FaultyFileSystem(const Contents& contents) {
    for (const auto& [path, bytes] : contents)
        _names[path] = std::make_shared<File>(File{bytes, bytes});
    _syncedNames = _names;
}

std::string FaultyFileSystem::Read(const std::string& path) const {
    // The counter moves on even when the step fails, so a retry gets the next number and can
    // succeed. An unset FailingStep equals no number.
    if (Steps++ == FailingStep)
        throw FileError("the disk failed");
    return Open(path)->Bytes;
}

std::vector<std::string> FaultyFileSystem::List(const std::string& /*folder*/) const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : _names)
        paths.push_back(path);
    return paths;
}

void FaultyFileSystem::Write(const std::string& path, std::string_view bytes) {
    if (!Exists(path))
        _names[path] = std::make_shared<File>();
    // The old content is gone at once, and a failure leaves half of the new.
    *Open(path) = {.Bytes = std::string(bytes.substr(0, bytes.size() / 2))};
    // The assignment above also emptied SyncedBytes, so a power cut before the next Sync leaves an
    // empty file.
    Change([&] { Open(path)->Bytes = bytes; });
}

void FaultyFileSystem::Sync(const std::string& path) {
    Change([&] { Open(path)->SyncedBytes = Open(path)->Bytes; });
}

void FaultyFileSystem::SyncFolder() {
    Change([&] { _syncedNames = _names; });
}

void FaultyFileSystem::Move(const std::string& from, const std::string& to) {
    Change([&] {
        _names[to] = Open(from);
        _names.erase(from);
    });
}

void FaultyFileSystem::Delete(const std::string& path) {
    Change([&] { _names.erase(path); });
}

FaultyFileSystem::Contents FaultyFileSystem::Collect(const Names& names, std::string File::*bytes) {
    Contents contents;
    for (const auto& [path, file] : names)
        contents[path] = (*file).*bytes;
    return contents;
}

const std::shared_ptr<FaultyFileSystem::File>& FaultyFileSystem::Open(const std::string& path) const {
    if (!Exists(path))
        throw FileError("no file " + path);
    return _names.at(path);
}

void FaultyFileSystem::Change(const std::function<void()>& change) {
    if (Steps++ == FailingStep || FailsEveryChange)
        throw FileError("the disk failed");
    change();
    // The first state has none of the folder changes since the last SyncFolder, the second has all
    // of them. After a synced new file is moved over "save", they hold the old and the new "save".
    PowerCuts.push_back(Durable());
    PowerCuts.push_back(Collect(_names, &File::SyncedBytes));
}

} // namespace Qavo
