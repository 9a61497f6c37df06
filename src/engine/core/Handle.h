// Handles to objects and components that outlive a frame. A handle to something destroyed reads as none.
#pragma once

#include <cstdint>

namespace engine {

class Object;
class Component;

// Every object and component gets a serial that is never reused.
using Serial = uint64_t;

Object* ResolveObject(Serial serial);
Component* ResolveComponent(Serial serial);

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const Object* object);  // NOLINT: a pointer converts to its handle
    Object* Get() const { return serial ? ResolveObject(serial) : nullptr; }
    Object* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Serial Id() const { return serial; }
    bool operator==(const ObjectRef& other) const { return serial == other.serial; }

private:
    Serial serial = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(const T* component);  // NOLINT: a pointer converts to its handle
    T* Get() const { return serial ? static_cast<T*>(ResolveComponent(serial)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return serial == other.serial; }
    Serial Id() const { return serial; }

private:
    Serial serial = 0;
};

}  // namespace engine
