/*
 * Runs coroutines across frames. Launch takes over a routine's handle, records it as an entry and
 * resumes it at once; the two frame passes later resume entries whose wait is met. The awaiters
 * write the wait into the promise, where Due reads it. A parent awaiting a child is not resumed by
 * a pass but by Finish, when the child ends. An entry whose step is still on the call stack is
 * marked cancelled, not destroyed, because its frame is executing. RoutineStepper drives a routine
 * by hand from its own stack, without a clock.
 */
#include "engine/routine/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace engine {
namespace {

void Report(Routine::promise_type& promise) {
    if (!promise.error) return;
    try {
        // The exchange clears the stored error, so it is logged once. The exception stops here: a
        // parent waiting on the failed child carries on.
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    } catch (const std::exception& error) {
        Log::Errorf("A routine ended with an exception: {}", error.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    auto& promise = routine.promise();
    promise.wait = kind;
    promise.until = std::move(until);
    // Without a scheduler the routine is being stepped by hand, and frame and wake time are not
    // needed.
    if (promise.scheduler) {
        const Time& time = promise.scheduler->GetTime();
        promise.waitFrame = time.FrameCount();
        promise.wakeAt = seconds + (kind == WaitKind::RealSeconds ? time.RealTimeSinceStart() : time.TimeSinceStart());
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& promise = parent.promise();
    if (promise.stepper) {
        // Stepped by hand: the stepper resumes the child next, and the parent once it has ended.
        promise.stepper->stack.push_back(std::move(child));
        return true;
    }
    Scheduler& scheduler = *promise.scheduler;
    const RoutineId parentId = promise.id;
    const auto& parentEntry = scheduler.entries.at(parentId);
    // The child runs its first step inside this call and inherits the parent's owner and holds
    // flag, so whatever ends the parent by owner finds the child too.
    const RoutineId childId = scheduler.Launch(std::move(child), parentEntry.ownerObject, parentEntry.ownerComponent,
                                               parentId, parentEntry.holds);
    if (scheduler.entries.at(parentId).cancelled) return true;
    if (!scheduler.IsRunning(childId)) return false;  // the child ended within its first step
    // Set only after the launch: a child that ended at once has nobody to wake, and returning
    // false above lets the parent run on without suspending.
    promise.wait = WaitKind::Child;
    promise.child = childId;
    return true;
}

Scheduler::~Scheduler() { StopAll(); }

RoutineId Scheduler::Start(Routine routine, Serial ownerObject, Serial ownerComponent, bool holds) {
    const RoutineId id = Launch(std::move(routine), ownerObject, ownerComponent, 0, holds);
    // 0 tells the caller that the routine was empty or ended within its first step.
    return IsRunning(id) ? id : 0;
}

RoutineId Scheduler::Launch(Routine routine, Serial ownerObject, Serial ownerComponent, RoutineId parent, bool holds) {
    auto handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = ++lastId;
    // The coroutine starts suspended, so its promise can be filled in before the body runs and
    // reaches its first await. From here on the entry owns the frame, and Finish destroys it.
    handle.promise().scheduler = this;
    handle.promise().id = id;
    entries.emplace(id, Entry{handle, ownerObject, ownerComponent, parent, holds});
    Resume(id);
    return id;
}

bool Scheduler::Resume(RoutineId id) {
    auto found = entries.find(id);
    if (found == entries.end()) return false;
    found->second.running = true;
    const auto handle = found->second.handle;
    handle.promise().wait = WaitKind::None;
    handle.resume();
    Entry& entry = entries.at(id);  // a running entry is never erased
    entry.running = false;
    Report(handle.promise());
    if (handle.done() || entry.cancelled) {
        Finish(id, !entry.cancelled);
        return false;
    }
    return true;
}

void Scheduler::Finish(RoutineId id, bool wakeParent) {
    auto found = entries.find(id);
    if (found == entries.end()) return;
    // The entry is copied and erased before the frame is destroyed, so destructors of the
    // routine's locals that call into the scheduler no longer find it.
    const Entry entry = found->second;
    entries.erase(found);
    auto& promise = entry.handle.promise();
    if (promise.wait == WaitKind::Child) {
        if (auto child = entries.find(promise.child); child != entries.end()) {
            // The child is detached first, so that stopping it does not look for the parent being
            // finished here.
            child->second.parent = 0;
            Stop(promise.child);
        }
    }
    entry.handle.destroy();
    if (!wakeParent || !entry.parent) return;
    auto parent = entries.find(entry.parent);
    if (parent == entries.end() || parent->second.running || parent->second.cancelled) return;
    const auto& parentPromise = parent->second.handle.promise();
    // The parent continues inside the call that ended its child, without waiting for the next
    // pass.
    if (parentPromise.wait == WaitKind::Child && parentPromise.child == id) Resume(entry.parent);
}

void Scheduler::Stop(RoutineId id) {
    auto found = entries.find(id);
    if (found == entries.end()) return;
    if (found->second.running) {
        found->second.cancelled = true;  // finished when its step returns
        return;
    }
    Finish(id, true);
}

void Scheduler::StopOwned(Serial Entry::*owner, Serial serial, bool alsoHolding) {
    // Ids are collected first because finishing one routine can erase others; each is looked up
    // again before use.
    std::vector<RoutineId> owned;
    for (auto& [id, entry] : entries)
        if (entry.*owner == serial && (alsoHolding || !entry.holds)) owned.push_back(id);
    for (RoutineId id : owned) {
        auto found = entries.find(id);
        if (found == entries.end()) continue;
        if (found->second.running) {
            found->second.cancelled = true;
        } else {
            Finish(id, false);
        }
    }
}

void Scheduler::StopOwnedByObject(Serial object) { StopOwned(&Entry::ownerObject, object); }
void Scheduler::StopOwnedByComponent(Serial component) { StopOwned(&Entry::ownerComponent, component); }
void Scheduler::EndOwnedByInactive(Serial object) { StopOwned(&Entry::ownerObject, object, false); }

void Scheduler::StopAll() {
    while (!entries.empty()) {
        auto last = std::prev(entries.end());
        last->second.parent = 0;
        if (last->second.running) {
            // Only reachable from inside a routine; it is finished when its step returns.
            last->second.cancelled = true;
            break;
        }
        Finish(last->first, false);
    }
}

bool Scheduler::IsRunning(RoutineId id) const { return id && entries.count(id) > 0; }

bool Scheduler::Due(const Routine::promise_type& promise, WaitKind pass) const {
    if (pass == WaitKind::EndOfFrame) return promise.wait == WaitKind::EndOfFrame;
    // A wait is never met in the frame that set it: one made in frame 10 is due from frame 11,
    // even for Seconds(0). The end of frame wait above has no such test and can be met in the same
    // frame.
    const bool laterFrame = promise.waitFrame < time.FrameCount();
    switch (promise.wait) {
        case WaitKind::NextFrame: return laterFrame;
        // The small slack keeps rounding in the clock from costing an extra frame.
        case WaitKind::Seconds: return laterFrame && time.TimeSinceStart() + 1e-9 >= promise.wakeAt;
        case WaitKind::RealSeconds: return laterFrame && time.RealTimeSinceStart() + 1e-9 >= promise.wakeAt;
        case WaitKind::Until: return laterFrame && (!promise.until || promise.until());
        default: return false;
    }
}

void Scheduler::Pass(WaitKind pass) {
    // A snapshot of the ids, so routines started during the pass are not visited by it, and ones
    // that ended meanwhile are skipped.
    std::vector<RoutineId> waiting;
    waiting.reserve(entries.size());
    for (const auto& [id, entry] : entries)
        if (!entry.running) waiting.push_back(id);
    for (RoutineId id : waiting) {
        auto found = entries.find(id);
        if (found == entries.end() || found->second.running) continue;
        const Entry& entry = found->second;
        if (const Owner owner = ownerCheck ? ownerCheck(entry.ownerObject, entry.ownerComponent) : Owner::Active;
            owner != Owner::Active) {
            // A routine whose owner is gone ends. With an inactive owner, one that holds is kept
            // without being resumed, while its wake time stays fixed.
            if (owner == Owner::Gone || !entry.holds) Finish(id, false);
            continue;
        }
        bool due = false;
        try {
            due = Due(entry.handle.promise(), pass);
        } catch (const std::exception& error) {
            Log::Errorf("A routine's wait condition threw: {}", error.what());
            // The routine ends, and a parent waiting for it is woken.
            Finish(id, true);
            continue;
        }
        if (due) Resume(id);
    }
}

void Scheduler::ResumeFrame() { Pass(WaitKind::NextFrame); }
void Scheduler::ResumeEndOfFrame() { Pass(WaitKind::EndOfFrame); }

RoutineStepper::RoutineStepper(Routine routine) {
    if (routine) stack.push_back(std::move(routine));
}

bool RoutineStepper::Step() {
    if (stack.empty()) return false;
    // The innermost routine runs first. The handle is copied because awaiting a child pushes onto
    // the stack and may move its storage.
    const auto handle = stack.back().Get();
    // Set on every step, so the pointer is right again after the stepper itself has been moved.
    handle.promise().stepper = this;
    handle.resume();
    Report(handle.promise());
    if (handle.done()) {
        for (auto at = stack.begin(); at != stack.end(); ++at) {
            if (at->Get() == handle) {
                stack.erase(at);
                break;
            }
        }
    }
    return !stack.empty();
}

}  // namespace engine
