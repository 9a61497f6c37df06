// Runs routines. Each routine has an owner (an object, and optionally a component); it ends when the
// owner is deactivated or destroyed, or, if it holds, only when the owner is destroyed: a holding routine
// waits while its owner is inactive and goes on once it is active again. The world resumes routines at
// fixed points of its frame: ResumeFrame after every Update, ResumeEndOfFrame after drawing. Routines
// resume in the order they were started; a parent waiting on a child resumes as soon as the child ends,
// in the same pass.
#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <map>

namespace engine {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time(time) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the first step now. Returns 0 when the routine ended inside the call.
    RoutineId Start(Routine routine, Serial ownerObject = 0, Serial ownerComponent = 0, bool holds = false);
    // Ends a routine and its children; a parent waiting on it goes on as if it had ended.
    void Stop(RoutineId id);
    void StopOwnedByObject(Serial object);
    // The object went inactive: its routines end, but for those that hold.
    void EndOwnedByInactive(Serial object);
    void StopOwnedByComponent(Serial component);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    size_t Count() const { return entries.size(); }
    const Time& GetTime() const { return time; }

    void ResumeFrame();
    void ResumeEndOfFrame();

    // Tells whether an owner may run routines now, is inactive for a while, or is gone; the world sets it.
    enum class Owner { Active, Inactive, Gone };
    using OwnerCheck = Owner (*)(Serial object, Serial component);
    void SetOwnerCheck(OwnerCheck check) { ownerCheck = check; }

private:
    friend class Routine::ChildAwaiter;

    struct Entry {
        Routine::Handle handle;
        Serial ownerObject = 0;
        Serial ownerComponent = 0;
        RoutineId parent = 0;
        bool holds = false;
        bool running = false;
        bool cancelled = false;
    };

    RoutineId Launch(Routine routine, Serial ownerObject, Serial ownerComponent, RoutineId parent, bool holds);
    // Resumes the routine; when it has ended, finishes it. False when it ended.
    bool Resume(RoutineId id);
    void Finish(RoutineId id, bool wakeParent);
    // Ends the routines whose owner (object or component, by the member) is `serial`.
    void StopOwned(Serial Entry::*owner, Serial serial, bool alsoHolding = true);
    bool Due(const Routine::promise_type& promise, WaitKind pass) const;
    void Pass(WaitKind pass);

    const Time& time;
    OwnerCheck ownerCheck = nullptr;
    std::map<RoutineId, Entry> entries;  // ordered by id, which is start order
    RoutineId lastId = 0;
};

}  // namespace engine
