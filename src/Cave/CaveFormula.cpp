/*
 * Computes the cave's storage, regeneration, idle multipliers and upgrade prices from levels and
 * stage numbers alone, without state. Storage follows a power curve at low array levels and a
 * quadratic one from level 100 on. Idle gains have one smooth stage multiplier and two further
 * ones that stay at 1 until their starting stage, where they jump and then grow linearly.
 */
#include "Cave/CaveFormula.h"

#include "Engine/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Qavo::CaveFormula {
namespace {

constexpr std::int64_t LingQiStorageAtLevel1 = 2100;
constexpr float LingQiStorageEarlyCurveExponent = 2.15f;
constexpr int LingQiStorageMidCurveStartLevel = 100;
constexpr std::int64_t LingQiStorageMidConstBase = 15000;
constexpr std::int64_t LingQiStorageMidLinearPerLevel = 400;
constexpr std::int64_t LingQiStorageMidQuadraticPerLevelSqOver10 = 42;

constexpr float LingQiRegenBase = 0.35f;
constexpr float LingQiRegenPerArrayLevel = 0.2f;
constexpr float LingQiRegenCaveBonusPercentPerLevel = 0.025f;

constexpr float OfflineCultivationCaveBonusPerLevel = 0.034f;
constexpr float OfflineStageScale = 410;
constexpr float OfflineStageExponent = 1.85f;
constexpr int OfflineDeepStageStartIndex = 2000;
constexpr float OfflineDeepStageFlatMultiplier = 1.08f;
constexpr float OfflineDeepStageBonusPerStagePastThreshold = 0.00035f;
constexpr int OfflineVeryDeepStageStartIndex = 5000;
constexpr float OfflineVeryDeepStageFlatMultiplier = 1.1f;
constexpr float OfflineVeryDeepStageBonusPerStagePastThreshold = 0.00045f;
constexpr int OfflineStageDiminishStartIndex = 8000;
constexpr float OfflinePastDiminishBonusPerStage = 0.00012f;

constexpr std::int64_t CaveLingBiPerSquaredLevel = 10000;
constexpr int FirstCaveUpgradeLevel = 2;
constexpr std::array<std::string_view, 3> CaveSecondaryMaterialIds{"cave_mat_sec_a", "cave_mat_sec_b",
                                                                   "cave_mat_sec_c"};

constexpr double SpiritArrayMaterialDemandScale = 7;
constexpr double SpiritArrayDemandPerLevel = 0.085;
constexpr double SpiritArrayDemandGrowth = 1.00215;
constexpr double SpiritArrayMatARatio = 0.78;
constexpr double SpiritArrayMatBRatio = 1;
constexpr double SpiritArrayMatCRatio = 1.22;

/// A multiplier that sets in at one stage and grows with each stage after it.
float DepthMultiplier(int stageIndex, int startIndex, float flatMultiplier, float bonusPerStage) {
    if (stageIndex < startIndex)
        return 1;
    // Stages past 8000 count at the lower rate. For the deep multiplier, stage 9000 gives 1.08 +
    // 0.00035 × 6000 + 0.00012 × 1000 = 3.3.
    const int fullRateEnd = std::min(stageIndex, OfflineStageDiminishStartIndex);
    return flatMultiplier + bonusPerStage * static_cast<float>(fullRateEnd - startIndex) +
           OfflinePastDiminishBonusPerStage * static_cast<float>(stageIndex - fullRateEnd);
}

std::int64_t GetLingQiStorageMid(int level) {
    // Dividing last keeps the tenths of the quadratic factor, in effect 4.2. Level 100 gives 15000
    // + 40000 + 42000 = 97000.
    return LingQiStorageMidConstBase + LingQiStorageMidLinearPerLevel * level +
           LingQiStorageMidQuadraticPerLevelSqOver10 * level * level / 10;
}

/// Ends exactly on the middle formula.
std::int64_t GetLingQiStorageEarly(int level) {
    constexpr int LastLevel = LingQiStorageMidCurveStartLevel - 1;
    // Progress runs from 0 at level 1 to 1 at level 99, so level 1 holds exactly 2100 and level
    // 50, halfway, about 23200.
    const float progress = static_cast<float>(level - 1) / (LastLevel - 1);
    const auto rise = static_cast<float>(GetLingQiStorageMid(LastLevel) - LingQiStorageAtLevel1);
    return LingQiStorageAtLevel1 + TruncateToInt64(std::pow(progress, LingQiStorageEarlyCurveExponent) * rise);
}

bool IsCaveUpgradeTarget(int level) {
    return level >= FirstCaveUpgradeLevel && level <= MaxCaveLevel;
}

} // namespace

