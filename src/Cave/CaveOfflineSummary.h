#pragma once

#include <cstdint>

namespace Qavo {

/// What an absence earned.
struct CaveOfflineSummary {
    /// After the player's multipliers.
    float Cultivation = 0;
    std::int64_t LingBi = 0;
    /// As produced; a full store took less.
    std::int64_t LingQiGained = 0;
    /// As counted, at most a day.
    float OfflineSeconds = 0;
};

} // namespace Qavo
