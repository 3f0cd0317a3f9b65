/*
 * Holds the non-template half of the template helpers: finding an original, choosing where to
 * mount a popup, and setters that skip null elements. Screens can therefore pass optional
 * references straight from a holder without testing them first.
 */
#include "UI/UiTemplate.h"

#include "Engine/Log.h"
#include "UI/UiBuild.h"

#include <fmt/core.h>

namespace Qavo {

const SceneObject* FindTemplate(std::string_view path, std::string_view complaint) {
    const SceneObject* const original = Resources::LoadTemplate(path);
    // An empty complaint keeps this quiet for callers that log an error of their own, as the
    // exchange popup does through Reject.
    if (!original && !complaint.empty())
        Log::Error(std::string(complaint) + MissingTemplateHint(path));
    return original;
}

SceneObject& GetCanvasOverlayMount(SceneObject& object) {
    const Canvas* const canvas = Canvas::RootAround(object);
    return canvas ? canvas->Owner() : object;
}

SceneObject* FindUnderOrBeside(const SceneObject& object, std::string_view path) {
    SceneObject* const own = object.Find(path);
    // The object's own child wins; the parent is asked when there is none. A root object has no
    // parent, so its null is returned as it is.
    return own || !object.Parent() ? own : object.Parent()->Find(path);
}

std::string MissingTemplateHint(std::string_view path) {
    // The path "UI/Prefabs/MarketPanel" yields "assets/UI/Prefabs/MarketPanel.xml".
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

void SetPlainText(Text* label, std::string_view text) {
    if (label)
        label->SetPlainText(text);
}

void SetTint(Image* image, const Color& color) {
    if (image)
        image->SetColor(color);
}

void SetSprite(Image* image, std::string_view name) {
    if (image)
        image->SetSprite(UiBuild::GuiSprite(name));
}

void SetLabel(Button* button, std::string_view text) {
    if (button)
        button->SetLabel(text);
}

void SetInteractable(Control* control, bool interactable) {
    if (control)
        control->SetInteractable(interactable);
}

void SetShown(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Switches the component's whole object, and with it everything beneath.
void SetShown(const Component* component, bool shown) {
    if (component)
        component->Owner().SetActive(shown);
}

void SetOnClick(Button* button, const Object& owner, std::function<void()> handler) {
    // Replacing instead of adding means that wiring the same button twice still runs one handler
    // per click.
    if (button)
        button->OnClick.Replace(owner, std::move(handler));
}

} // namespace Qavo
