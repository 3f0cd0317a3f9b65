#pragma once

#include "Engine/Signal.h"
#include "Engine/Ui/Control.h"

namespace Qavo {

class Button final : public Control {
public:
    /// Sets the first text on or under the button, hidden ones included, if there is one.
    void SetLabel(std::string_view label);

    Signal<> OnClick;

private:
    void OnClicked() override { OnClick.Emit(); }
};

} // namespace Qavo
