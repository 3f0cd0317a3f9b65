#pragma once

#include "Core/AttributeType.h"
#include "Core/Enums.h"

#include <string>

namespace Qavo {

struct AffixData {
    /// Also the key under which saves store the affix.
    std::string AffixName;
    AttributeType Attribute{};
    ModifierType Type = ModifierType::Flat;
    float MinValue = 0;
    float MaxValue = 0;
    int Weight = 10;
};

/// One rolled affix.
struct AffixInstance {
    /// A row of AffixPool::All.
    const AffixData* Data = nullptr;
    float FinalValue = 0;

    bool operator==(const AffixInstance&) const = default;
};

} // namespace Qavo
