// Scenes and templates.
//
// A scene is a named builder of root objects. Loading one replaces the present scene at the end of the
// frame: its roots are destroyed, except those kept across loads (Object::SetPersistent), and the new
// roots are built. Every creation step of the built objects (Awake, OnEnable) runs during the build, and
// their first-frame steps (Start) in the next frame, so all creation steps of a scene come first.
// A load can also run over several frames with progress, holding its activation until it is allowed.
//
// A template is a named builder of one object tree, copied by instantiating it again (pooled views,
// effects, dialogs).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class World;

class SceneLoad {
public:
    // 0 to 0.9 while loading, held at 0.9 until activation is allowed, 1 once the scene stands.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    void SetAllowActivation(bool allow) { allowActivation = allow; }
    bool AllowActivation() const { return allowActivation; }

private:
    friend class Scenes;
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
};

class Scenes {
public:
    using Builder = std::function<void(World&)>;
    // How many frames an asynchronous load takes before it may activate.
    static constexpr int ASYNC_FRAMES = 3;

    void Register(std::string name, Builder build);
    bool Has(const std::string& name) const { return builders.count(name) > 0; }

    // Replaces the present scene at the end of this frame; false (and an error) for an unknown name.
    bool Load(const std::string& name);
    // Adds a scene's roots beside the present ones, at the end of this frame.
    bool LoadAdditive(const std::string& name);
    // Over several frames; the returned load reports progress and can hold activation.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, bool additive = false);

    const std::string& ActiveName() const { return active; }
    // The active scene is the one a plain load replaces; additive loads can be made active later.
    void SetActiveName(std::string name) { active = std::move(name); }
    // Whether a scene's roots stand (it was loaded and not unloaded since).
    bool IsLoaded(const std::string& name) const { return rootsOf.count(name) > 0; }
    // Destroys the roots a scene's load made, except those kept across loads.
    void Unload(const std::string& name);
    // Raised after a scene has been built, with its name.
    Signal<const std::string&> loaded;

private:
    void Activate(const std::string& name, bool additive);
    void Step();

    std::unordered_map<std::string, Builder> builders;
    std::unordered_map<std::string, std::vector<ObjectRef>> rootsOf;
    std::string active;
    struct Pending {
        std::string name;
        bool additive;
        std::shared_ptr<SceneLoad> load;
        int frames = 0;
    };
    std::vector<Pending> pending;
    uint64_t hook = 0;
};

class Templates {
public:
    using Builder = std::function<Object&(World&, Object* parent)>;

    void Register(std::string name, Builder build);
    bool Has(const std::string& name) const { return builders.count(name) > 0; }
    // A new copy under `parent`; none (and an error naming it) for an unknown template.
    Object* Instantiate(const std::string& name, Object* parent = nullptr);

private:
    std::unordered_map<std::string, Builder> builders;
};

}  // namespace engine
