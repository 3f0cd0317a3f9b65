#pragma once

#include "Engine/Ui/Widget.h"

namespace Qavo {

struct Sprite;

enum class ImageType {
    /// The whole sprite, stretched.
    Simple,
    /// The sprite's borders keep their size; without borders, as Simple.
    Sliced,
    /// As Sliced, but only the fill amount of the width, from the left.
    Filled,
};

/// A tinted sprite, or a flat colour when it has none. Taps pass through unless it is told to block them.
class Image final : public Widget {
public:
    [[nodiscard]] const Sprite* GetSprite() const { return _settings.Picture.get(); }
    Image& SetSprite(std::shared_ptr<const Sprite> sprite);
    [[nodiscard]] const Color& GetColor() const { return _settings.Tint; }
    Image& SetColor(const Color& color);
    [[nodiscard]] ImageType Type() const { return _settings.Type; }
    Image& SetType(ImageType type);
    [[nodiscard]] float FillAmount() const { return _settings.FillAmount; }
    Image& SetFillAmount(float amount);
    /// The whole sprite at its own shape, as large as fits.
    Image& SetKeepsAspect(bool keeps);
    /// The sprite at its own shape, as small as fills the rectangle; what overflows is cut off about the middle.
    Image& SetCovers(bool covers);
    Image& SetBlocksPointer(bool blocks);

    void Paint(Painter& painter) const override;
    [[nodiscard]] bool CatchesPointer() const override { return _settings.BlocksPointer; }

private:
    void CopyFrom(const Component& original) override;
    void PaintSliced(Painter& painter, const Box& area) const;

    struct {
        std::shared_ptr<const Sprite> Picture;
        Color Tint;
        ImageType Type = ImageType::Sliced;
        float FillAmount = 1;
        bool KeepsAspect = false;
        bool Covers = false;
        bool BlocksPointer = false;
    } _settings;
};

} // namespace Qavo
