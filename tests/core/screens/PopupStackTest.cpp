/*
 * Checks the order in which popups open, stack, queue and close, mostly by comparing the journal
 * that the recording handlers write. A popup without an animation opens and closes inside the call
 * itself, so its messages carry the same frame number; Animate stretches both over frames to reach
 * the states in between. Heard empties the journal, so each comparison covers just what happened
 * since the last one. The popup camera's depth tells where in the stack a popup was put.
 */
#include "ScreensFixture.h"

#include "core/CoreSignals.h"
#include "testing/Driver.h"

using namespace screens_test;
using Korvane::Scene;

namespace {

std::string Result(const engine::Any& result) { return Describe(result); }

}  // namespace

TEST_F(ScreensTest, APopupOpensAboveEveryScreenAndHandsItsResultToTheOpener) {
    Scene::ChangeTo("PlayScene");
    test.Frame();
    // Drops the messages of the scene change, so that the next comparison starts with the popup.
    Heard();
    int clockStops = 0, resumes = 0;
    engine::Subscription stop = CoreSignals::Get().popupOpening.Connect([&] { ++clockStops; });
    engine::Subscription resume = CoreSignals::Get().popupStackEmptied.Connect([&] { ++resumes; });
    std::string got;
    // The empty parameter is what the journal shows as "self" in OnEnterPopup.
    Scene::ShowPopup("PausePopup", {}, [&](const engine::Any& result) {
        got = Result(result);
        journal.push_back("callback @" + Frame());
    });
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PausePopup DoDataExchange @2", "PausePopup OnEnterPopup self @2",
                                                 "PausePopup OnDidEnterPopup @2"}));
    EXPECT_EQ(clockStops, 1);
    // One depth step above the highest scene or overlay camera (3).
    EXPECT_FLOAT_EQ(Scene::PopupCamera()->Depth(), 4);
    // The name does not pick the popup: with "Anything" the top one still closes. The result
    // reaches the opener's callback after OnLeavePopup, all within this call, as the popup has no
    // hide animation.
    EXPECT_TRUE(Scene::ClosePopup("Anything", std::string("Play")));
    EXPECT_FALSE(Scene::IsPopupOpen());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PausePopup OnWillLeavePopup @2", "PausePopup OnLeavePopup @2",
                                                 "callback @2"}));
    EXPECT_EQ(got, "Play");
    EXPECT_EQ(resumes, 1);
}

TEST_F(ScreensTest, AClosesIsRefusedWhileAPopupShowsAndStaysRefusedUntilBothHaveShown) {
    Animate("PausePopup", 4);
    Animate("StorePopup", 2);
    Scene::ChangeTo("MainScene");
    engine::Log::SetHandler([](engine::LogLevel, std::string_view) {});
    // PausePopup needs 4 frames to show and StorePopup 2, with one frame between the two openings.
    // When the second close is tried, the store has had its 2 frames but the pause popup only 3 of
    // 4, so the close is still refused; two frames later both are done.
    Scene::ShowPopup("PausePopup");
    test.Frame();
    Scene::ShowPopup("StorePopup");
    EXPECT_FLOAT_EQ(Scene::PopupCamera()->Depth(), Scene::PopupBaseDepth() + 1);
    EXPECT_TRUE(Scene::IsPopupShowing());
    EXPECT_FALSE(Scene::ClosePopup("StorePopup"));
    test.Frames(2);
    EXPECT_FALSE(Scene::ClosePopup("StorePopup"));
    test.Frames(2);
    EXPECT_FALSE(Scene::IsPopupShowing());
    EXPECT_TRUE(Scene::ClosePopup("PausePopup"));  // closes the top one: the store
    EXPECT_TRUE(Scene::IsPopupOpen("PausePopup"));
    // A popup stops counting as open as soon as its close begins, though its 2 hide frames have
    // not run yet.
    EXPECT_FALSE(Scene::IsPopupOpen("StorePopup"));
    EXPECT_FALSE(Scene::ClosePopup("PausePopup"));  // the store is still closing
    engine::Log::SetHandler(nullptr);
}

