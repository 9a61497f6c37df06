/*
 * Starts a small copy of the main scene with a Director in it and checks which scene and popup it
 * opens and what it does to the stored progress. The stub handlers write each opening into one
 * shared list, which the tests compare as text. Most tests change the saved data, restart the
 * world and look at the result of the second start.
 */
#include "core/platform/Context.h"
#include "core/platform/PlatformContext.h"
#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "progress/director/Director.h"
#include "progress/gifts/GiftManager.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by both handlers and the fixture. It is emptied before a new start, so it holds only the
// openings of the current run.
std::vector<std::string> heard;

struct PlayScene : SceneHandler {
    void OnEnterScene(const Any& param) override {
        // A missing package or level is logged as -1, which keeps it apart from a real 0. A
        // missing third parameter counts as not daily.
        const auto package = ParamAt<int>(param, 0), level = ParamAt<int>(param, 1);
        heard.push_back("PlayScene " + std::to_string(package.value_or(-1)) + " " + std::to_string(level.value_or(-1)) +
                        (ParamAt<bool>(param, 2).value_or(false) ? " daily" : ""));
    }
};

struct Tutorial : PopupHandler {
    void OnEnterPopup(const Any&) override { heard.push_back("TutorialPopup"); }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        Start();
    }

    // Builds the main scene as the app does and runs its first frames.
    void Start() {
        // The context templates and DataConfig come first and the Director last, so the scenes and
        // popups it opens already stand in the tree with their handlers and cameras.
        World& world = test.World();
        Korvane::Module::RegisterContextTemplate();
        world.CreateObject("Config").Add<DataConfig>();
        Object& main = world.CreateObject("MainScene");
        Object& scenes = world.CreateObject("GameScene", &main);
        Object& play = world.CreateObject("PlayScene", &scenes);
        play.Add<PlayScene>();
        world.CreateObject("cam", &play).Add<Camera>();
        Object& popups = world.CreateObject("PopupWnd", &main);
        Object& tutorial = world.CreateObject("TutorialPopup", &popups);
        tutorial.Add<Tutorial>();
        world.CreateObject("cam", &tutorial).Add<Camera>();
        world.CreateObject("UIOverlay", &main);
        world.CreateObject("Director").Add<Director>();
        test.Frames(3);
    }

    // As the game does on leaving: the game data is saved and the stored settings written.
    void Restart() {
        // Order matters here: the game data goes into the settings first, then the settings are
        // written out, and only then is the world replaced. Saved the other way round, the
        // record's latest changes would be left out of the written settings.
        Data::DataRoot* root = DataContainer::Root();
        root->gameData.SaveContext();
        test.World().Service<Settings>().Save();
        test.Restart();
        // Drops what the earlier run logged, so a test sees the new start alone.
        heard.clear();
        Start();
    }

    testing_support::TestWorld test;
};

}  // namespace

TEST_F(DirectorTest, TheFirstRunOpensPackageZeroLevelZeroWithTheTutorialOnce) {
    // Both entries are expected in this order: the scene opens first and the tutorial comes over
    // it.
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayScene 0 0", "TutorialPopup"}));
    Data::DataRoot* root = DataContainer::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->packages[0].record().isLocked);
    EXPECT_TRUE(root->packages[1].record().isLocked);
    // A locked package still has its first level opened; the lock and the opened flag are
    // separate.
    EXPECT_TRUE(root->packages[1].levels[0].record().isOpened);
    EXPECT_FALSE(root->packages[1].levels[1].record().isOpened);
    // One gift per package is added to the fixed ones.
    EXPECT_EQ(GiftManager::GiftLevels().size(), GiftManager::FixedGifts().size() + root->packages.size());
    Restart();
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayScene 0 0"}));
}

