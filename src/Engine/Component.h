#pragma once

#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Qavo {

class SceneObject;

/// A piece of behaviour or appearance on a scene object. The constructor only sets fields: a component reaches the
/// scene from OnCreate on, and one inside a template never does.
class Component : public Object {
public:
    [[nodiscard]] SceneObject& Owner() const { return *_owner; }

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _running; }

    /// Runs the routine's first step at once. It goes on while the object is hidden and ends with this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the component enters the scene, also on an inactive object. The object's children are there.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step after it was first enabled.
    virtual void OnStart() {}
    // Most components have no frame steps; the defaults say so, and are not called again.
    virtual void OnUpdate() { _hasUpdate = false; }
    /// After every OnUpdate and every routine of the frame.
    virtual void OnLateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Reaches every component before any is destroyed.
    virtual void OnApplicationQuit() {}

    /// Components of a lower order take each step first; equal ones go in the order of their creation.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

    /// Takes the settings of the component, of the same type, that this one is a copy of.
    virtual void CopyFrom(const Component& /*original*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    void Create();
    void RefreshRunning();
    /// Runs the closing steps; handles to the component stay valid until Retire.
    void Close();
    void Retire();

    SceneObject* _owner = nullptr;
    std::unique_ptr<Component> (*_makeAnother)() = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _scheduled = false;
    bool _closing = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasRoutines = false;
};

} // namespace Qavo
