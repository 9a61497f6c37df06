/*
 * Runs the main menu: what happens on entry, what its buttons do, and the gifts and popups it
 * offers. Work that ends later, in a popup's close or a pushed message, holds the handler by
 * handle and checks it before use, while gifts and saves go through shared services and don't need
 * it. Director's state says whether an update gift is due and holds the pushed messages. The
 * player's records come from DataContainer's root, and each method that reads them copes with a
 * missing root.
 */
#include "meta/menu/MainSceneHandler.h"

#include "meta/menu/MenuKit.h"

#include "core/diagnostics/Debugger.h"
#include "core/tasks/TaskManager.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Profile.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "progress/director/Director.h"
#include "ui/UiServices.h"
#include "ui/common/CommonFunc.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <chrono>

namespace {

constexpr const char* MUSIC = "ingame";
constexpr const char* BOOSTERS[] = {"shuffle", "bomb", "timer", "hint"};
constexpr float IDLE_RISE = 14;
constexpr float IDLE_SECONDS = 1.6f;

engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }

// Zero-padded year/month/day, so March is written as 03. CanShowDailyReward adds a time to this
// text and parses it, so the two formats must stay in step.
std::string TodayText() {
    const Date today = CommonFunc::Today();
    return fmt::format("{:04}/{:02}/{:02}", static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                       static_cast<unsigned>(today.day()));
}

}  // namespace

void MainSceneHandler::OnEnterScene(const engine::Any& /*param*/) {
    auto& hooks = UiServices::Get();
    if (hooks.internetReachable && hooks.internetReachable()) BannerAnchor::SetBannerActive(true);
    if (!SoundHelper::IsPlaying(MUSIC)) SoundHelper::PlayBGM(MUSIC, 0, true, true);
    Korvane::Scene::SetTransitionName("Custom");
    Korvane::Scene::SetSceneChangeTime(MENU_CHANGE_SECONDS);
    // The handler outlives a visit to the menu, so the connection is made on the first entry only
    // and kept in pushAlarm for later ones.
    if (!listening) {
        listening = true;
        engine::Handle<MainSceneHandler> self(this);
        pushAlarm = Director::State().onPushAlarm.Connect([self](std::vector<engine::Any>& messages) {
            if (MainSceneHandler* handler = self.Get()) handler->ShowPushMessagePopup(messages);
        });
    }
    // The first entry starts only the settling wait; later entries restart the logo's motion.
    if (isFromBoot) {
        isFromBoot = false;
        StartRoutine(CoChangeStartBtn());
    } else {
        PlayIdle();
    }
    ShowUpdateNotice([] {});
    ShowDailyRewardPopup();
    if (engine::Object* panel = dataSet.Get()) panel->SetActive(Korvane::Profile::IsEnableCheat());
}

engine::Routine MainSceneHandler::CoChangeStartBtn() { co_await engine::Seconds(START_BUTTON_WAIT); }

void MainSceneHandler::PlayIdle() {
    engine::Object* picture = mainAnimator.Get();
    if (!picture) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    tweens.KillTarget(picture);
    // The resting height is taken once, before the first move. A later call may find the logo in
    // mid-swing: with a rest of 470 and a stop at 480, reading it again would make the next swing
    // run from 480 to 494, and the logo would creep upwards.
    if (!idleRestY) idleRestY = picture->LocalPosition().y;
    glm::vec3 rest = picture->LocalPosition();
    rest.y = *idleRestY;
    picture->SetLocalPosition(rest);
    // Rises 14 units in 1.6 seconds and returns in the same time, without end; naming the picture
    // as target lets KillTarget find this tween on the next call.
    tweens.LocalMoveY(*picture, rest.y + IDLE_RISE, IDLE_SECONDS)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(picture);
}

void MainSceneHandler::OnEscape() {
    engine::Handle<MainSceneHandler> self(this);
    menu::ShowPopup(EXIT_POPUP, {}, [self](const engine::Any& result) {
        if (MainSceneHandler* handler = self.Get()) handler->OnCloseExitPopup(result);
    });
}

void MainSceneHandler::OnClickStart() {
    SoundHelper::Play("play");
    Data::DataRoot* root = DataContainer::Root();
    // A missing data root counts as an uncleared tutorial and leads to the first level, package 0
    // and level 0.
    if (root && root->gameData.record().IsTutorialCleared(0)) {
        Korvane::Scene::ChangeTo("PackageScene");
        return;
    }
    Director::boardMissionsCleared()();
    Korvane::Scene::ChangeTo("PlayScene", engine::Params{0, 0});
}

void MainSceneHandler::OnClickDataSync() {
    SoundHelper::Play("click");
    // Only the presence of the stored user key matters here, not its value.
    menu::ShowPopup(Stored().HasKey(SYNC_USER_KEY) ? SYNC_SAVE_LOAD_POPUP : SYNC_CONNECT_POPUP);
}

