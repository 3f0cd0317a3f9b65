#pragma once

#include "Core/AttributeType.h"
#include "Core/Enums.h"

namespace Qavo {

/// One fixed bonus of a major realm.
struct AttributeBonus {
    AttributeType Attribute{};
    ModifierType Type = ModifierType::Flat;
    float Value = 0;
};

} // namespace Qavo