std::int64_t GetMaxLingQi(int arrayLevel) {
    // Also keeps a negative base away from std::pow in the early curve.
    if (arrayLevel <= 0)
        return 0;
    if (arrayLevel < LingQiStorageMidCurveStartLevel)
        return GetLingQiStorageEarly(arrayLevel);
    return GetLingQiStorageMid(std::min(arrayLevel, MaxSpiritArrayLevel));
}

float GetLingQiPerSecond(int arrayLevel, int caveLevel) {
    return (LingQiRegenBase + LingQiRegenPerArrayLevel * static_cast<float>(arrayLevel)) *
           (1 + LingQiRegenCaveBonusPercentPerLevel * static_cast<float>(std::max(caveLevel, 1) - 1));
}

float ComputeCaveMultiplier(int caveLevel) {
    return 1 + OfflineCultivationCaveBonusPerLevel * static_cast<float>(caveLevel - 1);
}

float ComputeStageMultiplier(int stageIndex) {
    // The clamp keeps the base at 1 or more, so a negative stage counts as stage 0. Stage 410
    // gives 2 to the power 1.85, about 3.6.
    return std::pow(1 + static_cast<float>(std::max(stageIndex, 0)) / OfflineStageScale, OfflineStageExponent);
}

float ComputeOfflineDeepMultiplier(int stageIndex) {
    return DepthMultiplier(stageIndex, OfflineDeepStageStartIndex, OfflineDeepStageFlatMultiplier,
                           OfflineDeepStageBonusPerStagePastThreshold);
}

float ComputeOfflineVeryDeepMultiplier(int stageIndex) {
    return DepthMultiplier(stageIndex, OfflineVeryDeepStageStartIndex, OfflineVeryDeepStageFlatMultiplier,
                           OfflineVeryDeepStageBonusPerStagePastThreshold);
}

std::int64_t GetCaveUpgradeLingBiCost(int targetLevel) {
    // Widening before the multiplication keeps the square in 64 bits. Level 2 costs 40000 and
    // level 15 costs 2250000.
    return SaturatingMultiply(std::int64_t{targetLevel} * targetLevel, CaveLingBiPerSquaredLevel);
}

std::string_view GetCavePrimaryMaterialIdForTargetLevel(int targetLevel) {
    // Targets 2 to 5 use the first material, 6 to 10 the second, 11 to 15 the third. A level
    // outside the upgrades gets the first as well, with a count of 0.
    if (!IsCaveUpgradeTarget(targetLevel) || targetLevel <= 5)
        return "cave_mat_t1";
    return targetLevel <= 10 ? "cave_mat_t2" : "cave_mat_t3";
}

std::string_view GetCaveSecondaryMaterialIdForTargetLevel(int targetLevel) {
    // Targets 2, 3 and 4 take the three materials in turn, and 5 starts over. The 0 for lower
    // levels keeps a negative number out of the unsigned cast.
    const int earlierUpgrades = targetLevel >= FirstCaveUpgradeLevel ? targetLevel - FirstCaveUpgradeLevel : 0;
    return CaveSecondaryMaterialIds[static_cast<std::size_t>(earlierUpgrades) % CaveSecondaryMaterialIds.size()];
}

int GetCavePrimaryMaterialCountForTargetLevel(int targetLevel) {
    // Integer division adds one every second level: 5 for targets 2 and 3, 11 for target 15.
    return IsCaveUpgradeTarget(targetLevel) ? (targetLevel - FirstCaveUpgradeLevel) / 2 + 5 : 0;
}

int GetCaveSecondaryMaterialCountForTargetLevel(int targetLevel) {
    return IsCaveUpgradeTarget(targetLevel) ? (targetLevel - FirstCaveUpgradeLevel) / 4 + 3 : 0;
}

std::array<int, 3> GetSpiritArrayMaterialCounts(int arrayLevel) {
    const int level = std::max(arrayLevel, 1);
    // The common demand is rounded up before the ratios are applied and rounded again: level 1
    // gives 7.015, hence 8, and counts of 7, 8 and 10.
    const double demand = std::ceil((1 + SpiritArrayDemandPerLevel * (level - 1)) *
                                    std::pow(SpiritArrayDemandGrowth, level) * SpiritArrayMaterialDemandScale);
    return {CeilToInt(demand * SpiritArrayMatARatio), CeilToInt(demand * SpiritArrayMatBRatio),
            CeilToInt(demand * SpiritArrayMatCRatio)};
}

} // namespace Qavo::CaveFormula
