#pragma once

#include "Equipment/AffixPool.h"

#include <vector>

namespace Qavo::AffixSystem {

inline constexpr int MaxRepeatPerAffix = 3;
inline constexpr int MaxAffixCount = 8;

[[nodiscard]] int GetMinAffixCount(EquipmentQuality quality);
[[nodiscard]] int RollAffixCount(EquipmentQuality quality);
[[nodiscard]] float GetQualityMultiplier(EquipmentQuality quality);
/// How much stronger than in the first realm a piece's absolute values are.
[[nodiscard]] float GetRealmMultiplier(int realmIndex);

/// Rolls the count, then the affixes.
[[nodiscard]] std::vector<AffixInstance> GenerateAffixes(AffixPool::Rows pool, EquipmentQuality quality,
                                                         int realmIndex);
/// Two draws an affix: the row, then the value. `preCounted` counts toward the limit of repeats and is not returned.
[[nodiscard]] std::vector<AffixInstance> GenerateAffixesInternal(AffixPool::Rows pool, EquipmentQuality quality,
                                                                 int realmIndex, int count,
                                                                 std::span<const AffixInstance> preCounted = {});
/// The locked affixes, then new ones up to `totalCount`.
[[nodiscard]] std::vector<AffixInstance> GenerateAffixesLocked(AffixPool::Rows pool, EquipmentQuality quality,
                                                               int realmIndex, std::span<const AffixInstance> locked,
                                                               int totalCount);

} // namespace Qavo::AffixSystem
