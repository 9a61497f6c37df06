/*
 * Runs the chapter list: it fills the cards, reacts to the controls and decides which screen or
 * popup opens next. A refill of the list hands each card its package, and a tapped card records
 * its number in GameStatics, waits for the level meshes and then changes to "LevelScene". The
 * entry step sets up banner, music and package data before it settles whether the daily button
 * shows. Spin availability is worked out from two stored settings.
 */
#include "meta/packages/PackageSceneHandler.h"

#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MenuKit.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/storage/Settings.h"
#include "progress/director/Director.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UiServices.h"
#include "ui/common/CommonFunc.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/messages/Indicator.h"
#include "ui/messages/Toast.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <chrono>

namespace {

constexpr const char* MUSIC = "ingame";

engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }

}  // namespace

std::string ChapterController::StarText(int earned, int total) {
    return fmt::format("{0} / {1}", earned, total) + " <sprite=\"star\" index=0> ";
}

void ChapterController::Init(Data::Package& package, int number) {
    _data = &package;
    _packNum = number;
    // Copied here and not read again on a tap, so OnSelect passes the index as it stood at the
    // last refill.
    _lastLevelNum = package.record().lastLevelIndex;
    if (auto* text = TxtStarCurrent.Get())
        text->SetText(menu::WithIcons(StarText(package.EarnedStarCount(), package.TotalStarCount())));
    const std::string title = menu::ChapterTitle(number);
    // An empty title leaves the text the card was built with.
    if (auto* text = TxtTitle.Get(); text && !title.empty()) text->SetText(title);
}

void ChapterController::OnSelect() {
    // The number stays -1 until Init has run, so a card that was given no package ignores the tap.
    if (_packNum < 0) return;
    GameStatics::Get().ChapterSelect = _packNum;
    if (AnalyticsManager* tracking = AnalyticsManager::Instance())
        tracking->Tracking_Parameter(AnalyticsManager::CLICK_CATEGORY, _packNum);
    SoundHelper::Play("click");
    if (auto& suppress = menu::MenuHooks::Get().suppressReadyAd) suppress();
    Indicator::Show("");
    // Copied into locals because the callback belongs to the mesh build; it then needs nothing
    // from this card when it runs.
    const int package = _packNum, last = _lastLevelNum;
    Director::BuildLevelMeshDic(package, [package, last] {
        Korvane::Scene::ChangeTo("LevelScene", engine::Params{package, last});
    });
    if (auto* text = TxtTitle.Get()) GameStatics::Get().TitleText = text->Text();
}

void Chapters::InitData() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    // Stops at the shorter of the two lists: with 11 cards and 9 packages, cards 9 and 10 are left
    // as they are. The position in the list is the package number.
    for (size_t i = 0; i < ListController.size() && i < root->packages.size(); ++i)
        if (ChapterController* chapter = ListController[i].Get()) chapter->Init(root->packages[i], static_cast<int>(i));
}

bool PackageSceneHandler::Receive(std::string_view name, const engine::Any& arg) {
    // Element 4 is a flag shared with the sender, which gets its answer through it. Both a missing
    // element and a null pointer are passed over.
    if (name == "OnUpdateLevel") {
        // Every package view of the older pager is shown.
        if (auto enable = engine::ParamAt<std::shared_ptr<bool>>(arg, 4); enable && *enable) **enable = true;
        return true;
    }
    if (name == "OnClickBack") {
        OnClickBack();
        return true;
    }
    // Accepted with nothing to do; returning true keeps them from reaching the base handler.
    if (name == "SetupPackagePager" || name == "OnUpdatePage") return true;
    return SceneHandler::Receive(name, arg);
}

