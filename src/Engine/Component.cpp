/*
 * Moves a component through its life from creation to retirement. RefreshRunning derives the
 * running state from all the flags and calls OnEnable or OnDisable only when it changes.
 */
#include "Engine/Component.h"

#include "Engine/Guarded.h"
#include "Engine/Scene.h"

namespace Qavo {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    _hasRoutines = true;
    return Scene::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_hasRoutines)
        Scene::Current().Routines().StopAllOf(*this);
}

void Component::Create() {
    if (_closing || std::exchange(_created, true))
        return;
    Guarded([this] { OnCreate(); });
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _created && !_closing && _enabled && _owner->IsActiveInHierarchy();
    if (running == std::exchange(_running, running))
        return;
    Scene::Current().MarkChanged();
    if (running)
        Scene::Current().Schedule(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Close() {
    // The flag is set even if the component was never created, which stops a later Create. It also
    // makes RefreshRunning see the component as not running, so OnDisable comes before OnDestroy.
    if (std::exchange(_closing, true) || !_created)
        return;
    RefreshRunning();
    Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

void Component::Retire() {
    MarkDestroyed();
    // Another component's closing step may have started one since.
    StopAllRoutines();
}

} // namespace Qavo
