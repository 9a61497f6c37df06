// A piece of behaviour on an object. The world calls its steps in a fixed order each frame:
//   creation: Awake (once, when its object is first active), OnEnable, then Start before its first Update;
//   each frame: FixedUpdate (per fixed step), Update, LateUpdate, while enabled on an active object;
//   OnDisable when disabled or deactivated, OnDestroy when destroyed (at the end of the frame);
//   OnApplicationPause, OnApplicationFocus and OnApplicationQuit from the app.
// An exception thrown from a step is logged and ends that call only.
#pragma once

#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <string_view>

namespace engine {

class Object;
class World;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& GetObject() const { return *object; }
    World& GetWorld() const;
    Serial Id() const { return serial; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Answers a message by name (see MessageTable); true when this component has a receiver for it.
    virtual bool Receive(std::string_view name, const Any& arg);

    // Routines started here stop when this component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    // Like StartRoutine, but the routine waits while the object is inactive and goes on once it is active
    // again; it ends with the component.
    RoutineId StartHoldingRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Destroys this component at the end of the frame.
    void Destroy();
    // Destroyed this frame and about to go: lookups no longer find it.
    bool Destroying() const { return destroying; }

    // The steps; the world calls them, and a derived class overrides the ones it needs (publicly, so that
    // the world can tell which ones those are).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    enum Steps : uint8_t { UPDATE = 1, LATE_UPDATE = 2, FIXED_UPDATE = 4 };

    void SetLive(bool live);
    RoutineId Launch(Routine routine, bool holds);

    Object* object = nullptr;
    Serial serial = 0;
    uint8_t steps = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;
    bool destroying = false;
};

}  // namespace engine
