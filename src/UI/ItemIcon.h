#pragma once

namespace Qavo {

class Image;
struct EquipmentInstance;
struct ItemData;

// Both do nothing without an icon.

/// The sign of the piece's slot, in its quality's colour.
void ShowPieceIcon(Image* icon, const EquipmentInstance& piece);
void ShowItemIcon(Image* icon, const ItemData& item, const EquipmentInstance* piece = nullptr);

} // namespace Qavo
