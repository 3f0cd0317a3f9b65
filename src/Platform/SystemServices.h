#pragma once

#include "Engine/Services.h"

namespace Qavo {

class SystemClock final : public Clock {
public:
    [[nodiscard]] double ElapsedSeconds() const override;
    [[nodiscard]] double UnixSeconds() const override;
};

/// Writes to standard error.
class ConsoleLog final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

/// Works while the window is open.
class SystemClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Read() override;
    [[nodiscard]] bool Write(const std::string& text) override;
};

} // namespace Qavo
