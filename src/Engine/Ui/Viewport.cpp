#include "Engine/Ui/Viewport.h"

#include <algorithm>
#include <cmath>

namespace Qavo {

Vec2 Rounded(Vec2 point) {
    return {std::floor(point.X + 0.5f), std::floor(point.Y + 0.5f)};
}

Viewport::Viewport(Vec2 pixelSize)
    : _pixelSize(pixelSize), _pixelsPerUnit(std::min(pixelSize.X / ReferenceSize.X, pixelSize.Y / ReferenceSize.Y)),
      _topLeft(Rounded((pixelSize - ReferenceSize * _pixelsPerUnit) * 0.5f)) {}

Vec2 Viewport::ToPixel(Vec2 world) const {
    return _topLeft + Vec2{world.X, ReferenceSize.Y - world.Y} * _pixelsPerUnit;
}

Vec2 Viewport::ToWorld(Vec2 pixel) const {
    const Vec2 fromTopLeft = (pixel - _topLeft) * (1 / _pixelsPerUnit);
    return {fromTopLeft.X, ReferenceSize.Y - fromTopLeft.Y};
}

Box Viewport::ToPixels(const Box& world) const {
    return {Rounded(ToPixel({world.Min.X, world.Max.Y})), Rounded(ToPixel({world.Max.X, world.Min.Y}))};
}

} // namespace Qavo
