/*
 * Turns registered names into live object trees. Plain and additive loads queue an action for the
 * end of the frame, while asynchronous ones wait in a list that a per-frame hook advances. All end
 * in the same activation, which records the roots a scene made so that unloading can find them.
 * Templates build at once.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

void Scenes::Register(std::string name, Builder build) { builders[std::move(name)] = std::move(build); }

bool Scenes::Load(const std::string& name) {
    if (!Has(name)) {
        Log::Errorf("No scene named {}", name);
        return false;
    }
    // The name is captured by value, since the action runs when the caller's string may be gone.
    World::Current().AtEndOfFrame([this, name] { Activate(name, false); });
    return true;
}

bool Scenes::LoadAdditive(const std::string& name) {
    if (!Has(name)) {
        Log::Errorf("No scene named {}", name);
        return false;
    }
    World::Current().AtEndOfFrame([this, name] { Activate(name, true); });
    return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, bool additive) {
    auto load = std::make_shared<SceneLoad>();
    if (!Has(name)) {
        Log::Errorf("No scene named {}", name);
        // Marked done with progress still 0, so that a caller waiting on IsDone does not wait
        // forever.
        load->done = true;
        return load;
    }
    pending.push_back({name, additive, load});
    if (!hook) hook = World::Current().AddHook(Phase::EndFrame, [this] { Step(); });
    return load;
}

void Scenes::Step() {
    // Taking the list first lets a scene builder call LoadAsync while this loop runs: its entry
    // lands in the emptied list.
    auto waiting = std::move(pending);
    pending.clear();
    for (auto& item : waiting) {
        ++item.frames;
        // With 3 frames this gives 0.3, 0.6 and 0.9; the cap holds it there while activation is
        // refused.
        item.load->progress = std::min(0.9f, 0.9f * static_cast<float>(item.frames) / ASYNC_FRAMES);
        if (item.frames >= ASYNC_FRAMES && item.load->allowActivation) {
            Activate(item.name, item.additive);
            item.load->progress = 1;
            item.load->done = true;
        } else {
            pending.push_back(std::move(item));
        }
    }
}

void Scenes::Activate(const std::string& name, bool additive) {
    World& world = World::Current();
    if (!additive) {
        // A copy, because each destruction removes its root from the world's own list.
        const std::vector<Object*> roots = world.Roots();
        for (Object* root : roots)
            if (!root->Persistent()) world.DestroyImmediate(*root);
        rootsOf.clear();
    }
    // Persistent roots are in this snapshot, so they are not counted as the new scene's.
    const std::vector<Object*> before = world.Roots();
    auto build = builders.at(name);
    try {
        build(world);
    } catch (const std::exception& error) {
        Log::Errorf("Building scene {} threw: {}", name, error.what());
    }
    auto& made = rootsOf[name];
    made.clear();
    for (Object* root : world.Roots())
        if (std::find(before.begin(), before.end(), root) == before.end()) made.emplace_back(root);
    if (!additive) active = name;
    loaded(name);
}

void Scenes::Unload(const std::string& name) {
    auto found = rootsOf.find(name);
    if (found == rootsOf.end()) return;
    // The record goes before the roots do, so IsLoaded is already false inside their OnDestroy.
    const std::vector<ObjectRef> roots = std::move(found->second);
    rootsOf.erase(found);
    for (const ObjectRef& ref : roots)
        if (Object* root = ref.Get(); root && !root->Persistent()) World::Current().DestroyImmediate(*root);
    if (active == name) active.clear();
}

void Templates::Register(std::string name, Builder build) { builders[std::move(name)] = std::move(build); }

Object* Templates::Instantiate(const std::string& name, Object* parent) {
    auto found = builders.find(name);
    if (found == builders.end()) {
        Log::Errorf("No template named {}", name);
        return nullptr;
    }
    try {
        return &found->second(World::Current(), parent);
    } catch (const std::exception& error) {
        Log::Errorf("Building template {} threw: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace engine
