#pragma once

#include "Equipment/QualityTable.h"

#include <string>

namespace Qavo {

enum class ItemType { Material, Equipment, Consumable, Gem };

/// The definition of an item. Two with the same id are the same item.
struct ItemData {
    static constexpr int StackLimit = 999;

    std::string Id;
    std::string Name;
    ItemType Type{};
    EquipmentQuality Quality{};
    std::string Description;
    /// Spirit coins for one.
    int SellPrice = 0;

    [[nodiscard]] bool Stackable() const { return Type != ItemType::Equipment; }
    [[nodiscard]] int MaxStack() const { return Stackable() ? StackLimit : 1; }

    /// The long name: "凡品".
    [[nodiscard]] static std::string GetQualityName(EquipmentQuality quality) { return QualityTable::Of(quality).Name; }
    [[nodiscard]] static Color GetQualityColor(EquipmentQuality quality) { return QualityTable::Of(quality).Tint; }
    [[nodiscard]] Color GetQualityColor() const { return GetQualityColor(Quality); }
};

} // namespace Qavo
