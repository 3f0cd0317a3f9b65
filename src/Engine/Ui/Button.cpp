#include "Engine/Ui/Button.h"

#include "Engine/Ui/Text.h"

namespace Qavo {

void Button::SetLabel(std::string_view label) {
    if (Text* const text = Owner().GetInChildren<Text>(Search::IncludeInactive))
        text->SetText(label);
}

} // namespace Qavo
