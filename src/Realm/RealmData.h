#pragma once

#include "Core/AttributeBonus.h"

#include <optional>
#include <string>
#include <vector>

namespace Qavo {

/// The breakthrough that leaves one level. A missing cost, or a rate of 0 or less, means the built-in number.
struct RealmLevelConfig {
    std::optional<float> RequiredCultivation;
    float SuccessRate = 0;
    /// The share of the cost that a failure takes.
    float FailureLossRate = 0;
};

/// One major realm. Its points and bonuses are granted by each breakthrough into it or within it.
struct RealmData {
    std::string RealmName;
    RealmMajor Major{};
    int BonusPointsPerLevel = 0;
    /// On top, for the breakthrough that enters the realm.
    int MajorBreakthroughBonusPoints = 0;
    std::vector<AttributeBonus> Bonuses;
    /// By minor level.
    std::vector<RealmLevelConfig> LevelConfigs;
};

/// The records of a folder of the assets, ordered by major realm. A faulty file is logged and left out.
[[nodiscard]] std::vector<RealmData> LoadRealmConfigs(const std::string& folder);

} // namespace Qavo
