#pragma once

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "UI/Refs/RefKinds.h"
#include "UI/UiPrefabPaths.h"

namespace Qavo {

/// A template instance with its completed holder. It reads as empty once the instance is destroyed.
template <class Refs>
struct Opened {
    Handle<SceneObject> Root;
    Handle<Refs> Holder;

    explicit operator bool() const { return Holder; }
    Refs* operator->() const { return Holder; }
    Refs& operator*() const { return *Holder; }
    void Close() const { Destroy(Root); }
    /// For an instance that lacks an element which its screen cannot do without.
    void Reject(std::string_view complaint) const {
        Close();
        Log::Error(complaint);
    }
};

template <class Refs>
using CompleteRefs = void (*)(SceneObject& root, Refs& refs);

/// The completed holder on the object itself, added when it has none. For cells and rows.
template <class Refs>
Refs& BindRefs(SceneObject& object, CompleteRefs<Refs> complete) {
    Refs& refs = object.GetOrAdd<Refs>();
    complete(object, refs);
    return refs;
}

/// Null when the template is missing. `complaint`, if there is one, is then logged with the file to look for.
[[nodiscard]] const SceneObject* FindTemplate(std::string_view path, std::string_view complaint);

/// Creates a template as the last child of `parent` and completes its holder. Empty when FindTemplate finds none.
template <class Refs>
[[nodiscard]] Opened<Refs> OpenTemplate(std::string_view path, SceneObject& parent, CompleteRefs<Refs> complete,
                                        std::string_view complaint = {}) {
    const SceneObject* const original = FindTemplate(path, complaint);
    if (!original)
        return {};
    SceneObject& root = parent.Instantiate(*original);
    Refs* const found = UiPrefabPaths::GetPanelRefs<Refs>(&root);
    Refs& refs = found ? *found : root.Add<Refs>();
    complete(root, refs);
    return {&root, &refs};
}

/// Where a popup that covers the whole screen goes: the outermost canvas around `object`, else `object` itself.
[[nodiscard]] SceneObject& GetCanvasOverlayMount(SceneObject& object);

/// The element of that path under `object`, else under its parent.
[[nodiscard]] SceneObject* FindUnderOrBeside(const SceneObject& object, std::string_view path);

/// The end of an error line about a missing template: which file to look for.
[[nodiscard]] std::string MissingTemplateHint(std::string_view path);

// A template may lack any optional element; these do nothing for one that is not there.

void SetText(Text* label, std::string_view text);
void SetText(Text* label, std::string_view text, const Color& color);
/// For what the player typed, which must not be read as markup.
void SetPlainText(Text* label, std::string_view text);
void SetTint(Image* image, const Color& color);
/// `name` is that of a sprite of "UI/Gui/".
void SetSprite(Image* image, std::string_view name);
void SetLabel(Button* button, std::string_view text);
void SetInteractable(Control* control, bool interactable);
void SetShown(SceneObject* object, bool shown);
void SetShown(const Component* component, bool shown);
/// Makes `handler` the button's only one, for as long as `owner` lives.
void SetOnClick(Button* button, const Object& owner, std::function<void()> handler);

} // namespace Qavo
