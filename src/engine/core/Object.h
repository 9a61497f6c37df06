// A scene object: a node of the world's tree with a name, a tag, a draw layer, a 3D local transform
// (flat drawing: x right, y up, smaller z nearer), an active flag and components.
#pragma once

#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Messages.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class World;

class Object {
public:
    Object(World& world, std::string name, Serial serial);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& GetWorld() const { return world; }
    Serial Id() const { return serial; }
    ObjectRef Ref() const { return ObjectRef(this); }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    // Cameras draw the objects whose layer is in their mask.
    int Layer() const { return layer; }
    void SetLayer(int value, bool withChildren = false);

    // Tree.
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    void SetParent(Object* newParent, bool keepWorldPosition = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    Object* Child(std::string_view childName) const;
    // "a/b/c" below this object, active or not.
    Object* FindPath(std::string_view path) const;
    // This object or the first descendant, depth first, with the name; inactive ones only when asked.
    Object* FindInDescendants(std::string_view childName, bool includeInactive = true);
    bool IsDescendantOf(const Object& ancestor) const;

    // Activation.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Kept when another scene is loaded (roots only).
    bool Persistent() const { return persistent; }
    void SetPersistent(bool value);
    bool Destroying() const { return destroying; }
    void Destroy();

    // Transform.
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& value);
    // Euler angles in degrees, applied z after y after x.
    const glm::vec3& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& value);
    glm::mat4 LocalMatrix() const;
    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    void SetWorldPosition(const glm::vec3& value);
    glm::vec3 WorldScale() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Bumped on every change of this transform or an ancestor's: lets drawables cache what they compute.
    uint64_t TransformVersion() const;

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Delivers a message by name to every component of this object that has a receiver for it.
    // Required delivery logs an error when none has. True when one received it.
    bool Send(std::string_view message, const Any& arg = {}, Delivery delivery = Delivery::Required);
    // The same to this object and every active descendant.
    bool Broadcast(std::string_view message, const Any& arg = {}, Delivery delivery = Delivery::Optional);

private:
    friend class World;
    friend class Component;

    Component& Attach(std::unique_ptr<Component> component, uint8_t steps);
    void RefreshActive(bool parentActive);
    void MarkDirty();

    World& world;
    std::string name;
    std::string tag;
    Serial serial;
    int layer = 0;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool destroying = false;

    glm::vec3 localPosition{0};
    glm::vec3 localRotation{0};
    glm::vec3 localScale{1};
    mutable glm::mat4 worldMatrix{1};
    mutable bool worldDirty = true;
    uint64_t transformVersion = 0;
};

// Which per-frame steps a component type overrides, so that the world calls only those.
template <class T>
constexpr uint8_t StepsOf() {
    uint8_t steps = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) steps |= 1;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) steps |= 2;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) steps |= 4;
    return steps;
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), StepsOf<T>()));
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components)
        if (!component->destroying)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components)
        if (!component->destroying)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (auto* own = Get<T>()) return own;
    for (Object* child : children)
        if (auto* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy) return found;
    for (T* own : GetAll<T>()) found.push_back(own);
    for (Object* child : children)
        for (T* below : child->GetAllInChildren<T>(includeInactive)) found.push_back(below);
    return found;
}

template <class T>
T* Object::GetInParent() const {
    for (const Object* at = this; at; at = at->parent)
        if (auto* found = at->Get<T>()) return found;
    return nullptr;
}

inline ObjectRef::ObjectRef(const Object* object) : serial(object ? object->Id() : 0) {}

template <class T>
Handle<T>::Handle(const T* component) : serial(component ? component->Id() : 0) {}

}  // namespace engine
