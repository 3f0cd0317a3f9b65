#pragma once

#include "Engine/Ui/LayoutRect.h"

namespace Qavo {

/// Fits the reference screen into a window, centred, with bars where the shapes differ.
class Viewport {
public:
    explicit Viewport(Vec2 pixelSize = ReferenceSize);

    [[nodiscard]] Vec2 PixelSize() const { return _pixelSize; }
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    [[nodiscard]] Vec2 ToPixel(Vec2 world) const;
    [[nodiscard]] Vec2 ToWorld(Vec2 pixel) const;
    /// Rounded to whole pixels.
    [[nodiscard]] Box ToPixels(const Box& world) const;

private:
    Vec2 _pixelSize;
    float _pixelsPerUnit;
    Vec2 _topLeft;
};

[[nodiscard]] Vec2 Rounded(Vec2 point);

} // namespace Qavo