void PackageSceneHandler::OnEnterScene(const engine::Any& /*param*/) {
    GameStatics::Get().IsShowBanner = false;
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
    auto& hooks = UiServices::Get();
    if (hooks.internetReachable && hooks.internetReachable()) BannerAnchor::SetBannerActive(true);
    // The track is started only when it is not already playing, so arriving with it running does
    // not restart it.
    if (!SoundHelper::IsPlaying(MUSIC)) SoundHelper::PlayBGM(MUSIC, 0, true, true);
    Director::SetupPackages();
    const bool daily = Korvane::Scene::HasScreen(menu::DAILY_SCENE);
    if (engine::Object* button = dailyButton.Get()) button->SetActive(daily);
    if (layOutBottomBar) layOutBottomBar(daily);
}

void PackageSceneHandler::OnEscape() { Korvane::Scene::ChangeTo(MainSceneHandler::SCENE); }

void PackageSceneHandler::OnClickBack() {
    SoundHelper::Play("click");
    Korvane::Scene::ChangeTo(MainSceneHandler::SCENE);
}

void PackageSceneHandler::OnBackButton() {
    SoundHelper::Play("click");
    DataConfig* config = DataConfig::Instance();
    // Tiles in the save mean a board is in progress, and PlayScene is then opened without
    // parameters. Otherwise the package and level come from the profile, or 0 and 0 when there is
    // none.
    if (config && !config->Save().tiles.empty()) {
        Korvane::Scene::ChangeTo("PlayScene");
        return;
    }
    DataGameModel* profile = DataGameSave::data();
    const int package = profile ? profile->CurPackage : 0, level = profile ? profile->CurLevel : 0;
    Korvane::Scene::ChangeTo("PlayScene", engine::Params{package, level, false});
}

void PackageSceneHandler::OnClickDaily() {
    SoundHelper::Play("click");
    Korvane::Scene::ChangeTo(menu::DAILY_SCENE, engine::Params{menu::DAILY_FROM_PACKAGE});
}

void PackageSceneHandler::OnClickStore() {
    if (Korvane::Scene::IsPopupShowing()) return;
    SoundHelper::Play("click");
    menu::ShowPopup("StorePopup");
}

void PackageSceneHandler::OnClickSetting() {
    SoundHelper::Play("click");
    menu::ShowPopup("SettingPopup");
}

// Only ever turns the button on; when no spin is available its state is left alone.
void PackageSceneHandler::SetDailySpinButton() {
    if (engine::Object* button = dailySpinButton.Get(); button && IsDailySpinAvailable()) button->SetActive(true);
}

bool PackageSceneHandler::HasReceivedFirstReward() { return MainSceneHandler::HasReceivedFirstReward(); }
bool PackageSceneHandler::CanShowDailyReward() { return MainSceneHandler::CanShowDailyReward(); }
bool PackageSceneHandler::HasDailyReward() { return Director::HasDailyReward(); }

void PackageSceneHandler::ShowDailyRewardPopup() {
    // The first popup's result becomes the parameter of the second, so the two must open in this
    // order.
    menu::ShowPopup(MainSceneHandler::DAILY_REWARD_POPUP, {}, [](const engine::Any& result) {
        menu::ShowPopup(MainSceneHandler::DAILY_REWARD_RECEIVE_POPUP, result);
    });
}

bool PackageSceneHandler::IsDailySpinAvailable() {
    const std::string last = Stored().GetString(SPIN_KEY);
    // A stored text that does not parse counts as never spun.
    const auto spun = last.empty() ? std::nullopt : MahjongCalendar::ParseLocal(last);
    if (!spun) return true;
    // Spun 20 hours ago, the answer depends on the ad flag alone: 1 gives true, 0 gives false. At
    // exactly 24 hours this branch is passed over.
    if (CommonFunc::Now() - *spun < std::chrono::hours(24)) return Stored().GetInt(SPIN_AD_KEY, 0) == 1;
    // A full day has gone by, so the ad flag is cleared and saved. This query therefore writes to
    // the settings.
    Stored().SetInt(SPIN_AD_KEY, 0);
    Stored().Save();
    return true;
}