void MainSceneHandler::OnClickDataSelector() {
    TaskManager::DoSecondsAfter([] { RePackagesSetup(); }, DATA_SELECTOR_DELAY);
}

void MainSceneHandler::RePackagesSetup() {
    Director::SetupPackages();
    SavePackageData();
    Director::State().levelMeshes.clear();
}

void MainSceneHandler::QuitApplication() { Korvane::NativeInterface::ApplicationQuit(); }

void MainSceneHandler::ShowUpdateNotice(std::function<void()> done) {
    if (hasReceived) return;
    if (!Director::State().canReceive) {
        if (done) done();
        return;
    }
    engine::Handle<MainSceneHandler> self(this);
    // The gift is given when the popup closes: 300 coins and three of each booster, followed by a
    // single save. This doesn't depend on the handler; only the flag that stops a second gift
    // does.
    menu::ShowPopup(UPDATE_POPUP, {}, [self, done](const engine::Any&) {
        if (done) done();
        Korvane::Wallet::Gain("coin", UPDATE_COINS, "");
        for (const char* booster : BOOSTERS) Korvane::Wallet::Gain(booster, UPDATE_BOOSTERS, "");
        Korvane::Wallet::Save();
        if (MainSceneHandler* handler = self.Get()) handler->hasReceived = true;
    });
}

bool MainSceneHandler::HasReceivedFirstReward() {
    Data::DataRoot* root = DataContainer::Root();
    // Without a data root this reads as not received.
    return root && root->gameData.record().IsDailyRewardReceived(0);
}

bool MainSceneHandler::CanShowDailyReward() {
    const std::string first = Stored().GetString(FIRST_DAY_KEY, TodayText());
    const auto start = MahjongCalendar::ParseLocal(first + " 00:00:00");
    if (!start) return true;
    // Counts whole days from midnight of the first day. Late on the seventh day the difference is
    // still 6 and the reward shows; from the next midnight it is 7 and it doesn't. A first day in
    // the future gives a negative count and passes too.
    const auto days = std::chrono::floor<std::chrono::days>(CommonFunc::Now() - *start).count();
    return days < REWARD_WEEK_DAYS;
}

void MainSceneHandler::ShowDailyRewardPopup() {
    if (HasReceivedFirstReward() || !CanShowDailyReward()) return;
    // What the first popup returns on closing is passed on as the parameter of the receive popup.
    menu::QueuePopup(DAILY_REWARD_POPUP, {},
                     [](const engine::Any& result) { menu::ShowPopup(DAILY_REWARD_RECEIVE_POPUP, result); });
}

void MainSceneHandler::ShowPushMessagePopup(std::vector<engine::Any>& messages) {
    // The open check comes before the list is touched, so a message that arrives while one is
    // showing simply waits in the list.
    if (messages.empty() || Korvane::Scene::IsPopupOpen(PUSH_ALARM_POPUP)) return;
    // Messages only join at the back and only this close takes them out, so the one shown stays first.
    menu::QueuePopup(PUSH_ALARM_POPUP, messages.front(), [](const engine::Any&) {
        auto& list = Director::State().msgReceive;
        if (!list.empty()) list.erase(list.begin());
    });
}

void MainSceneHandler::OnCloseExitPopup(const engine::Any& result) {
    // Leaves the game only on an explicit true; an empty result or one of another type counts as
    // staying. Progress is saved before quitting.
    if (!engine::AnyAs<bool>(result).value_or(false)) return;
    SavePackageData();
    QuitApplication();
}

void MainSceneHandler::SavePackageData() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    for (auto& package : root->packages) {
        // Each package's levels store their state before the package stores its own.
        for (auto& level : package.levels) level.SaveContext();
        package.SaveContext();
    }
}

std::array<int, 2> MainSceneHandler::GetLevel() {
    std::array<int, 2> found{0, 0};
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return found;
    for (size_t p = 0; p < root->packages.size(); ++p) {
        auto& package = root->packages[p];
        // Locked packages are skipped, and the search continues after a hit: the break below ends
        // only the level loop, so a later unlocked package replaces the first number. Without data
        // the result stays at 0, 0.
        if (package.record().isLocked) continue;
        found[0] = static_cast<int>(p);
        for (size_t l = 0; l < package.levels.size(); ++l) {
            const auto& record = package.levels[l].record();
            if (record.isOpened && record.clearCount < 1) {
                found[1] = static_cast<int>(l);
                break;
            }
        }
    }
    Korvane::Diagnostics::Debugger::Log(fmt::format("resume point {} {}", found[0], found[1]));
    return found;
}
