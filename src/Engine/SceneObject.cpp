/*
 * Keeps a tree in which each node owns its children and components and points back to its parent.
 * A tree can be built or copied outside the scene, where its components are made but not created;
 * Adopt then links it and, if the parent is in the scene, creates them in execution order. Destroy
 * closes the components, marks the whole tree destroyed, retires them and hands the memory to the
 * scene until the frame ends. Placement is worked out through the parents on every request, so
 * changes store only local values and ask for a redraw.
 */
#include "Engine/SceneObject.h"

#include "Engine/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Qavo {
namespace {

// The item must be among the owners: the search result is used without a check.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // From the back, where DestroyChildren takes them.
    const auto found = std::find_if(owners.rbegin(), owners.rend(), [&](const auto& p) { return p.get() == &item; });
    std::unique_ptr<T> extracted = std::move(*found);
    // The base of a reverse iterator lies one past its element, so it is advanced first. For the
    // last of three, next(rbegin).base() is begin + 2, the slot just emptied.
    owners.erase(std::next(found).base());
    return extracted;
}

// The handle is a by-value parameter, so it lives in the coroutine while it waits. If the object
// goes first, the handle reads as empty and Destroy does nothing.
Routine DestroyLater(Handle<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    Destroy(object);
}

} // namespace

template <class Visit>
void SceneObject::ForEachInTree(const Visit& visit) {
    visit(*this);
    for (const auto& child : _children)
        child->ForEachInTree(visit);
}

// A snapshot, so that callers can run component code that adds or removes objects without
// upsetting a loop over the tree.
std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> all;
    const auto collect = [&all](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object._components)
            all.push_back(component.get());
        for (const auto& child : object._children)
            self(self, *child);
    };
    collect(collect, *this);
    return all;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

bool SceneObject::IsActiveInHierarchy() const {
    return _inScene && _active && (!_parent || _parent->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        RefreshRunning();
}

void SceneObject::RefreshRunning() const {
    for (Component* const component : AllComponents())
        component->RefreshRunning();
}

void SceneObject::Destroy() {
    // Set before any component closes, so a closing step that destroys this object again returns
    // here.
    if (std::exchange(_closing, true))
        return;
    for (Component* const component : AllComponents())
        component->Close();
    // A closing step may have destroyed an ancestor, which has then done the rest.
    if (IsDestroyed())
        return;
    // From here on, Attach retires a new component and Adopt destroys a new child at once, so
    // nothing can come alive under this object.
    ForEachInTree([](SceneObject& object) {
        object._closing = true;
        object._inScene = false;
        object.MarkDestroyed();
    });
    // Collected anew, since closing steps may have added components or moved objects. Those closed
    // in the first pass get Close again.
    for (Component* const component : AllComponents()) {
        component->Close();
        component->Retire();
    }
    if (_parent)
        Scene::Current().FreeAtEndOfFrame(Detach());
}

void SceneObject::DestroyAfter(float seconds) {
    Scene& scene = Scene::Current();
    scene.Routines().Start(scene.Top(), DestroyLater(this, seconds));
}

void SceneObject::DestroyChildren() {
    // Each Destroy takes the child out of _children, so the loop needs its own list.
    std::vector<SceneObject*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    std::for_each(children.rbegin(), children.rend(), [](SceneObject* child) { child->Destroy(); });
}

void SceneObject::KeepAcrossSceneLoads() {
    _keptAcrossSceneLoads = true;
    if (Parent())
        SetParent(Scene::Current().Top());
}

SceneObject& SceneObject::CreateChild(std::string name, const LayoutRect& rect) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->_rect = rect;
    return Adopt(std::move(child));
}

