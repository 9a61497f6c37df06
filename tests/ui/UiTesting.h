// A main scene for the UI kit's tests: the three screen roots of the scene manager with one scene
// ("PlayScene") entered, sound on a manual mixer, and a driver that plays it through real input.
#pragma once

#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_testing {

class QuietScene : public SceneHandler {
public:
    void OnEnterScene(const engine::Any& /*param*/) override {}
};

// A popup handler that remembers what it heard.
class NotingPopup : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any& /*param*/) override { ++entered; }
    void OnLeavePopup() override { ++left; }
    int entered = 0;
    int left = 0;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        test.World().Service<engine::Audio>().SetOutput(engine::Audio::Output::MANUAL);
        engine::World& world = test.World();
        engine::Object& main = world.CreateObject("MainScene");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        popups = &world.CreateObject("PopupWnd", &main);
        world.CreateObject("UIOverlay", &main);
        engine::Object& play = world.CreateObject("PlayScene", &scenes);
        play.Add<QuietScene>();
        auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
        camera.SetMode(engine::ScaleMode::FitVisible);
        camera.SetRoot(&play);
    }

    // Enters the scene; popups made before this are found by the scene manager's first look.
    void Enter() {
        Korvane::Scene::ChangeTo("PlayScene");
        test.Frames(3);
    }

    engine::Object* Find(const std::string& name) { return test.World().FindObject(name); }

    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    engine::Object* popups = nullptr;
};

}  // namespace ui_testing
