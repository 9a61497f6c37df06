#include "testing/Driver.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

engine::Object* FindIncludingInactive(engine::World& world, std::string_view name) {
    for (engine::Object* root : world.Roots())
        if (engine::Object* found = root->FindInDescendants(name, true)) return found;
    return nullptr;
}

// The centre of what the object shows or takes, in world units.
glm::vec3 WorldCentre(const engine::Object& object) {
    if (const auto* target = object.Get<engine::PointerTarget>())
        if (const auto area = target->PointerArea()) {
            const glm::vec2 centre = area->Center();
            return object.TransformPoint({centre.x, centre.y, 0});
        }
    if (const auto* rect = object.Get<engine::RectTransform>()) {
        const glm::vec2 centre = rect->LocalRectangle().Center();
        return object.TransformPoint({centre.x, centre.y, 0});
    }
    return object.WorldPosition();
}

}  // namespace

std::optional<glm::vec2> Driver::CentreOnScreen(const engine::Object& object) const {
    const glm::vec3 centre = WorldCentre(object);
    const auto cameras = test.World().Service<engine::CameraList>().Sorted();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->Target() || !(*camera)->Draws(object.Layer())) continue;
        if ((*camera)->ScreenExtents().Contains({centre.x, centre.y})) return (*camera)->WorldToScreen(centre);
    }
    return std::nullopt;
}

bool Driver::Press(std::string_view name) {
    engine::World& world = test.World();
    engine::Object* object = world.FindObject(name);
    if (!object) {
        const bool exists = FindIncludingInactive(world, name) != nullptr;
        ADD_FAILURE() << fmt::format("Press(\"{}\"): {}", name,
                                     exists ? "the object is inactive" : "there is no such object");
        return false;
    }
    const auto pixel = CentreOnScreen(*object);
    if (!pixel) {
        ADD_FAILURE() << fmt::format("Press(\"{}\"): no camera shows it", name);
        return false;
    }
    const auto hit = GetInput().Router().HitTest(*pixel);
    if (!hit.object || !(hit.object == object || hit.object->IsDescendantOf(*object))) {
        ADD_FAILURE() << fmt::format("Press(\"{}\"): something else is on top: {}", name,
                                     GetInput().Router().Describe(*pixel));
        return false;
    }
    TapAt(*pixel);
    return true;
}

void Driver::TapAt(glm::vec2 pixel) {
    GetInput().PointerDown(pixel);
    test.Frame();
    GetInput().PointerUp(pixel);
    test.Frame();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    GetInput().PointerDown(from);
    test.Frame();
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / TestWorld::FRAME)));
    for (int i = 1; i <= frames; ++i) {
        GetInput().PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
        test.Frame();
    }
    GetInput().PointerUp(to);
    test.Frame();
}

void Driver::Back() {
    GetInput().KeyDown(SDLK_ESCAPE);
    test.Frame();
    GetInput().KeyUp(SDLK_ESCAPE);
    test.Frame();
}

void Driver::Wheel(glm::vec2 at, glm::vec2 notches) {
    GetInput().PointerMove(at, engine::PointerKind::Mouse);
    GetInput().Wheel(notches);
    test.Frame();
}

}  // namespace testing_support
