// The daily challenge and the login reward with the game's data loaded, on the gallery's date (mid-March):
// DailyScene.png (this month, some days cleared), DailyScene-past.png (January, a day picked that needs a
// video), DailyScene-complete.png (February cleared with three stars, its chest ready),
// DailyGameHelpPopup.png, DailyRewardPopup.png (the fourth day), DailyRewardPopup-week.png (the seventh
// day, earlier days claimed or missed), DailyRewardReceivePopup.png and DailyRewardReceivePopup-booster.png.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "meta/daily/DailySceneHandler.h"
#include "meta/daily/DailySceneView.h"
#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MainSceneView.h"
#include "meta/reward/DailyRewardPopupHandler.h"
#include "meta/reward/DailyRewardView.h"
#include "meta/shop/StorePopupView.h"

#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/wallet/CoinManager.h"
#include "progress/daily/DailyGameManager.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/purchases/IAPConfig.h"
#include "ui/common/CommonFunc.h"

#include <chrono>
#include <functional>

namespace {

using engine::Object;
using engine::World;

constexpr int OPEN_AFTER_FRAMES = 3;

// Month and day are indices from zero, so day 0 is the first of the month. An index outside the
// data throws, because both lookups use at().
void Clear(int month, int day, int stars) {
    auto& level = DataContainer::Root()->dailyPacks.at(static_cast<size_t>(month)).levels.at(static_cast<size_t>(day));
    level.record().clearCount = 1;
    level.record().earnedStar = stars;
}

// The game's data and services, the daily screen and its popups, on a stand-in main menu.
Object& Scene(World& world) {
    // The data and service objects and the save come first, then the screens, then the popups.
    // Callers change the records after this returns and before they enter a screen.
    world.CreateObject("Config").Add<DataConfig>();
    world.CreateObject("IAPConfig").Add<IAPConfig>();
    world.CreateObject("Sprites").Add<DataSprites>();
    world.CreateObject("CoinManager").Add<CoinManager>();
    world.CreateObject("Ads").Add<AdManager>();
    DataGameSave::CheckInit();
    Object& play = gallery::MainSceneWithPlayScene(world);
    auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, engine::Rgba8(30, 90, 110));
    camera.SetRoot(&play);
    // The parent of the play scene is the "GameScene" root, so the daily screen and the menu are
    // built beside "PlayScene" under it.
    BuildDailyScene(*play.Parent());
    BuildMainMenuScene(*play.Parent());
    MakeDailyGameHelpPopup();
    MakeDailyRewardPopups();
    MakeSuccessPopup();
    return play;
}

// The delay is counted in frames, not seconds.
void Later(std::function<void()> act, int frames = OPEN_AFTER_FRAMES) {
    TaskManager::DoNextFrame(std::move(act), frames);
}

// Null when no screen is current or when the current one has no daily handler, so callers check
// before clicking.
DailySceneHandler* Daily() {
    Object* screen = Korvane::Scene::CurrentScene();
    return screen ? screen->Get<DailySceneHandler>() : nullptr;
}

void ShowDaily(World& world, const std::function<void()>& data, const std::function<void()>& then = {}) {
    Scene(world);
    // The records are written before the screen is entered, so it opens on the finished data. The
    // follow-up waits 60 frames, because its clicks need the daily screen to be the current one.
    if (data) data();
    Korvane::Scene::ChangeTo(DailySceneHandler::SCENE_NAME);
    if (then) Later(then, 60);
}

void ThisMonth() {
    const int month = DailyGameManager::GetCurrentDailyMonth();
    const int today = static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day()));
    // Stops before today: on the 15th, indices 0 to 13 are visited, which are the 1st to the 14th.
    // Indices 2, 6, 10 and so on stay open, and the stars vary, with 1 for index 0 and 3 for index
    // 1.
    for (int day = 0; day + 1 < today; ++day)
        if (day % 4 != 2) Clear(month, day, 1 + (day * 5) % 3);
}

