// The base of a manager component reached through one static Instance(). An instance exists only once
// an object carrying the component has been made; nothing is made on demand.
//
// Persistent (IsPersistence set where the object is built): the first one becomes the instance and is
// kept across scene loads; a later one destroys its own object. Not persistent: the latest one wins.
// Destroying the instance empties the slot. The slots live in the world, so a restart starts empty.
// A derived class that overrides Awake or OnDestroy calls the base step first.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <typeindex>
#include <unordered_map>

class SingletonSlots {
public:
    engine::Serial Get(std::type_index type) const {
        auto found = slots.find(type);
        return found == slots.end() ? 0 : found->second;
    }
    void Set(std::type_index type, engine::Serial serial) { slots[type] = serial; }

private:
    std::unordered_map<std::type_index, engine::Serial> slots;
};

template <class T>
class Singleton : public engine::Component {
public:
    bool IsPersistence = false;

    static T* Instance() {
        engine::World* world = engine::World::CurrentOrNull();
        if (!world) return nullptr;
        const engine::Serial serial = world->Service<SingletonSlots>().Get(typeid(T));
        return serial ? dynamic_cast<T*>(engine::ResolveComponent(serial)) : nullptr;
    }

    void Awake() override {
        auto& slots = GetWorld().Service<SingletonSlots>();
        T* current = Instance();
        if (!IsPersistence) {
            slots.Set(typeid(T), Id());
            return;
        }
        if (!current) {
            slots.Set(typeid(T), Id());
            if (!GetObject().Parent()) GetObject().SetPersistent(true);
        } else if (current != this) {
            GetObject().Destroy();
        }
    }

    void OnDestroy() override {
        auto& slots = GetWorld().Service<SingletonSlots>();
        if (slots.Get(typeid(T)) == Id()) slots.Set(typeid(T), 0);
    }
};
