/*
 * Walks the scene tree from parent to child and collects the enabled widgets on a canvas, then
 * sorts them into drawing order. The inherited state is passed by value, so what one object
 * changes reaches its children but not its siblings.
 */
#include "Engine/Ui/Widget.h"

#include "Engine/Scene.h"

#include <algorithm>

namespace Qavo {
namespace {

struct Placing {
    Placement Screen;
    std::vector<PlacedWidget> Placed;
};

void Place(const SceneObject& object, const Placement& parent, Inherited state, Placing& placing) {
    if (!object.IsActive())
        return;
    const Placement where = (object.Rect().OfScreen ? placing.Screen : parent).Child(object.Rect());
    std::vector<PlacedWidget>& placed = placing.Placed;
    const bool isMasked = state.Clip != placing.Screen.Bounds();
    // Drops the children too, even those that reach outside their parent. An empty box proves
    // nothing about the children, so it is kept.
    if (const Box bounds = where.Bounds(); isMasked && !bounds.IsEmpty() && !bounds.Overlaps(state.Clip))
        return;

    const std::size_t first = placed.size();
    for (const auto& component : object.Components()) {
        if (auto* const widget = component->IsEnabled() ? dynamic_cast<Widget*>(component.get()) : nullptr) {
            widget->Affect(state, where);
            placed.push_back({widget, where});
        }
    }
    if (!state.IsOnCanvas)
        placed.resize(first);
    // Filled in after the loop, so that each widget gets the combined effect of all on its object.
    for (std::size_t i = first; i < placed.size(); ++i)
        placed[i].State = state;

    for (int i = 0; i < object.ChildCount(); ++i)
        Place(object.Child(i), where, state, placing);
}

} // namespace

std::vector<PlacedWidget> PlaceWidgets() {
    Placing placing{.Screen = Scene::Current().Screen()};
    Place(Scene::Current().Top(), placing.Screen, {.Clip = placing.Screen.Bounds()}, placing);
    // Must be stable: equal orders keep the tree order, with children over their parents.
    std::ranges::stable_sort(placing.Placed, {}, [](const PlacedWidget& widget) { return widget.State.SortingOrder; });
    return std::move(placing.Placed);
}

} // namespace Qavo
