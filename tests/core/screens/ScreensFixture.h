// A main scene with three scenes, three popups and an overlay, each with a camera and a handler that
// writes every message it hears, with the frame it heard it in, into one journal.
#pragma once

#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens_test {

// One variable for the whole test program, so the handlers can write to it without knowing the
// fixture. It outlives each test, which is why SetUp has to clear it.
inline std::vector<std::string> journal;

inline std::string Frame() { return std::to_string(engine::World::Current().GetTime().FrameCount()); }

// Tries text first, then int, and gives "?" for other types: the number 5 becomes "5", and a
// missing parameter becomes "self".
inline std::string Describe(const engine::Any& param) {
    if (!HasParam(param)) return "self";
    if (auto text = engine::AnyAs<std::string>(param)) return *text;
    if (auto number = engine::AnyAs<int>(param)) return std::to_string(*number);
    return "?";
}

// The overrides only write to the journal and do not call the base. An entry reads like "PlayScene
// OnEnterScene level 3 @1": object, message, parameter where there is one, frame. Tests compare
// these strings whole, so a change to the format breaks them.
class RecordingScene : public SceneHandler {
public:
    void Note(const std::string& what) { journal.push_back(GetObject().Name() + " " + what + " @" + Frame()); }
    void DoDataExchange() override { Note("DoDataExchange"); }
    void OnEnterScene(const engine::Any& param) override { Note("OnEnterScene " + Describe(param)); }
    void OnLeaveScene() override { Note("OnLeaveScene"); }
    void OnWillLeaveScene() override { Note("OnWillLeaveScene"); }
    void OnDidEnterScene() override { Note("OnDidEnterScene"); }
    void OnEscape() override { Note("OnEscape"); }
};

class RecordingPopup : public PopupHandler {
public:
    void Note(const std::string& what) { journal.push_back(GetObject().Name() + " " + what + " @" + Frame()); }
    void DoDataExchange() override { Note("DoDataExchange"); }
    void OnEnterPopup(const engine::Any& param) override { Note("OnEnterPopup " + Describe(param)); }
    void OnDidEnterPopup() override { Note("OnDidEnterPopup"); }
    void OnWillLeavePopup() override { Note("OnWillLeavePopup"); }
    void OnLeavePopup() override { Note("OnLeavePopup"); }
    void OnEscape() override { Note("OnEscape"); }
};

class RecordingOverlay : public OverlayHandler {
public:
    void Note(const std::string& what) { journal.push_back(GetObject().Name() + " " + what + " @" + Frame()); }
    void DoDataExchange() override { Note("DoDataExchange"); }
    // The spelling has to match the base's virtual method, and the expected strings in the tests
    // repeat it.
    void OnEnterUIOveray(const engine::Any& param) override { Note("OnEnterUIOveray " + Describe(param)); }
    void OnLeaveUIOveray() override { Note("OnLeaveUIOveray"); }
};

// A show and hide animation that lasts a number of frames, to test the stack while popups animate.
class FrameAnimation : public engine::Component, public IAnimationHandler {
public:
    int frames = 3;
    engine::Routine CoShowAnimation() override { return CoFrames(frames); }
    engine::Routine CoHideAnimation() override { return CoFrames(frames); }
    // The count is copied into the coroutine, so changing frames later does not affect a run under
    // way. A count of 0 ends without waiting.
    static engine::Routine CoFrames(int count) {
        for (int i = 0; i < count; ++i) co_await engine::NextFrame();
    }
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        engine::World& world = test.World();
        engine::Object& main = world.CreateObject("MainScene");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        engine::Object& popups = world.CreateObject("PopupWnd", &main);
        engine::Object& overlays = world.CreateObject("UIOverlay", &main);
        for (const char* name : {"MainScene", "LevelScene", "PlayScene"}) AddScreen<RecordingScene>(scenes, name, 1);
        for (const char* name : {"PausePopup", "StorePopup", "ClearPopup"}) AddScreen<RecordingPopup>(popups, name, 0);
        // This 3 is the highest depth in the tree, and the first popup opens one step above it, at
        // 4, even while the overlay is hidden.
        AddScreen<RecordingOverlay>(overlays, "PlayOverlay", 3);
        // Brings the frame count to 1, the "@1" that tests expect for calls made before their
        // first own frame.
        test.Frame();
    }

    // The handler goes on the screen itself and the camera on a child of it. The screen is made in
    // the fixture's current world, so root has to belong to that world too.
    template <class Handler>
    engine::Object& AddScreen(engine::Object& root, const char* name, float depth) {
        engine::Object& screen = test.World().CreateObject(name, &root);
        screen.Add<Handler>();
        test.World().CreateObject("cam", &screen).Add<engine::Camera>().SetDepth(depth);
        return screen;
    }

    // Finds the popup by its name under PopupWnd, so the name must be one that SetUp created. Call
    // it before opening the popup; without it, opening and closing take no frames.
    void Animate(const char* popup, int frames) {
        engine::Object* object = test.World().FindObject("PopupWnd")->Child(popup);
        object->Add<FrameAnimation>().frames = frames;
    }

    // The journal since the last call.
    std::vector<std::string> Heard() {
        auto heard = journal;
        journal.clear();
        return heard;
    }

    // Made anew with the fixture for each test, so objects and the frame count do not carry over
    // as the journal would.
    testing_support::TestWorld test;
};

}  // namespace screens_test
