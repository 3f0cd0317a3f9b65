#pragma once

#include "Engine/Component.h"
#include "Engine/Ui/LayoutRect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

enum class Keep { LocalPlacement, WorldPlacement };
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene, or of a template: a rectangle with components and children. Later children draw on top.
class SceneObject final : public Object {
public:
    /// Makes the root of a tree outside the scene. Objects in the scene come from CreateChild and Instantiate.
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top object down, joined by "/".
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    /// Takes the object and all under it out of the scene now; their memory stays until the end of the frame.
    void Destroy();
    /// In game time.
    void DestroyAfter(float seconds);
    /// The last child first.
    void DestroyChildren();
    /// Makes this a top object that the next scene load leaves alone.
    void KeepAcrossSceneLoads();

    // The tree

    SceneObject& CreateChild(std::string name, const LayoutRect& rect = {});
    /// Adds a copy of a template or of another object, with all under it, as the last child.
    SceneObject& Instantiate(const SceneObject& original);
    /// Moves a tree that was built outside the scene in, as the last child.
    SceneObject& Adopt(std::unique_ptr<SceneObject> tree);

    /// None for a top object.
    [[nodiscard]] SceneObject* Parent() const { return _parent && _parent->_parentOfTopObjects ? nullptr : _parent; }
    [[nodiscard]] SceneObject& Root();
    [[nodiscard]] bool IsUnder(const SceneObject& ancestor) const;
    /// Makes this the last child of `parent`.
    void SetParent(SceneObject& parent, Keep keep = Keep::LocalPlacement);

    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *_children.at(index); }
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows a name, or names joined by "/", through direct children, inactive ones included.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// The first descendant of that name, depth first, inactive ones included.
    [[nodiscard]] SceneObject* FindDescendant(std::string_view name) const;

    // Components

    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Attach([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }

    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : _components)
            if (T* const match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* const existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// On this object, else on its descendants, depth first.
    template <class T>
    [[nodiscard]] T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* const own = Get<T>())
            return own;
        for (const auto& child : _children)
            if (child->_active || search == Search::IncludeInactive)
                if (T* const match = child->GetInChildren<T>(search))
                    return match;
        return nullptr;
    }

    /// On this object, else on the nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* const own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// The component of the object that Find gives.
    template <class T>
    [[nodiscard]] T* Find(std::string_view path) const {
        const SceneObject* const found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    /// The component of the first descendant, depth first, that has both the name and the component.
    template <class T>
    [[nodiscard]] T* FindDescendant(std::string_view name) const {
        for (const auto& child : _children) {
            T* const own = child->_name == name ? child->Get<T>() : nullptr;
            if (T* const match = own ? own : child->FindDescendant<T>(name))
                return match;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Layout. It is always current: there is nothing to rebuild.

    [[nodiscard]] const LayoutRect& Rect() const { return _rect; }
    void SetRect(const LayoutRect& rect);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetOffsets(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetScale(Vec2 scale);
    void SetRotation(float degrees);

    [[nodiscard]] Placement WorldPlacement() const;
    [[nodiscard]] Vec2 Size() const { return WorldPlacement().Size; }
    /// Of the pivot.
    [[nodiscard]] Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

    /// Asks for the screen to be drawn again, if this object is on it.
    void MarkChanged() const;

private:
    friend class Component;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> (*make)());
    /// Adds the tree as the last child without creating its components.
    SceneObject& Link(std::unique_ptr<SceneObject> tree);
    [[nodiscard]] std::unique_ptr<SceneObject> Copy() const;
    [[nodiscard]] std::unique_ptr<SceneObject> Detach();
    [[nodiscard]] Placement ParentPlacement() const;
    /// Of this object and all under it, parents first.
    [[nodiscard]] std::vector<Component*> AllComponents() const;
    template <class Visit>
    void ForEachInTree(const Visit& visit);
    template <class Field>
    void SetRectField(Field LayoutRect::*field, Field value);
    void RefreshRunning() const;

    std::string _name;
    LayoutRect _rect;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _inScene = false;
    bool _parentOfTopObjects = false;
    bool _keptAcrossSceneLoads = false;
    bool _closing = false;
};

/// Destroys the object if there is one; for fields that may be empty.
inline void Destroy(SceneObject* object) {
    if (object)
        object->Destroy();
}

} // namespace Qavo
