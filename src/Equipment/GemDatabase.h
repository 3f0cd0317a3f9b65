#pragma once

#include "Core/AttributeType.h"
#include "Core/Enums.h"

#include <span>
#include <string>

namespace Qavo {

struct GemData {
    static constexpr std::string_view ItemIdPrefix = "gem_";

    std::string Id;
    std::string GemName;
    /// The gem's kind; a piece holds at most one gem of each.
    std::string GemType;
    int Level = 0;
    AttributeType Attribute{};
    ModifierType ModType = ModifierType::Flat;
    float Value = 0;

    /// The id of the gem as an item of the storage ring.
    [[nodiscard]] std::string ItemId() const { return std::string(ItemIdPrefix) + Id; }
};

namespace GemDatabase {

/// Kind by kind, each from its lowest level up.
[[nodiscard]] std::span<const GemData> All();
[[nodiscard]] const GemData* FindById(std::string_view id);
[[nodiscard]] const GemData* FindByItemId(std::string_view itemId);

} // namespace GemDatabase
} // namespace Qavo
