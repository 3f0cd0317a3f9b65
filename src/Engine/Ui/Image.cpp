#include "Engine/Ui/Image.h"

#include "Engine/Numbers.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/Sprite.h"

#include <algorithm>

namespace Qavo {

Image& Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    Change(_settings.Picture, std::move(sprite));
    return *this;
}

Image& Image::SetColor(const Color& color) {
    Change(_settings.Tint, color);
    return *this;
}

Image& Image::SetType(ImageType type) {
    Change(_settings.Type, type);
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    Change(_settings.FillAmount, Clamp01(amount));
    return *this;
}

Image& Image::SetKeepsAspect(bool keeps) {
    Change(_settings.KeepsAspect, keeps);
    return *this;
}

Image& Image::SetCovers(bool covers) {
    Change(_settings.Covers, covers);
    return *this;
}

Image& Image::SetBlocksPointer(bool blocks) {
    _settings.BlocksPointer = blocks;
    return *this;
}

void Image::CopyFrom(const Component& original) {
    _settings = static_cast<const Image&>(original)._settings;
}

void Image::Paint(Painter& painter) const {
    const Sprite* const sprite = GetSprite();
    Box area{{}, painter.Size()};
    if (sprite && _settings.Covers && !area.IsEmpty()) {
        const Vec2 wholeSize = sprite->Size * std::max(area.Max.X / sprite->Size.X, area.Max.Y / sprite->Size.Y);
        const Vec2 shown{area.Max.X / wholeSize.X, area.Max.Y / wholeSize.Y};
        const Vec2 skipped = (Vec2{1, 1} - shown) * 0.5f;
        return painter.Picture(area, *sprite, {skipped, skipped + shown}, wholeSize, _settings.Tint);
    }
    if (sprite && _settings.KeepsAspect) {
        const Vec2 half = sprite->Size * (std::min(area.Max.X / sprite->Size.X, area.Max.Y / sprite->Size.Y) / 2);
        area = {area.Center() - half, area.Center() + half};
    }
    const Vec2 wholeSize = area.Size();
    const float shown = _settings.Type == ImageType::Filled ? _settings.FillAmount : 1;
    area.Max.X = area.Min.X + wholeSize.X * shown;

    if (area.IsEmpty())
        return;
    if (!sprite)
        return painter.Fill(area, _settings.Tint);
    if (_settings.Type != ImageType::Simple && sprite->Slice != Sprite::Borders{})
        return PaintSliced(painter, area);
    painter.Picture(area, *sprite, {{}, {shown, 1}}, wholeSize, _settings.Tint);
}

void Image::PaintSliced(Painter& painter, const Box& area) const {
    const Sprite& sprite = *GetSprite();
    // In an area too small for its borders the sprite shrinks. Borders of whole pixels are copied as rasterised.
    const Sprite::Borders& slice = sprite.Slice;
    const Vec2 size = area.Size();
    const Vec2 fit{size.X / std::max(slice.Left + slice.Right, size.X),
                   size.Y / std::max(slice.Top + slice.Bottom, size.Y)};
    const Vec2 whole = sprite.Size * fit;
    const auto [left, top] = painter.Snapped(Vec2{slice.Left, slice.Top} * fit);
    const auto [right, bottom] = painter.Snapped(Vec2{slice.Right, slice.Bottom} * fit);
    const float xs[] = {area.Min.X, area.Min.X + left, std::max(area.Max.X - right, area.Min.X + left), area.Max.X};
    const float ys[] = {area.Max.Y, area.Max.Y - top, std::min(area.Min.Y + bottom, area.Max.Y - top), area.Min.Y};
    const float us[] = {0, left / whole.X, 1 - (xs[3] - xs[2]) / whole.X, 1};
    const float vs[] = {0, top / whole.Y, 1 - (ys[2] - ys[3]) / whole.Y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.Picture({{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, sprite,
                            {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, whole, _settings.Tint);
}

} // namespace Qavo