TEST_F(ScreensTest, QueuedPopupsFollowInOrderEachAfterTheCallbackOfTheOneBefore) {
    Scene::ChangeTo("MainScene");
    Scene::ShowPopup("PausePopup", {}, [](const engine::Any&) { journal.push_back("pause closed"); });
    // A queued popup waits while another is open, and its parameter and callback wait with it: the
    // 1 turns up later in "OnEnterPopup 1".
    Scene::QueuePopup("StorePopup", 1, [](const engine::Any&) { journal.push_back("store closed"); });
    Scene::QueuePopup("ClearPopup", 2, [](const engine::Any&) { journal.push_back("clear closed"); });
    EXPECT_FALSE(Scene::IsPopupOpen("StorePopup"));
    Heard();
    Scene::ClosePopup("PausePopup");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PausePopup OnWillLeavePopup @1", "PausePopup OnLeavePopup @1",
                                                 "pause closed", "StorePopup DoDataExchange @1",
                                                 "StorePopup OnEnterPopup 1 @1", "StorePopup OnDidEnterPopup @1"}));
    // The queued popup takes the place that was freed, so it sits on the base depth and not one
    // step above it.
    EXPECT_FLOAT_EQ(Scene::PopupCamera()->Depth(), Scene::PopupBaseDepth());
    Scene::ClosePopup("StorePopup");
    EXPECT_TRUE(Scene::IsPopupOpen("ClearPopup"));
    Scene::ClosePopup("ClearPopup");
    EXPECT_FALSE(Scene::IsPopupOpen());
}

TEST_F(ScreensTest, OpeningWhileTheOnlyPopupClosesShowsTheNewOneOnTheBaseDepthAndDoesNotResume) {
    Animate("PausePopup", 2);
    int resumes = 0;
    engine::Subscription resume = CoreSignals::Get().popupStackEmptied.Connect([&] { ++resumes; });
    Scene::ChangeTo("MainScene");
    Scene::ShowPopup("PausePopup");
    test.Frames(3);
    Scene::ClosePopup("PausePopup");
    // The pause popup still has its 2 hide frames to go. The store counts as the first of the
    // stack all the same, and because it is there when the close ends, popupStackEmptied is not
    // sent.
    Scene::ShowPopup("StorePopup");
    EXPECT_FLOAT_EQ(Scene::PopupCamera()->Depth(), Scene::PopupBaseDepth());
    test.Frames(4);
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(Scene::CurrentPopup()->Name(), "StorePopup");
    EXPECT_FALSE(Scene::IsPopupClosing());
}

TEST_F(ScreensTest, TheBackKeyReachesTheTopPopupOnly) {
    Scene::ChangeTo("MainScene");
    Scene::ShowPopup("PausePopup");
    Scene::ShowPopup("StorePopup");
    Heard();
    Scene::Escape();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"StorePopup OnEscape @1"}));
    // Unlike the back key, a message goes to everything on show: the scene first, then the popups
    // from the top down.
    EXPECT_TRUE(Scene::SendMessage("DoDataExchange"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"MainScene DoDataExchange @1", "StorePopup DoDataExchange @1",
                                                 "PausePopup DoDataExchange @1"}));
}

TEST_F(ScreensTest, EscapeThroughRealInputReachesTheTopPopupAtMostOnceASecond) {
    testing_support::Driver driver(test);
    Scene::ChangeTo("MainScene");
    Scene::SetEnableAndroidEscapeEvent(true);
    Scene::SetEnableAndroidEscapeEvent(true);  // switched on twice, still heard once
    driver.Advance(std::chrono::seconds(1));
    Scene::ShowPopup("PausePopup");
    Heard();
    driver.Back();
    driver.Advance(std::chrono::milliseconds(500));
    driver.Back();
    // The frame count stood at 1 before the first Advance, so 62 frames had run when this press
    // was heard. The second press came half a second later and left no trace.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"PausePopup OnEscape @63"}));
    driver.Advance(std::chrono::seconds(1));
    driver.Back();
    EXPECT_EQ(Heard().size(), 1u);
    Scene::SetEnableAndroidEscapeEvent(false);
    // Two seconds are more than the wait between presses, so the silence that follows comes from
    // the switch and not from the wait.
    driver.Advance(std::chrono::seconds(2));
    driver.Back();
    EXPECT_TRUE(Heard().empty());
}
