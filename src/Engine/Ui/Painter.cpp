/*
 * Converts a widget's drawing from local units into pixel commands and appends them to a shared
 * list. Upright shapes go through ToPixel, which rounds relative to the widget's corner; turned
 * ones get an unturned target around their centre plus an angle. Add is the common last step,
 * where clip, angle and tint are applied and invisible commands are dropped.
 */
#include "Engine/Ui/Painter.h"

#include "Engine/Numbers.h"
#include "Engine/Ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Qavo {
namespace {

float Length(Vec2 v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y);
}

// The extra pixel makes up for rounding the centre.
Box Around(Vec2 center, float radius) {
    return Box{Rounded(center), Rounded(center)}.Grown(std::ceil(radius) + 1);
}

} // namespace

// The axis lengths hold the scale and the direction of AxisX the rotation, so the two can be
// applied apart. The angle is negated because pixel Y runs downwards.
Painter::Painter(const PlacedWidget& widget, const Viewport& viewport, std::vector<DrawCommand>& commands)
    : _widget(widget), _viewport(viewport), _commands(commands), _clip(viewport.ToPixels(widget.State.Clip)),
      _topLeft(Rounded(viewport.ToPixel(widget.Where.ToWorld({0, widget.Where.Size.Y})))),
      _pixelsPerUnit(Vec2{Length(widget.Where.AxisX), Length(widget.Where.AxisY)} * viewport.PixelsPerUnit()),
      _angle(-std::atan2(widget.Where.AxisX.Y, widget.Where.AxisX.X) * 180 / std::numbers::pi_v<float>) {}

// Rounding from the widget's own corner keeps its pixels the same wherever it moves.
Vec2 Painter::ToPixel(Vec2 local) const {
    return _topLeft + Rounded(Vec2{local.X, Size().Y - local.Y} * _pixelsPerUnit);
}

// At 1.5 pixels per unit, 10.3 units are 15.45 pixels, which round to 15 and come back as 10
// units. The test for zero also avoids dividing by a scale of 0.
Vec2 Painter::Snapped(Vec2 extent) const {
    const Vec2 pixels = Rounded(extent * _pixelsPerUnit);
    return {pixels.X > 0 ? pixels.X / _pixelsPerUnit.X : 0, pixels.Y > 0 ? pixels.Y / _pixelsPerUnit.Y : 0};
}

void Painter::Fill(const Box& area, const Color& color) {
    AddRectangle({}, area, color);
}

void Painter::Picture(const Box& area, const Sprite& sprite, const Box& source, Vec2 wholeSize, const Color& tint) {
    const Vec2 rasterSize = Rounded(wholeSize * _pixelsPerUnit);
    if (rasterSize.X > 0 && rasterSize.Y > 0)
        AddRectangle({.Picture = &sprite, .Source = source, .RasterSize = rasterSize}, area, tint);
}

void Painter::Glyph(Vec2 pen, char32_t character, float fontSize, bool bold, float outline, const Color& color) {
    const GlyphKey glyph{
        .Character = character,
        .PixelSize = static_cast<std::uint16_t>(std::clamp(RoundToInt(fontSize * _pixelsPerUnit.Y), 1, 400)),
        .Outline = static_cast<std::uint8_t>(std::clamp(CeilToInt(outline * _pixelsPerUnit.Y), 0, 16)),
        .Bold = bold,
    };
    // ToPixel knows no rotation, so a turned pen goes through the full placement.
    const Vec2 at = _angle == 0 ? ToPixel(pen) : Rounded(_viewport.ToPixel(_widget.Where.ToWorld(pen)));
    const float em = glyph.PixelSize;
    // A generous box in ems around the pen, as the glyph's real outline is not known here. Turned,
    // its farthest corner is about 1.63 em away (1.2 across, 1.1 up), which the radius of 1.7
    // covers.
    const Box reach = _angle == 0 ? Box{Rounded(at + Vec2{-0.25f, -1.1f} * em), Rounded(at + Vec2{1.2f, 0.35f} * em)}
                                  : Around(at, 1.7f * em);
    Add({.Bounds = reach.Grown(glyph.Outline), .Target = {at, at}, .Glyph = glyph}, color);
}

void Painter::AddRectangle(DrawCommand command, const Box& area, const Color& color) {
    if (_angle == 0) {
        command.Target = {ToPixel({area.Min.X, area.Max.Y}), ToPixel({area.Max.X, area.Min.Y})};
        command.Bounds = command.Target;
    } else {
        const Vec2 center = _viewport.ToPixel(_widget.Where.ToWorld(area.Center()));
        const Vec2 half = area.Size() * _pixelsPerUnit * 0.5f;
        command.Target = {Rounded(center - half), Rounded(center + half)};
        // Half the diagonal reaches the corners at any angle.
        command.Bounds = Around(center, Length(half));
    }
    if (!command.Target.IsEmpty())
        Add(command, color);
}

void Painter::Add(DrawCommand command, const Color& color) {
    // Only the bounds are cut; the target stays whole, so clipping does not squeeze the shape.
    command.Bounds = command.Bounds.Intersection(_clip);
    command.Clip = _clip;
    command.Angle = _angle;
    command.Tint = (color * _widget.State.Tint).Packed();
    if (!command.Bounds.IsEmpty() && (command.Tint & 0xFF) != 0)
        _commands.push_back(command);
}

} // namespace Qavo
