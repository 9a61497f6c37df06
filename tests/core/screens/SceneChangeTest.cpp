/*
 * Follows scene changes through the messages each scene hears and the frame it hears them in. The
 * first change has nothing to leave and enters inside the call; a later one says OnWillLeaveScene
 * at once, leaves and enters during the next frame, and says OnDidEnterScene a frame after that.
 * The fixture has already run one frame, so the count starts at 1. Other tests cover the history,
 * the input lock, overlays, the settings written on entry and a change to another scene file.
 */
#include "ScreensFixture.h"

#include "core/CoreSignals.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Settings.h"

using namespace screens_test;
using Korvane::Scene;

TEST_F(ScreensTest, TheFirstChangeEntersInsideTheCallAndSaysDidEnterAtTheEndOfTheFrame) {
    Scene::ChangeTo("PlayScene", std::string("level 3"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PlayScene DoDataExchange @1", "PlayScene OnEnterScene level 3 @1"}));
    test.Frame();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PlayScene OnDidEnterScene @2"}));
    EXPECT_EQ(Scene::CurrentScene()->Name(), "PlayScene");
    EXPECT_TRUE(Scene::HasEnteredFirstScene());
    // Every screen but the current one is inactive; the overlays and popups too.
    EXPECT_FALSE(test.World().FindObject("GameScene")->Child("MainScene")->ActiveSelf());
    EXPECT_FALSE(test.World().FindObject("PopupWnd")->Child("PausePopup")->ActiveSelf());
}

TEST_F(ScreensTest, AChangeLeavesAtTheEndOfItsFrameAndTheNewSceneHearsDidEnterAFrameLater) {
    Scene::ChangeTo("MainScene");
    test.Frame();
    Heard();
    // The trace by frame: the warning to the old scene at 2, leave, data exchange and enter at 3,
    // did-enter at 4. The history then holds MainScene alone, because the first change had no
    // scene to push.
    Scene::ChangeTo("LevelScene", 5);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MainScene OnWillLeaveScene @2"}));
    test.Frame();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MainScene OnLeaveScene @3", "LevelScene DoDataExchange @3",
                                                 "LevelScene OnEnterScene 5 @3"}));
    test.Frame();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"LevelScene OnDidEnterScene @4"}));
    EXPECT_EQ(Scene::History(), (std::vector<std::string>{"MainScene"}));
}

TEST_F(ScreensTest, ChangingToTheSameSceneReentersItAndPushesItOnTheHistory) {
    Scene::ChangeTo("PlayScene", 1);
    test.Frame();
    Heard();
    // Asking for the current scene is not a no-op: it goes through the full leave and enter with
    // the new parameter, and its own name lands on the history.
    Scene::ChangeTo("PlayScene", 2);
    test.Frames(2);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PlayScene OnWillLeaveScene @2", "PlayScene OnLeaveScene @3",
                                                 "PlayScene DoDataExchange @3", "PlayScene OnEnterScene 2 @3",
                                                 "PlayScene OnDidEnterScene @4"}));
    EXPECT_EQ(Scene::History(), (std::vector<std::string>{"PlayScene"}));
}

TEST_F(ScreensTest, BackWalksTheHistoryNewestFirstAndPushesNothing) {
    Scene::ChangeTo("MainScene");
    test.Frame();
    for (const char* name : {"LevelScene", "PlayScene"}) {
        Scene::ChangeTo(name);
        test.Frame();
    }
    EXPECT_EQ(Scene::History(), (std::vector<std::string>{"MainScene", "LevelScene"}));
    // Each step back takes the newest name off: from MainScene, LevelScene to MainScene, then to
    // an empty list. With nothing left, Back returns false.
    EXPECT_TRUE(Scene::Back());
    test.Frame();
    EXPECT_EQ(Scene::CurrentScene()->Name(), "LevelScene");
    EXPECT_TRUE(Scene::Back());
    test.Frame();
    EXPECT_EQ(Scene::CurrentScene()->Name(), "MainScene");
    EXPECT_TRUE(Scene::History().empty());
    EXPECT_FALSE(Scene::Back());
}

