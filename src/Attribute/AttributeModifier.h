#pragma once

#include "Core/AttributeType.h"
#include "Core/Enums.h"

#include <string>

namespace Qavo {

struct AttributeModifier {
    AttributeType Attribute{};
    ModifierType Type = ModifierType::Flat;
    ModifierSource Source{};
    float Value = 0;
    /// The key by which its owner removes it again.
    std::string UniqueId;
};

} // namespace Qavo
