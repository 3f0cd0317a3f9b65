/*
 * Holds the object tree under one nameless top object and drives its components. New components
 * queue in Schedule, start at the beginning of a frame and join _updating in execution order;
 * RunFrame then updates them, resumes routines, runs the late updates and frees what was
 * destroyed. Component steps run inside Guarded, so a standard exception in one does not keep the
 * others from running.
 */
#include "Engine/Scene.h"

#include "Engine/Application.h"
#include "Engine/Guarded.h"

#include <algorithm>

namespace Qavo {
namespace {

SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // An inactive object hides its whole subtree from the search.
        if (!child.IsActive())
            continue;
        if (SceneObject* const match = child.Name() == name ? &child : FindActive(child, name))
            return match;
    }
    return nullptr;
}

std::size_t CountDescendants(const SceneObject& parent) {
    std::size_t count = parent.ChildCount();
    for (int i = 0; i < parent.ChildCount(); ++i)
        count += CountDescendants(parent.Child(i));
    return count;
}

} // namespace

Scene::Scene() {
    _top._inScene = true;
    _top._parentOfTopObjects = true;
}

Scene& Scene::Current() {
    return App().World();
}

void Scene::SetScreenSize(Vec2 size) {
    if (std::exchange(_screenSize, size) != size)
        MarkChanged();
}

void Scene::Load(const SceneObject& contents) {
    DestroyTopObjects(false);
    std::vector<Component*> arrivals;
    for (const auto& original : contents._children) {
        SceneObject& object = _top.Link(original->Copy());
        std::ranges::copy(object.AllComponents(), std::back_inserter(arrivals));
    }
    // Only now, so that each component finds the whole scene.
    for (Component* const component : InExecutionOrder(std::move(arrivals)))
        component->Create();
}

SceneObject* Scene::FindObject(std::string_view name) const {
    return FindActive(_top, name);
}

std::size_t Scene::ObjectCount() {
    return CountDescendants(_top);
}

std::vector<Component*> Scene::InExecutionOrder(std::vector<Component*> components) {
    // Stable, so components of equal order keep the order in which they were given.
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    return components;
}

void Scene::Schedule(Component& component) {
    // The two flags keep a component from being queued twice or started again.
    if (!component._started && !std::exchange(component._scheduled, true))
        _waitingToStart.emplace_back(&component);
}

void Scene::StartWaitingComponents() {
    // A start step may add components, which then start in this frame too.
    while (!_waitingToStart.empty()) {
        std::vector<Component*> waiting;
        // Taking the list leaves an empty one for components that are scheduled during the steps
        // below. Handles of destroyed components read as null and drop out.
        for (const Handle<Component>& component : std::exchange(_waitingToStart, {}))
            if (component)
                waiting.push_back(component);
        for (Component* const component : InExecutionOrder(std::move(waiting))) {
            // Cleared before the check, so a component that is not running now can be scheduled
            // again later.
            component->_scheduled = false;
            if (!component->_running)
                continue;
            component->_started = true;
            // Searches from the back for the last component whose order is not higher and inserts
            // behind it. With orders 0, 0, 5 a new 0 lands before the 5; if none matches, it goes
            // to the front.
            const auto later = std::find_if(_updating.rbegin(), _updating.rend(), [&](const Handle<Component>& other) {
                return other && other->ExecutionOrder() <= component->ExecutionOrder();
            });
            _updating.emplace(later.base(), component);
            Guarded([component] { component->OnStart(); });
        }
    }
}

void Scene::RunFrame() {
    StartWaitingComponents();
    // Components scheduled during an update go to _waitingToStart, so that does not alter this
    // list under the loop.
    for (const Handle<Component>& component : _updating)
        if (component && component->_running && component->_hasUpdate)
            Guarded([&] { component->OnUpdate(); });
    _routines.ResumeDue();
    for (const Handle<Component>& component : _updating)
        if (component && component->_running && component->_hasLateUpdate)
            Guarded([&] { component->OnLateUpdate(); });

    // Drops destroyed components and those that have neither frame step, which joined the list
    // when they started.
    std::erase_if(_updating, [](const Handle<Component>& c) { return !c || !(c->_hasUpdate || c->_hasLateUpdate); });
    // Last, because plain pointers to objects destroyed in this frame may be in use until here.
    _destroyed.clear();
}

template <class Step>
void Scene::ForEachComponent(const Step& step) {
    for (Component* const component : InExecutionOrder(_top.AllComponents()))
        if (!component->IsDestroyed())
            Guarded([&] { step(*component); });
}

void Scene::NotifyPause(bool paused) {
    ForEachComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    ForEachComponent([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::DestroyTopObjects(bool keptOnes) {
    // Collected first, so that destroying objects cannot disturb the walk over the children.
    std::vector<SceneObject*> doomed;
    for (const auto& object : _top._children)
        if (object->_keptAcrossSceneLoads == keptOnes)
            doomed.push_back(object.get());
    for (SceneObject* const object : doomed)
        object->Destroy();
}

void Scene::DestroyEverything() {
    // What is kept across loads goes last, so the closing steps of the rest can still use it.
    while (_top.ChildCount() > 0) {
        DestroyTopObjects(false);
        DestroyTopObjects(true);
    }
    // The top object itself is not destroyed here, so routines that it owns are stopped
    // explicitly.
    _routines.StopAllOf(_top);
    _destroyed.clear();
}

} // namespace Qavo
