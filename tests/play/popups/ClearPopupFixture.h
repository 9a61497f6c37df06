// The main scene the level-end popups live in, on the shipped data and tables: the three screen roots with
// "PlayScene" entered, the data config, the wallet, the ads and the player profile, and the popups
// built by the game's own builder. Popups open by name with a parameter the test makes, and are played
// through real presses.
#pragma once

#include "play/popups/ClearPopupBoard.h"
#include "play/popups/ClearPopupView.h"

#include "core/platform/Context.h"
#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "platform/ads/Ads.h"
#include "services/ads/AdManager.h"
#include "data/wallet/Wallet.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace popups_testing {

using namespace std::chrono_literals;

class QuietScene : public SceneHandler {
public:
    void OnEnterScene(const engine::Any&) override {}
};

// The wallet's items, as the store configuration lists them.
class Catalogue : public Korvane::IStoreCatalogue {
public:
    Catalogue() {
        for (const char* id : {"coin", "hint", "shuffle", "bomb", "timer"}) {
            Korvane::InventoryItem item;
            item.id = id;
            item.name = id;
            item.consumable = true;
            items.push_back(item);
        }
    }
    const std::vector<Korvane::InventoryItem>& InventoryItems() const override { return items; }
    const std::vector<Korvane::ShopItem>& ShopItems() const override { return shop; }

private:
    std::vector<Korvane::InventoryItem> items;
    std::vector<Korvane::ShopItem> shop;
};

class PopupsTest : public ::testing::Test {
protected:
    PopupsTest() { Start(); }

    void Start() {
        engine::World& world = test.World();
        world.Service<engine::Audio>().SetOutput(engine::Audio::Output::MANUAL);
        Korvane::Module::RegisterContextTemplate();
        DataGameSave::CheckInit();
        world.CreateObject("Config").Add<DataConfig>();
        auto wallet = std::make_shared<Korvane::WalletInstance>(&catalogue);
        Korvane::Wallet::SetCurrent(wallet);
        wallet->Load();
        ads = &world.CreateObject("Ads").Add<AdManager>();
        engine::Object& main = world.CreateObject("MainScene");
        engine::Object& scenes = world.CreateObject("GameScene", &main);
        world.CreateObject("PopupWnd", &main);
        world.CreateObject("UIOverlay", &main);
        engine::Object& play = world.CreateObject("PlayScene", &scenes);
        play.Add<QuietScene>();
        auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
        camera.SetMode(engine::ScaleMode::FitVisible);
        camera.SetRoot(&play);
        MakeLevelEndPopups();
        ClearPopupBoard::Get().remainTime = [this] { return remain; };
        ClearPopupBoard::Get().endlessScore = [this] { return endlessScore; };
        ClearPopupBoard::Get().addBonusTime = [this] { ++bonusTimes; };
        Korvane::Scene::ChangeTo("PlayScene");
        Korvane::Scene::SetEnableAndroidEscapeEvent(true);
        test.Frames(3);
    }

    // A kill: nothing more is saved; what was written survives.
    void Kill() {
        test.Restart();
        results.clear();
        Start();
    }

    // Opens the popup and waits for its entrance; an interstitial it asked for is closed by the player.
    void Open(const std::string& name, const engine::Any& param = {}, std::chrono::duration<double> wait = 1s) {
        Korvane::Scene::ShowPopup(name, param, [this](const engine::Any& result) { results.push_back(result); });
        test.Frames(2);
        interstitials += CloseInterstitial();
        driver.Advance(wait);
    }
    int CloseInterstitial() {
        if (Ads().FullScreen() != platform::AdKind::Interstitial) return 0;
        Ads().CloseFullScreen();
        test.Frames(2);
        return 1;
    }

    std::optional<std::string> TextResult(size_t at = 0) const {
        if (at >= results.size()) return std::nullopt;
        return engine::AnyAs<std::string>(results[at]);
    }

    // An object of the popup on top, or of the whole world when none is open.
    engine::Object* Find(const std::string& name) {
        if (engine::Object* popup = Korvane::Scene::CurrentPopup()) return popup->FindInDescendants(name);
        return test.World().FindObject(name);
    }
    std::string Text(const std::string& object) {
        engine::Object* found = Find(object);
        auto* text = found ? found->GetInChildren<engine::TextRenderer>(true) : nullptr;
        return text ? text->Text() : "<none>";
    }
    bool Shown(const std::string& object) {
        engine::Object* found = Find(object);
        return found && found->ActiveInHierarchy();
    }

    Data::DataRoot& Root() { return *DataContainer::Root(); }
    Data::LevelRecord& Record(int pack, int level) {
        return Root().packages[static_cast<size_t>(pack)].levels[static_cast<size_t>(level)].record();
    }
    platform::LocalAds& Ads() { return *platform::Ads::Get().Local(); }
    // Plays the video that is showing: to its end, or closed after a second.
    void Video(bool toTheEnd) {
        test.Frames(2);
        if (!toTheEnd) {
            driver.Advance(1s);
            Ads().CloseFullScreen();
        }
        driver.Advance(6s);
    }

    Catalogue catalogue;
    testing_support::TestWorld test;
    testing_support::Driver driver{test};
    AdManager* ads = nullptr;
    std::vector<engine::Any> results;
    int remain = 40;
    int endlessScore = 0;
    int bonusTimes = 0;
    int interstitials = 0;
};

}  // namespace popups_testing
