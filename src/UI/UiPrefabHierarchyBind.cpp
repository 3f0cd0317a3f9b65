/*
 * Finds template children by candidate paths and hands them to the Binder's out-of-line methods.
 * Fields already set are kept, so references stored in a template win over the search.
 */
#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {
namespace {

template <class T>
T* FindByPathThenByName(const SceneObject& parent, Paths paths) {
    // All exact paths are tried before any deep search, so a later path that matches exactly beats
    // an earlier name found deeper down.
    for (const std::string_view path : paths)
        if (T* const found = parent.Find<T>(path))
            return found;
    for (const std::string_view path : paths)
        if (path.find('/') == std::string_view::npos)
            if (T* const found = FindChildByNameRecursive<T>(parent, path))
                return found;
    return nullptr;
}

} // namespace

SceneObject& BoxOrRoot(SceneObject& root) {
    SceneObject* const box = root.Find("Box");
    return box ? *box : root;
}

Button* FindButton(const SceneObject& parent, Paths paths) {
    return FindByPathThenByName<Button>(parent, paths);
}

InputField* FindInputField(const SceneObject& parent, Paths paths) {
    InputField* const named = FindByPathThenByName<InputField>(parent, paths);
    // The fallback ignores names, so in a parent with several input fields it may pick one that
    // was not meant.
    return named ? named : parent.GetInChildren<InputField>(Search::IncludeInactive);
}

const Binder& Binder::BindTabs(std::vector<Handle<Button>>& tabs) const {
    constexpr std::size_t TabCount = 5;
    // BindRows skips entries that are set. Clearing a list of three makes all five tabs come from
    // the hierarchy instead of mixing old and new.
    if (tabs.size() < TabCount)
        tabs.clear();
    return BindRows(tabs, TabCount, "Tab_");
}

const Binder& Binder::Search(Handle<Button>& field, Paths paths) const {
    if (!field && _root)
        field = FindButton(*_root, paths);
    return *this;
}

const Binder& Binder::Search(Handle<InputField>& field, Paths paths) const {
    if (!field && _root)
        field = FindInputField(*_root, paths);
    return *this;
}

} // namespace Qavo::UiPrefabHierarchyBind
