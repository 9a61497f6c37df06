/*
 * Queues callbacks and routines under a lock and starts them from the registered component's
 * Update. The queue is shared by the whole process, while the registered dispatcher is kept per
 * world, so each queued item remembers which dispatcher it was posted to. EnqueueAsync is built on
 * the plain Enqueue and adds a future for the outcome.
 */
#include "core/tasks/MainThreadDispatcher.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace {

struct DispatcherSlot {
    engine::Handle<MainThreadDispatcher> instance;
};

engine::Routine CoCallOnce(std::function<void()> action) {
    // Runs before the first wait, so the action is over in the routine's first step.
    action();
    co_await engine::NextFrame();
}

}  // namespace

MainThreadDispatcher::Queue& MainThreadDispatcher::ExecutionQueue() {
    // One queue for the process: other threads post without knowing which world runs.
    static Queue queue;
    return queue;
}

void MainThreadDispatcher::Awake() {
    auto& slot = GetWorld().Service<DispatcherSlot>();
    // The first dispatcher keeps the slot; a later one stays alive but unregistered, and its
    // OnDestroy leaves the slot alone.
    if (slot.instance) return;
    slot.instance = this;
    if (!GetObject().Parent()) GetObject().SetPersistent(true);
}

void MainThreadDispatcher::OnDestroy() {
    auto& slot = GetWorld().Service<DispatcherSlot>();
    if (slot.instance.Get() == this) slot.instance = {};
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    auto* dispatcher = engine::World::Current().Service<DispatcherSlot>().instance.Get();
    if (!dispatcher)
        throw std::runtime_error(
            "No MainThreadDispatcher object was found: the scene must contain an object carrying a "
            "MainThreadDispatcher");
    return *dispatcher;
}

bool MainThreadDispatcher::Exists() {
    auto* world = engine::World::CurrentOrNull();
    return world && world->Service<DispatcherSlot>().instance;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::lock_guard hold(ExecutionQueue().lock);
    engine::Handle<MainThreadDispatcher> self(this);
    // The item holds a handle, not a bare pointer: if the dispatcher is destroyed before the
    // drain, the item is dropped without running.
    ExecutionQueue().items.push([self, action = std::move(action)] {
        if (MainThreadDispatcher* dispatcher = self.Get()) dispatcher->StartRoutine(CoCallOnce(action));
    });
}

void MainThreadDispatcher::Enqueue(std::function<engine::Routine()> routine) {
    std::lock_guard hold(ExecutionQueue().lock);
    engine::Handle<MainThreadDispatcher> self(this);
    ExecutionQueue().items.push([self, routine = std::move(routine)] {
        if (MainThreadDispatcher* dispatcher = self.Get()) dispatcher->StartRoutine(routine());
    });
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    // Shared because std::function needs a copyable callable and a promise can only be moved. If
    // the item is dropped, the last owner goes and the future reports a broken promise.
    auto promise = std::make_shared<std::promise<bool>>();
    auto result = promise->get_future();
    Enqueue([promise, action = std::move(action)] {
        try {
            action();
            promise->set_value(true);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return result;
}

void MainThreadDispatcher::Update() {
    std::lock_guard hold(ExecutionQueue().lock);
    while (!ExecutionQueue().items.empty()) {
        // Taken off the queue before it runs, so an item that posts another finds the queue
        // consistent. The recursive lock lets that post happen on this same thread.
        auto item = std::move(ExecutionQueue().items.front());
        ExecutionQueue().items.pop();
        item();
    }
}
