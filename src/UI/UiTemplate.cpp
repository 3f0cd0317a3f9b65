#include "UI/UiTemplate.h"

#include <fmt/core.h>

namespace Qavo {

SceneObject& OverlayMount(SceneObject& object) {
    const Canvas* const canvas = Canvas::RootAround(object);
    return canvas ? canvas->Owner() : object;
}

std::string MissingTemplateHint(std::string_view path) {
    return fmt::format("请确认 assets/{}.xml 存在。", path);
}

void SetText(Text* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void SetText(Text* label, std::string_view text, const Color& color) {
    if (label)
        label->SetText(text).SetColor(color);
}

void SetShown(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetShown(const Component* component, bool shown) {
    if (component)
        component->Owner().SetActive(shown);
}

void SetOnClick(Button* button, const Object& owner, std::function<void()> handler) {
    if (button)
        button->OnClick.Replace(owner, std::move(handler));
}

} // namespace Qavo
