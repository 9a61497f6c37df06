/*
 * Keeps the scene tree and what follows from it: activation, world matrices and message delivery.
 * Changes run down the tree: RefreshActive passes activation to components and then children, and
 * MarkDirty invalidates the matrices below, which WorldMatrix rebuilds on demand. Parent and child
 * links are plain pointers, with the world holding the list of roots, so SetParent must update
 * both sides together. Components and message receivers can change the tree while it is being
 * walked, which is why the walks go by index or by serial.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

Object::Object(World& world, std::string name, Serial serial) : world(world), name(std::move(name)), serial(serial) {}

Object::~Object() = default;

void Object::SetLayer(int value, bool withChildren) {
    layer = value;
    if (withChildren)
        for (Object* child : children) child->SetLayer(value, true);
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent) return;
    // Walking up from the new parent catches both the object itself and its descendants; either
    // would close a loop that the recursive walks could not leave.
    for (Object* at = newParent; at; at = at->parent)
        if (at == this) {
            Log::Errorf("{} cannot be placed under its own descendant", name);
            return;
        }
    // Taken before the links change, since WorldMatrix depends on the current parent.
    const glm::mat4 worldBefore = WorldMatrix();
    if (parent) {
        std::erase(parent->children, this);
    } else {
        world.RemoveRoot(*this);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // Only roots can be persistent, so gaining a parent clears the flag.
        persistent = false;
    } else {
        world.AddRoot(*this);
    }
    if (keepWorldPosition) {
        // Keeps the position only; local rotation and scale stay as they were and now act under
        // the new parent. With an unrotated, unscaled parent at x 10, an object at world x 15 gets
        // local x 5.
        const glm::mat4 local = parent ? glm::inverse(parent->WorldMatrix()) * worldBefore : worldBefore;
        localPosition = glm::vec3(local[3]);
    }
    MarkDirty();
    // Comes last, because it can run component steps, which should see the finished links and
    // transform.
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

size_t Object::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : world.Roots();
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(size_t index) {
    auto& siblings = parent ? parent->children : world.roots;
    std::erase(siblings, this);
    // The index counts places after this object has been taken out, and one past the end is
    // clamped: in A, B, C, moving A to 2 gives B, C, A.
    siblings.insert(siblings.begin() + static_cast<long>(std::min(index, siblings.size())), this);
}

Object* Object::Child(std::string_view childName) const {
    for (Object* child : children)
        if (child->name == childName) return child;
    return nullptr;
}

// Takes one name per turn: "a/b" finds child a, then b below it. An empty path gives this object,
// and a missing step gives null. Among children of the same name the first wins.
Object* Object::FindPath(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        at = at->Child(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindInDescendants(std::string_view childName, bool includeInactive) {
    // An inactive object ends the search for its whole branch, as nothing below it can be active.
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (name == childName) return this;
    for (Object* child : children)
        if (Object* found = child->FindInDescendants(childName, includeInactive)) return found;
    return nullptr;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->parent)
        if (at == &ancestor) return true;
    return false;
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

// Brings the subtree in line with the parent's state. An unchanged result stops the walk, because
// the descendants depend on this object only through activeInHierarchy.
void Object::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    if (!now) world.scheduler.EndOwnedByInactive(serial);
    // Components may add components while they wake: walk by index.
    for (size_t i = 0; i < components.size(); ++i) {
        // The reference survives growth of the vector, which moves the owning pointers and not the
        // components.
        Component& component = *components[i];
        if (component.destroying) continue;
        if (now) {
            if (!component.awoken) {
                // Set before the call, so Awake runs once even if it throws or toggles the
                // object's activation.
                component.awoken = true;
                try {
                    component.Awake();
                } catch (const std::exception& error) {
                    Log::Errorf("Awake of {} threw: {}", name, error.what());
                }
            }
            // Awake may have disabled the component or deactivated the object, so both are checked
            // afterwards.
            if (component.enabled && activeInHierarchy) component.SetLive(true);
        } else if (component.live) {
            component.SetLive(false);
        }
        if (activeInHierarchy != now) return;  // a step changed the activation again; that call finished the work
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive(activeInHierarchy);
}

void Object::SetPersistent(bool value) {
    if (parent && value) {
        Log::Warningf("{} is not a root and cannot be kept across scene loads", name);
        return;
    }
    persistent = value;
}

void Object::Destroy() { world.Destroy(*this); }

void Object::SetLocalPosition(const glm::vec3& value) {
    if (value == localPosition) return;
    localPosition = value;
    MarkDirty();
}

void Object::SetLocalRotation(const glm::vec3& degrees) {
    if (degrees == localRotation) return;
    localRotation = degrees;
    MarkDirty();
}

void Object::SetLocalScale(const glm::vec3& value) {
    if (value == localScale) return;
    localScale = value;
    MarkDirty();
}

// Scale acts on a point first, then the rotations, then the translation. With scale 2, 90 degrees
// about z and position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5,
// 2, 0).
glm::mat4 Object::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1), localPosition);
    if (localRotation.z != 0) matrix = glm::rotate(matrix, glm::radians(localRotation.z), {0, 0, 1});
    if (localRotation.y != 0) matrix = glm::rotate(matrix, glm::radians(localRotation.y), {0, 1, 0});
    if (localRotation.x != 0) matrix = glm::rotate(matrix, glm::radians(localRotation.x), {1, 0, 0});
    return glm::scale(matrix, localScale);
}

// Rebuilding pulls in the parent's matrix first, so a clean object has clean ancestors.
const glm::mat4& Object::WorldMatrix() const {
    if (worldDirty) {
        worldMatrix = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty = false;
    }
    return worldMatrix;
}

void Object::SetWorldPosition(const glm::vec3& value) {
    SetLocalPosition(parent ? glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(value, 1)) : value);
}

// Measures the lengths of the matrix's axis columns, so a mirrored scale of -2 reads as 2.
glm::vec3 Object::WorldScale() const {
    const glm::mat4& matrix = WorldMatrix();
    return {glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])), glm::length(glm::vec3(matrix[2]))};
}

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Object::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(point, 1));
}

uint64_t Object::TransformVersion() const { return transformVersion; }

// Goes through the whole subtree even where it is already dirty, because each change must also
// raise the version.
void Object::MarkDirty() {
    worldDirty = true;
    ++transformVersion;
    for (Object* child : children) child->MarkDirty();
}

// The owner, serial and steps are set before Register and Awake can use them. On an inactive
// object Awake waits for RefreshActive.
Component& Object::Attach(std::unique_ptr<Component> component, uint8_t steps) {
    Component& added = *component;
    added.object = this;
    added.serial = world.NextSerial();
    added.steps = steps;
    components.push_back(std::move(component));
    world.Register(added);
    if (activeInHierarchy) {
        added.awoken = true;
        added.Awake();
        if (added.enabled && activeInHierarchy && !added.destroying) added.SetLive(true);
    }
    return added;
}

bool Object::Send(std::string_view message, const Any& arg, Delivery delivery) {
    bool received = false;
    // Serials are noted first, since a receiver may add or destroy components; those added during
    // delivery do not get this message.
    std::vector<Serial> receivers;
    receivers.reserve(components.size());
    for (const auto& component : components) receivers.push_back(component->serial);
    for (Serial id : receivers) {
        Component* component = world.ResolveComponent(id);
        if (!component || component->destroying) continue;
        try {
            // Receive stands left of the ||, so later components are still called after one has
            // answered.
            received = component->Receive(message, arg) || received;
        } catch (const std::exception& error) {
            // A throwing receiver did exist, so it counts as one and no missing-receiver error
            // follows.
            received = true;
            Log::Errorf("{} of {} threw: {}", message, name, error.what());
        }
    }
    if (!received && delivery == Delivery::Required) Log::Errorf("SendMessage {} has no receiver! ({})", message, name);
    return received;
}

bool Object::Broadcast(std::string_view message, const Any& arg, Delivery delivery) {
    if (!activeInHierarchy) return false;
    // The inner deliveries are optional, so a required broadcast logs at most one missing-receiver
    // error, for the object it started from.
    bool received = Send(message, arg, Delivery::Optional);
    std::vector<ObjectRef> below(children.begin(), children.end());
    for (const ObjectRef& child : below)
        if (Object* alive = child.Get()) received = alive->Broadcast(message, arg, Delivery::Optional) || received;
    if (!received && delivery == Delivery::Required)
        Log::Errorf("BroadcastMessage {} has no receiver! ({})", message, name);
    return received;
}

}  // namespace engine
