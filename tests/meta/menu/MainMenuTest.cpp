/*
 * Runs the main menu in a simulated app and checks where its buttons lead, which popups wait on
 * entry, how the app quits and which level the menu resumes. A test calls Build, changes the saved
 * records through Data(), and then enters the scene with Go, because entry is when the menu
 * decides about popups and the developer panel. Presses and the back key go through the driver,
 * and Settle gives transitions time to finish. TakeHeard hands over the log of opened screens and
 * empties it, so a check sees what happened since the last call.
 */
#include "meta/testing/MenuFixture.h"

#include "core/platform/Profile.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "meta/menu/MenuKit.h"
#include "progress/director/Director.h"
#include "ui/common/CommonFunc.h"

#include <fmt/format.h>

using namespace menu_testing;
using Korvane::Scene;

namespace {

class MainMenuTest : public MenuTest {
protected:
    // The menu with the first-week reward already taken, so that no popup waits on entry.
    void Open() {
        Build();
        Data().gameData.record().SetDailyRewardReceived(0, true);
        Go(MainSceneHandler::SCENE);
    }

    // Gives a past day as zero-padded text, the form in which the menu's first day is stored: with
    // today at 2026/05/09, DaysAgo(6) is "2026/05/03".
    std::string DaysAgo(int days) {
        const Date day = MahjongCalendar::AddDays(CommonFunc::Today(), -days);
        return fmt::format("{:04}/{:02}/{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                           static_cast<unsigned>(day.day()));
    }
};

}  // namespace

TEST_F(MainMenuTest, StartOpensTheFirstLevelUntilTheFirstTutorialIsDoneAndTheChaptersAfter) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        test.Restart();
        Build();
        // Written in both rounds, because stored records outlive a restart.
        Data().gameData.record().SetTutorialCleared(0, cleared);
        Go(MainSceneHandler::SCENE);
        // Drops what entering the menu logged, so that the check below sees the press alone.
        TakeHeard();
        ASSERT_TRUE(driver.Press("StartButton"));
        Settle();
        EXPECT_EQ(Current(), cleared ? "PackageScene" : "PlayScene");
        // The two numbers are the chapter and the level handed to the play scene.
        EXPECT_EQ(TakeHeard(), cleared ? std::vector<std::string>{} : std::vector<std::string>{"PlayScene [0 0]"});
    }
}

TEST_F(MainMenuTest, TheBackKeyAsksToLeaveAndOnlyAYesSavesTheRecordsAndQuits) {
    Open();
    // Changed in memory only; it reaches storage when the app quits with a yes.
    Data().packages[3].levels[4].record().earnedStar = 2;
    driver.Back();
    EXPECT_TRUE(Scene::IsPopupOpen("ExitPopup"));
    Scene::ClosePopup("ExitPopup", false);
    Settle();
    EXPECT_FALSE(ended->has_value());
    EXPECT_EQ(Current(), MainSceneHandler::SCENE);
    driver.Back();
    ASSERT_TRUE(Scene::IsPopupOpen("ExitPopup"));
    Scene::ClosePopup("ExitPopup", true);
    // The yes ends the app, so there is no next scene to wait for; ended then holds the exit code
    // 0.
    Settle(0.5s);
    EXPECT_EQ(*ended, 0);
    // The restart drops the objects in memory and Build loads the records again, so the two stars
    // read below come from storage.
    test.Restart();
    Build();
    EXPECT_EQ(Data().packages[3].levels[4].record().earnedStar, 2);
}

TEST_F(MainMenuTest, TheUpdateGiftComesOnceAfterItsPopupAndBeforeTheDailyReward) {
    Build();
    // Must be set before Go, as the gift is offered on entry.
    Director::State().canReceive = true;
    const int coins = CoinManager::Amount();
    Go(MainSceneHandler::SCENE);
    EXPECT_TRUE(Scene::IsPopupOpen("UpdatePopup"));
    EXPECT_FALSE(Scene::IsPopupOpen("DailyRewardPopup"));
    // The gift is paid even though the popup closes with false; closing it also lets the next
    // popup in the queue open.
    Scene::ClosePopup("UpdatePopup", false);
    EXPECT_TRUE(Scene::IsPopupOpen("DailyRewardPopup"));
    EXPECT_EQ(CoinManager::Amount(), coins + MainSceneHandler::UPDATE_COINS);
    for (const char* booster : {"shuffle", "bomb", "timer", "hint"})
        EXPECT_EQ(Korvane::Wallet::GetItemCount(booster), MainSceneHandler::UPDATE_BOOSTERS) << booster;
    // The text result is what leads on to the receive popup.
    Scene::ClosePopup("DailyRewardPopup", std::string("Claimed"));
    EXPECT_TRUE(Scene::IsPopupOpen("DailyRewardReceivePopup"));
    Scene::ClosePopup("DailyRewardReceivePopup");
    // Leaving and returning runs the entry a second time, which must neither show nor pay the gift
    // again.
    Go("PackageScene");
    Go(MainSceneHandler::SCENE);
    EXPECT_FALSE(Scene::IsPopupOpen("UpdatePopup"));
    EXPECT_EQ(CoinManager::Amount(), coins + MainSceneHandler::UPDATE_COINS);
}

