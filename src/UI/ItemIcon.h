#pragma once

namespace Qavo {

class Image;
struct EquipmentInstance;
struct ItemData;

/// Pictures the item in `icon`, if there is one. A piece shows its slot in its quality's colour.
void ShowItemIcon(Image* icon, const ItemData& item, const EquipmentInstance* piece = nullptr);

} // namespace Qavo
