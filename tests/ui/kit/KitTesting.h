// A world for the kit's tests: a "Main Camera" over world space (10 units tall half-height, so 96 screen
// pixels to a unit on the 1080 x 1920 screen, world (0, 0) at the screen's centre) and a canvas on its own
// camera where a canvas unit is a screen pixel.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace kit_testing {

constexpr int UI_LAYER = 5;
constexpr float PIXELS_PER_UNIT = 96;

class KitTest : public ::testing::Test {
protected:
    KitTest() {
        engine::Object& eye = World().CreateObject("Main Camera");
        mainCamera = &eye.Add<engine::Camera>();
        mainCamera->SetOrthographicSize(10);
        mainCamera->SetCullingMask(~(1u << UI_LAYER));
        engine::Object& uiEye = World().CreateObject("UICamera");
        uiCamera = &uiEye.Add<engine::Camera>();
        uiCamera->SetMode(engine::ScaleMode::FitWidth);
        uiCamera->SetCullingMask(1u << UI_LAYER);
        uiCamera->SetDepth(1);
        engine::Object& root = World().CreateObject("Canvas");
        root.SetLayer(UI_LAYER);
        canvas = &root.Add<engine::Canvas>();
        canvas->SetCamera(uiCamera);
    }

    // A rectangle centred at `at` under `parent` (canvas units).
    engine::RectTransform& Box(engine::Object& parent, std::string name, glm::vec2 at, glm::vec2 size,
                               bool pointer = true) {
        engine::Object& object = World().CreateObject(std::move(name), &parent);
        object.SetLayer(UI_LAYER);
        auto& rect = object.Add<engine::RectTransform>();
        rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        rect.SetPointerTarget(pointer);
        return rect;
    }

    // Screen pixels of a canvas point, and of a world point under the main camera.
    static glm::vec2 Pixel(glm::vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }
    static glm::vec2 WorldPixel(glm::vec2 point) {
        return {540 + point.x * PIXELS_PER_UNIT, 960 - point.y * PIXELS_PER_UNIT};
    }

    // Down at `from`, `steps` even moves a frame apart to `to`, and up there unless `lift` is false.
    void Stroke(glm::vec2 from, glm::vec2 to, int steps, bool lift = true) {
        Input().PointerDown(from);
        test.Frame();
        for (int i = 1; i <= steps; ++i) {
            Input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            test.Frame();
        }
        if (lift) {
            Input().PointerUp(to);
            test.Frame();
        }
    }

    engine::World& World() { return test.World(); }
    engine::Input& Input() { return World().Service<engine::Input>(); }

    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace kit_testing
