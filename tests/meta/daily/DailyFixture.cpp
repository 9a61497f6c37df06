#include "meta/daily/DailyFixture.h"
#include "meta/testing/Lookup.h"

#include "play/scene/PlaySceneFixture.h"

#include "meta/daily/DailySceneHandler.h"
#include "meta/daily/DailySceneView.h"
#include "meta/daily/DayItem.h"
#include "meta/reward/DailyRewardView.h"
#include "meta/shop/StorePopupView.h"

#include "data/remote/Downloads.h"
#include "services/cloud/CloudGlue.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "platform/ads/Ads.h"
#include "platform/cloud/Cloud.h"
#include "ui/common/CommonFunc.h"
#include "ui/messages/Toast.h"

#include <filesystem>
#include <functional>

namespace daily_test {

// Turns a scene parameter into text by trying int, then bool, then a list, whose elements are
// described by the same function. A list of 3 and true gives "[3 true]", and any other type gives
// "-".
std::string Describe(const engine::Any& value) {
    if (auto number = engine::AnyAs<int>(value)) return std::to_string(*number);
    if (auto flag = engine::AnyAs<bool>(value)) return *flag ? "true" : "false";
    if (const auto* list = std::any_cast<engine::Params>(&value)) {
        std::string out = "[";
        for (size_t i = 0; i < list->size(); ++i) out += (i ? " " : "") + Describe((*list)[i]);
        return out + "]";
    }
    return "-";
}

// Records the screen's name and its parameter, for example "LevelScene 3", or "LevelScene -" when
// it was entered without one.
void StandInScene::OnEnterScene(const engine::Any& param) {
    engine::World::Current().Service<Heard>().lines.push_back(GetObject().Name() + " " +
                                                              (HasParam(param) ? Describe(param) : "-"));
}

void DailyFixture::SetUp() {
    // The handler captures the fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    engine::Log::SetHandler([this](engine::LogLevel level, std::string_view line) {
        // The theme download reports its steps at error level; those are no fault.
        if (level == engine::LogLevel::Error && line != "Bắt đầu" && line != "Done" && line != "Fail")
            errors.emplace_back(line);
    });
}

