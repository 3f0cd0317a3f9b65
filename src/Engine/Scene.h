#pragma once

#include "Engine/RoutineScheduler.h"
#include "Engine/SceneObject.h"

namespace Qavo {

/// Owns every object of the run and takes their components through the steps of a frame.
class Scene {
public:
    Scene();
    [[nodiscard]] static Scene& Current();

    /// The nameless parent of the top objects.
    [[nodiscard]] SceneObject& Top() { return _top; }
    SceneObject& CreateObject(std::string name) { return _top.CreateChild(std::move(name)); }
    /// Replaces every top object that is not kept across loads by copies of the children of `contents`.
    void Load(const SceneObject& contents);

    /// The first active object of that name, depth first.
    [[nodiscard]] SceneObject* FindObject(std::string_view name) const;
    /// The first T on an active object, depth first. T may be an interface that a component implements.
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        return _top.GetInChildren<T>();
    }

    [[nodiscard]] RoutineScheduler& Routines() { return _routines; }
    [[nodiscard]] std::size_t ObjectCount();

    /// In reference units: 1,080 across and as many down as the window's shape gives, or 1,920 down and as many across.
    /// The top objects fill it.
    [[nodiscard]] Vec2 ScreenSize() const { return _screenSize; }
    [[nodiscard]] Placement Screen() const { return {.Size = _screenSize}; }
    void SetScreenSize(Vec2 size);

    void MarkChanged() { _changed = true; }
    /// Whether anything that is drawn changed since the last call.
    [[nodiscard]] bool TakeChanged() { return std::exchange(_changed, false); }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    void RunFrame();
    void StartWaitingComponents();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void DestroyEverything();
    void DestroyTopObjects(bool keptOnes);
    template <class Step>
    void ForEachComponent(const Step& step);

    [[nodiscard]] static std::vector<Component*> InExecutionOrder(std::vector<Component*> components);
    void Schedule(Component& component);
    void FreeAtEndOfFrame(std::unique_ptr<Object> destroyed) { _destroyed.push_back(std::move(destroyed)); }

    SceneObject _top{""};
    RoutineScheduler _routines;
    std::vector<Handle<Component>> _waitingToStart;
    /// Started components that have a frame step, in execution order.
    std::vector<Handle<Component>> _updating;
    std::vector<std::unique_ptr<Object>> _destroyed;
    Vec2 _screenSize = ReferenceSize;
    bool _changed = true;
};

} // namespace Qavo
