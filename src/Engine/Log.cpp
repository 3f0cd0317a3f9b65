/*
 * Passes each line with its level straight to the log that the application holds, so App() must be
 * usable.
 */
#include "Engine/Log.h"

#include "Engine/Application.h"

namespace Qavo::Log {

void Info(std::string_view line) {
    App().Outside().Log.Write(LogLevel::Info, line);
}

void Warning(std::string_view line) {
    App().Outside().Log.Write(LogLevel::Warning, line);
}

void Error(std::string_view line) {
    App().Outside().Log.Write(LogLevel::Error, line);
}

} // namespace Qavo::Log
