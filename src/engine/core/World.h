// The world owns all state of a running game: the object tree, the services (the state behind the
// game's singletons and static facades), the routines and the frame. It is built from what the outside
// hands in, so destroying it and building another over the same folder is a restart of the game.
//
// One frame (Step):
//   1. the clock is read; hooks of Phase::BeginFrame (input)
//   2. fixed steps: FixedUpdate of components, then hooks of Phase::FixedStep
//   3. Start of components that have not started; Update; hooks of Phase::Update (tweens)
//   4. routines waiting for a frame, seconds or a condition
//   5. LateUpdate; hooks of Phase::LateUpdate
//   6. hooks of Phase::Draw (the draw list, and presenting it when it changed)
//   7. routines waiting for the end of the frame
//   8. destruction of what was destroyed this frame; scene loads; hooks of Phase::EndFrame
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Component;

struct WorldConfig {
    Clock* clock = nullptr;  // required
    uint64_t seed = 1;
    std::filesystem::path writableFolder;  // stored settings, saves
    std::filesystem::path contentFolder;   // built content
    bool headless = true;                  // no window: nothing is rasterised
};

enum class Phase { BeginFrame, FixedStep, Update, LateUpdate, Draw, EndFrame, COUNT };

class World {
public:
    explicit World(WorldConfig config);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world being run; there is one at a time.
    static World& Current();
    static World* CurrentOrNull();

    const WorldConfig& Config() const { return config; }
    Clock& GetClock() const { return *config.clock; }
    Time& GetTime() { return time; }
    Scheduler& Routines() { return scheduler; }
    std::mt19937_64& Random() { return random; }
    // A draw of [0, bound) from the world's generator; 0 for a bound of 0 or less.
    int RandomRange(int bound);

    // The world's single instance of T, made on first use and destroyed with the world (last made,
    // first destroyed).
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Destruction waits for the end of the frame.
    void Destroy(Object& object);
    void Destroy(Component& component);
    // Destroys now; only for what has no component running (tools and tests).
    void DestroyImmediate(Object& object);

    const std::vector<Object*>& Roots() const { return roots; }
    // The first active object of that name, depth first over the roots.
    Object* FindObject(std::string_view name) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    Object* Resolve(Serial serial) const;
    Component* ResolveComponent(Serial serial) const;

    // One frame, timed by the clock.
    void Step();
    // Application notifications, delivered to every component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    using Hook = std::function<void()>;
    // Hooks run in the order added; the returned id removes one.
    uint64_t AddHook(Phase phase, Hook hook);
    void RemoveHook(uint64_t id);

    // Runs `action` at the end of the frame, after destruction (used for scene loads).
    void AtEndOfFrame(std::function<void()> action) { endOfFrame.push_back(std::move(action)); }

private:
    friend class Object;
    friend class Component;

    Serial NextSerial() { return ++lastSerial; }
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component) { pendingStart.push_back(&component); }
    void RunStarts();
    void RunStep(uint8_t step);
    void RunHooks(Phase phase);
    void FlushDestroyed();
    void DestroyNow(Object& object);
    void RemoveRoot(Object& object);
    void AddRoot(Object& object);
    template <class F>
    void ForEachComponent(F&& call);

    WorldConfig config;
    World* previous = nullptr;
    Time time;
    Scheduler scheduler;
    std::mt19937_64 random;
    double lastClock = 0;

    Serial lastSerial = 0;
    std::unordered_map<Serial, Object*> objects;
    std::unordered_map<Serial, Component*> components;
    std::vector<std::unique_ptr<Object>> owned;  // roots and children alike; the tree is in Object
    std::vector<Object*> roots;
    std::vector<Component*> updaters;  // components with any per-frame step; nulls are removed later
    std::vector<Component*> pendingStart;
    std::vector<Object*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<std::function<void()>> endOfFrame;
    bool iterating = false;
    bool quitRequested = false;
    bool tearingDown = false;

    struct HookEntry {
        uint64_t id;
        Hook hook;
    };
    std::vector<HookEntry> hooks[static_cast<int>(Phase::COUNT)];
    uint64_t lastHook = 0;

    struct ServiceEntry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    std::vector<ServiceEntry> services;
    std::unordered_map<std::type_index, void*> serviceIndex;
};

template <class T>
T& World::Service() {
    if (auto found = serviceIndex.find(typeid(T)); found != serviceIndex.end()) return *static_cast<T*>(found->second);
    auto instance = std::make_shared<T>();
    T* raw = instance.get();
    services.push_back({typeid(T), std::move(instance)});
    serviceIndex.emplace(typeid(T), raw);
    return *raw;
}

template <class T>
T* World::FindService() const {
    auto found = serviceIndex.find(typeid(T));
    return found == serviceIndex.end() ? nullptr : static_cast<T*>(found->second);
}

}  // namespace engine
