#pragma once

#include "Enemy/StageData.h"

#include <string_view>

/// Stages are not stored: each is computed from its index, and the same index always gives the same stage.
namespace Qavo::StageCalculator {

inline constexpr int TotalStages = 20000;

/// What the boss of each stage pays, by stage index. Neither table ever falls.
struct RewardTables {
    std::vector<std::int64_t> BossXiuWei;
    std::vector<std::int64_t> BossLingShi;
};

/// A new stage, or null for an index outside [0, TotalStages). The random generator is left where it was.
[[nodiscard]] std::shared_ptr<StageData> GetStage(int index);

/// The tables, built on the first call and kept.
const RewardTables& EnsureRewardTables();
[[nodiscard]] RewardTables BuildRewardTables();

/// `None` for anything but an element's exact name.
[[nodiscard]] FiveElement ParseElement(std::string_view name);

} // namespace Qavo::StageCalculator
