// A canvas on a camera over the whole design screen, and small builders for the canvas tests. On the
// 1080 x 1920 screen a canvas unit is a screen pixel, and canvas (0, 0) is the screen's centre.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace canvas_testing {

constexpr int UI_LAYER = 5;

// A drawable that draws nothing and remembers what its rectangle handed it.
class Blank : public engine::Drawable {
public:
    engine::Rect LocalRect() const override { return {}; }
    void Emit(engine::DrawSink&) const override {}
    void FitToRect(glm::vec2 size, glm::vec2 pivot) override { fittedSize = size, fittedPivot = pivot; }
    glm::vec2 fittedSize{0};
    glm::vec2 fittedPivot{0};
};

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        engine::Object& eye = World().CreateObject("UICamera");
        camera = &eye.Add<engine::Camera>();
        camera->SetMode(engine::ScaleMode::FitWidth);
        camera->SetCullingMask(1u << UI_LAYER);
        engine::Object& root = World().CreateObject("Canvas");
        root.SetLayer(UI_LAYER);
        canvas = &root.Add<engine::Canvas>();
        canvas->SetCamera(camera);
    }

    // A rectangle centred at `at` (canvas units from its parent's centre) that takes the pointer.
    engine::RectTransform& Box(engine::Object& parent, std::string name, glm::vec2 at, glm::vec2 size) {
        engine::Object& object = World().CreateObject(std::move(name), &parent);
        object.SetLayer(UI_LAYER);
        auto& rect = object.Add<engine::RectTransform>();
        rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        rect.SetPointerTarget(true);
        return rect;
    }
    engine::RectTransform& Box(std::string name, glm::vec2 at, glm::vec2 size) {
        return Box(canvas->GetObject(), std::move(name), at, size);
    }

    // The screen pixel of a canvas point (on the design screen).
    static glm::vec2 Pixel(glm::vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }

    engine::World& World() { return test.World(); }

    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace canvas_testing
