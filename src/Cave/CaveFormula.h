#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Qavo {

/// The factors of idle cultivation that do not depend on the character.
struct IdleMultipliers {
    float Cave = 1;
    float Stage = 1;
    float Deep = 1;
    float VeryDeep = 1;
};

/// The cave's curves and prices.
namespace CaveFormula {

inline constexpr int MaxCaveLevel = 15;
inline constexpr int MaxSpiritArrayLevel = 500;
inline constexpr float OfflineRewardMaxSeconds = 86400;
inline constexpr float OfflineCultivationBasePerSecond = 2.2f;
inline constexpr float LingBiPerSecondPerCaveLevel = 0.5f;
inline constexpr std::array<std::string_view, 3> SpiritArrayMaterialIds{"array_mat_a", "array_mat_b", "array_mat_c"};

[[nodiscard]] std::int64_t GetMaxLingQi(int arrayLevel);
[[nodiscard]] float GetLingQiPerSecond(int arrayLevel, int caveLevel);

[[nodiscard]] float ComputeCaveMultiplier(int caveLevel);
[[nodiscard]] float ComputeStageMultiplier(int stageIndex);
[[nodiscard]] float ComputeOfflineDeepMultiplier(int stageIndex);
[[nodiscard]] float ComputeOfflineVeryDeepMultiplier(int stageIndex);

[[nodiscard]] std::int64_t GetCaveUpgradeLingBiCost(int targetLevel);
[[nodiscard]] std::string_view GetCavePrimaryMaterialIdForTargetLevel(int targetLevel);
[[nodiscard]] std::string_view GetCaveSecondaryMaterialIdForTargetLevel(int targetLevel);
/// The counts are 0 for a level that no upgrade leads to.
[[nodiscard]] int GetCavePrimaryMaterialCountForTargetLevel(int targetLevel);
[[nodiscard]] int GetCaveSecondaryMaterialCountForTargetLevel(int targetLevel);
/// To leave that level, in the order of SpiritArrayMaterialIds.
[[nodiscard]] std::array<int, 3> GetSpiritArrayMaterialCounts(int arrayLevel);

} // namespace CaveFormula
} // namespace Qavo
