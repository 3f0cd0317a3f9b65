#pragma once

#include "Engine/Ui/Text.h"
#include "UI/Palette.h"

namespace Qavo {

namespace TipColors {
inline constexpr Color Refusal{0.77f, 0.36f, 0.36f};
inline constexpr Color Success = Palette::Green;
inline constexpr Color Notice{0.8f, 0.8f, 0.8f};
} // namespace TipColors

/// How one screen's floating texts look and move.
struct FloatTipStyle {
    const char* Name = "FloatTip";
    LayoutRect Rect = Anchors(0.1f, 0.45f, 0.9f, 0.55f);
    float Seconds = 1.5f;
    float Rise = 60;
    /// The share of its time after which the tip fades; 1 for never.
    float FadeFrom = 0.4f;
    float FontSize = 35;
    bool Bold = true;
    /// Breaks into lines across its width and runs over its height; otherwise it keeps to one line.
    bool Wraps = true;
};

/// Shows a text that takes no taps and that rises, fades and destroys itself in game time. It lies in its parent's
/// layer, over the parent's earlier children, with nothing behind it. Returns its label, which is the child "Text" of
/// the object that the style names. Each tip keeps to its own clock and path: two shown close together lie on top of
/// one another.
Text& ShowFloatTip(SceneObject& parent, std::string_view text, const Color& color, const FloatTipStyle& style);

/// Moves and fades its object, then destroys it. A tip that its card's lunge or a new layout carries past the top of
/// the screen could not be read there, and gives way at once.
class FloatFadeRunner final : public Component {
public:
    void StartFloat(const FloatTipStyle& style);

private:
    void OnLateUpdate() override;
    Routine FloatUpAndFade(float seconds, float rise, float fadeFrom);

    /// How far it has floated up by itself, in its parent's units.
    float _risen = 0;
};

} // namespace Qavo
