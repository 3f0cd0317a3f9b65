#pragma once

#include "Engine/RunLocal.h"

namespace Qavo {

/// What the game flow shares with the saves and the rules; it belongs to no manager.
struct SaveBridge {
    [[nodiscard]] static SaveBridge& Get() { return RunLocal<SaveBridge>(); }

    /// Only old saves carry one.
    int PlayerStarLevel = 0;
    /// Of the stage in play, from 0.
    int CurrentStageIndex = 0;
    /// A save was restored or a character created. Until then the managers are blank and must not be saved.
    bool IsGameSessionActive = false;
};

} // namespace Qavo
