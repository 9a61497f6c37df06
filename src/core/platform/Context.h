// The core context object and the registry of its service components.
//
// "Config/Context" is a registered template (engine::Templates) that builds the object "MahjongManager"
// with its components: the platform context, then whatever the rooms above add through
// Module::AddContextComponent before Init (the store configuration, the game services context). The app
// registers the template and adds the components; the director's Platform::Init makes the object, once,
// and keeps it across scene loads. Its components register themselves in Context while it is made, so
// Context is filled when Init returns.
//
// The slots are handles: a component that is gone reads as none.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

class PlatformContext;

namespace engine {
class Object;
}

namespace Korvane {

class Module {
public:
    static constexpr const char* ModuleCntx = "Config/Context";
    static constexpr const char* HOLDER_NAME = "MahjongManager";

    using ComponentAdder = std::function<void(engine::Object& holder)>;
    // A component the context object carries, added after the platform context in the order given.
    static void AddContextComponent(std::string name, ComponentAdder add);
    // Registers the template "Config/Context" with the platform context and every added component.
    static void RegisterContextTemplate();

    // Makes the context object from its template, once; a second call only warns, a missing template
    // only logs an error.
    static void Init();
    static engine::Object* Holder();
};

class Context {
public:
    static PlatformContext* Platform();
    static void SetPlatform(PlatformContext* context);

    // The store configuration, the game services context, the analytics and advertising components,
    // as their own types (none when absent or of another type).
    template <class T>
    static T* Config() {
        return dynamic_cast<T*>(Slot(SlotName::Config));
    }
    template <class T>
    static T* SocialPlatformBase() {
        return dynamic_cast<T*>(Slot(SlotName::SocialPlatformBase));
    }
    template <class T>
    static T* Logger() {
        return dynamic_cast<T*>(Slot(SlotName::Logger));
    }
    template <class T>
    static T* AdManager() {
        return dynamic_cast<T*>(Slot(SlotName::AdManager));
    }
    static void SetConfig(engine::Component* component) { SetSlot(SlotName::Config, component); }
    static void SetSocialPlatformBase(engine::Component* component) {
        SetSlot(SlotName::SocialPlatformBase, component);
    }
    static void SetLogger(engine::Component* component) { SetSlot(SlotName::Logger, component); }
    static void SetAdManager(engine::Component* component) { SetSlot(SlotName::AdManager, component); }

    enum class SlotName { Config, SocialPlatformBase, Logger, AdManager, COUNT };
    static engine::Component* Slot(SlotName slot);
    static void SetSlot(SlotName slot, engine::Component* component);
};

struct ContextState {
    struct Carried {
        std::string name;
        Module::ComponentAdder add;
    };
    std::vector<Carried> carried;
    engine::ObjectRef holder;
    engine::Handle<PlatformContext> platform;
    engine::Handle<engine::Component> slots[static_cast<int>(Context::SlotName::COUNT)];
};

}  // namespace Korvane
