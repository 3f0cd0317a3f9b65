/*
 * Keeps the switch and the set of qualities for selling equipment on arrival, and carries them to
 * and from the save. InventoryManager calls TrySellSlotIfEnabled right after it fills a slot with
 * a new item.
 */
#include "Inventory/AutoSellEquipmentSettings.h"

#include "Core/EventCenter.h"
#include "Inventory/InventoryManager.h"
#include "Save/SaveData.h"

namespace Qavo::AutoSellEquipmentSettings {
namespace {

// Six bits give 64 - 1 = 63, one set bit for each quality.
constexpr int AllQualities = (1 << QualityMaskBits) - 1;

struct AutoSellState {
    bool Enabled = false;
    int QualityMask = 0;
};

AutoSellState& State() {
    return RunLocal<AutoSellState>();
}

/// No bit for a value that is no quality.
int BitOf(EquipmentQuality quality) {
    // Quality 2 gives 1 << 2 = 4. A result of 0 makes ShouldSell false and SetQualityEnabled
    // change nothing.
    return IndexOf(quality) < QualityMaskBits ? 1 << IndexOf(quality) : 0;
}

void Apply(AutoSellState state) {
    State() = state;
    EventCenter::Publish(Events::AutoSellEquipmentChanged);
}

} // namespace

bool Enabled() {
    return State().Enabled;
}

// Announces only a real change and keeps the chosen qualities.
void SetEnabled(bool enabled) {
    if (enabled != Enabled())
        Apply({.Enabled = enabled, .QualityMask = QualityMask()});
}

int QualityMask() {
    return State().QualityMask;
}

bool ShouldSell(EquipmentQuality quality) {
    return (QualityMask() & BitOf(quality)) != 0;
}

void SetQualityEnabled(EquipmentQuality quality, bool on) {
    State().QualityMask = on ? QualityMask() | BitOf(quality) : QualityMask() & ~BitOf(quality);
}

// May empty the slot, so a caller must take what it needs from it beforehand.
void TrySellSlotIfEnabled(InventoryManager& inventory, int index) {
    const ItemSlot* const slot = inventory.FindFilledSlot(index);
    if (Enabled() && slot && slot->Holds(ItemType::Equipment) && ShouldSell(slot->Data->Quality))
        inventory.SellItem(index, 1);
}

void ResetToNewGameDefaults() {
    Apply({});
}

void RestoreFromSave(const SaveData& data) {
    // Drops bits beyond the known qualities: a stored 70 (64 + 6) becomes 6.
    Apply({.Enabled = data.AutoSellEquipmentEnabled, .QualityMask = data.AutoSellEquipmentQualityMask & AllQualities});
}

void CopyToSave(SaveData& data) {
    data.AutoSellEquipmentEnabled = Enabled();
    data.AutoSellEquipmentQualityMask = QualityMask();
}

} // namespace Qavo::AutoSellEquipmentSettings
