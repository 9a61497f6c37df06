/*
 * Checks the popups that end or interrupt a level: fail, revive, home and continue. Each test
 * opens a popup with its parameters, presses a button or the back key, lets the closing play out
 * and reads what was collected in results. Text, bool and int results are told apart by the type
 * they are read as. Since results grows with each close, it is cleared before an opening whose
 * result is checked by position. The last test also follows goal items from the pool onto the fail
 * popup and back.
 */
#include "play/popups/ClearPopupFixture.h"
#include "play/popups/ContinuePopupHandler.h"
#include "play/popups/FailPopupHandler.h"
#include "play/popups/LevelPopupHandler.h"
#include "play/popups/RevivePopupHandler.h"

#include "core/pool/AppPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "play/hud/MissionItem.h"
#include "progress/daily/DailyGameManager.h"
#include "ui/common/CommonFunc.h"

using namespace std::chrono_literals;

namespace {

// Shared by the tests of this file. The day helpers keep the daily cases valid on whatever date
// they run.
class LevelEndPopups : public popups_testing::PopupsTest {
protected:
    int Today() { return static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day())); }
    // A day of the month that is not today's.
    int PastDay() { return Today() == 1 ? 1 : 0; }
    // Gives nullopt both when there is no such result and when the result is not an int. A test
    // that expects an empty result must therefore also look at has_value().
    std::optional<int> IntResult(size_t at = 0) const {
        return at < results.size() ? engine::AnyAs<int>(results[at]) : std::nullopt;
    }
};

