#pragma once

#include "Engine/Signal.h"
#include "Engine/Ui/Control.h"

namespace Qavo {

/// A value from 0 to 1 along the child "Track", which holds the image "Fill" and the object "Knob".
class Slider final : public Control {
public:
    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Signal<float> OnValueChanged;

private:
    void OnCreate() override { SetValueWithoutNotify(_value); }
    void OnPointerDown(Vec2 point) override { OnDrag(point); }
    [[nodiscard]] bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point) override;

    float _value = 0;
};

} // namespace Qavo
