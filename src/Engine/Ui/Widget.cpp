#include "Engine/Ui/Widget.h"

#include "Engine/Scene.h"

#include <algorithm>

namespace Qavo {
namespace {

void Place(const SceneObject& object, const Placement& parent, Inherited state, std::vector<PlacedWidget>& placed) {
    if (!object.IsActive())
        return;
    const Placement where = parent.Child(object.Rect());
    const bool isMasked = state.Clip != Inherited{}.Clip;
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
    for (std::size_t i = first; i < placed.size(); ++i)
        placed[i].State = state;

    for (int i = 0; i < object.ChildCount(); ++i)
        Place(object.Child(i), where, state, placed);
}

} // namespace

std::vector<PlacedWidget> PlaceWidgets() {
    std::vector<PlacedWidget> placed;
    Place(Scene::Current().Top(), {}, {}, placed);
    std::ranges::stable_sort(placed, {}, [](const PlacedWidget& widget) { return widget.State.SortingOrder; });
    return placed;
}

} // namespace Qavo
