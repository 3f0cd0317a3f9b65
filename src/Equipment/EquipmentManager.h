#pragma once

#include "Core/Singleton.h"
#include "Equipment/EquipmentInstance.h"

#include <cstdint>

namespace Qavo {

/// The pieces that the player wears, and their modifiers on the player's sheet. It knows nothing of the storage ring:
/// screens go through EquipmentExchange.
class EquipmentManager final : public Singleton<EquipmentManager> {
public:
    /// Refuses a piece made for another slot. A piece already in the slot is dropped.
    [[nodiscard]] bool Equip(std::shared_ptr<EquipmentInstance> instance, EquipmentSlot slot);
    /// The piece that came off, if any.
    [[nodiscard]] std::shared_ptr<EquipmentInstance> Unequip(EquipmentSlot slot);
    /// Announces nothing.
    void StripAllEquipmentForLoad();

    [[nodiscard]] std::shared_ptr<EquipmentInstance> GetEquipment(EquipmentSlot slot) const;
    [[nodiscard]] WornEquipment GetAllEquipment() const { return _equippedSlots; }
    [[nodiscard]] bool IsWearing(const EquipmentInstance& instance) const;

    /// Brings the sheet up to date with a piece that has changed. False when the player does not wear it.
    bool RefreshModifiersAfterExternalChange(EquipmentInstance& instance);
    /// Raises the piece by one level for `cost` spirit coins.
    [[nodiscard]] bool Enhance(EquipmentInstance& instance, std::int64_t cost);

private:
    std::shared_ptr<EquipmentInstance> TakeOff(EquipmentSlot slot);

    WornEquipment _equippedSlots;
};

} // namespace Qavo
