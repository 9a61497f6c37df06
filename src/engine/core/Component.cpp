/*
 * Switches components on and off and hands their routines to the world's scheduler. The enabled
 * flag is the wish, while live records what OnEnable and OnDisable have been told; SetLive is
 * where the two steps are called.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

World& Component::GetWorld() const { return object->GetWorld(); }

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // Before Awake, or on an inactive object, the flag is just stored; Object::RefreshActive reads
    // it when the object becomes active.
    if (awoken && object->ActiveInHierarchy() && !destroying) SetLive(on);
}

bool Component::IsActiveAndEnabled() const { return live; }

bool Component::Receive(std::string_view /*name*/, const Any& /*arg*/) { return false; }

void Component::SetLive(bool value) {
    if (live == value) return;
    // Set before the callbacks, so a nested call with the same value returns at once.
    live = value;
    if (value) {
        if (!started) object->GetWorld().QueueStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) { return Launch(std::move(routine), false); }

RoutineId Component::StartHoldingRoutine(Routine routine) { return Launch(std::move(routine), true); }

RoutineId Component::Launch(Routine routine, bool holds) {
    if (!object->ActiveInHierarchy()) {
        Log::Warningf("A routine cannot start on {}: the object is inactive", object->Name());
        // 0 stands for no routine started.
        return 0;
    }
    return GetWorld().Routines().Start(std::move(routine), object->Id(), serial, holds);
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }

void Component::StopAllRoutines() { GetWorld().Routines().StopOwnedByComponent(serial); }

void Component::Destroy() { GetWorld().Destroy(*this); }

}  // namespace engine
