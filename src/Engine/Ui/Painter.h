#pragma once

#include "Engine/Ui/DrawCommand.h"
#include "Engine/Ui/Viewport.h"
#include "Engine/Ui/Widget.h"

namespace Qavo {

/// Turns what one widget draws, in units from its own lower left corner, into draw commands.
class Painter {
public:
    Painter(const PlacedWidget& widget, const Viewport& viewport, std::vector<DrawCommand>& commands);

    [[nodiscard]] Vec2 Size() const { return _widget.Where.Size; }
    /// The nearest extent that is a whole number of pixels each way.
    [[nodiscard]] Vec2 Snapped(Vec2 extent) const;

    void Fill(const Box& area, const Color& color);
    /// `source` is the part to draw, in fractions from the top left; `wholeSize` is the size at which all of it is
    /// sharp.
    void Picture(const Box& area, const Sprite& sprite, const Box& source, Vec2 wholeSize, const Color& tint);
    void Glyph(Vec2 pen, char32_t character, float fontSize, bool bold, float outline, const Color& color);

private:
    [[nodiscard]] Vec2 ToPixel(Vec2 local) const;
    void AddRectangle(DrawCommand command, const Box& area, const Color& color);
    void Add(DrawCommand command, const Color& color);

    const PlacedWidget& _widget;
    const Viewport& _viewport;
    std::vector<DrawCommand>& _commands;
    Box _clip;
    Vec2 _topLeft;
    Vec2 _pixelsPerUnit;
    float _angle;
};

} // namespace Qavo
