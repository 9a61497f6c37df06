/*
 * Runs the frame and owns what lives in it. Objects and components sit in lists by address and in
 * maps by serial, and a serial whose entry is gone resolves to null. Destruction requests collect
 * during a frame and are flushed after the end-of-frame routines. Callbacks made here run through
 * a guard that logs exceptions, so one failing component does not stop the frame.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Each world remembers the one before it and puts it back on destruction, so nested worlds must be
// destroyed in reverse order.
World* current = nullptr;

template <class F>
void Guarded(const char* step, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Errorf("{} threw: {}", step, error.what());
    } catch (...) {
        Log::Errorf("{} threw an unknown exception", step);
    }
}

// Tells the scheduler how a routine's owner stands. A serial of 0 means no owner of that kind, as
// NextSerial starts at 1; with both 0 the answer is Active while a world runs.
Scheduler::Owner OwnerOf(Serial object, Serial component) {
    if (!current) return Scheduler::Owner::Gone;
    if (component && !current->ResolveComponent(component)) return Scheduler::Owner::Gone;
    if (object) {
        const Object* owner = current->Resolve(object);
        if (!owner) return Scheduler::Owner::Gone;
        if (!owner->ActiveInHierarchy()) return Scheduler::Owner::Inactive;
    }
    return Scheduler::Owner::Active;
}

}  // namespace

Object* ResolveObject(Serial serial) { return current ? current->Resolve(serial) : nullptr; }
Component* ResolveComponent(Serial serial) { return current ? current->ResolveComponent(serial) : nullptr; }

World::World(WorldConfig config) : config(std::move(config)), scheduler(time), random(this->config.seed) {
    if (!this->config.clock) throw std::invalid_argument("a world needs a clock");
    previous = current;
    current = this;
    lastClock = this->config.clock->Seconds();
    scheduler.SetOwnerCheck(&OwnerOf);
}

// Objects go while the services and the current pointer still stand, so an OnDestroy can use both.
// The second StopAll catches routines started during that teardown. Services follow, last made
// first.
World::~World() {
    tearingDown = true;
    scheduler.StopAll();
    // Roots last made go first, as a game tears down from the top.
    while (!roots.empty()) DestroyNow(*roots.back());
    owned.clear();
    scheduler.StopAll();
    while (!services.empty()) {
        serviceIndex.erase(services.back().type);
        services.pop_back();
    }
    current = previous;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

World* World::CurrentOrNull() { return current; }

int World::RandomRange(int bound) {
    if (bound <= 0) return 0;
    // The distribution includes both ends, hence bound - 1: a bound of 6 draws 0 to 5.
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

Object& World::CreateObject(std::string name, Object* parent) {
    const Serial serial = NextSerial();
    owned.push_back(std::make_unique<Object>(*this, std::move(name), serial));
    Object& object = *owned.back();
    objects.emplace(serial, &object);
    if (parent) {
        object.parent = parent;
        parent->children.push_back(&object);
        object.RefreshActive(parent->activeInHierarchy);
    } else {
        AddRoot(object);
        object.RefreshActive(true);
    }
    return object;
}

void World::AddRoot(Object& object) { roots.push_back(&object); }

void World::RemoveRoot(Object& object) { std::erase(roots, &object); }

void World::Destroy(Object& object) {
    if (object.destroying) return;
    object.destroying = true;
    destroyQueue.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroying) return;
    component.destroying = true;
    componentDestroyQueue.push_back(&component);
}

void World::DestroyImmediate(Object& object) { DestroyNow(object); }

// Takes down a whole subtree, deepest objects first. Each child removes itself from its parent's
// list, which is what ends the loop below. The object is freed by the last step, so the reference
// is dead when this returns.
void World::DestroyNow(Object& object) {
    if (objects.find(object.serial) == objects.end()) return;
    // Children first, so that a component's OnDestroy still finds its parent.
    while (!object.children.empty()) DestroyNow(*object.children.back());
    object.destroying = true;
    for (auto& component : object.components) {
        if (component->live) Guarded("OnDisable", [&] { component->SetLive(false); });
        if (component->awoken) Guarded("OnDestroy", [&] { component->OnDestroy(); });
    }
    // After the callbacks, so routines started in OnDisable or OnDestroy are stopped too.
    scheduler.StopOwnedByObject(object.serial);
    // Only after the OnDestroy calls of the whole object, so that siblings can still be resolved
    // by serial during them.
    for (auto& component : object.components) Unregister(*component);
    if (object.parent) {
        std::erase(object.parent->children, &object);
    } else {
        RemoveRoot(object);
    }
    objects.erase(object.serial);
    auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& held) { return held.get() == &object; });
    if (found != owned.end()) {
        // Swap-and-pop keeps this cheap; the order of `owned` means nothing.
        std::swap(*found, owned.back());
        owned.pop_back();
    }
}

void World::Register(Component& component) {
    components.emplace(component.serial, &component);
    if (component.steps) updaters.push_back(&component);
}

void World::Unregister(Component& component) {
    components.erase(component.serial);
    scheduler.StopOwnedByComponent(component.serial);
    if (component.steps) {
        auto found = std::find(updaters.begin(), updaters.end(), &component);
        // Nulled, not erased: RunStep may be walking this list by index, and Step drops the nulls
        // later.
        if (found != updaters.end()) *found = nullptr;
    }
    std::replace(pendingStart.begin(), pendingStart.end(), &component, static_cast<Component*>(nullptr));
}

Object* World::Resolve(Serial serial) const {
    auto found = objects.find(serial);
    return found == objects.end() ? nullptr : found->second;
}

Component* World::ResolveComponent(Serial serial) const {
    auto found = components.find(serial);
    return found == components.end() ? nullptr : found->second;
}

Object* World::FindObject(std::string_view name) const {
    for (Object* root : roots) {
        if (!root->ActiveInHierarchy()) continue;
        if (Object* found = root->FindInDescendants(name, false)) return found;
    }
    return nullptr;
}

// Walks the tree with an explicit stack. Pushing in reverse makes the result come out in tree
// order: for roots A (children A1, A2) and B it visits A, A1, A2, B. An inactive object is skipped
// with its whole subtree.
std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    std::vector<Object*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        if (!object->ActiveInHierarchy()) continue;
        if (object->Tag() == tag) found.push_back(object);
        for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child)
            stack.push_back(*child);
    }
    return found;
}

uint64_t World::AddHook(Phase phase, Hook hook) {
    const uint64_t id = ++lastHook;
    hooks[static_cast<int>(phase)].push_back({id, std::move(hook)});
    return id;
}

// Only empties the entry, since its list may be running; RunHooks erases it after a pass over that
// phase.
void World::RemoveHook(uint64_t id) {
    for (auto& list : hooks)
        for (auto& entry : list)
            if (entry.id == id) entry.hook = nullptr;
}

void World::RunHooks(Phase phase) {
    auto& list = hooks[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].hook) continue;
        auto hook = list[i].hook;
        Guarded("A frame hook", hook);
    }
    std::erase_if(list, [](const HookEntry& entry) { return !entry.hook; });
}

void World::RunStarts() {
    // Starts asked for during this pass (a component made in a Start) run in the same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i];
        if (!component || component->started || !component->live) continue;
        // Set before the call, so a Start that throws is not tried again.
        component->started = true;
        Guarded("Start", [&] { component->Start(); });
    }
    // One that went inactive before its start leaves the queue; becoming live again queues it anew, so
    // that a pool of sleeping objects costs no scan each frame.
    std::erase_if(pendingStart,
                  [](Component* component) { return !component || component->started || !component->live; });
}

// Calls one kind of step on components whose mask has that bit. Fixed steps come before starts in
// a frame, so a component's first FixedUpdate comes in a later frame than its Start.
void World::RunStep(uint8_t step) {
    // Components added during the pass wait for the next frame.
    const size_t count = updaters.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = updaters[i];
        if (!component || !(component->steps & step) || !component->live || !component->started) continue;
        switch (step) {
            case Component::UPDATE: Guarded("Update", [&] { component->Update(); }); break;
            case Component::LATE_UPDATE: Guarded("LateUpdate", [&] { component->LateUpdate(); }); break;
            case Component::FIXED_UPDATE: Guarded("FixedUpdate", [&] { component->FixedUpdate(); }); break;
        }
    }
}

void World::Step() {
    const double now = config.clock->Seconds();
    time.BeginFrame(now - lastClock);
    // The unclamped reading is kept, so time cut off a very long frame is dropped and not made up
    // later.
    lastClock = now;
    RunHooks(Phase::BeginFrame);
    // The initialiser runs once. At time scale 1 a 0.05 s frame with nothing left over runs 2
    // steps of 0.02 s and carries 0.01 s on.
    for (int steps = time.TakeFixedSteps(); steps > 0; --steps) {
        RunStep(Component::FIXED_UPDATE);
        RunHooks(Phase::FixedStep);
    }
    RunStarts();
    RunStep(Component::UPDATE);
    RunHooks(Phase::Update);
    scheduler.ResumeFrame();
    RunStep(Component::LATE_UPDATE);
    RunHooks(Phase::LateUpdate);
    RunHooks(Phase::Draw);
    scheduler.ResumeEndOfFrame();
    FlushDestroyed();
    std::erase(updaters, nullptr);
    RunHooks(Phase::EndFrame);
}

// Each turn handles components, then objects, then queued actions, so a scene load starts once
// that turn's objects are gone. What callbacks queue meanwhile gets a further turn within this
// frame; an action that always queues itself again would keep the loop from ending.
void World::FlushDestroyed() {
    // Destruction may queue more destruction (an OnDestroy that destroys a neighbour): loop until calm.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty() || !endOfFrame.empty()) {
        auto componentsToGo = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (Component* component : componentsToGo) {
            if (!ResolveComponent(component->serial)) continue;
            Object& object = *component->object;
            if (component->live) Guarded("OnDisable", [&] { component->SetLive(false); });
            if (component->awoken) Guarded("OnDestroy", [&] { component->OnDestroy(); });
            Unregister(*component);
            std::erase_if(object.components, [&](const auto& held) { return held.get() == component; });
        }
        auto objectsToGo = std::move(destroyQueue);
        destroyQueue.clear();
        // Destroying a parent frees its children, which may be queued as well; their serials then
        // resolve to null where the pointers would dangle.
        std::vector<Serial> serials;
        for (Object* object : objectsToGo) serials.push_back(object->serial);
        for (Serial serial : serials)
            if (Object* object = Resolve(serial)) DestroyNow(*object);
        auto actions = std::move(endOfFrame);
        endOfFrame.clear();
        for (auto& action : actions) Guarded("An end-of-frame action", action);
    }
}

// Takes a sorted copy of the serials, because a callback may add or destroy components. Those
// destroyed on the way no longer resolve and are skipped, new ones are not called, and the sort
// gives a fixed order that the hash map lacks.
template <class F>
void World::ForEachComponent(F&& call) {
    std::vector<Serial> serials;
    serials.reserve(components.size());
    for (const auto& [serial, component] : components) serials.push_back(serial);
    std::sort(serials.begin(), serials.end());
    for (Serial serial : serials)
        if (Component* component = ResolveComponent(serial)) call(*component);
}

// Liveness is not checked, so disabled components are told as well.
void World::NotifyPause(bool paused) {
    ForEachComponent(
        [&](Component& component) { Guarded("OnApplicationPause", [&] { component.OnApplicationPause(paused); }); });
}

void World::NotifyFocus(bool focused) {
    ForEachComponent(
        [&](Component& component) { Guarded("OnApplicationFocus", [&] { component.OnApplicationFocus(focused); }); });
}

void World::NotifyQuit() {
    ForEachComponent(
        [&](Component& component) { Guarded("OnApplicationQuit", [&] { component.OnApplicationQuit(); }); });
}

}  // namespace engine
