#pragma once

#include "Support/Fakes.h"

namespace Qavo {

/// Files that can fail at a chosen step, and that know what a power cut after each step would leave.
class FaultyFileSystem final : public FileSystem {
public:
    using Contents = std::map<std::string, std::string>;

    /// Starts with files that are safely on the disk.
    explicit FaultyFileSystem(const Contents& contents = {});

    [[nodiscard]] bool Exists(const std::string& path) const override { return _names.contains(path); }
    [[nodiscard]] std::string Read(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Sync(const std::string& path) override;
    void SyncFolder() override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;

    [[nodiscard]] Contents Current() const { return Collect(_names, &File::Bytes); }
    /// What is certain to survive a power cut now.
    [[nodiscard]] Contents Durable() const { return Collect(_syncedNames, &File::SyncedBytes); }

    /// Every read and every change is a step; they count from 0.
    mutable int Steps = 0;
    std::optional<int> FailingStep;
    bool FailsEveryChange = false;
    /// Every state that a power cut so far could have left. Bytes that were not synced are lost, while the folder's
    /// changes may have reached the disk or not.
    std::vector<Contents> PowerCuts;

private:
    struct File {
        std::string Bytes;
        std::string SyncedBytes;
    };
    using Names = std::map<std::string, std::shared_ptr<File>>;

    [[nodiscard]] static Contents Collect(const Names& names, std::string File::*bytes);
    [[nodiscard]] const std::shared_ptr<File>& Open(const std::string& path) const;
    void Change(const std::function<void()>& change);

    Names _names;
    Names _syncedNames;
};

} // namespace Qavo
