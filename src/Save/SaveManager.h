#pragma once

#include "Core/Singleton.h"

#include <optional>
#include <string>

namespace Qavo {

class SaveManager final : public Singleton<SaveManager> {
public:
    [[nodiscard]] const std::string& PlayerName() const { return _playerName; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }

    /// Asks for a save shortly after the last of a burst of changes to the storage ring.
    void MarkInventoryDirtyForSave();

private:
    std::string _playerName = "无名修士";
    std::optional<double> _inventorySaveDueTime;
};

} // namespace Qavo
