#pragma once

#include "Engine/Color.h"

#include <string>

namespace Qavo {

enum class CompanionRarity { Blue, Purple, Gold, Red, Rainbow };
enum class CompanionOffenseFocus { Physical, Magical };

/// A companion that can be recruited. An owned companion is tied to its template by the name alone.
struct CompanionTemplate {
    std::string Name;
    CompanionRarity Rarity = CompanionRarity::Blue;
    float Aptitude = 0;
    std::string DefaultActiveSkillId;
    std::string DefaultPassiveSkillId;

    [[nodiscard]] std::string GetRarityName() const;
    [[nodiscard]] Color GetRarityColor() const;
    /// In recruit points.
    [[nodiscard]] int GetExchangeCost() const;
    /// The recruit points paid for drawing it again.
    [[nodiscard]] int GetDuplicatePoints() const;
};

} // namespace Qavo
