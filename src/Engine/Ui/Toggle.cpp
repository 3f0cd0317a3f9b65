/*
 * Keeps the flag and the "Check" object in step; a click goes through SetOn, which emits nothing
 * when the value stays the same.
 */
#include "Engine/Ui/Toggle.h"

namespace Qavo {

void Toggle::SetOn(bool on) {
    if (on == _isOn)
        return;
    SetOnWithoutNotify(on);
    OnValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (SceneObject* const check = Owner().FindDescendant("Check"))
        check->SetActive(on);
}

void Toggle::CopyFrom(const Component& original) {
    Control::CopyFrom(original);
    _isOn = static_cast<const Toggle&>(original)._isOn;
}

} // namespace Qavo
