#pragma once

#include "Inventory/ItemData.h"

#include <memory>
#include <optional>

namespace Qavo {

struct EquipmentInstance;

/// One slot of the storage ring.
struct ItemSlot {
    std::optional<ItemData> Data;
    int Count = 0;
    /// Only for equipment.
    std::shared_ptr<EquipmentInstance> Piece;

    [[nodiscard]] bool IsEmpty() const { return !Data || Count <= 0; }
    [[nodiscard]] bool Holds(std::string_view itemId) const { return !IsEmpty() && Data->Id == itemId; }
    [[nodiscard]] bool Holds(ItemType type) const { return !IsEmpty() && Data->Type == type; }
};

} // namespace Qavo
