#pragma once

#include "UI/Refs/RefKinds.h"

/// For the elements that screens make in code.
namespace Qavo::UiBuild {

/// A sprite of "UI/Gui/" by its name; none when it is missing.
[[nodiscard]] std::shared_ptr<const Sprite> GuiSprite(std::string_view name);

/// `corner` is the upper left one, measured right and down from the parent's.
[[nodiscard]] LayoutRect FromTopLeft(Vec2 corner, Vec2 size);
/// A flat ground that keeps taps from what lies under it.
Image& Ground(SceneObject& parent, std::string name, const LayoutRect& rect, const Color& color);
Text& Label(SceneObject& parent, std::string name, const LayoutRect& rect, std::string_view text, float fontSize,
            const Color& color = White);

struct ButtonLook {
    Color Ground;
    float FontSize = 30;
    Color LabelColor = White;
    const char* LabelName = "Label";
};

Button& TextButton(SceneObject& parent, std::string name, const LayoutRect& rect, std::string_view label,
                   const ButtonLook& look);

} // namespace Qavo::UiBuild
