/*
 * Brings the saved records into a playable state on the first frame and then opens the play scene.
 * Director::Start runs the steps in a fixed order, each working on the records under
 * DataContainer::Root, and most steps simply return when there is no root. What outlives a single
 * call, such as pushed messages, thumbnail meshes and the apology flag, sits in a Statics service
 * of the current world, so the static functions need no Director object. ManagerGame works apart
 * from this, on the player profile: it saves it when the app leaves the foreground and grants the
 * daily free spin.
 */
#include "progress/director/Director.h"

#include "core/CoreSignals.h"
#include "core/platform/Context.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/platform/PlatformContext.h"
#include "core/platform/Profile.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/storage/Settings.h"
#include "platform/native/Native.h"
#include "progress/gifts/GiftManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

constexpr int DAILY_REWARD_DAYS = 7;
constexpr std::chrono::hours DAY{24};

// A version's digits read as a number ("1.7.9" reads 179); 0 when there are none.
int VersionDigits(const std::string& version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    // std::stoi throws when the text does not begin with a number and when the number does not fit
    // an int; both read as 0.
    try {
        return digits.empty() ? 0 : std::stoi(digits);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Digits(const std::string& version) {
    std::string digits = version;
    std::erase(digits, '.');
    return digits;
}

engine::Signal<>& MissionsCleared() { return engine::World::Current().Service<engine::Signal<>>(); }

std::tm LocalTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

Director::Statics& Director::State() { return engine::World::Current().Service<Statics>(); }
Director* Director::Instance() { return State().instance.Get(); }
engine::Signal<>& Director::boardMissionsCleared() { return MissionsCleared(); }

void Director::Awake() {
    State().instance = this;
    GetWorld().GetTime().SetTargetFrameRate(FRAME_RATE);
    Korvane::Scene::SetEnableAndroidEscapeEvent(true);
    // The engine's input follows one finger only: multi-touch is always off.
    Korvane::Platform::Init();
    // The screen width relative to the design width: 1080 pixels give 1, 1440 give about 1.33.
    State().Ratio = static_cast<float>(GetWorld().Service<engine::Screen>().Width()) / DESIGN_WIDTH;
}

void Director::OnEnable() {
    // Item changes are heard and ignored, as the shop refreshes what it shows itself.
    walletChanged = Korvane::Wallet::itemChangedCallback().Connect([](const Korvane::InventoryItem&, int) {});
}

void Director::OnDisable() { walletChanged.Reset(); }

void Director::Start() {
    GiftManager::Initialize();
    if (engine::Object* object = quest.Get()) object->SetActive(true);
    PlatformContext* platform = Korvane::Context::Platform();
    Data::DataRoot* root = DataContainer::Root();
    if (platform && platform->isFirstRun && root) {
        SetupPackagesFirstRun();
        // Written with the setup, so that a first run cut short does not close the levels it opened again.
        platform->StoreLastPlayed();
        GetWorld().Service<engine::Settings>().Save();
        auto& record = root->gameData.record();
        // Only the "Installed" marker is replaced by the running version; a record that already
        // holds another value is left alone.
        if (record.lastUpdateVersion && *record.lastUpdateVersion == "Installed") {
            record.lastUpdateVersion = Korvane::NativeInterface::GetBundleVersion();
            root->gameData.SaveContext();
        }
    }
    // Must follow the first-run setup, which locks every package, the first included; this call
    // opens package 0 again. The cheat comes later still, and the first screen last, so that it
    // opens on settled records.
    SetupPackages();
    CheckApology();
    MigrateTutorials();
    ApplyCheat();
    OpenFirstScreen();
}

void Director::SetupPackagesFirstRun() {
    Data::DataRoot* root = DataContainer::Root();
    // Every package ends up locked with only its level 0 open, so a package unlocked later already
    // has a level to start from.
    for (Data::Package& package : root->packages) {
        package.record().isLocked = true;
        package.SaveContext();
        for (size_t i = 0; i < package.levels.size(); ++i) {
            package.levels[i].record().isOpened = i == 0;
            package.levels[i].SaveContext();
        }
        package.SaveContext();
    }
}

void Director::OnMessageArrived(const engine::Any& message) {
    Statics& state = State();
    state.msgReceive.push_back(message);
    // Listeners receive the stored list itself by reference, so what they remove from it is gone
    // from msgReceive too.
    if (!state.msgReceive.empty()) state.onPushAlarm(state.msgReceive);
    SetupPackages();
}

void Director::SetupPackages() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    for (size_t i = 0; i < root->packages.size(); ++i) {
        Data::Package& package = root->packages[i];
        // A package opens when it is the first, when the wallet holds its "package_" item, or when
        // the package before it is cleared. The test for i == 0 comes first and keeps packages[i -
        // 1] from reading before the start. Nothing here locks a package again, so repeated calls
        // are harmless to progress.
        const bool unlocked = i == 0 || Korvane::Wallet::GetItemCount("package_" + package.id) > 0 ||
                              root->packages[i - 1].record().isCleared;
        if (unlocked) {
            package.record().isLocked = false;
            if (!package.levels.empty()) {
                package.levels[0].record().isOpened = true;
                package.levels[0].SaveContext();
            }
        }
        package.SaveContext();
    }
}

void Director::CheckApology() {
    Statics& state = State();
    state.canReceive = false;
    const std::string running = Korvane::NativeInterface::GetBundleVersion();
    // The apology is due only on a changed version that reads 180 or more, and only when the old
    // one reads exactly 179. Going from 1.7.9 to 1.8.0 sets canReceive; going from 1.7.8 to 1.8.0
    // leaves it false.
    if (VersionDigits(running) < APOLOGY_NEW_VERSION || !Korvane::Profile::IsVersionChanged()) return;
    const std::string old = Korvane::Profile::OldVersion();
    engine::Log::Infof("-----------  version : {} , old : {}", Digits(running), Digits(old));
    if (VersionDigits(old) == APOLOGY_OLD_VERSION) state.canReceive = true;
}

void Director::MigrateTutorials() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    auto& cleared = root->gameData.record().tutorialCleared;
    constexpr size_t OLD_COUNT = 9, NEW_COUNT = 10;
    // A list of up to 9 flags is grown to 10: the old flags keep their positions and the added
    // ones are false. A list that already has 10 is not touched, so running this at every start
    // changes nothing more.
    if (cleared.size() > OLD_COUNT) return;
    std::vector<bool> grown(NEW_COUNT, false);
    std::copy(cleared.begin(), cleared.end(), grown.begin());
    cleared = std::move(grown);
}

