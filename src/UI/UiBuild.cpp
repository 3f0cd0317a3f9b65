/*
 * Builds plain elements in code: a layout helper, a ground, a label, and a button composed of
 * these. Each builder creates a child of the given parent and returns the new component, so a
 * caller can go on configuring it.
 */
#include "UI/UiBuild.h"

#include "Engine/Resources.h"

namespace Qavo::UiBuild {

std::shared_ptr<const Sprite> GuiSprite(std::string_view name) {
    return Resources::LoadSprite(std::string("UI/Gui/").append(name));
}

// Anchored positions grow upward while `corner` counts downward, hence the sign change: a corner
// of {20, 30} is placed at {20, -30}.
LayoutRect FromTopLeft(Vec2 corner, Vec2 size) {
    return {.AnchorMin = {0, 1},
            .AnchorMax = {0, 1},
            .Pivot = {0, 1},
            .AnchoredPosition = {corner.X, -corner.Y},
            .SizeDelta = size};
}

Image& Ground(SceneObject& parent, std::string name, const LayoutRect& rect, const Color& color) {
    return parent.CreateChild(std::move(name), rect).Add<Image>().SetColor(color).SetBlocksPointer(true);
}

Text& Label(SceneObject& parent, std::string name, const LayoutRect& rect, std::string_view text, float fontSize,
            const Color& color) {
    return parent.CreateChild(std::move(name), rect).Add<Text>().SetText(text).SetFontSize(fontSize).SetColor(color);
}

// The Button sits on the same object as the ground image, with the rim and the label as its
// children. The label is found later by `look.LabelName`.
Button& TextButton(SceneObject& parent, std::string name, const LayoutRect& rect, std::string_view label,
                   const ButtonLook& look) {
    constexpr Color Rim{0.85f, 0.71f, 0.42f, 0.7f};
    SceneObject& button = Ground(parent, std::move(name), rect, look.Ground).SetSprite(GuiSprite("RoundWhite")).Owner();
    button.CreateChild("Rim").Add<Image>().SetSprite(GuiSprite("FrameWhite")).SetColor(Rim);
    Label(button, look.LabelName, {}, label, look.FontSize, look.LabelColor).SetWraps(false);
    return button.Add<Button>();
}

} // namespace Qavo::UiBuild
