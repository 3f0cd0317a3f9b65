#pragma once

#include "Engine/RunLocal.h"

#include <string>

namespace Qavo {

/// What the game flow and the sign-in tell the saves.
struct SaveSession {
    [[nodiscard]] static SaveSession& Get() { return RunLocal<SaveSession>(); }

    /// A save was restored or a character created. Until then the managers are blank and must not be saved.
    bool IsGameSessionActive = false;
    /// The signed-in account, which has save files of its own; empty when there is none.
    std::string OpenId;
};

} // namespace Qavo