SceneObject& SceneObject::Instantiate(const SceneObject& original) {
    // The copy is complete before it is linked, so an object can be instantiated under itself
    // without copying the copy.
    return Adopt(original.Copy());
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> tree) {
    SceneObject& child = *_children.emplace_back(std::move(tree));
    child._parent = this;
    if (_inScene)
        child.ForEachInTree([](SceneObject& object) { object._inScene = true; });
    return child;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> tree) {
    SceneObject& child = Link(std::move(tree));
    // Creation waits until the whole tree is linked, so a component can already reach its parents,
    // siblings and children. Under a parent outside the scene nothing is created yet; that happens
    // when the outer tree is adopted.
    if (IsDestroyed())
        child.Destroy();
    else if (_inScene)
        for (Component* const component : Scene::InExecutionOrder(child.AllComponents()))
            component->Create();
    return child;
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_rect = _rect;
    copy->_active = _active;
    // The copy is outside the scene, so Attach does not create the component, and its fields are
    // filled in before Create runs.
    for (const auto& original : _components) {
        Component& component = copy->Attach(original->_makeAnother);
        component._enabled = original->_enabled;
        component.CopyFrom(*original);
    }
    for (const auto& child : _children)
        copy->Adopt(child->Copy());
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent. The scene flag is left as it was.
    return Extract(std::exchange(_parent, nullptr)->_children, *this);
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
    // Checked before anything changes: a cycle would cut the tree off from its owner and make
    // every walk up the parents endless.
    if (&parent == this || parent.IsUnder(*this))
        throw std::logic_error("Cannot move " + Path() + " under itself");
    if (IsDestroyed())
        return;
    if (parent.IsDestroyed())
        return Destroy();

    // Measured under the old parent, since both depend on it.
    const Vec2 size = Size();
    const Vec2 position = WorldPosition();
    // Detach runs before the push, so moving to the same parent simply makes this the last child.
    parent._children.push_back(Detach());
    _parent = &parent;
    if (keep == Keep::WorldPlacement) {
        // Makes up for the size that the new parent gives. With a delta of 20, an old size of 100
        // and a new one of 140, the delta becomes 20 + 100 - 140 = -20.
        SetSizeDelta(_rect.SizeDelta + size - Size());
        SetWorldPosition(position);
    }
    MarkChanged();
    // The new ancestors may differ in being active.
    RefreshRunning();
}

int SceneObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    auto& siblings = _parent->_children;
    std::unique_ptr<SceneObject> self = Extract(siblings, *this);
    // The index counts places after the removal. Moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    MarkChanged();
}

void SceneObject::SetAsLastSibling() {
    if (_parent)
        SetSiblingIndex(_parent->ChildCount() - 1);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // "a/b" looks for "b" under the first child named "a"; a later sibling also named "a" is not
    // tried if that fails.
    const std::size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children)
        if (SceneObject* const match = child->_name == name ? child.get() : child->FindDescendant(name))
            return match;
    return nullptr;
}

// The owner and maker are set before Create, which may use the owner; Copy later calls the maker
// to get another of the same type.
Component& SceneObject::Attach(std::unique_ptr<Component> (*make)()) {
    Component& component = *_components.emplace_back(make());
    component._owner = this;
    component._makeAnother = make;
    if (IsDestroyed())
        component.Retire();
    else if (_inScene)
        component.Create();
    return component;
}

void SceneObject::SetRect(const LayoutRect& rect) {
    if (std::exchange(_rect, rect) != rect)
        MarkChanged();
}

template <class Field>
void SceneObject::SetRectField(Field LayoutRect::*field, Field value) {
    if (std::exchange(_rect.*field, value) != value)
        MarkChanged();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    SetRectField(&LayoutRect::AnchorMin, min);
    SetRectField(&LayoutRect::AnchorMax, max);
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    // Changed on a copy, so that SetRect compares the whole result with the old rectangle and
    // reports one change at most.
    LayoutRect rect = _rect;
    rect.SetOffsets(min, max);
    SetRect(rect);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    SetRectField(&LayoutRect::AnchoredPosition, position);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    SetRectField(&LayoutRect::SizeDelta, sizeDelta);
}

void SceneObject::SetScale(Vec2 scale) {
    SetRectField(&LayoutRect::Scale, scale);
}

void SceneObject::SetRotation(float degrees) {
    SetRectField(&LayoutRect::Rotation, degrees);
}

Placement SceneObject::ParentPlacement() const {
    // A rectangle marked OfScreen skips its ancestors and is laid out against the screen; outside
    // the scene there is none, so a default placement stands in.
    if (_parent && !_rect.OfScreen)
        return _parent->WorldPlacement();
    return _inScene ? Scene::Current().Screen() : Placement{};
}

Placement SceneObject::WorldPlacement() const {
    return ParentPlacement().Child(_rect);
}

Vec2 SceneObject::WorldPosition() const {
    const Placement parent = ParentPlacement();
    return parent.ToWorld(_rect.PivotIn(parent.Size));
}

void SceneObject::SetWorldPosition(Vec2 position) {
    const Placement parent = ParentPlacement();
    // Shifts by the distance from the present pivot to the wanted one, in the parent's space.
    // Anchored at 10 with the pivot at 60, a target of 90 gives 10 + 90 - 60 = 40.
    SetAnchoredPosition(_rect.AnchoredPosition + parent.ToLocal(position) - _rect.PivotIn(parent.Size));
}

void SceneObject::MarkChanged() const {
    if (IsActiveInHierarchy())
        Scene::Current().MarkChanged();
}

} // namespace Qavo