TEST_F(MainMenuTest, TheDailyRewardIsQueuedOnlyInTheFirstWeekUntilItsFirstDayIsTaken) {
    struct Case {
        const char* name;
        bool received;
        int daysAgo;  // -1: nothing stored
        bool shows;
    };
    // The window covers the stored day and the six after it, so 6 still shows and 7 does not. The
    // last case stores today, which leaves the received flag as the one reason to stay hidden.
    const Case cases[] = {{"nothing stored", false, -1, true},
                          {"six days ago", false, 6, true},
                          {"seven days ago", false, 7, false},
                          {"received", true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.Restart();
        Build();
        Data().gameData.record().SetDailyRewardReceived(0, c.received);
        if (c.daysAgo >= 0) Stored().SetString(MainSceneHandler::FIRST_DAY_KEY, DaysAgo(c.daysAgo));
        Go(MainSceneHandler::SCENE);
        EXPECT_EQ(Scene::IsPopupOpen("DailyRewardPopup"), c.shows);
    }
}

TEST_F(MainMenuTest, PushedGiftsShowOneAtATimeAndClosingOneRemovesExactlyIt) {
    Build();
    Data().gameData.record().SetDailyRewardReceived(0, true);
    Go(MainSceneHandler::SCENE);
    auto& director = Director::State();
    Director::OnMessageArrived(std::string("first"));
    EXPECT_TRUE(Scene::IsPopupOpen("PushAlarmPopup"));
    // Arrives while the first popup is open, so it joins the queue and the log holds just the
    // first.
    Director::OnMessageArrived(std::string("second"));
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PushAlarmPopup first"});
    Scene::ClosePopup("PushAlarmPopup");
    ASSERT_EQ(director.msgReceive.size(), 1u);
    EXPECT_EQ(Describe(director.msgReceive.front()), "second");
    // Runs the arrival callback on what is still queued, which must show the second gift and not
    // repeat the first.
    director.onPushAlarm(director.msgReceive);
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PushAlarmPopup second"});
}

TEST_F(MainMenuTest, CloudSyncOpensSaveAndLoadOnlyWhileAnAccountIsConnected) {
    Build();
    Data().gameData.record().SetDailyRewardReceived(0, true);
    Go(MainSceneHandler::SCENE);
    for (const bool connected : {false, true}) {
        if (connected) Stored().SetString(MainSceneHandler::SYNC_USER_KEY, "someone");
        while (Scene::IsPopupOpen()) Scene::ClosePopup("");
        // The popup from entry or from the previous round must be gone before the button is
        // pressed again.
        Settle();
        ASSERT_TRUE(driver.Press("DataSyncButton"));
        EXPECT_TRUE(Scene::IsPopupOpen(connected ? "DataSyncSaveLoadPopup" : "DataSyncConnectPopup"));
    }
}

TEST_F(MainMenuTest, TheDeveloperPanelShowsOnlyWithCheatsAndSetsThePackagesUpAgain) {
    Open();
    engine::Object* panel = Scene::CurrentScene()->FindInDescendants("DataSet");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    Korvane::Profile::SetUserLv(Korvane::Profile::DEFAULT_USER_LV | Korvane::Profile::ENABLE_CHEAT);
    // The panel's visibility is set on entry, so the new user level takes effect after leaving and
    // coming back. The pointer found earlier stays in use, as the scene object outlives the visit
    // elsewhere.
    Go(PackageSceneHandler::SCENE);
    Go(MainSceneHandler::SCENE);
    ASSERT_TRUE(panel->ActiveSelf());
    Director::BuildLevelMeshDic(0, [] {});
    test.Frames(2);
    // Package 2 is unlocked by the set-up that the button starts, because package 1 now counts as
    // cleared.
    Data().packages[1].record().isCleared = true;
    ASSERT_TRUE(driver.Press("DataSelector"));
    test.Advance(0.2s);
    // The set-up is delayed: the meshes are still there after 0.2 s and gone by 0.4 s.
    EXPECT_FALSE(Director::State().levelMeshes.empty());
    test.Advance(0.2s);
    EXPECT_TRUE(Director::State().levelMeshes.empty());
    EXPECT_FALSE(Data().packages[2].record().isLocked);
}

TEST_F(MainMenuTest, TheResumePointIsTheFirstOpenUnclearedLevelOfTheLastUnlockedPackage) {
    Build();
    auto& packages = Data().packages;
    for (auto& package : packages) package.record().isLocked = true;
    packages[0].record().isLocked = false;
    // Levels 0 to 3 are open and 0 to 2 are cleared, so level 3 is the first one open and
    // uncleared.
    for (int l = 0; l < 4; ++l) {
        packages[0].levels[static_cast<size_t>(l)].record().isOpened = true;
        packages[0].levels[static_cast<size_t>(l)].record().clearCount = l < 3 ? 1 : 0;
    }
    EXPECT_EQ(MainSceneHandler::GetLevel(), (std::array<int, 2>{0, 3}));
    // A later unlocked package without such a level keeps the level found before it.
    packages[2].record().isLocked = false;
    // The package moves on to 2 while the level 3 still comes from package 0.
    EXPECT_EQ(MainSceneHandler::GetLevel(), (std::array<int, 2>{2, 3}));
    packages[2].levels[0].record().isOpened = true;
    EXPECT_EQ(MainSceneHandler::GetLevel(), (std::array<int, 2>{2, 0}));
}
