#pragma once

#include "Core/Enums.h"

namespace Qavo {

class InventoryManager;
struct SaveData;

/// Which newly gained pieces are sold as they arrive.
namespace AutoSellEquipmentSettings {

inline constexpr int QualityMaskBits = 6;

[[nodiscard]] bool Enabled();
void SetEnabled(bool enabled);

// The qualities are chosen whether the switch is on or off.

/// Bit q stands for quality q.
[[nodiscard]] int QualityMask();
[[nodiscard]] bool ShouldSell(EquipmentQuality quality);
[[nodiscard]] inline bool GetQualityEnabled(EquipmentQuality quality) {
    return ShouldSell(quality);
}
/// Announces nothing.
void SetQualityEnabled(EquipmentQuality quality, bool on);

void TrySellSlotIfEnabled(InventoryManager& inventory, int index);

void ResetToNewGameDefaults();
void RestoreFromSave(const SaveData& data);
void CopyToSave(SaveData& data);

} // namespace AutoSellEquipmentSettings
} // namespace Qavo
