/*
 * Turns names and points into pointer and key input and runs the world's frames around it. An
 * object's local centre is carried to world space, then through the cameras to a pixel, and the
 * input router is asked what lies there. A press goes ahead only if that answer is the object or
 * one of its descendants. Input and frames alternate, so the world steps between a pointer going
 * down and coming up.
 */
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

// Used only to word a failure: it tells an object that is inactive from one that does not exist.
engine::Object* FindIncludingInactive(engine::World& world, std::string_view name) {
    for (engine::Object* root : world.Roots())
        if (engine::Object* found = root->FindInDescendants(name, true)) return found;
    return nullptr;
}

// The centre of what the object shows or takes, in world units.
std::optional<engine::Rect> LocalArea(const engine::Object& object) {
    // The pointer area comes first because it is what takes the touch; the layout rectangle stands
    // in when there is none. An object with neither has no area, and WorldCentre then uses its
    // position.
    if (const auto* target = object.Get<engine::PointerTarget>())
        if (const auto area = target->PointerArea()) return area;
    if (const auto* rect = object.Get<engine::RectTransform>()) return rect->LocalRectangle();
    return std::nullopt;
}

glm::vec3 WorldCentre(const engine::Object& object) {
    if (const auto area = LocalArea(object)) return object.TransformPoint({area->Center().x, area->Center().y, 0});
    return object.WorldPosition();
}

}  // namespace

std::optional<glm::vec2> Driver::OnScreen(const engine::Object& object, glm::vec3 world) const {
    const auto cameras = test.World().Service<engine::CameraList>().Sorted();
    // Walks the sorted list from its end, so the topmost camera is asked first.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->Target() || !(*camera)->Draws(object.Layer())) continue;
        // A camera that draws the layer but does not cover this point is passed over, and a lower
        // one may still show it.
        if ((*camera)->ScreenExtents().Contains({world.x, world.y})) return (*camera)->WorldToScreen(world);
    }
    return std::nullopt;
}

std::optional<glm::vec2> Driver::CentreOnScreen(const engine::Object& object) const {
    return OnScreen(object, WorldCentre(object));
}

std::optional<glm::vec2> Driver::TouchPoint(const engine::Object& object) const {
    const auto hits = [&](glm::vec2 pixel) {
        // A hit on a descendant counts, since a label or icon inside a button is often what lies
        // under the finger. The cast is needed because GetInput is not const.
        const engine::Object* hit = const_cast<Driver&>(*this).GetInput().Router().HitTest(pixel).object;
        return hit && (hit == &object || hit->IsDescendantOf(object));
    };
    const auto centre = CentreOnScreen(object);
    if (!centre) return std::nullopt;
    if (hits(*centre)) return centre;
    const auto area = LocalArea(object);
    if (!area) return std::nullopt;
    // Steps of a tenth across the area, inside a margin a fingertip would keep from the edge.
    constexpr int STEPS = 4;
    constexpr float STEP = 0.1f;
    std::optional<glm::vec2> best;
    float bestDistance = 0;
    for (int i = -STEPS; i <= STEPS; ++i)
        for (int j = -STEPS; j <= STEPS; ++j) {
            // Offsets run from -0.4 to 0.4 of each side, 81 points in all. An area 200 wide is
            // tried from -80 to 80 about its centre, which leaves 20 at each edge.
            const glm::vec2 local = area->Center() + glm::vec2(i * STEP * area->width, j * STEP * area->height);
            const auto pixel = OnScreen(object, object.TransformPoint({local.x, local.y, 0}));
            if (!pixel || !hits(*pixel)) continue;
            // Measured in screen pixels, not local units, so scaling and rotation of the object
            // are accounted for. On a tie the point found first stays.
            const float distance = glm::length(*pixel - *centre);
            if (!best || distance < bestDistance) best = pixel, bestDistance = distance;
        }
    return best;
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
    // Only the centre is tried here, unlike TouchPoint, so a control whose centre is covered fails
    // even if its edge is in view.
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
    // Rounds to whole frames and runs at least one: 0.5 s gives 30 moves, a flick of 0.1 s gives
    // 6, and 0 s still gives one move straight to the end.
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
    // Wheel takes no position, so the pointer has to be moved there first.
    GetInput().PointerMove(at, engine::PointerKind::Mouse);
    GetInput().Wheel(notches);
    test.Frame();
}

}  // namespace testing_support