void Director::ApplyCheat() {
    if (!Korvane::Profile::IsEnableCheat()) return;
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    for (Data::Package& package : root->packages)
        for (Data::Level& level : package.levels) {
            auto& record = level.record();
            record.isOpened = true;
            record.earnedStar = 3;
            // The count rises by one at each start with the cheat on. Being above zero, it also
            // makes the level count as cleared for the stage quests and the daily check.
            ++record.clearCount;
            level.SaveContext();
        }
}

void Director::OpenFirstScreen() {
    DataConfig* config = DataConfig::Instance();
    const ::SaveState* save = config ? &config->Save() : nullptr;
    // A save counts as soon as one field is not zero or a tile is stored. A board of package 0
    // level 0 in the normal mode is therefore recognised by its tiles alone.
    const bool saved = save && (save->lastLevel != 0 || save->lastPackage != 0 || save->isDaily != 0 ||
                                save->isTimeGame != 0 || !save->tiles.empty());
    // Raised before either branch changes the scene, so that listeners can release their widgets
    // first.
    MissionsCleared()();
    if (saved) {
        Korvane::Scene::ChangeTo("PlayScene", engine::Params{save->lastPackage, save->lastLevel, save->isDaily > 0});
        return;
    }
    if (config) config->ClearData();
    Korvane::Scene::ChangeTo("PlayScene", engine::Params{0, 0});
    Data::DataRoot* root = DataContainer::Root();
    // The flag is set as soon as the tutorial is requested, so a second pass with the same record
    // does not show it again.
    if (root && !root->gameData.record().IsSecondGame) {
        Korvane::Scene::ShowPopup("TutorialPopup");
        root->gameData.record().IsSecondGame = true;
    }
}

void Director::SavePackageData() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    for (Data::Package& package : root->packages) {
        for (Data::Level& level : package.levels) level.SaveContext();
        package.SaveContext();
    }
}

void Director::OnApplicationPause(bool paused) {
    if (paused) SavePackageData();
}

void Director::BuildLevelMeshDic(int package, std::function<void()> callback) {
    TaskManager::StartRoutine(CoBuildLevelMeshDic(package, std::move(callback)));
}

// Both parameters are taken by value and so live in the coroutine's frame; references to the
// caller's variables could dangle after the first co_await.
engine::Routine Director::CoBuildLevelMeshDic(int package, std::function<void()> callback) {
    co_await engine::NextFrame();
    platform::Native::Get().Indicator().Start(platform::IndicatorStyle::Large);
    Data::DataRoot* root = DataContainer::Root();
    // A missing root or a package out of range gives a count of 0: nothing is loaded, but the
    // indicator still stops and the callback still runs.
    const size_t count = root && package >= 0 && package < static_cast<int>(root->packages.size())
                             ? root->packages[static_cast<size_t>(package)].levels.size()
                             : 0;
    auto& meshes = State().levelMeshes;
    for (size_t i = 0; i < count; ++i) {
        const std::string key = fmt::format("lv_thumb_{}_{}", package, i);
        // Meshes already in the map are kept, so building a package twice loads nothing again. The
        // loop never suspends, which means that all the loading falls within one frame. Package 2,
        // level 0 reads "thumb/lv_thumb_2_0.json".
        if (!meshes.count(key)) meshes.emplace(key, engine::Mesh::Load("thumb/" + key + ".json"));
    }
    platform::Native::Get().Indicator().Stop();
    if (callback) callback();
}

