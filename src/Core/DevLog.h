#pragma once

#include "Engine/Log.h"

namespace Qavo {

/// The engine's log under the game's own names.
struct DevLog {
    static void Log(std::string_view line) { Qavo::Log::Info(line); }
    static void LogWarning(std::string_view line) { Qavo::Log::Warning(line); }
    static void LogError(std::string_view line) { Qavo::Log::Error(line); }
};

} // namespace Qavo
