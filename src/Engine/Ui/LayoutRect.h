#pragma once

#include "Engine/Geometry.h"

namespace Qavo {

/// Where an object lies in its parent, in reference units with y pointing up. The anchors are fractions of the parent,
/// also outside 0 to 1; the rectangle between them grows by SizeDelta about the pivot and moves by AnchoredPosition.
/// The default fills the parent.
struct LayoutRect {
    Vec2 AnchorMin{0, 0};
    Vec2 AnchorMax{1, 1};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition;
    Vec2 SizeDelta;
    Vec2 Scale{1, 1};
    /// Degrees, anticlockwise about the pivot.
    float Rotation = 0;
    /// The anchors and offsets refer to the whole screen rather than to the parent, as for a popup's dimmer.
    bool OfScreen = false;

    /// From the lower left anchor to the lower left corner, and likewise at the upper right.
    [[nodiscard]] constexpr Vec2 OffsetMin() const { return AnchoredPosition - SizeDelta * Pivot; }
    [[nodiscard]] constexpr Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }
    constexpr void SetOffsets(Vec2 min, Vec2 max) {
        SizeDelta = max - min;
        AnchoredPosition = min + SizeDelta * Pivot;
    }

    [[nodiscard]] constexpr Vec2 SizeIn(Vec2 parentSize) const {
        return (AnchorMax - AnchorMin) * parentSize + SizeDelta;
    }
    /// The pivot's distance from the parent's lower left corner.
    [[nodiscard]] constexpr Vec2 PivotIn(Vec2 parentSize) const {
        return (AnchorMin + (AnchorMax - AnchorMin) * Pivot) * parentSize + AnchoredPosition;
    }

    friend constexpr bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

/// The rectangle between two anchors, with zero offsets.
[[nodiscard]] constexpr LayoutRect Anchors(float xMin, float yMin, float xMax, float yMax) {
    return {.AnchorMin = {xMin, yMin}, .AnchorMax = {xMax, yMax}};
}

/// The screen as the layouts are drawn: the smallest that a window shows. A taller window adds height, a wider one
/// width.
inline constexpr Vec2 ReferenceSize{1080, 1920};

/// Where a rectangle ends up on the screen, in reference units from the lower left. The default is the reference
/// screen.
struct Placement {
    Vec2 Size = ReferenceSize;
    /// The lower left corner, and where one unit along each of the rectangle's sides leads.
    Vec2 Origin;
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};

    [[nodiscard]] Placement Child(const LayoutRect& rect) const;
    [[nodiscard]] Vec2 ToWorld(Vec2 local) const { return Origin + AxisX * local.X + AxisY * local.Y; }
    [[nodiscard]] Vec2 ToLocal(Vec2 world) const;
    [[nodiscard]] Box Bounds() const;
    [[nodiscard]] bool Contains(Vec2 world) const { return Box{{}, Size}.Contains(ToLocal(world)); }
};

} // namespace Qavo
