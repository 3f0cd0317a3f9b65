#pragma once

#include <cstdint>

namespace Qavo {

struct SaveData;

/// Brings a record of an earlier version up to date, and pays spirit coins for what the game no longer has.
namespace SaveSchemaMigration {

inline constexpr auto CurrentFormatLabel = "1.1";
inline constexpr int CurrentSchemaVersion = 4;

void ApplyIfNeeded(SaveData& data);

/// The aptitude pills (资质丹) that the next star cost, and that all the stars up to a count cost together.
[[nodiscard]] std::int64_t GetZiZhiDanCostForSingleStarUpgrade(int currentStarBeforeUpgrade);
[[nodiscard]] std::int64_t GetTotalZiZhiDanSpentForStarCount(int starCount);

} // namespace SaveSchemaMigration
} // namespace Qavo
