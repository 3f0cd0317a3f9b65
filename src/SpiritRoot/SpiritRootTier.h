#pragma once

#include "Core/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qavo {

/// The tier of one spirit root. With a quality or a grade of 0 or less it is unranked.
struct SpiritRootTierSlot {
    int QualityIndex = 0;
    int Grade = 0;

    bool operator==(const SpiritRootTierSlot&) const = default;
};

/// The ladder that a spirit root climbs: eleven qualities of ten grades each.
namespace SpiritRootTier {

inline constexpr int MinQuality = 0;
inline constexpr int MaxQuality = 11;
inline constexpr int MinGrade = 0;
inline constexpr int MaxGrade = 10;
inline constexpr int MaxLinearStep = MaxQuality * MaxGrade;
inline constexpr std::int64_t LingQiCostPerStepSquare = 54;

[[nodiscard]] std::string_view GetQualityName(int qualityIndex);
[[nodiscard]] std::string_view ElementPrefix(FiveElement element);
[[nodiscard]] std::string GetDisplayLine(FiveElement element, SpiritRootTierSlot tier);

/// 0 when unranked, else 1 to MaxLinearStep.
[[nodiscard]] int GetLinearStep(SpiritRootTierSlot tier);
[[nodiscard]] bool IsMaxTier(SpiritRootTierSlot tier);
[[nodiscard]] std::optional<SpiritRootTierSlot> TryGetNext(SpiritRootTierSlot tier);
[[nodiscard]] std::int64_t GetLingQiCostForTargetState(SpiritRootTierSlot target);
/// The nearest tier that the ladder has.
[[nodiscard]] SpiritRootTierSlot NormalizeTier(SpiritRootTierSlot tier);
/// Old saves hold the linear step.
[[nodiscard]] SpiritRootTierSlot MigrateLegacyRank(int rank);

} // namespace SpiritRootTier
} // namespace Qavo
