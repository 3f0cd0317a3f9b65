#pragma once

#include "Engine/Ui/LayoutRect.h"

namespace Qavo {

/// Shows the whole screen in a window, with no bars: the window is 1,080 units across and as many down as its shape
/// gives, unless it is wider than the reference screen, when it is 1,920 units down and as many across.
class Viewport {
public:
    explicit Viewport(Vec2 pixelSize = ReferenceSize);

    [[nodiscard]] Vec2 PixelSize() const { return _pixelSize; }
    /// The screen in reference units.
    [[nodiscard]] Vec2 ScreenSize() const { return _screenSize; }
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    [[nodiscard]] Vec2 ToPixel(Vec2 world) const;
    [[nodiscard]] Vec2 ToWorld(Vec2 pixel) const;
    /// Rounded to whole pixels.
    [[nodiscard]] Box ToPixels(const Box& world) const;

private:
    Vec2 _pixelSize;
    float _pixelsPerUnit;
    Vec2 _screenSize;
};

[[nodiscard]] Vec2 Rounded(Vec2 point);

} // namespace Qavo
