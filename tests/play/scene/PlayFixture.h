// A game world for the play scene's tests: the shipped content, the lasting services of the main scene
// (tables, wallet, themes, ads, analytics), the player profile, and the main scene's three roots. Tests
// add what they need under them and run frames on the stepped clock.
#pragma once

#include "core/platform/Context.h"
#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LoggingSystem.h"
#include "services/purchases/IAPConfig.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace play_test {

// A screen that remembers the parameters it was entered with.
class RecordingScene : public SceneHandler {
public:
    void OnEnterScene(const engine::Any& param) override { entered.push_back(param); }
    std::vector<engine::Any> entered;
};

// A popup that remembers its openings and closes when asked.
class RecordingPopup : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any& param) override { opened.push_back(param); }
    std::vector<engine::Any> opened;
};

class PlayFixture : public ::testing::Test {
protected:
    PlayFixture() { StartServices(); }

    void StartServices() {
        engine::World& world = test.World();
        Korvane::Module::RegisterContextTemplate();
        Carry<DataConfig>("Config");
        Carry<IAPConfig>("IAPConfig");
        Carry<DataSprites>("Sprites");
        Carry<LoggingSystem>("Logging");
        Carry<AnalyticsManager>("Tracking");
        Carry<AdManager>("Ads");
        DataGameSave::CheckInit();
        main = &world.CreateObject("MainScene");
        scenes = &world.CreateObject(Korvane::Scene::kGameSceneName, main);
        popups = &world.CreateObject(Korvane::Scene::kPopupWndName, main);
        overlays = &world.CreateObject(Korvane::Scene::kUIOverlayName, main);
    }

    template <class T>
    T& Carry(const std::string& name) {
        return test.World().CreateObject(name).Add<T>();
    }

    // A screen or popup root with its camera and a handler of type T.
    template <class T>
    T& AddRoot(engine::Object& under, const std::string& name) {
        engine::Object& root = test.World().CreateObject(name, &under);
        auto& handler = root.Add<T>();
        auto& camera = test.World().CreateObject("cam", &root).Add<engine::Camera>();
        camera.SetRoot(&root);
        camera.SetMode(engine::ScaleMode::FitVisible);
        root.SetActive(false);
        return handler;
    }

    static void SetCoins(int coins) {
        const int held = CoinManager::Amount();
        if (coins > held) CoinManager::Add(coins - held, "");
        if (coins < held) CoinManager::Use(held - coins, "");
    }
    static void SetStock(int hints, int shuffles) {
        DataGameSave::data()->SetCountHint(hints);
        DataGameSave::data()->SetCountShuffle(shuffles);
    }
    static int HintPrice() { return DataConfig::Instance()->listPowerUp.at(0).price; }
    static int ShufflePrice() { return DataConfig::Instance()->listPowerUp.at(1).price; }

    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    engine::Object* main = nullptr;
    engine::Object* scenes = nullptr;
    engine::Object* popups = nullptr;
    engine::Object* overlays = nullptr;
};

// The [pack, level(, daily)] of a parameter, as text for comparing ("0 3", "2 4 daily").
inline std::string Describe(const engine::Any& param) {
    const auto pack = engine::ParamAt<int>(param, 0), level = engine::ParamAt<int>(param, 1);
    if (!pack || !level) return "none";
    std::string text = std::to_string(*pack) + " " + std::to_string(*level);
    if (engine::ParamAt<bool>(param, 2).value_or(false)) text += " daily";
    return text;
}

}  // namespace play_test
