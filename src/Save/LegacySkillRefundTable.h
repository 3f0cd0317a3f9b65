#pragma once

#include <optional>
#include <string_view>

/// What the skills of earlier versions are worth, in spirit coins.
namespace Qavo::LegacySkillRefundTable {

[[nodiscard]] std::optional<int> TryGetRefundLingBi(std::string_view skillId);
[[nodiscard]] int GetRefundLingBiOrZero(std::string_view skillId);

} // namespace Qavo::LegacySkillRefundTable
