#pragma once

#include "UI/UiTemplate.h"

namespace Qavo {

/// The amount that a popup's four step buttons choose. It is at least 1, even when the most that may be chosen is not.
class QuantityStepper final : public Component {
public:
    using OnShown = std::function<void(int amount)>;

    /// For any popup whose holder has the amount text and the step buttons.
    template <class Refs>
    static const QuantityStepper& AddTo(const Opened<Refs>& popup, int amount, int most, OnShown onShown = {}) {
        auto& stepper = popup.Root->template Add<QuantityStepper>();
        stepper._amountText = popup->AmountText;
        stepper._most = most;
        stepper._onShown = std::move(onShown);
        stepper.StepOn(popup->Minus10Button, -10);
        stepper.StepOn(popup->Minus1Button, -1);
        stepper.StepOn(popup->Plus1Button, 1);
        stepper.StepOn(popup->Plus10Button, 10);
        stepper.SetAmount(amount);
        return stepper;
    }

    [[nodiscard]] int Amount() const { return _amount; }

private:
    void StepOn(Button* button, int step);
    void SetAmount(int amount);

    Handle<Text> _amountText;
    int _amount = 1;
    int _most = 1;
    OnShown _onShown;
};

} // namespace Qavo
