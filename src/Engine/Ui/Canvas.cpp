#include "Engine/Ui/Canvas.h"

#include "Engine/Scene.h"

namespace Qavo {

Canvas* Canvas::RootAround(const SceneObject& object) {
    Canvas* const outer = object.Parent() ? RootAround(*object.Parent()) : nullptr;
    return outer ? outer : object.Get<Canvas>();
}

void Canvas::Affect(Inherited& state, const Placement& /*where*/) const {
    const PointerReceiver* const receiver = Owner().Get<PointerReceiver>();
    state.IsOnCanvas = true;
    state.ReceivesPointer = receiver && receiver->IsEnabled();
    if (_sortingOrder) {
        state.SortingOrder = *_sortingOrder;
        state.Clip = Scene::Current().Screen().Bounds();
    }
}

void Canvas::CopyFrom(const Component& original) {
    _sortingOrder = static_cast<const Canvas&>(original)._sortingOrder;
}

void CanvasGroup::Affect(Inherited& state, const Placement& /*where*/) const {
    state.Tint.A *= _settings.Alpha;
    state.IsInteractable &= _settings.IsInteractable;
    state.BlocksPointer &= _settings.BlocksPointer;
}

void CanvasGroup::CopyFrom(const Component& original) {
    _settings = static_cast<const CanvasGroup&>(original)._settings;
}

void Mask::Affect(Inherited& state, const Placement& where) const {
    state.Clip = state.Clip.Intersection(where.Bounds());
}

} // namespace Qavo
