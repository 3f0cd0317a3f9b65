#pragma once

#include "Core/Enums.h"
#include "Engine/Color.h"

namespace Qavo {

/// Everything that depends on a quality alone, for pieces and for other items.
struct QualityTraits {
    const char* ShortName = "?";
    const char* Name = "?";
    /// A quality roll gives the first quality whose bound lies above the draw.
    float RollBound = 0;
    /// Of main attributes and affixes alike.
    float Multiplier = 1;
    int MinAffixCount = 2;
    Color Tint = White;
};

namespace QualityTable {

/// The defaults above for a value that is no quality.
[[nodiscard]] const QualityTraits& Of(EquipmentQuality quality);

} // namespace QualityTable
} // namespace Qavo