void DailyFixture::TearDown() {
    engine::Log::SetHandler(nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

void DailyFixture::StartOn(Date day, bool cloud, bool realPlay) {
    // Noon is as far as possible from both midnights, so time that passes during a test does not
    // tip the date over. The clock is shifted by the difference from its present time: from 09:00
    // on the 3rd to the 5th is 51 hours.
    const auto noon = MahjongCalendar::LocalMidnight(day) + std::chrono::hours(12);
    test.Clock().ShiftCalendar(std::chrono::duration_cast<std::chrono::seconds>(noon - test.Clock().Now()));
    // Both options must be set before Build, which reads them. They are kept in members so that
    // Restart can build the same arrangement again.
    withCloud = cloud;
    withPlay = realPlay;
    test.Restart();
    Build();
}

void DailyFixture::Restart() {
    // Saved first, so that what the old world held in its settings is stored before that world is
    // replaced.
    test.World().Service<engine::Settings>().Save();
    test.Restart();
    Build();
}

void DailyFixture::Build() {
    engine::World& world = test.World();
    auto folder = world.Config().contentFolder / platform::Cloud::DEFAULT_FOLDER;
    // Copies the cloud folder and drops the theme bundles from the copy, leaving the shared
    // content untouched. The old copy is removed first, because a plain recursive copy reports an
    // error when a file already exists.
    if (!withCloud) {
        const auto bare = test.Folder() / "cloud-without-themes";
        std::filesystem::remove_all(bare);
        std::filesystem::copy(folder, bare, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(bare / "assetbundle");
        folder = bare;
    }
    // The local cloud service is in place before the CloudGlue and Downloads objects are created.
    platform::Cloud::Get().SetService(std::make_unique<platform::LocalCloud>(world, folder));
    Korvane::Module::RegisterContextTemplate();
    auto carry = [&world](const char* name) -> engine::Object& { return world.CreateObject(name); };
    carry("Config").Add<DataConfig>();
    carry("IAPConfig").Add<IAPConfig>();
    carry("Cloud").Add<CloudGlue>();
    carry("Downloads").Add<Downloads>();
    carry("Sprites").Add<DataSprites>();
    carry("Logging").Add<LoggingSystem>();
    carry("Tracking").Add<AnalyticsManager>();
    carry("CoinManager").Add<CoinManager>();
    carry("Ads").Add<AdManager>();
    DataGameSave::CheckInit();

    engine::Object& main = world.CreateObject("MainScene");
    engine::Object& scenes = world.CreateObject(Korvane::Scene::kGameSceneName, &main);
    engine::Object& popups = world.CreateObject(Korvane::Scene::kPopupWndName, &main);
    world.CreateObject(Korvane::Scene::kUIOverlayName, &main);

    std::vector<const char*> standIns = {"PackageScene", "LevelScene", "MainMenuScene"};
    if (withPlay) {
        // One service supplies both levels and saves. The links are raw pointers into this world,
        // so they are set afresh whenever a world with the real play scene is built.
        auto& links = world.Service<play_test::PlayLinks>();
        board::BoardLinks& boardLinks = board::BoardLinks::Get();
        boardLinks.levels = &links;
        boardLinks.save = &links;
        boardLinks.dataFolder = world.Config().writableFolder;
        BuildPlayScene(scenes);
        MakeLevelEndPopups();
        MakePausePopup();
    } else {
        standIns.push_back("PlayScene");
    }
    for (const char* name : standIns) {
        engine::Object& screen = world.CreateObject(name, &scenes);
        screen.Add<StandInScene>();
        world.CreateObject("cam", &screen).Add<engine::Camera>().SetRoot(&screen);
        screen.SetActive(false);
    }
    engine::Object& needCoins = world.CreateObject(PlaySceneHandler::NEED_COIN_POPUP, &popups);
    // Stands in for the real popup under the same name, so play code can ask for it.
    needCoins.Add<play_test::RecordingPopup>();
    world.CreateObject("cam", &needCoins).Add<engine::Camera>().SetRoot(&needCoins);
    needCoins.SetActive(false);

    BuildDailyScene(scenes);
    MakeDailyGameHelpPopup();
    MakeDailyRewardPopups();
    MakeSuccessPopup();
    Korvane::Scene::SetEnableAndroidEscapeEvent(true);
    test.Frames(3);
    // Every test starts from the main menu. Entering it leaves a line in the list, which is
    // drained at once so that tests see only their own navigation.
    Go("MainMenuScene");
    TakeHeard();
}

void DailyFixture::Go(const std::string& screen, const engine::Any& param) {
    Korvane::Scene::ChangeTo(screen, param);
    // Gives the scene change time to finish, so callers can look at the new screen straight away.
    test.Advance(1.5s);
}

std::string DailyFixture::Current() const {
    engine::Object* screen = Korvane::Scene::CurrentScene();
    return screen ? screen->Name() : "";
}

std::vector<std::string> DailyFixture::TakeHeard() {
    auto& heard = test.World().Service<Heard>().lines;
    auto lines = std::move(heard);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared to make sure
    // the next call starts empty.
    heard.clear();
    return lines;
}

// The lookup finds active objects only and the result is dereferenced unchecked, so the daily
// scene must be showing.
DailySceneHandler& DailyFixture::Daily() { return *Find(DailySceneHandler::SCENE_NAME)->Get<DailySceneHandler>(); }

// Takes the day as written on a calendar: day 1 is cell index 0.
DayItem& DailyFixture::Cell(int day) { return *Daily().Cell(day - 1); }

engine::Object* DailyFixture::Find(const std::string& name) { return meta_testing::FindActive(test.World(), name); }

std::string DailyFixture::TextOf(const std::string& name) { return meta_testing::TextOf(test.World(), name); }

std::string DailyFixture::SpriteOf(const std::string& name) { return meta_testing::SpriteOf(test.World(), name); }

std::string DailyFixture::Toast() {
    ::Toast* toast = ::Toast::Instance();
    // Returns an empty string both when there is no toast and when IsStop() is false, so a test
    // cannot tell these apart. The leading :: is needed because the method's name hides the class.
    return toast && toast->IsStop() ? toast->Content() : "";
}

void DailyFixture::WaitOutToast() {
    test.Advance(3s);
    if (::Toast* toast = ::Toast::Instance(); toast && !toast->IsStop()) toast->GetObject().SetActive(false);
}

DataGameModel& DailyFixture::Profile() { return *DataGameSave::data(); }

platform::LocalAds& DailyFixture::Ads() { return *platform::Ads::Get().Local(); }

// Month and day count from 0 here, unlike in Cell: Clear(0, 4, 3) gives three stars to the fifth
// level of the first pack. It edits the record only, so a screen already showing is not told.
void DailyFixture::Clear(int month, int day, int stars) {
    auto& record = DataContainer::Root()->dailyPacks.at(static_cast<size_t>(month)).levels.at(static_cast<size_t>(day));
    record.record().clearCount = 1;
    record.record().earnedStar = stars;
}

void DailyFixture::ClearMonth(int month, int stars) {
    // The number of days comes from the pack itself, so months of different length need no special
    // case.
    const auto& levels = DataContainer::Root()->dailyPacks.at(static_cast<size_t>(month)).levels;
    for (size_t day = 0; day < levels.size(); ++day) Clear(month, static_cast<int>(day), stars);
}

}  // namespace daily_test
