/*
 * Keeps a value from 0 to 1 and mirrors it in the fill and knob, where present; presses and drags
 * both set it through SetValue.
 */
#include "Engine/Ui/Slider.h"

#include "Engine/Numbers.h"
#include "Engine/Ui/Image.h"

namespace Qavo {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares after clamping, so going beyond an end already reached emits nothing.
    if (_value != before)
        OnValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    if (Image* const fill = Owner().Find<Image>("Track/Fill"))
        fill->SetType(ImageType::Filled).SetFillAmount(_value);
    if (SceneObject* const knob = Owner().Find("Track/Knob"))
        knob->SetAnchors({_value, knob->Rect().AnchorMin.Y}, {_value, knob->Rect().AnchorMax.Y});
}

void Slider::OnDrag(Vec2 point) {
    const SceneObject* const track = Owner().Find("Track");
    const Placement where = (track ? *track : Owner()).WorldPlacement();
    // ToLocal undoes rotation and scale, giving a fraction of the track.
    SetValue(where.ToLocal(point).X / where.Size.X);
}

} // namespace Qavo
