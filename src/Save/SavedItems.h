#pragma once

#include "Equipment/EquipmentInstance.h"
#include "Inventory/ItemData.h"
#include "Save/SaveData.h"

/// Items and pieces to and from their saved form. What the game no longer knows is dropped on the way back.
namespace Qavo::SavedItems {

/// The piece's unique id and its lock are not saved.
[[nodiscard]] SaveEquipment SerializeEquip(const EquipmentInstance& piece);
[[nodiscard]] inline bool HoldsPiece(const std::optional<SaveEquipment>& saved) {
    return saved && !saved->DataId.empty();
}
/// The affix that a restored piece keeps of a saved one: none for one that the game no longer knows or rolls.
[[nodiscard]] const AffixData* RestoredAffix(const SaveAffix& saved);
/// The definition that a saved piece is rebuilt from, its quality read as the restore reads it, under the plain id of
/// its kind; none when the game no longer knows it. Nothing of the saved id is copied, however long it is.
[[nodiscard]] std::optional<EquipmentData> DefinitionOf(const SaveEquipment& saved);
/// A piece with a new unique id; null when the record names no equipment.
[[nodiscard]] std::shared_ptr<EquipmentInstance> RestoreEquip(const SaveEquipment& saved);

/// A skill book, a gem, a piece of the given quality or a fixed item.
[[nodiscard]] std::optional<ItemData> FindItemById(std::string_view id, EquipmentQuality equipQuality);
/// The item of a saved slot of the ring, a piece's of the quality of the piece saved with it.
[[nodiscard]] std::optional<ItemData> ItemOf(const SaveItemSlot& slot);
/// The type of that item, without making it, which would copy a piece's id however long it is.
[[nodiscard]] std::optional<ItemType> ItemTypeOf(const SaveItemSlot& slot);

} // namespace Qavo::SavedItems
