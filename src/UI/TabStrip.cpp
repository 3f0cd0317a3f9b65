/*
 * Wires a row of buttons so that a tap lights its tab and then reports the index. Wire records
 * each tab's original look, and Light derives the lit and unlit looks from that record.
 */
#include "UI/TabStrip.h"

#include "UI/UiTemplate.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float UnlitAlpha = 0.6f;
constexpr Color LitLabel{1, 0.9f, 0.6f};
constexpr Color UnlitLabel{0.56f, 0.62f, 0.71f};

} // namespace

bool TabStrip::HasTabs(std::span<const Handle<Button>> buttons, int count) {
    // The size is tested first, because first(count) on a shorter span is undefined.
    return std::ssize(buttons) >= count &&
           std::ranges::all_of(buttons.first(count), [](const Button* button) { return button != nullptr; });
}

// Needs at least count buttons. Tabs are appended, so wire a strip once.
void TabStrip::Wire(std::span<const Handle<Button>> buttons, int count, int chosen, OnChosen onChosen) {
    for (int index = 0; index < count; ++index) {
        if (!buttons[index]) {
            // An empty entry keeps later tabs at their own index.
            _tabs.emplace_back();
            continue;
        }
        const SceneObject& tab = buttons[index]->Owner();
        Image* const ground = tab.Get<Image>();
        _tabs.push_back({ground, tab.GetInChildren<Text>(), ground ? ground->GetColor() : White});
        SetOnClick(buttons[index], *this, [this, index, onChosen] {
            Light(index);
            onChosen(index);
        });
    }
    for (const Button* const unused : buttons.subspan(count))
        SetShown(unused, false);
    // Lights the starting tab without running onChosen.
    Light(chosen);
}

void TabStrip::Light(int chosen) {
    for (int index = 0; const Tab& tab : _tabs) {
        const bool isLit = index++ == chosen;
        // Starts from the stored colour, so repeated dimming does not add up: alpha 0.8 gives 0.48
        // each time.
        if (tab.Ground)
            tab.Ground->SetColor(tab.LitColor.WithAlpha(tab.LitColor.A * (isLit ? 1 : UnlitAlpha)));
        if (tab.Label)
            tab.Label->SetColor(isLit ? LitLabel : UnlitLabel);
    }
}

} // namespace Qavo
