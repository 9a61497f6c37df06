/*
 * Builds the persistent context object and gives access to it and its components. Components are
 * first collected in the world's ContextState, then Init instantiates the registered template,
 * which adds them to a new holder. All state belongs to the current world, so each call here needs
 * one.
 */
#include "core/platform/Context.h"

#include "core/platform/PlatformContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <fmt/format.h>

namespace Korvane {
namespace {

ContextState& State() { return engine::World::Current().Service<ContextState>(); }

}  // namespace

void Module::AddContextComponent(std::string name, ComponentAdder add) {
    State().carried.push_back({std::move(name), std::move(add)});
}

void Module::RegisterContextTemplate() {
    // The list of added components is read when the template is instantiated, not here, so
    // components added between this call and Init are still included. Those added after Init do
    // not reach the object already made.
    engine::World::Current().Service<engine::Templates>().Register(
        ModuleCntx, [](engine::World& world, engine::Object* parent) -> engine::Object& {
            engine::Object& holder = world.CreateObject(HOLDER_NAME, parent);
            // Added first, so that the adders below find the platform context on the holder.
            holder.Add<PlatformContext>();
            // Copied, so that a component adding further ones cannot disturb the walk.
            const auto carried = world.Service<ContextState>().carried;
            for (const auto& component : carried)
                if (component.add) component.add(holder);
            return holder;
        });
}

void Module::Init() {
    ContextState& state = State();
    if (state.holder) {
        engine::Log::Warning("Multiple Module cctor() called");
        return;
    }
    auto& templates = engine::World::Current().Service<engine::Templates>();
    if (!templates.Has(ModuleCntx)) {
        engine::Log::Errorf("Korvane.Module: no context template at {}", ModuleCntx);
        return;
    }
    engine::Object* holder = templates.Instantiate(ModuleCntx);
    if (!holder) return;
    holder->SetName(HOLDER_NAME);
    holder->SetLocalPosition(glm::vec3(0));
    holder->SetLocalRotation(glm::vec3(0));
    holder->SetPersistent(true);
    // Stored only once the object is complete, so Holder returns none to components that ask for
    // it while being built.
    State().holder = holder;
}

engine::Object* Module::Holder() { return State().holder.Get(); }

PlatformContext* Context::Platform() { return State().platform.Get(); }
void Context::SetPlatform(PlatformContext* context) { State().platform = context; }

engine::Component* Context::Slot(SlotName slot) { return State().slots[static_cast<int>(slot)].Get(); }
void Context::SetSlot(SlotName slot, engine::Component* component) {
    // Setting a slot replaces what it held; the slot does not own the component.
    State().slots[static_cast<int>(slot)] = component;
}

}  // namespace Korvane
