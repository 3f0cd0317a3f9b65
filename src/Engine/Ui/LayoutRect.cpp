/*
 * Chains parent placements down to a child and maps points between a rectangle's own units and the
 * screen, whatever its rotation and scale.
 */
#include "Engine/Ui/LayoutRect.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Qavo {

Placement Placement::Child(const LayoutRect& rect) const {
    Placement child{.Size = rect.SizeIn(Size), .AxisX = AxisX, .AxisY = AxisY};
    if (rect.Rotation != 0) {
        const float radians = rect.Rotation * std::numbers::pi_v<float> / 180;
        child.AxisX = AxisX * std::cos(radians) + AxisY * std::sin(radians);
        child.AxisY = AxisY * std::cos(radians) - AxisX * std::sin(radians);
    }
    child.AxisX = child.AxisX * rect.Scale.X;
    child.AxisY = child.AxisY * rect.Scale.Y;
    // Goes last, since ToWorld uses the final axes and the origin is still zero here. In a parent
    // 100 wide, a filling child at scale 2 gets X = 50 - 100 = -50.
    child.Origin = ToWorld(rect.PivotIn(Size)) - child.ToWorld(child.Size * rect.Pivot);
    return child;
}

Vec2 Placement::ToLocal(Vec2 world) const {
    const float determinant = AxisX.X * AxisY.Y - AxisX.Y * AxisY.X;
    // Flattened axes, as at scale 0, have no inverse; the point returned lies outside.
    if (determinant == 0)
        return {-1, -1};
    const Vec2 d = world - Origin;
    return Vec2{d.X * AxisY.Y - d.Y * AxisY.X, d.Y * AxisX.X - d.X * AxisX.Y} * (1 / determinant);
}

Box Placement::Bounds() const {
    Box bounds{Origin, Origin};
    for (const Vec2 corner : {ToWorld({Size.X, 0}), ToWorld({0, Size.Y}), ToWorld(Size)})
        bounds = bounds.Union({corner, corner});
    return bounds;
}

} // namespace Qavo
