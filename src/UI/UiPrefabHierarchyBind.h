#pragma once

#include "UI/Refs/RefKinds.h"

#include <initializer_list>

/// Fills the unset fields of reference holders from a template's named children. Nothing here logs or fails: a missing
/// child leaves its field unset, and the screen decides whether it can do without.
namespace Qavo::UiPrefabHierarchyBind {

using Paths = std::initializer_list<std::string_view>;

[[nodiscard]] SceneObject& BoxOrRoot(SceneObject& root);

template <class T>
[[nodiscard]] T* FindChildByNameRecursive(const SceneObject& parent, std::string_view name) {
    return parent.FindDescendant<T>(name);
}

/// Tries each path, then looks for each plain name at any depth.
[[nodiscard]] Button* FindButton(const SceneObject& parent, Paths paths);
/// As FindButton, and at last takes any input field at or under `parent`.
[[nodiscard]] InputField* FindInputField(const SceneObject& parent, Paths paths);

template <class T>
void EnsureRefArrayLength(std::vector<Handle<T>>& refs, std::size_t length) {
    if (refs.size() < length)
        refs.resize(length);
}

/// Binds fields under one search root. Without a root, as under a missing child, it binds nothing.
class Binder {
public:
    explicit Binder(SceneObject& root) : _root(&root) {}

    [[nodiscard]] Binder Under(std::string_view path) const { return Binder(_root ? _root->Find(path) : nullptr); }
    [[nodiscard]] Binder UnderOrHere(std::string_view path) const { return Under(path)._root ? Under(path) : *this; }

    /// From the search root's own object.
    template <class T>
    const Binder& BindOwn(Handle<T>& field) const {
        if (field || !_root)
            return *this;
        if constexpr (std::is_same_v<T, SceneObject>)
            field = _root;
        else
            field = _root->Get<T>();
        return *this;
    }

    template <class T>
    const Binder& Bind(Handle<T>& field, std::string_view path) const {
        Under(path).BindOwn(field);
        return *this;
    }

    /// Entry i comes from the row named `prefix` and i, or from that row's `child`.
    template <class T>
    const Binder& BindRows(std::vector<Handle<T>>& fields, std::size_t count, const std::string& prefix,
                           std::string_view child = "") const {
        if (!_root)
            return *this;
        EnsureRefArrayLength(fields, count);
        for (std::size_t i = 0; i < count; ++i) {
            const Binder row = Under(prefix + std::to_string(i));
            (child.empty() ? row : row.Under(child)).BindOwn(fields[i]);
        }
        return *this;
    }

    /// The five tabs "Tab_0" to "Tab_4". An array that is too short is started anew.
    const Binder& BindTabs(std::vector<Handle<Button>>& tabs) const;
    const Binder& Search(Handle<Button>& field, Paths paths) const;
    const Binder& Search(Handle<InputField>& field, Paths paths) const;

private:
    explicit Binder(SceneObject* root) : _root(root) {}

    SceneObject* _root;
};

} // namespace Qavo::UiPrefabHierarchyBind
