#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Turns ramps of fractional rewards into whole amounts that never fall and that keep each ramp's total.
namespace Qavo::RewardCurve {

/// Adds one amount of at least 1 to `table` for each of `raw`. A ramp that would start below the table's last amount
/// gives way to a gentler one that starts there; its total rises only when it cannot pay that much throughout.
void Append(std::vector<std::int64_t>& table, std::span<const double> raw);

} // namespace Qavo::RewardCurve
