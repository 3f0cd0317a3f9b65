#pragma once

#include "Engine/RunLocal.h"

namespace Qavo {

/// Two numbers that travel with the save and belong to no manager.
struct SaveBridge {
    [[nodiscard]] static SaveBridge& Get() { return RunLocal<SaveBridge>(); }

    /// Only old saves carry one.
    int PlayerStarLevel = 0;
    /// Of the stage in play, from 0.
    int CurrentStageIndex = 0;
};

} // namespace Qavo
