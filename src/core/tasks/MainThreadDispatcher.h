// Hands work from other threads back to the main thread: posted callbacks run, in order, in the
// dispatcher's next per-frame update. Exists only where an object carries the component.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <future>
#include <mutex>
#include <queue>

class MainThreadDispatcher : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The registered dispatcher; throws when no object carries one.
    static MainThreadDispatcher& Instance();
    static bool Exists();

    // Thread-safe. The callback runs on the main thread in the next drain (or this one, when posted
    // from inside it).
    void Enqueue(std::function<void()> action);
    void Enqueue(std::function<engine::Routine()> routine);
    // Completes with true once the callback has run, or with the error it raised.
    std::future<bool> EnqueueAsync(std::function<void()> action);

private:
    struct Queue {
        std::recursive_mutex lock;
        std::queue<std::function<void()>> items;
    };
    static Queue& ExecutionQueue();
};
