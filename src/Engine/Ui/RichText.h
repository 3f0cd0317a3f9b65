#pragma once

#include "Engine/Color.h"

#include <vector>

namespace Qavo {

struct StyledCharacter {
    char32_t Character = 0;
    /// None, and 0, for what the label itself has.
    std::optional<Color> Tint;
    float FontSize = 0;
    bool Bold = false;
};

using StyledText = std::vector<StyledCharacter>;

/// Follows <color=...>, <size=...> and <b>. Anything else in angle brackets is text.
[[nodiscard]] StyledText ParseRichText(std::string_view text);
[[nodiscard]] StyledText Unstyled(std::u32string_view text);

} // namespace Qavo
