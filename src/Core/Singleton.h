#pragma once

#include "Engine/RunLocal.h"
#include "Engine/SceneObject.h"

#include <typeinfo>

namespace Qavo {

namespace Detail {
SceneObject& SceneTop();
std::string ClassName(const std::type_info& type);
[[noreturn]] void FailManagerGone(const std::type_info& type);
} // namespace Detail

/// The base of every manager: a component of which the run has one, found or made on first use. Main thread only.
/// A manager that overrides one of the steps below calls the base's first.
template <class T>
class Singleton : public Component {
public:
    /// Null only once the manager has been destroyed at quit. For closing steps, and for what must not guess then.
    [[nodiscard]] static T* Instance() {
        Registration& registration = RunLocal<Registration>();
        if (registration.Registered || registration.IsApplicationQuitting)
            return static_cast<T*>(registration.Registered.Get());
        T* manager = Detail::SceneTop().GetInChildren<T>();
        if (!manager)
            manager = &Detail::SceneTop().CreateChild(Detail::ClassName(typeid(T))).template Add<T>();
        manager->Register();
        return manager;
    }

    /// The manager, for everything that happens in play.
    [[nodiscard]] static T& Get() {
        T* const manager = Instance();
        if (!manager)
            Detail::FailManagerGone(typeid(T));
        return *manager;
    }

protected:
    [[nodiscard]] virtual bool ShouldPersistAcrossScenes() const { return true; }

    void OnCreate() override {
        const Component* const registered = RunLocal<Registration>().Registered;
        if (!registered)
            Register();
        else if (registered != this)
            Owner().Destroy();
    }

    void OnApplicationQuit() override { RunLocal<Registration>().IsApplicationQuitting = true; }

private:
    struct Registration {
        Handle<Component> Registered;
        bool IsApplicationQuitting = false;
    };

    void Register() {
        RunLocal<Registration>().Registered = this;
        if (ShouldPersistAcrossScenes())
            Owner().KeepAcrossSceneLoads();
    }
};

} // namespace Qavo
