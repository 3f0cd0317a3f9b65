#pragma once

#include "Engine/Scene.h"
#include "Engine/Ui/Input.h"

namespace Qavo {

inline Box WholeScreen() {
    return Scene::Current().Screen().Bounds();
}

/// Between the driver's points, which run down, and the engine's, which run up.
inline Vec2 Flipped(Vec2 point) {
    return {point.X, Scene::Current().ScreenSize().Y - point.Y};
}

inline Box VisiblePart(const PlacedWidget& widget) {
    return widget.Where.Bounds().Intersection(widget.State.Clip);
}

inline bool IsVisible(const PlacedWidget& widget) {
    return widget.State.Tint.A > 0 && !VisiblePart(widget).IsEmpty();
}

/// A point of `area` where `accepts` the hit: the middle if it can be, as a backdrop shows only at its edges.
template <class Accepts>
std::optional<Vec2> PointIn(const Box& area, const std::vector<PlacedWidget>& widgets, const Accepts& accepts) {
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    for (const float y : Fractions)
        for (const float x : Fractions)
            if (const Vec2 point = area.Min + area.Size() * Vec2{x, y}; accepts(Input::HitTest(point, widgets)))
                return point;
    return std::nullopt;
}

} // namespace Qavo