void PastMonths() {
    const int month = DailyGameManager::GetCurrentDailyMonth();
    // Counted back from the current month, so the date must be in the third month of the data or
    // later; a smaller index would go below zero and throw. Every fifth day from index 3 stays
    // open here, while the next loop fills all 28 days of the following month with three stars.
    for (int day = 0; day < 31; ++day)
        if (day % 5 != 3) Clear(month - 2, day, 1 + (day * 7) % 3);
    for (int day = 0; day < 28; ++day) Clear(month - 1, day, 3);
}

// The login reward over the main menu, which opens it while the first day's reward waits; after that
// the picture opens it itself.
void OpenReward(World& world, int daysAgo, std::function<void()> data = {}) {
    Scene(world);
    if (data) data();
    // Going through sys_days makes the subtraction correct across the start of a month. With
    // daysAgo = 3 the first day was three days ago, so today is the fourth.
    const auto first = std::chrono::sys_days(CommonFunc::Today()) - std::chrono::days(daysAgo);
    world.Service<engine::Settings>().SetString(DailyRewardPopupHandler::FIRST_DAY_KEY,
                                                DailyRewardPopupHandler::FormatDay(first));
    Korvane::Scene::ChangeTo(MainSceneHandler::SCENE);
    // With the first reward still waiting, the menu opens the popup itself, and a second request
    // here would be one too many.
    if (DataContainer::Root()->gameData.record().IsDailyRewardReceived(0))
        Later([] { Korvane::Scene::ShowPopup(DailyRewardPopupHandler::NAME); });
}

// The received reward over the main menu, the first day's reward taken.
void OpenReceived(World& world, DailyRewardItem::RewardType type, int amount) {
    Scene(world);
    // Set before the menu is entered; otherwise the menu would open the login reward popup itself.
    DataContainer::Root()->gameData.record().SetDailyRewardReceived(0, true);
    Korvane::Scene::ChangeTo(MainSceneHandler::SCENE);
    Later([type, amount] {
        Korvane::Scene::ShowPopup(DailyRewardPopupHandler::RECEIVE_POPUP, engine::Params{type, amount});
    });
}

const gallery::Register thisMonth(
    "DailyScene", [](World& world) { ShowDaily(world, ThisMonth); }, 2.5);
const gallery::Register past(
    "DailyScene-past",
    [](World& world) {
        ShowDaily(world, PastMonths, [] {
            if (DailySceneHandler* daily = Daily()) {
                // Two clicks lead from March back to January. The day is picked after them, so
                // that the cell belongs to the month then shown.
                daily->OnClickLeft();
                daily->OnClickLeft();
                daily->OnClickDay(daily->Cell(3));
            }
        });
    },
    3.0);
const gallery::Register complete(
    "DailyScene-complete",
    [](World& world) {
        ShowDaily(world, PastMonths, [] {
            // One click back is February, the month that PastMonths clears completely.
            if (DailySceneHandler* daily = Daily()) daily->OnClickLeft();
        });
    },
    3.0);
const gallery::Register help(
    "DailyGameHelpPopup",
    [](World& world) {
        ShowDaily(world, ThisMonth);
        // Waits 40 frames so that the daily screen is in place before the popup opens over it.
        Later([] { Korvane::Scene::ShowPopup(DailySceneHandler::HELP_POPUP); }, 40);
    },
    3.0);
const gallery::Register reward(
    "DailyRewardPopup", [](World& world) { OpenReward(world, 3); }, 1.5);
const gallery::Register week(
    "DailyRewardPopup-week",
    [](World& world) {
        // Six days back makes today the seventh day, index 6. Indices 3 and 5 are left out and
        // show as missed. Index 0 is among the claimed ones, so OpenReward opens the popup itself.
        OpenReward(world, 6, [] {
            auto& record = DataContainer::Root()->gameData.record();
            for (int day : {0, 1, 2, 4}) record.SetDailyRewardReceived(day, true);
        });
    },
    1.5);
const gallery::Register receive(
    "DailyRewardReceivePopup", [](World& world) { OpenReceived(world, DailyRewardItem::RewardType::COIN, 300); }, 0.8);
const gallery::Register receiveBooster(
    "DailyRewardReceivePopup-booster", [](World& world) { OpenReceived(world, DailyRewardItem::RewardType::HINT, 2); },
    0.8);

}  // namespace