// Killed without a pause or a quit: the next start is no first run, and what the first one opened stays open.
TEST_F(DirectorTest, AFirstRunCutShortDoesNotCloseTheLevelsItOpened) {
    Data::DataRoot* root = DataContainer::Root();
    // The level saves its own record, and the settings and files are then written by hand.
    // Restart() is not used because it would also save the game data, as a proper exit does.
    root->packages[0].levels[5].record().isOpened = true;
    root->packages[0].levels[5].SaveContext();
    test.World().Service<Settings>().Save();
    test.World().Service<Files>().Flush();
    test.Restart();
    heard.clear();
    Start();
    // The root is fetched again because the restart builds the data anew; the earlier pointer must
    // not be used after it.
    root = DataContainer::Root();
    EXPECT_TRUE(root->packages[0].levels[5].record().isOpened);
    EXPECT_FALSE(Korvane::Context::Platform()->isFirstRun);
}

TEST_F(DirectorTest, ASavedBoardIsResumedAndAClearedPackageUnlocksTheNext) {
    DataConfig* config = DataConfig::Instance();
    ::SaveState& save = config->Save();
    // Package 2 and level 7 should come back as the first two scene parameters. The time game flag
    // does not show in the log, which prints only the daily flag.
    save.lastPackage = 2;
    save.lastLevel = 7;
    save.isTimeGame = 1;
    config->SaveState();
    Data::DataRoot* root = DataContainer::Root();
    // Clearing package 1 unlocks package 2 at the next start. Package 3 stays locked, since
    // package 2 is not cleared.
    root->packages[1].record().isCleared = true;
    root->packages[1].SaveContext();
    Restart();
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayScene 2 7"}));
    root = DataContainer::Root();
    EXPECT_FALSE(root->packages[2].record().isLocked);
    EXPECT_TRUE(root->packages[3].record().isLocked);
}

// A daily level cleared (its board emptied for the next game) and the game closed before another began:
// the next start opens that daily level, not a package of the month's number.
TEST_F(DirectorTest, AClearedDailyLevelIsWhereTheNextStartOpens) {
    DataConfig* config = DataConfig::Instance();
    ::SaveState& save = config->Save();
    save.lastPackage = 14;
    save.lastLevel = 7;
    save.isDaily = 1;
    // The state is saved once with a tile and again after clearing. The second save leaves no
    // board to resume, yet package, level and the daily flag must outlive ClearData for the start
    // to find them.
    save.tiles.push_back({5, 0, 0, 0, 0});
    config->SaveState();
    config->ClearData();
    config->SaveState();
    Restart();
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayScene 14 7 daily"}));
}

TEST_F(DirectorTest, AShortTutorialListGrowsToTenKeepingItsEntries) {
    Data::DataRoot* root = DataContainer::Root();
    // Nine entries are one short of ten. The restart must append a false at index 9 and leave the
    // first nine true.
    root->gameData.record().tutorialCleared = std::vector<bool>(9, true);
    Restart();
    root = DataContainer::Root();
    const auto& cleared = root->gameData.record().tutorialCleared;
    ASSERT_EQ(cleared.size(), 10u);
    EXPECT_TRUE(cleared[8]);
    EXPECT_FALSE(cleared[9]);
}

TEST_F(DirectorTest, ThumbnailsAreCachedOnceAndTheCallbackComesAFrameLater) {
    int calls = 0;
    Director::BuildLevelMeshDic(0, [&] { ++calls; });
    // The callback never runs inside the call itself, so a caller cannot rely on the thumbnails
    // when the call returns.
    EXPECT_EQ(calls, 0);
    test.Frame();
    EXPECT_EQ(calls, 1);
    // One entry for each of the package's 60 levels, keyed by package and level number.
    EXPECT_EQ(Director::State().levelMeshes.size(), 60u);
    EXPECT_TRUE(Director::State().levelMeshes.at("lv_thumb_0_5"));
    // Asking again for a cached package must still call back a frame later, or a caller waiting
    // for it would hang.
    Director::BuildLevelMeshDic(0, [&] { ++calls; });
    test.Frame();
    EXPECT_EQ(calls, 2);
}
