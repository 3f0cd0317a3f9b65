#include "Engine/Ui/Input.h"

#include "Engine/Guarded.h"
#include "Engine/RunLocal.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/ScrollView.h"

#include <cmath>

namespace Qavo {
namespace {

/// How far a finger may stray before its press is a drag.
constexpr float DragThreshold = 18;

ScrollView* ScrollViewAround(const SceneObject* object) {
    return object ? object->GetInParents<ScrollView>() : nullptr;
}

} // namespace

Input& Input::Get() {
    return RunLocal<Input>();
}

Input::Hit Input::HitTest(Vec2 point, const std::vector<PlacedWidget>& widgets) {
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        const auto& [source, where, state] = *widget;
        if (!state.ReceivesPointer || !state.BlocksPointer || !source->CatchesPointer() ||
            !state.Clip.Contains(point) || !where.Contains(point))
            continue;
        Hit hit{.Object = &source->Owner()};
        for (const auto& component : hit.Object->Components())
            if (auto* const control = dynamic_cast<Control*>(component.get()))
                if (control->IsEnabled() && control->IsInteractable() && state.IsInteractable)
                    hit.Usable = control;
        return hit;
    }
    return {};
}

void Input::PointerDown(Vec2 point) {
    PointerCancel();
    const Hit hit = HitTest(point);
    _pressPoint = point;
    if (hit.Usable != Focused())
        ClearSelection();

    if (!hit.Usable || !hit.Usable->TakesDrags())
        _held = ScrollViewAround(hit.Object);
    _isScrolling = _held && _held->Grab();
    if (_isScrolling || !hit.Usable)
        return;
    _pressed = hit.Usable;
    _pressed->SetPressed(true);
    Guarded([&] { hit.Usable->OnPointerDown(point); });
}

void Input::PointerMove(Vec2 point) {
    if (_held && !_isScrolling && std::abs(point.Y - _pressPoint.Y) > DragThreshold) {
        _isScrolling = true;
        LeavePressedControl();
    }
    if (_held && _isScrolling)
        Guarded([&] { _held->Drag(point.Y - _pressPoint.Y); });
    else if (_pressed && _pressed->TakesDrags())
        Guarded([&] { _pressed->OnDrag(point); });
    else if (_pressed && HitTest(point).Usable != _pressed)
        LeavePressedControl();
}

void Input::PointerUp(Vec2 point) {
    PointerMove(point);
    const Handle<Control> released = std::exchange(_pressed, nullptr);
    PointerCancel();
    if (!released)
        return;
    released->SetPressed(false);
    Guarded([&] { released->OnPointerUp(); });
    if (released)
        Guarded([&] { released->OnClicked(); });
}

void Input::PointerCancel() {
    LeavePressedControl();
    if (ScrollView* const held = std::exchange(_held, nullptr))
        held->Release();
}

void Input::LeavePressedControl() {
    if (Control* const left = std::exchange(_pressed, nullptr)) {
        left->SetPressed(false);
        Guarded([left] { left->OnPointerExit(); });
    }
}

void Input::Wheel(Vec2 point, float notches) {
    if (ScrollView* const view = ScrollViewAround(HitTest(point).Object))
        Guarded([&] { view->Wheel(notches); });
}

void Input::TypeText(std::string_view text) {
    if (InputField* const field = Focused())
        Guarded([&] { field->Insert(text); });
}

void Input::Compose(std::string_view text) {
    if (InputField* const field = Focused())
        field->Compose(text);
}

void Input::PressKey(Key key) {
    if (InputField* const field = Focused())
        Guarded([&] { field->PressKey(key); });
}

InputField* Input::Focused() const {
    return _focused && _focused->IsActiveAndEnabled() && _focused->IsInteractable() ? _focused.Get() : nullptr;
}

void Input::SetFocus(InputField* field) {
    if (field == _focused)
        return;
    if (InputField* const before = std::exchange(_focused, field))
        before->SetFocused(false);
    if (field)
        field->SetFocused(true);
}

} // namespace Qavo
