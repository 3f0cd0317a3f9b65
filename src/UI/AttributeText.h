#pragma once

#include "Core/AttributeType.h"

#include <span>
#include <string_view>

/// How the screens name an attribute.
namespace Qavo::AttributeText {

/// One screen's own word for an attribute.
struct Wording {
    AttributeType Attribute{};
    std::string_view Label;
};

/// The screen's own word, else the common one. A base attribute has only its enumerator's name.
[[nodiscard]] std::string_view Label(AttributeType attribute, std::span<const Wording> ownWords);

/// Whether its values are fractions, to be shown as percents.
[[nodiscard]] constexpr bool IsInPercentRange(AttributeType attribute) {
    return attribute >= AttributeType::CritRate && attribute <= AttributeType::TotalDamageReduction;
}

} // namespace Qavo::AttributeText