TEST_F(ScreensTest, AskingForAScreenOrPopupByNameLeavesTheScreenOnShow) {
    Scene::ChangeTo("PlayScene");
    test.Frame();
    Scene::ShowPopup("PausePopup");
    test.Frames(30);
    // The lookups sit between the opening and the two ActiveSelf checks, so a lookup that switched
    // objects on or off would show up there. Screens and popups are looked up apart: PausePopup
    // exists, but not as a screen.
    EXPECT_TRUE(Scene::HasScreen("LevelScene"));
    EXPECT_TRUE(Scene::HasPopup("PausePopup"));
    EXPECT_FALSE(Scene::HasScreen("PausePopup"));
    EXPECT_FALSE(Scene::HasPopup("NoSuchPopup"));
    EXPECT_TRUE(test.World().FindObject("GameScene")->Child("PlayScene")->ActiveSelf());
    EXPECT_TRUE(test.World().FindObject("PopupWnd")->Child("PausePopup")->ActiveSelf());
}

TEST_F(ScreensTest, AnUnknownSceneChangesNothingAndIsLogged) {
    Scene::ChangeTo("MainScene");
    test.Frame();
    std::vector<std::string> errors;
    engine::Log::SetHandler([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // The name belongs to an object that exists, but under the popups, so it is unknown as a
    // scene.
    Scene::ChangeTo("PausePopup");
    test.Frame();
    // The handler holds a reference to the local vector, so it has to go before the test can
    // return; a failing ASSERT returns at once. That ASSERT in turn guards errors[0].
    engine::Log::SetHandler(nullptr);
    EXPECT_EQ(Scene::CurrentScene()->Name(), "MainScene");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("PausePopup"), std::string::npos);
}

TEST_F(ScreensTest, TheLockIsPostedAndTheBackKeyWaitsASecondBetweenPresses) {
    Scene::ChangeTo("MainScene");
    Scene::SetEnableAndroidEscapeEvent(true);
    test.Frame();
    // The change's own lock is lifted by the update after its last unlock.
    Scene::OnInputUpdate(1.0f, true);
    EXPECT_TRUE(Scene::IsLocked());
    test.Frame();
    Heard();
    // Two presses with half a second between them give one OnEscape, at frame 3.
    Scene::OnInputUpdate(1.0f, true);
    Scene::OnInputUpdate(0.5f, true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MainScene OnEscape @3"}));
    Scene::Lock("Loading...");
    // Lock takes effect only when the next frame runs, so right after the call nothing is locked
    // yet.
    EXPECT_FALSE(Scene::IsLocked());
    test.Frame();
    EXPECT_TRUE(Scene::IsLocked());
    // Two seconds are longer than the wait, so here it is the lock that holds the press back.
    Scene::OnInputUpdate(2.0f, true);
    EXPECT_TRUE(Heard().empty());
    Scene::Unlock();
    test.Frame();
    // A step of 0 seconds adds no waiting of its own; the second since the press at frame 3 has
    // passed in the earlier steps of 0.5 and 2.
    Scene::OnInputUpdate(0.0f, true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MainScene OnEscape @5"}));
}

TEST_F(ScreensTest, OverlaysShowBesideTheSceneWithTheirOwnObjectForNoParameter) {
    Scene::ChangeTo("PlayScene");
    Heard();
    Scene::ShowOverlay("PlayOverlay");
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"PlayOverlay DoDataExchange @1", "PlayOverlay OnEnterUIOveray self @1"}));
    EXPECT_EQ(Scene::TopOverlayCamera()->Depth(), 3);
    EXPECT_TRUE(Scene::SendMessage("DoDataExchange"));
    // The two answers come from the scene and the overlay, which are on show together.
    EXPECT_EQ(Heard().size(), 2u);
    Scene::CloseOverlay("PlayOverlay");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PlayOverlay OnLeaveUIOveray @1"}));
    EXPECT_EQ(Scene::TopOverlayCamera(), nullptr);
}

