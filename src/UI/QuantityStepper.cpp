/*
 * Turns clicks on the step buttons into a bounded amount and reports each new value.
 */
#include "UI/QuantityStepper.h"

#include "Engine/Numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {

void QuantityStepper::StepOn(Button* button, int step) {
    SetOnClick(button, *this, [this, step] { SetAmount(SaturatingAdd(_amount, step)); });
}

void QuantityStepper::SetAmount(int amount) {
    // With a most of 0, std::clamp would be undefined; this order gives 1.
    _amount = std::max(1, std::min(amount, _most));
    SetText(_amountText, fmt::format("数量: {}", _amount));
    if (_onShown)
        _onShown(_amount);
}

} // namespace Qavo
