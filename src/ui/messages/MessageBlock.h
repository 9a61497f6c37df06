// MessageBlock: a dim plane with a spinning circle and a line of text, parented to a camera; the scene
// manager's blur switch shows it in place of a blurred background. Widget: widgets made by type from
// templates registered under "widgets/<name>", the name being the type's own without "Handler".
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace engine {
class Camera;
}

class MessageBlock : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr int TURNS = 28;
    static constexpr float TURN_SECONDS = 60;
    static constexpr float TEXT_SCALE = 0.0225000568f;
    static constexpr float TEXT_DROP = -0.15f;

    engine::ObjectRef circle;
    engine::ObjectRef message;
    engine::ObjectRef plane;
    float fadeTarget = 0.5f;

    // The template "messageBlock": the plane, the circle and the text, under `parent` (or at the root).
    static MessageBlock& Make(engine::World& world, engine::Object* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);
    void Show(engine::Camera& cam);
    void Hide();
    void SetPlaneColor(engine::Color color);
    // By name, for the scene manager's blur switch: "SetFadeTarget" (float), "Show" (engine::Camera*),
    // "Hide", "SetPlaneColor" (engine::Color).
    bool Receive(std::string_view name, const engine::Any& arg) override;
    static constexpr const char* TEMPLATE = "messageBlock";
    // Registers the template TEMPLATE with the world's templates.
    static void RegisterTemplate(engine::World& world);
    // The view's size: its width and height in world units, and 1.
    static glm::vec3 GetCameraScale(const engine::Camera& cam);
    void UpdateScale(glm::vec3 view);
};

class Widget {
public:
    using Template = std::function<engine::Object&(engine::World& world)>;
    static void RegisterTemplate(const std::string& path, Template make);

    // A new widget of type T from its template, or none (and an error line).
    template <class T>
    static T* Create();

    // The name of T as written, without its namespaces.
    template <class T>
    static std::string TypeName();
    static std::string TemplateName(std::string typeName);

private:
    static std::unordered_map<std::string, Template>& Registered();
    static std::unordered_map<std::string, Template>& ResourceCache();
};

template <class T>
std::string Widget::TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : typeid(T).name();
}

template <class T>
T* Widget::Create() {
    const std::string full = TypeName<T>();
    const std::string name = TemplateName(full);
    auto& cache = ResourceCache();
    if (!cache.count(name)) {
        auto found = Registered().find("widgets/" + name);
        if (found == Registered().end()) {
            engine::Log::Errorf("Widget.Create : there is no template widgets/{}", name);
            return nullptr;
        }
        cache[name] = found->second;
    }
    engine::Object& made = cache[name](engine::World::Current());
    if (T* widget = made.Get<T>()) return widget;
    engine::Log::Errorf("Widget.Create Fail : {}", full);
    return nullptr;
}