TEST_F(ScreensTest, TheBootRecordIsWrittenOnceAndEveryEntryFlushesTheSettings) {
    std::vector<std::string> events;
    engine::Subscription listen =
        CoreSignals::Get().analyticsEvent.Connect([&](const std::string& name, const std::vector<std::string>& values) {
            // Reads the first value without a check, so an event sent without values would break
            // the listener.
            events.push_back(name + " " + values[0]);
        });
    auto& settings = test.World().Service<engine::Settings>();
    settings.SetInt("marker", 7);
    Scene::ChangeTo("MainScene");
    // The marker was set just before the change and is already saved when the call returns, since
    // the first scene is entered inside it.
    EXPECT_FALSE(settings.Unsaved());
    test.Frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("BootTime ", 0), 0u);
    // The default of -1 tells a missing record from a written one, which must be above 0.
    const float boot = settings.GetFloat("boottime", -1);
    EXPECT_GT(boot, 0);
    Scene::ChangeTo("PlayScene");
    test.Frames(3);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(settings.GetFloat("boottime", -1), boot);
    test.Restart();
    // The service is fetched again because Restart begins a new world; the reference taken above
    // belongs to the old one.
    EXPECT_EQ(test.World().Service<engine::Settings>().GetInt("marker"), 7);
}

TEST_F(ScreensTest, ASceneFileChangeLoadsTheNewFileThroughLoadingAndLeavesTheOldOne) {
    auto& files = test.World().Service<engine::Scenes>();
    files.Register("Loading", [](engine::World& world) { world.CreateObject("LoadingScreen"); });
    // Each file brings its own GameScene, PopupWnd and UIOverlay, the same roots that the
    // fixture's SetUp builds.
    files.Register("Second", [this](engine::World& world) {
        engine::Object& main = world.CreateObject("SecondFile");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        AddScreen<RecordingScene>(scenes, "ShopScene", 1);
        world.CreateObject("PopupWnd", &main);
        world.CreateObject("UIOverlay", &main);
    });
    files.Register("First", [this](engine::World& world) {
        engine::Object& main = world.CreateObject("FirstFile");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        AddScreen<RecordingScene>(scenes, "MainScene", 1);
        world.CreateObject("PopupWnd", &main);
        world.CreateObject("UIOverlay", &main);
    });
    files.Load("First");
    test.Frame();
    Scene::ChangeTo("MainScene");
    test.Frame();
    Heard();
    Scene::ChangeSceneFile("Second", "ShopScene", std::string("from the menu"));
    // Twenty frames leave room for the load through Loading; the checks look only at the end
    // state, not at the frame of each step.
    test.Frames(20);
    ASSERT_NE(Scene::CurrentScene(), nullptr);
    EXPECT_EQ(Scene::CurrentScene()->Name(), "ShopScene");
    EXPECT_NE(test.World().FindObject("SecondFile"), nullptr);
    EXPECT_EQ(test.World().FindObject("FirstFile"), nullptr);
    EXPECT_EQ(test.World().FindObject("LoadingScreen"), nullptr);
    EXPECT_EQ(files.ActiveName(), "Second");
    // Heard empties the journal, so both searches below have to share this one copy. They match by
    // prefix, which leaves the frame number open.
    const auto heard = Heard();
    EXPECT_NE(std::find_if(heard.begin(), heard.end(),
                           [](const std::string& line) { return line.rfind("MainScene OnLeaveScene", 0) == 0; }),
              heard.end());
    EXPECT_NE(std::find_if(
                  heard.begin(), heard.end(),
                  [](const std::string& line) { return line.rfind("ShopScene OnEnterScene from the menu", 0) == 0; }),
              heard.end());
}
