#pragma once

#include "Engine/Ui/Widget.h"

namespace Qavo {

/// A widget that the pointer can press anywhere in its rectangle. Points are in reference units from the lower left.
class Control : public Widget {
public:
    [[nodiscard]] bool IsInteractable() const { return _interactable; }
    /// A control that is not interactable is dimmed, and still keeps taps from what lies under it.
    void SetInteractable(bool interactable) { Change(_interactable, interactable); }
    /// Off for a backdrop, which should not darken when pressed.
    void SetShowsPress(bool shows) { _showsPress = shows; }
    /// What the control and everything on it is multiplied by while it is not interactable.
    [[nodiscard]] const Color& DisabledTint() const { return _disabledTint; }
    void SetDisabledTint(const Color& tint) { Change(_disabledTint, tint); }

    void Affect(Inherited& state, const Placement& where) const override;
    [[nodiscard]] bool CatchesPointer() const override { return true; }

protected:
    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// The pressed pointer left the control, or began to scroll the list around it. No release or click follows.
    virtual void OnPointerExit() {}
    virtual void OnPointerUp() {}
    /// A press and a release on this control.
    virtual void OnClicked() {}

    /// A control that says yes gets every move of a press that began on it, wherever the pointer goes.
    [[nodiscard]] virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(Vec2 /*point*/) {}

    void CopyFrom(const Component& original) override;

private:
    friend class Input;

    void SetPressed(bool pressed) { Change(_pressed, pressed); }

    Color _disabledTint{0.52f, 0.54f, 0.58f, 1};
    bool _interactable = true;
    bool _showsPress = true;
    bool _pressed = false;
};

} // namespace Qavo
