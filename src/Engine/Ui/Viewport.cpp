/*
 * Converts between window pixels, which run down from the top left, and world units, which run up
 * from the bottom left, with one scale for both axes.
 */
#include "Engine/Ui/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

Vec2 ScreenFor(Vec2 pixelSize) {
    if (pixelSize.X <= 0 || pixelSize.Y <= 0)
        return ReferenceSize;
    // The side that limits the scale keeps its reference length exactly.
    if (pixelSize.X * ReferenceSize.Y <= pixelSize.Y * ReferenceSize.X)
        return {ReferenceSize.X, ReferenceSize.X * pixelSize.Y / pixelSize.X};
    return {ReferenceSize.Y * pixelSize.X / pixelSize.Y, ReferenceSize.Y};
}

} // namespace

// Halves go up below zero too: -2.5 becomes -2, where std::round would give -3.
Vec2 Rounded(Vec2 point) {
    return {std::floor(point.X + 0.5f), std::floor(point.Y + 0.5f)};
}

Viewport::Viewport(Vec2 pixelSize)
    : _pixelSize(pixelSize), _pixelsPerUnit(std::min(pixelSize.X / ReferenceSize.X, pixelSize.Y / ReferenceSize.Y)),
      _screenSize(ScreenFor(pixelSize)) {}

Vec2 Viewport::ToPixel(Vec2 world) const {
    return Vec2{world.X, _screenSize.Y - world.Y} * _pixelsPerUnit;
}

Vec2 Viewport::ToWorld(Vec2 pixel) const {
    const Vec2 fromTopLeft = pixel * (1 / _pixelsPerUnit);
    return {fromTopLeft.X, _screenSize.Y - fromTopLeft.Y};
}

// Rounds the corners, not a size, so boxes that share an edge in the world still share it in
// pixels.
Box Viewport::ToPixels(const Box& world) const {
    return {Rounded(ToPixel({world.Min.X, world.Max.Y})), Rounded(ToPixel({world.Max.X, world.Min.Y}))};
}

} // namespace Qavo
