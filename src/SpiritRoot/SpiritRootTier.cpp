/*
 * Names the tiers of a spirit root and does the arithmetic of its ladder, working on the arguments
 * alone. IsRanked comes first in most of the functions: a tier that fails it counts as the bottom,
 * whichever of its two numbers is too low. GetLinearStep joins quality and grade into one number,
 * from which the cost is computed, and MigrateLegacyRank turns such a number back into a tier.
 */
#include "SpiritRoot/SpiritRootTier.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::SpiritRootTier {
namespace {

constexpr std::array<std::string_view, MaxQuality + 1> QualityNames{"废弃", "凡品", "下品", "中品", "良品", "上品",
                                                                    "超品", "极品", "完美", "先天", "凡仙", "仙品"};
constexpr std::array<std::string_view, EnumCount<FiveElement>> ElementPrefixes{"",     "金系", "木系",
                                                                               "水系", "火系", "土系"};

bool IsRanked(SpiritRootTierSlot tier) {
    return tier.QualityIndex > MinQuality && tier.Grade > MinGrade;
}

} // namespace

std::string_view GetQualityName(int qualityIndex) {
    // A negative index turns into a huge unsigned one, so the single comparison below catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(qualityIndex);
    return index < QualityNames.size() ? QualityNames[index] : "未知";
}

std::string_view ElementPrefix(FiveElement element) {
    return IndexOf(element) < ElementPrefixes.size() ? ElementPrefixes[IndexOf(element)] : "";
}

std::string GetDisplayLine(FiveElement element, SpiritRootTierSlot tier) {
    if (!IsRanked(tier))
        return fmt::format("{}{}灵根", ElementPrefix(element), GetQualityName(MinQuality));
    return fmt::format("{}{}灵根 {}阶", ElementPrefix(element), GetQualityName(tier.QualityIndex), tier.Grade);
}

int GetLinearStep(SpiritRootTierSlot tier) {
    if (!IsRanked(tier))
        return 0;
    // Quality 3 with grade 4 is step 10 * 2 + 4 = 24. The 64-bit product keeps a very large
    // quality from overflowing before the cap is applied.
    const std::int64_t step = std::int64_t{MaxGrade} * (tier.QualityIndex - 1) + tier.Grade;
    return step < MaxLinearStep ? static_cast<int>(step) : MaxLinearStep;
}

bool IsMaxTier(SpiritRootTierSlot tier) {
    return tier.QualityIndex >= MaxQuality && tier.Grade >= MaxGrade;
}

std::optional<SpiritRootTierSlot> TryGetNext(SpiritRootTierSlot tier) {
    if (IsMaxTier(tier))
        return std::nullopt;
    if (!IsRanked(tier))
        return SpiritRootTierSlot{1, 1};
    if (tier.Grade < MaxGrade)
        return SpiritRootTierSlot{tier.QualityIndex, tier.Grade + 1};
    // A full grade rolls over into the next quality: quality 3 with grade 10 is followed by
    // quality 4 with grade 1.
    return SpiritRootTierSlot{tier.QualityIndex + 1, 1};
}

std::int64_t GetLingQiCostForTargetState(SpiritRootTierSlot target) {
    const int step = GetLinearStep(target);
    // The cost depends on the target alone: quality 2 with grade 1 is step 11 and costs 54 * 121 =
    // 6534. An unranked target costs 0.
    return LingQiCostPerStepSquare * step * step;
}

SpiritRootTierSlot NormalizeTier(SpiritRootTierSlot tier) {
    if (!IsRanked(tier))
        return {};
    return {std::min(tier.QualityIndex, MaxQuality), std::min(tier.Grade, MaxGrade)};
}

SpiritRootTierSlot MigrateLegacyRank(int rank) {
    // Steps count from 1, so one is taken off before the division: rank 20 leaves 19, which gives
    // quality 2 with grade 10. Ranks below 1 land on the first step and ranks above 110 on the
    // last.
    const int stepsAboveFirst = std::clamp(rank, 1, MaxLinearStep) - 1;
    return {stepsAboveFirst / MaxGrade + 1, stepsAboveFirst % MaxGrade + 1};
}

} // namespace Qavo::SpiritRootTier
