#pragma once

#include "Engine/RunLocal.h"

namespace Qavo {

/// The game flow waits here until it is known whose save to load. The gate starts open.
class TapTapLoginGate {
public:
    [[nodiscard]] static bool IsReleased() { return RunLocal<TapTapLoginGate>()._released; }
    static void Hold() { RunLocal<TapTapLoginGate>()._released = false; }
    static void Release() { RunLocal<TapTapLoginGate>()._released = true; }

private:
    bool _released = true;
};

} // namespace Qavo
