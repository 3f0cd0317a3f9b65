#pragma once

#include "Core/AttributeType.h"
#include "Equipment/QualityTable.h"

#include <string>
#include <vector>

namespace Qavo {

struct EquipmentBaseAttribute {
    AttributeType Attribute{};
    ModifierType Type = ModifierType::Flat;
    /// Before enhancement.
    float BaseValue = 0;
};

/// The definition of one piece.
struct EquipmentData {
    std::string Id;
    std::string EquipmentName;
    std::string Description;
    EquipmentSlot Slot{};
    EquipmentQuality Quality{};
    std::vector<EquipmentBaseAttribute> BaseAttributes;
    int MaxEnhanceLevel = 10;
    /// The major realm that the piece was made for and that its wearer must have reached.
    int RequiredRealmIndex = 0;
    int SellPrice = 0;

    [[nodiscard]] Color GetQualityColor() const { return QualityTable::Of(Quality).Tint; }
};

} // namespace Qavo
