// Small extensions of objects, scene objects and transforms.
//
// Properties by name: there is no reflection; an object answers names through the small interfaces it
// implements. "color" is the colour of any engine::ColorHolder (sprites, texts, meshes); anything else
// is asked of a PropertyHost. A name the object does not have is the caller's error (std::invalid_argument),
// except for HasProperty, which answers false.
#pragma once

#include "engine/core/Any.h"
#include "engine/core/ColorHolder.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Korvane {

// Named properties (public, read and write) and fields (written only) of an object.
class PropertyHost {
public:
    virtual ~PropertyHost() = default;
    virtual bool HasProperty(std::string_view name) const = 0;
    // Throws std::invalid_argument for a name it does not have.
    virtual engine::Any GetProperty(std::string_view name) const = 0;
    virtual void SetProperty(std::string_view name, const engine::Any& value) = 0;
    virtual void SetField(std::string_view name, const engine::Any& value) { SetProperty(name, value); }
};

class ObjectExt {
public:
    static constexpr const char* COLOR = "color";

    template <class T, class O>
    static T GetPropValue(const O* object, std::string_view name) {
        static_assert(std::is_polymorphic_v<O>);
        if (name == COLOR)
            if (auto* holder = dynamic_cast<const engine::ColorHolder*>(object)) return As<T>(holder->GetColor());
        if (auto* host = dynamic_cast<const PropertyHost*>(object)) {
            const engine::Any value = host->GetProperty(name);
            if (!value.has_value()) return T{};
            return std::any_cast<T>(value);
        }
        throw std::invalid_argument("no property " + std::string(name));
    }

    template <class T, class O>
    static void SetPropValue(O* object, std::string_view name, const T& value) {
        static_assert(std::is_polymorphic_v<O>);
        if (name == COLOR)
            if (auto* holder = dynamic_cast<engine::ColorHolder*>(object)) {
                if constexpr (std::is_convertible_v<T, engine::Color>) {
                    holder->SetColor(value);
                    return;
                }
                throw std::invalid_argument("color takes a colour");
            }
        if (auto* host = dynamic_cast<PropertyHost*>(object)) return host->SetProperty(name, engine::Any(value));
        throw std::invalid_argument("no property " + std::string(name));
    }

    template <class T, class O>
    static void SetFieldValue(O* object, std::string_view name, const T& value) {
        static_assert(std::is_polymorphic_v<O>);
        if (auto* host = dynamic_cast<PropertyHost*>(object)) return host->SetField(name, engine::Any(value));
        throw std::invalid_argument("no field " + std::string(name));
    }

    template <class O>
    static bool HasProperty(const O* object, std::string_view name) {
        static_assert(std::is_polymorphic_v<O>);
        if (!object) return false;
        if (name == COLOR && dynamic_cast<const engine::ColorHolder*>(object)) return true;
        auto* host = dynamic_cast<const PropertyHost*>(object);
        return host && host->HasProperty(name);
    }

private:
    template <class T>
    static T As(const engine::Color& color) {
        if constexpr (std::is_constructible_v<T, engine::Color>)
            return T(color);
        else
            throw std::invalid_argument("color is a colour");
    }
};

class SceneObjectExt {
public:
    // A new object named after the component type, kept across scene loads, carrying the component.
    template <class T>
    static T& CreateTemporarySceneObjectWithComponent() {
        engine::Object& object = engine::World::Current().CreateObject(TypeName<T>());
        object.SetPersistent(true);
        return object.Add<T>();
    }
    static engine::Object& CreateSceneObjectWithName(engine::Object* parent, const std::string& name);
    // The child at that name or path, or a new child of that name.
    static engine::Object& GetOrCreateSceneObjectWithName(engine::Object* parent, const std::string& name);

    // The type's name without its namespaces ("Fader" for ui::Fader).
    template <class T>
    static std::string TypeName() {
        int status = 0;
        char* plain = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && plain ? plain : typeid(T).name();
        std::free(plain);
        const size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }
};

class TransformExt {
public:
    static void SetLocalPositionXY(engine::Object& transform, float x, float y);
    static void SetLocalScaleXY(engine::Object& transform, float x, float y);
    static void SetLocalPositionX(engine::Object& transform, float x);
    static void SetLocalPositionY(engine::Object& transform, float y);
    static void SetLocalPositionZ(engine::Object& transform, float z);
    static void AddLocalPositionX(engine::Object& transform, float x);
    static void AddLocalPositionY(engine::Object& transform, float y);
    static void AddLocalPositionZ(engine::Object& transform, float z);

    // The component of the child at the path; none when there is no such child.
    template <class T>
    static T* GetChildComponentNamed(const engine::Object& transform, std::string_view path) {
        engine::Object* child = transform.FindPath(path);
        return child ? child->Get<T>() : nullptr;
    }
};

}  // namespace Korvane
