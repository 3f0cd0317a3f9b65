#pragma once

#include "Engine/Geometry.h"

#include <cstdint>

namespace Qavo {

struct Sprite;

struct GlyphKey {
    char32_t Character = 0;
    std::uint16_t PixelSize = 0;
    /// Pixels by which the shape is thickened on every side, to lie under the plain glyph as its outline.
    std::uint8_t Outline = 0;
    bool Bold = false;

    bool operator==(const GlyphKey&) const = default;
};

/// One rectangle for the platform to draw, in whole pixels from the top left: a glyph, a part of a picture, or else a
/// flat colour.
struct DrawCommand {
    /// Holds all that the command can touch.
    Box Bounds;
    Box Clip;
    /// For a glyph, Min is the pen's place on the baseline.
    Box Target;
    /// Degrees clockwise about the centre of Target, or about the pen.
    float Angle = 0;
    /// 0xRRGGBBAA.
    std::uint32_t Tint = 0;
    GlyphKey Glyph;
    const Sprite* Picture = nullptr;
    /// The part of the picture, in fractions from its top left.
    Box Source{{0, 0}, {1, 1}};
    /// The pixels that the whole picture takes at this magnification.
    Vec2 RasterSize;
};

} // namespace Qavo
