// The main scene as the game builds it, with the three menu screens, the menu bar and the package
// popups; the screens and popups that other parts of the game provide stand in by name and write down
// what they were given. Controls are reached through real input (Driver).
#pragma once

#include "core/GameStatics.h"
#include "core/platform/Context.h"
#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "meta/levels/LevelSceneHandler.h"
#include "meta/levels/LevelSceneView.h"
#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MainSceneView.h"
#include "meta/menu/MenuOverlayHandler.h"
#include "meta/packages/PackageItem.h"
#include "meta/packages/PackageSceneHandler.h"
#include "meta/packages/PackageSceneView.h"
#include "platform/native/Native.h"
#include "services/purchases/IAPConfig.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace menu_testing {

using namespace std::chrono_literals;

// What a stand-in heard: "<name> <params>", the params as numbers and words.
inline std::string Describe(const engine::Any& value) {
    // The types are tried in turn and the first that fits is used; a value of another type becomes
    // "-". A Params list is described item by item, so one holding 4 and true gives "[4 true]".
    if (auto number = engine::AnyAs<int>(value)) return std::to_string(*number);
    if (auto flag = engine::AnyAs<bool>(value)) return *flag ? "true" : "false";
    if (auto text = engine::AnyAs<std::string>(value)) return *text;
    if (const auto* list = std::any_cast<engine::Params>(&value)) {
        std::string out = "[";
        for (size_t i = 0; i < list->size(); ++i) out += (i ? " " : "") + Describe((*list)[i]);
        return out + "]";
    }
    return "-";
}

struct Heard {
    std::vector<std::string> lines;
    static Heard& Get() { return engine::World::Current().Service<Heard>(); }
};

struct StandInScene : SceneHandler {
    void OnEnterScene(const engine::Any& param) override {
        // A screen entered without a parameter is written as "PlayScene -"; with the number 3 it
        // is "PlayScene 3".
        Heard::Get().lines.push_back(GetObject().Name() + " " + (HasParam(param) ? Describe(param) : "-"));
    }
};

struct StandInPopup : PopupHandler {
    void OnEnterPopup(const engine::Any& param) override {
        Heard::Get().lines.push_back(GetObject().Name() + " " + (HasParam(param) ? Describe(param) : "-"));
    }
    // Closes the popup by its own object name, so this one type can serve under each name in
    // STAND_IN_POPUPS.
    void OnEscape() override { Korvane::Scene::ClosePopup(GetObject().Name(), false); }
};

// Takes the place of the real process control, so a request to quit is written down and the test
// program goes on. The status goes into a shared optional because the platform owns this object
// while the test keeps its own handle; no value means End was not called.
class RecordingProcess final : public platform::IProcess {
public:
    explicit RecordingProcess(std::shared_ptr<std::optional<int>> ended) : ended(std::move(ended)) {}
    void End(int status) override { *ended = status; }

private:
    std::shared_ptr<std::optional<int>> ended;
};

// Build creates one popup under each of these names. They must be the names the game asks for,
// since popups are opened by name.
inline const std::vector<std::string> STAND_IN_POPUPS = {
    "ExitPopup",    "UpdatePopup", "DailyRewardPopup", "DailyRewardReceivePopup", "PushAlarmPopup",      "StorePopup",
    "SettingPopup", "HeartPopup",  "AchievementPopup", "DataSyncSaveLoadPopup",   "DataSyncConnectPopup"};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The handler holds this, so it is taken away before the fixture goes. The streamed
        // errors.front() is evaluated only on failure, when the list has an entry.
        engine::Log::SetHandler(nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    // The main scene; `withDaily` adds a daily challenge screen. Ends on the screen named, entered.
    void Build(bool withDaily = false) {
        // The order runs from the process, the context and the configuration objects to the
        // MainScene tree, then to the screens and popups that hang in its three branches. The
        // profile is initialised last, once all of that exists.
        engine::World& world = test.World();
        platform::Native::Get().SetProcess(std::make_unique<RecordingProcess>(ended));
        Korvane::Scene::SetEnableAndroidEscapeEvent(true);
        Korvane::Module::RegisterContextTemplate();
        world.CreateObject("Config").Add<DataConfig>();
        world.CreateObject("IAPConfig").Add<IAPConfig>();
        engine::Object& main = world.CreateObject("MainScene");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        engine::Object& popups = world.CreateObject("PopupWnd", &main);
        engine::Object& overlays = world.CreateObject("UIOverlay", &main);
        StandInScreen(scenes, "PlayScene");
        if (withDaily) StandInScreen(scenes, "DailyScene");
        for (const auto& name : STAND_IN_POPUPS) {
            engine::Object& popup = world.CreateObject(name, &popups);
            popup.Add<StandInPopup>();
            world.CreateObject("cam", &popup).Add<engine::Camera>();
        }
        BuildMainMenuScene(scenes);
        BuildPackageScene(scenes);
        BuildLevelScene(scenes);
        BuildMenuOverlay(overlays);
        MakePackageLockPopup();
        MakePackageClearPopup();
        DataGameSave::CheckInit();
    }

    void StandInScreen(engine::Object& scenes, const std::string& name) {
        engine::Object& screen = test.World().CreateObject(name, &scenes);
        screen.Add<StandInScene>();
        test.World().CreateObject("cam", &screen).Add<engine::Camera>();
    }

    // Changes screen and lets the change and its transition finish.
    void Go(const std::string& screen, const engine::Any& param = {}) {
        Korvane::Scene::ChangeTo(screen, param);
        Settle();
    }
    // A span shorter than the default lets a test look at a change halfway through.
    void Settle(std::chrono::duration<double> span = 1.5s) { test.Advance(span); }
    std::string Current() const {
        engine::Object* screen = Korvane::Scene::CurrentScene();
        // An empty name means that no screen is current.
        return screen ? screen->Name() : "";
    }
    std::vector<std::string> TakeHeard() {
        auto lines = std::move(Heard::Get().lines);
        // A moved-from vector is valid but its contents are unspecified, so it is cleared to make
        // sure the next call returns only new lines.
        Heard::Get().lines.clear();
        return lines;
    }
    Data::DataRoot& Data() { return *DataContainer::Root(); }
    engine::Settings& Stored() { return test.World().Service<engine::Settings>(); }
    GameStatics& Statics() { return GameStatics::Get(); }

    // Declared before driver, which is built from it; members are destroyed in reverse order, so
    // the driver also goes first.
    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    std::vector<std::string> errors;
    // Build hands a copy of this pointer to RecordingProcess, so a test can read the exit status
    // here.
    std::shared_ptr<std::optional<int>> ended = std::make_shared<std::optional<int>>();
};

}  // namespace menu_testing
