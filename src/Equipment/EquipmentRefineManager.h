#pragma once

#include "Core/Outcome.h"
#include "Equipment/EquipmentInstance.h"

#include <span>

/// Rolls a piece's affixes again, for stones from the storage ring. A refusal takes no stone.
namespace Qavo::EquipmentRefineManager {

inline constexpr int MaxLockCount = 3;
inline constexpr int ReforgeStoneCost = 1;
inline constexpr std::string_view ReforgeStoneItemId = "con_reforge_stone";
inline constexpr std::string_view RefineStoneItemId = "con_refine_stone";

/// Rolls every affix anew, and their number too.
Outcome TryReforge(EquipmentInstance& piece, bool isCompanion);
/// Keeps the affixes at `lockedIndices`, which move to the front in that order, and rolls the others anew.
Outcome TryRefine(EquipmentInstance& piece, std::span<const int> lockedIndices, bool isCompanion);

// Without a piece, the cost of a first use.
[[nodiscard]] int GetReforgeStoneCostFor(const EquipmentInstance* piece);
[[nodiscard]] int GetRefineStoneCostFor(int lockCount, const EquipmentInstance* piece);

[[nodiscard]] int GetRefineStoneCost(int lockCount);
/// Each use doubles the cost of the next.
[[nodiscard]] int GetRefineMultiplier(int refineCount);

} // namespace Qavo::EquipmentRefineManager
