#pragma once

#include "Engine/Signal.h"
#include "Engine/Ui/Control.h"

namespace Qavo {

/// An on/off switch. Its descendant "Check" is shown while it is on.
class Toggle final : public Control {
public:
    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Signal<bool> OnValueChanged;

private:
    void OnCreate() override { SetOnWithoutNotify(_isOn); }
    void OnClicked() override { SetOn(!_isOn); }
    void CopyFrom(const Component& original) override;

    bool _isOn = false;
};

} // namespace Qavo