TEST_F(LevelEndPopups, FailOffersTheRetryOrForAnUnsolvedPastDayTheVideoRetry) {
    struct Case {
        PlayedLevel level;
        bool daily;
        bool clearedBefore;
        const char* press;
        const char* result;
    };
    // Level numbers count days from zero, so Today() - 1 is today's level. Only a daily level that
    // is not today's and has not been cleared swaps Retry for RetryAd; the third case differs from
    // the fourth in having been cleared before.
    const std::vector<Case> cases = {
        {{0, 3, 2}, false, false, "Retry", "Replay"},       {{1, Today() - 1, 1}, true, false, "Retry", "Replay"},
        {{1, PastDay(), 1}, true, true, "Retry", "Replay"}, {{1, PastDay(), 3}, true, false, "RetryAd", "DailyAd"},
        {{0, 3, 2}, false, false, "Leave", "Close"},        {{0, 3, 2}, false, false, "CloseFail", "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        results.clear();
        // Written for every case, because the third and fourth use the same day: a count left at 1
        // by the third would turn the fourth into a plain retry.
        Root().dailyPacks[1].levels[static_cast<size_t>(c.level.levelNum)].record().clearCount = c.clearedBefore;
        Open(FailPopupHandler::NAME, FailPopupHandler::Param(c.level, c.daily));
        // The two buttons exclude each other, so which one must be seen follows from the expected
        // result.
        EXPECT_EQ(Shown("Retry"), std::string(c.result) != "DailyAd");
        EXPECT_EQ(Shown("RetryAd"), std::string(c.result) == "DailyAd");
        EXPECT_FALSE(Shown("RetryFree"));
        // Stars up to the count are shown and the rest hidden: a count of 2 shows FailStar1 and
        // FailStar2 but not FailStar3.
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(Shown("FailStar" + std::to_string(star)), star <= c.level.starCount);
        ASSERT_TRUE(driver.Press(c.press));
        driver.Press(c.press);  // a second press of the closing popup counts for nothing
        driver.Advance(1s);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(TextResult(), c.result);
    }
}

TEST_F(LevelEndPopups, TheBackKeyLeavesTheFailPopupAndOneFailureOpenedTwiceClosesTogether) {
    Open(FailPopupHandler::NAME, FailPopupHandler::Param({0, 3, 1}, false));
    driver.Back();
    driver.Advance(1s);
    EXPECT_EQ(TextResult(), "Close");

    results.clear();
    Open(FailPopupHandler::NAME, FailPopupHandler::Param({0, 3, 1}, false));
    // Same level and stars as the opening before, which is still up. One press must close both and
    // give each opener its own result.
    Open(FailPopupHandler::NAME, FailPopupHandler::Param({0, 3, 1}, false));
    ASSERT_TRUE(driver.Press("Retry"));
    driver.Advance(2s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(TextResult(1), "Replay");
}

TEST_F(LevelEndPopups, ReviveCountsDownToZeroAndDeclinesAnOfferLeftAlone) {
    Open(RevivePopupHandler::NAME);  // a second of the offer has gone
    EXPECT_EQ(Text("TxtTime"), "9");
    // 9.5 seconds have now passed. The text rounds the remaining half second up, so it reads 1
    // rather than 0 while the offer still stands.
    driver.Advance(8.5s);
    EXPECT_EQ(Text("TxtTime"), "1");
    EXPECT_TRUE(results.empty());
    driver.Advance(1s);
    ASSERT_EQ(results.size(), 1u);
    // AnyAs returns an optional, so an empty result would not equal false. The popup has to answer
    // with a real false.
    EXPECT_EQ(engine::AnyAs<bool>(results[0]), false);
}

TEST_F(LevelEndPopups, ReviveAnswersTrueForAStartedVideoWhoseEndAddsTheTime) {
    Open(RevivePopupHandler::NAME);
    ASSERT_TRUE(driver.Press("Revive"));
    // Pressing alone gives no time; the bonus comes when the video has ended.
    EXPECT_EQ(bonusTimes, 0);
    Video(true);  // the game, and the popup's exit, wait behind the video
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(engine::AnyAs<bool>(results[0]), true);
    EXPECT_EQ(bonusTimes, 1);

    // The close button, and a press with no video loaded, both decline.
    for (const char* press : {"NoThanks", "Revive"}) {
        results.clear();
        // Makes the next load fail and requests one, so no video is ready when the popup opens.
        // The Revive press then has nothing to play and must answer false instead of waiting.
        Ads().SetFailLoads(true);
        ads->Adapter().RequestVideo();
        test.Frames(2);
        Open(RevivePopupHandler::NAME);
        ASSERT_TRUE(driver.Press(press));
        driver.Advance(1s);
        ASSERT_EQ(results.size(), 1u) << press;
        EXPECT_EQ(engine::AnyAs<bool>(results[0]), false) << press;
    }
    // Still the one bonus from the watched video; neither decline added another.
    EXPECT_EQ(bonusTimes, 1);
}

TEST_F(LevelEndPopups, TheHomePopupClosesWithItsNumbersAndExitWithNone) {
    struct Case {
        const char* press;
        std::optional<int> number;
        bool interstitial;
    };
    // The interstitial's cooldown lets only the first request through.
    const std::vector<Case> cases = {{"MenuEndless", 2, false},
                                     {"MenuLevels", 3, false},
                                     {"MenuExit", std::nullopt, false},
                                     {"MenuRestart", 1, true},
                                     {"MenuNext", 4, false}};
    // The order of the cases matters: MenuRestart has to come before MenuNext, since the cooldown
    // started by the first interstitial suppresses the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        results.clear();
        Open(LevelPopupHandler::NAME);
        driver.Back();
        driver.Advance(0.5s);
        EXPECT_TRUE(results.empty()) << "the back key does nothing here";
        ASSERT_TRUE(driver.Press(c.press));
        driver.Advance(1s);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(IntResult(), c.number);
        // Tells an empty result from one of another type, which IntResult alone would both report
        // as nullopt.
        EXPECT_EQ(results[0].has_value(), c.number.has_value());
        EXPECT_EQ(CloseInterstitial(), c.interstitial ? 1 : 0);
    }
}

TEST_F(LevelEndPopups, ContinueChargesItsPriceOrSendsThePlayerToTheShop) {
    EXPECT_EQ(ContinuePopupHandler::Price(0), 60);
    EXPECT_EQ(ContinuePopupHandler::Price(3), 90);
    // The second value is the one the price follows from: 3 gives Price(3), 90 coins.
    const engine::Params timeOver{ContinuePopupHandler::STATE_TIMEOVER, 3, 0, false};
    // Gains the difference, whatever the wallet held, so that the test starts with exactly 100
    // coins.
    Korvane::Wallet::Gain("coin", 100 - CoinManager::Amount(), "");
    // A new install's first continue is free, once.
    Open(ContinuePopupHandler::NAME, engine::Any(timeOver));
    EXPECT_FALSE(Shown("Coin"));
    ASSERT_TRUE(driver.Press("Free"));
    driver.Advance(1s);
    EXPECT_EQ(TextResult(), "Free");

    results.clear();
    // The same parameters as before. The free offer has been used, so the popup now shows the paid
    // button in its place.
    Open(ContinuePopupHandler::NAME, engine::Any(timeOver));
    EXPECT_EQ(Text("Title"), "Out of Time!");
    EXPECT_TRUE(Shown("timerRoot"));
    EXPECT_TRUE(Shown("Coin"));
    EXPECT_FALSE(Shown("Use"));
    EXPECT_FALSE(Shown("Free"));
    ASSERT_TRUE(driver.Press("Coin"));
    driver.Advance(1s);
    EXPECT_EQ(TextResult(), "Coin");
    // 100 coins less the price of 90.
    EXPECT_EQ(CoinManager::Amount(), 10);

    results.clear();
    Open(ContinuePopupHandler::NAME, engine::Any(timeOver));
    // Ten coins do not cover 90. Nothing may be taken and no result given, so the popup is still
    // there for the back key to close with "GiveUp".
    ASSERT_TRUE(driver.Press("Coin"));
    driver.Advance(1s);
    EXPECT_TRUE(results.empty()) << "too few coins: the popup stays";
    EXPECT_EQ(CoinManager::Amount(), 10);
    driver.Back();
    driver.Advance(1s);
    EXPECT_EQ(TextResult(), "GiveUp");
}

}  // namespace