bool Director::HasDailyReward() {
    PlatformContext* platform = Korvane::Context::Platform();
    Data::DataRoot* root = DataContainer::Root();
    if (!platform || !root) return false;
    const auto days =
        std::chrono::floor<std::chrono::days>(engine::World::Current().GetClock().Now() - platform->installed);
    const long count = days.count();
    // The count is of full 24-hour periods since the install, not of calendar days: 30 hours later
    // it is 1. Counts up to 6 can have a reward, provided that the one for that count was not
    // received.
    return count <= DAILY_REWARD_DAYS - 1 && !root->gameData.record().IsDailyRewardReceived(static_cast<int>(count));
}

bool Director::HasNextReward() {
    PlatformContext* platform = Korvane::Context::Platform();
    if (!platform) return false;
    const auto days =
        std::chrono::floor<std::chrono::days>(engine::World::Current().GetClock().Now() - platform->installed);
    // Asks whether the following day still falls within the seven: on count 5, 6 < 7 holds; on
    // count 6, 7 < 7 does not.
    return days.count() + 1 < DAILY_REWARD_DAYS;
}

bool Director::IsDailySpinAvailable() {
    auto& settings = GetWorld().Service<engine::Settings>();
    const std::string stored = settings.GetString(SPIN_KEY);
    std::tm date{};
    // With no stored time, or one that cannot be parsed, the spin counts as available.
    if (stored.empty() || !strptime(stored.c_str(), "%Y-%m-%d %H:%M:%S", &date)) return true;
    // A negative value lets mktime work out whether daylight saving applied at that local time;
    // the zero from the initialiser would claim that it did not.
    date.tm_isdst = -1;
    const auto then = std::chrono::system_clock::from_time_t(std::mktime(&date));
    // The wait is a rolling 24 hours: after a spin at 20:00, the next comes at 20:00 the following
    // day. Until then only an ad flag of 1 allows one. Once the wait is over, this query also
    // writes: it resets the flag and saves the settings.
    if (GetWorld().GetClock().Now() - then < DAY) return settings.GetInt(SPIN_AD_KEY) == 1;
    settings.SetInt(SPIN_AD_KEY, 0);
    settings.Save();
    return true;
}

engine::Routine Director::CoStopIndicator() {
    co_await engine::NextFrame();
    platform::Native::Get().Indicator().Stop();
    const double seconds = GetWorld().GetTime().RealTimeSinceStart();
    CoreSignals::Get().analyticsEvent("LoadCompleteTime", {fmt::format("{}", seconds), "OUT"});
}

// ---- ManagerGame ----

void ManagerGame::Awake() { DataGameSave::CheckInit(); }

void ManagerGame::Start() {
    if (!GetObject().Parent()) GetObject().SetPersistent(true);
    CheckTime();
}

void ManagerGame::CheckTime() {
    DataGameModel* profile = DataGameSave::data();
    if (!profile) return;
    const auto now = engine::World::Current().GetClock().Now();
    const std::tm local = LocalTime(now);
    // Seconds from 0001-01-01 to the local time of day, as the profile stores them.
    const int64_t nowSeconds =
        DataGameSave::SECONDS_TO_1970 + std::chrono::system_clock::to_time_t(now) + local.tm_gmtoff;
    // A clock that stands at or before the stored login time grants nothing, so turning it back
    // brings no spin.
    if (nowSeconds - profile->lastLogin.Timeoff <= 0) return;
    // Last login on the 14th and today the 15th gives the spin. The flag is only ever raised here,
    // and lastLogin is left as it was.
    if (profile->lastLogin.dayLogin != local.tm_mday) profile->freeSpin = true;
}

void ManagerGame::OnApplicationQuit() { DataGameSave::SaveToLocal(); }

// Losing focus and pausing save as well as quitting, since a mobile system may end an app in the
// background without a quit call.
void ManagerGame::OnApplicationFocus(bool focused) {
    if (!focused) DataGameSave::SaveToLocal();
}

void ManagerGame::OnApplicationPause(bool paused) {
    if (paused) DataGameSave::SaveToLocal();
}

void DontDestroy::Start() {
    if (!GetObject().Parent()) GetObject().SetPersistent(true);
}
