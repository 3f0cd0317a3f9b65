#pragma once

#include "Engine/Color.h"

namespace Qavo {

/// Thin strokes of deep blue, purple or red sink into the night ground. This adds as much white as such a colour needs
/// as text, and leaves a brighter one as it is.
[[nodiscard]] constexpr Color Legible(const Color& color) {
    constexpr float LeastLuma = 0.62f;
    const float luma = 0.2126f * color.R + 0.7152f * color.G + 0.0722f * color.B;
    if (luma >= LeastLuma)
        return color;
    const float white = (LeastLuma - luma) / (1 - luma);
    const auto lifted = [white](float channel) { return channel + (1 - channel) * white; };
    return {lifted(color.R), lifted(color.G), lifted(color.B), color.A};
}

} // namespace Qavo