namespace {

TEST_F(LevelEndPopups, GoalsSetOnTheFailPopupTakeTheMessagesPlaceAndGoBackWhenItCloses) {
    // Goal items are taken from the pool, so their templates have to be registered before
    // SetMissions is called.
    RegisterHudTemplates();
    Open(FailPopupHandler::NAME, FailPopupHandler::Param(PlayedLevel{0, 3, 2}, false));
    auto* handler = Korvane::Scene::GetHandlerTyped<FailPopupHandler>(Korvane::Scene::CurrentPopup());
    ASSERT_NE(handler, nullptr);
    // Slots are given in world units while the items are placed in canvas pixels, hence the
    // conversion.
    const float spacing = PopupGoals::GOAL_SLOTS[1].x * engine::Camera::PIXELS_PER_UNIT;
    struct Case {
        std::vector<int> types, amounts;
        std::vector<float> xs;
    };
    // Two goals sit at equal distances left and right of the middle, a single one at 0. The second
    // case runs on the same open popup, so SetMissions must replace the earlier items: one must
    // remain, not three.
    for (const Case& c : {Case{{1, 2}, {300, 4}, {-spacing, spacing}}, Case{{1}, {300}, {0}}}) {
        handler->SetMissions(c.types, c.amounts);
        const auto& items = handler->missionItems.Items();
        ASSERT_EQ(items.size(), c.xs.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->GetObject().Get<engine::RectTransform>()->AnchoredPosition().x, c.xs[i]);
            EXPECT_EQ(static_cast<int>(items[i]->Type()), c.types[i]);
        }
        EXPECT_FALSE(Shown("Message"));
    }
    ASSERT_TRUE(driver.Press("Retry"));
    driver.Advance(1s);
    // Closing hands the items back. Any still in use here would have outlived the popup that
    // showed them.
    EXPECT_TRUE(AppPool::GetUsingItems(MissionItem::POOL_NAME).empty());
    Open(FailPopupHandler::NAME, FailPopupHandler::Param(PlayedLevel{0, 3, 2}, false));
    EXPECT_TRUE(Shown("Message"));
}

}  // namespace
