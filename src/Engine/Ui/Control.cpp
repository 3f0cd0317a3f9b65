#include "Engine/Ui/Control.h"

namespace Qavo {

void Control::Affect(Inherited& state, const Placement& /*where*/) const {
    constexpr Color PressedTint{0.72f, 0.72f, 0.72f, 1};
    if (!_interactable)
        state.Tint = state.Tint * _disabledTint;
    else if (_pressed && _showsPress)
        state.Tint = state.Tint * PressedTint;
}

void Control::CopyFrom(const Component& original) {
    const auto& control = static_cast<const Control&>(original);
    _interactable = control._interactable;
    _showsPress = control._showsPress;
    _disabledTint = control._disabledTint;
}

} // namespace Qavo
