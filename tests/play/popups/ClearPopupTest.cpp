/*
 * Runs the clear popup in a test world: each fixture test opens it for a played level, moves the
 * clock on, presses buttons and compares the texts, the close results, the wallet and the level
 * records. Opening the popup is what books the clear and pays for it, while a button only closes
 * it with a text, so starting amounts are read before OpenClear. Several tests call Kill() before
 * their last checks, to show that the result does not depend on a button having been pressed. A
 * close counts only after the stars have been shown, which is why tests advance by STARS_SHOWN
 * between opening and pressing.
 */
#include "play/popups/ClearPopupFixture.h"
#include "play/popups/ClearPopupHandler.h"

#include "core/GameStatics.h"
#include "engine/fx/Animator.h"

using namespace std::chrono_literals;

namespace {

// Long enough after OpenClear's default second for a button to close the popup. A test that
// presses earlier gets no result, and its later press is the one that counts.
constexpr auto STARS_SHOWN = 3s;

class ClearPopupTest : public popups_testing::PopupsTest {
protected:
    // Level, daily flag and wait are the only things that vary between openings. The default wait
    // of 1s is shorter than the star show, so a caller that wants to close the popup still has to
    // advance by STARS_SHOWN.
    void OpenClear(PlayedLevel level, bool daily = false, std::chrono::duration<double> wait = 1s) {
        Open(ClearPopupHandler::NAME, ClearPopupHandler::Param(1234, level, {1, 0, 2, 0}, daily), wait);
    }
    // Dereferences the lookup directly, so it may be used only for levels that have a row. The
    // test that erases the row "0_7" therefore never asks for that one.
    const LevelConfig& Row(int pack, int level) { return *DataConfig::Instance()->GetLevelConfig(pack, level); }
    // The first level of package 0 whose row carries a gift.
    int GiftLevel() {
        // Indexes run from 0 to 59; the close cases below treat 59 as the last level of package 0.
        for (int level = 0; level < 60; ++level)
            if (Row(0, level).Gift) return level;
        // No gift level found. The caller has to check for this before using the value as an
        // index.
        return -1;
    }
    // Packs both counts into one number so that one comparison covers them: 3 hints and 1 shuffle
    // give 31. The two stay distinguishable while there are fewer than ten shuffles. A gain simply
    // adds up, two hints being +20 and one shuffle +1.
    int Boosters() { return DataGameSave::data()->CountHint() * 10 + DataGameSave::data()->CountShuffle(); }
};

// One button of the popup in one kind of game. The name becomes part of the test's name, so it
// must be unique and made of letters and digits; press is the object to press and result the text
// the popup must close with.
struct CloseCase {
    const char* name;
    PlayedLevel level;
    bool daily;
    bool endless;
    const char* press;
    const char* result;
};

class ClearPopupCloses : public ClearPopupTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClearPopupCloses, EachButtonClosesWithItsResult) {
    const CloseCase& c = GetParam();
    // Has to be set before the opening, which uses the flag up: the check after OpenClear finds it
    // false again even in the endless cases.
    GameStatics::Get().IsTimeGame = c.endless;
    OpenClear(c.level, c.daily, 0.6s);  // in, and the stars on their way
    EXPECT_FALSE(GameStatics::Get().IsTimeGame);
    // The press itself lands on a button, so the driver returns true; it is the popup that ignores
    // it. The second press further down must still work, so the ignored one may not leave the
    // popup locked.
    ASSERT_TRUE(driver.Press(c.press));
    driver.Advance(0.1s);
    EXPECT_TRUE(results.empty()) << "a close before the stars have been shown does nothing";
    driver.Advance(STARS_SHOWN);
    ASSERT_TRUE(driver.Press(c.press));
    driver.Advance(2s);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(TextResult(), c.result);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
}

// The same button can give different results. Next gives "Next" on level 4 but "Exit" on level 59,
// which has no successor in its package, and DailyReplay gives "Unless" after an endless game but
// "Replay" after a daily one.
INSTANTIATE_TEST_SUITE_P(Buttons, ClearPopupCloses,
                         ::testing::Values(CloseCase{"Next", {0, 4, 3}, false, false, "Next", "Next"},
                                           CloseCase{"NextAfterTheLast", {0, 59, 2}, false, false, "Next", "Exit"},
                                           CloseCase{"Exit", {0, 4, 1}, false, false, "Exit", "Exit"},
                                           CloseCase{"Replay", {0, 4, 1}, false, false, "Replay", "Replay"},
                                           CloseCase{"EndlessReplay", {0, 0, 3}, false, true, "DailyReplay", "Unless"},
                                           CloseCase{"EndlessHome", {0, 0, 3}, false, true, "DailyHome", "Exit"},
                                           CloseCase{"DailyHome", {1, 3, 2}, true, false, "DailyHome", "Exit"},
                                           CloseCase{"DailyReplay", {1, 3, 2}, true, false, "DailyReplay", "Replay"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearPopupTest, AFirstClearIsWrittenAndPaidAtOnceOpensTheNextLevelAndPaysOnce) {
    // Read before the popup opens, because the opening already pays.
    const int level = 4, coins = CoinManager::Amount();
    // The seconds left serve as the score: 52 is shown as "0:52" and stored as bestScore 52.
    remain = 52;
    // Puts a tile on the saved board and stores it. Without this the later check for an empty
    // board would pass even if the clear never touched the save.
    DataConfig::Instance()->Save().tiles.push_back({});
    DataConfig::Instance()->SaveState();
    OpenClear({0, level, 3});
    EXPECT_EQ(Text("Title"), "LEVEL 5");
    EXPECT_EQ(Text("TxtScore"), "0:52");
    driver.Advance(STARS_SHOWN);
    EXPECT_TRUE(Shown("Star3"));
    EXPECT_TRUE(Shown("ObjNew"));
    // The records and the prize are on disk before any button.
    Kill();
    EXPECT_TRUE(DataConfig::Instance()->Save().tiles.empty()) << "the won board is not resumed";
    EXPECT_EQ(Record(0, level).earnedStar, 3);
    EXPECT_EQ(Record(0, level).bestScore, 52);
    EXPECT_EQ(Record(0, level).clearCount, 1);
    // The clear opens the following level in the same step, here index 5 after index 4.
    EXPECT_TRUE(Record(0, level + 1).isOpened);
    // The row holds its coins by star count from zero, so three stars pay Coins[2].
    const int paid = coins + Row(0, level).Coins[2];
    EXPECT_EQ(CoinManager::Amount(), paid);

    // A replay of the same level pays nothing more but still counts the clear.
    remain = 30;
    // Two stars and 30 seconds are both below the stored 3 and 52, so the checks at the end can
    // tell keeping the best from overwriting it.
    OpenClear({0, level, 2});
    EXPECT_TRUE(Shown("TxtReplay"));
    EXPECT_FALSE(Shown("Btnx3"));
    driver.Advance(STARS_SHOWN);
    EXPECT_FALSE(Shown("ObjNew"));
    ASSERT_TRUE(driver.Press("Next"));
    driver.Advance(2s);
    Kill();
    EXPECT_EQ(CoinManager::Amount(), paid);
    EXPECT_EQ(Record(0, level).earnedStar, 3) << "stars are only raised";
    EXPECT_EQ(Record(0, level).bestScore, 52);
    EXPECT_EQ(Record(0, level).clearCount, 2);
}

TEST_F(ClearPopupTest, TheClearThatCompletesAPackageWritesItClearedAndLeadsToTheNextPackage) {
    auto& levels = Root().packages[0].levels;
    // Marks the levels before the last as cleared and leaves the last one to the popup. Writing
    // level + 1 < size() rather than size() - 1 keeps the unsigned arithmetic from wrapping on an
    // empty package.
    for (size_t level = 0; level + 1 < levels.size(); ++level) {
        levels[level].record().clearCount = 1;
        levels[level].SaveContext();
    }
    const int last = static_cast<int>(levels.size()) - 1;
    OpenClear({0, last, 2});
    driver.Advance(STARS_SHOWN);
    Kill();
    EXPECT_TRUE(Root().packages[0].record().isCleared);
    EXPECT_EQ(Root().packages[0].record().lastLevelIndex, last);
    // Package 0 is complete, so the pointer goes to package 1.
    EXPECT_EQ(Root().gameData.record().lastPlayedPack, 1);

    // Cleared again later: the package stays as it is, and a first clear elsewhere moves the pointer back.
    OpenClear({3, 0, 1});
    driver.Advance(STARS_SHOWN);
    Kill();
    // A single first clear moves the pointer to its own package, from 1 to 3, but does not
    // complete that package.
    EXPECT_EQ(Root().gameData.record().lastPlayedPack, 3);
    EXPECT_FALSE(Root().packages[3].record().isCleared);
}

TEST_F(ClearPopupTest, OneEndingOpenedTwicePaysOnceAndBothOpenersHearTheResult) {
    const int coins = CoinManager::Amount();
    OpenClear({0, 6, 3});
    // Opened again while the first opening is still up. Both callers must get a result, yet the
    // clear may be booked only once: two results, one prize and a clearCount of 1.
    OpenClear({0, 6, 3});
    driver.Advance(STARS_SHOWN);
    ASSERT_TRUE(driver.Press("Next"));
    // Not asserted, since the popup is already closing and the press may find nothing to act on.
    // It must not add a third result.
    driver.Press("Next");
    driver.Advance(3s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(TextResult(0), "Next");
    EXPECT_EQ(TextResult(1), "Next");
    Kill();
    EXPECT_EQ(CoinManager::Amount(), coins + Row(0, 6).Coins[2]);
    EXPECT_EQ(Record(0, 6).clearCount, 1);
}

TEST_F(ClearPopupTest, AWatchedVideoTriplesCoinsAndGiftAtOnceAndAClosedOneGrantsNothingMore) {
    const int level = GiftLevel();
    ASSERT_GE(level, 0) << "the shipped table has a gift level in package 0";
    // One star, so the prize is Coins[0].
    const int coins = CoinManager::Amount(), boosters = Boosters(), earned = Row(0, level).Coins[0];
    OpenClear({0, level, 1});
    driver.Advance(STARS_SHOWN);
    auto* handler = Korvane::Scene::GetHandlerTyped<ClearPopupHandler>(test.World().FindObject("ClearPopup"));
    ASSERT_TRUE(handler->isGift);
    const int giftCount = handler->GiftCount();
    // The count also tells the kind of gift: 2 means two hints, 1 means one shuffle. Both numbers
    // are taken before the video, so the last check can multiply the single gift by three.
    const int hints = giftCount == 2 ? 2 : 0, shuffles = giftCount == 1 ? 1 : 0;
    EXPECT_EQ(Boosters(), boosters + hints * 10 + shuffles) << "the gift comes with the clear";

    ASSERT_TRUE(driver.Press("Btnx3"));
    Video(false);
    EXPECT_FALSE(handler->isX3) << "a video closed early changes nothing";
    EXPECT_EQ(CoinManager::Amount(), coins + earned);
    test.Frames(3);  // the next video loads
    ASSERT_TRUE(driver.Press("Btnx3"));
    Video(true);
    // The first share came with the clear, so the video adds two more: with a prize of 10 the
    // wallet goes from +10 to +30.
    EXPECT_EQ(CoinManager::Amount(), coins + 3 * earned) << "the extra is paid before the count-up shows it";
    driver.Advance(1s);  // the count-up
    EXPECT_TRUE(handler->isX3);
    EXPECT_EQ(handler->CoinValue, 3 * earned);
    EXPECT_EQ(Text("TxtCoin").find(std::to_string(3 * earned)) != std::string::npos, true) << Text("TxtCoin");
    // Kept by a kill before any button.
    Kill();
    EXPECT_EQ(CoinManager::Amount(), coins + 3 * earned);
    // Tripling works on the packed number too: two hints are 20 and become 60, one shuffle is 1
    // and becomes 3.
    EXPECT_EQ(Boosters(), boosters + 3 * (hints * 10 + shuffles));
}

TEST_F(ClearPopupTest, ALevelWithoutATableRowEarnsNothingAndTheDailyLevelPaysFromTheGeneralTable) {
    const int coins = CoinManager::Amount();
    // Rows are keyed as package_level, so this removes level 7 of package 0. The clear must still
    // be counted, only without coins.
    DataConfig::Instance()->listLevel.erase("0_7");
    OpenClear({0, 7, 3});
    driver.Advance(STARS_SHOWN);
    ASSERT_TRUE(driver.Press("Next"));
    driver.Advance(2s);
    EXPECT_EQ(CoinManager::Amount(), coins);
    EXPECT_EQ(Record(0, 7).clearCount, 1);

    // The daily flag sends the record to dailyPacks[2] instead of packages[2]. As the clear before
    // it paid nothing, the expected total is the starting amount plus the daily prize for two
    // stars.
    OpenClear({2, 9, 2}, true);
    EXPECT_EQ(Text("Title"), "COMPLETED");
    EXPECT_FALSE(Shown("BtnLevel"));
    driver.Advance(STARS_SHOWN);
    ASSERT_TRUE(driver.Press("DailyHome"));
    driver.Advance(2s);
    EXPECT_EQ(CoinManager::Amount(), coins + DataConfig::Instance()->coin_daily_2star);
    EXPECT_EQ(Root().dailyPacks[2].levels[9].record().clearCount, 1);
}

TEST_F(ClearPopupTest, AnEndlessGameShowsItsScoreRaisesTheBestAndPaysNothing) {
    const int coins = CoinManager::Amount();
    // Set before the opening, like the score, because the popup picks its endless layout while it
    // opens.
    GameStatics::Get().IsTimeGame = true;
    endlessScore = 77;
    OpenClear({0, 0, 3});
    EXPECT_EQ(Text("Title"), "ENDLESS");
    EXPECT_EQ(Text("TxtTitleScore"), "SCORE");
    EXPECT_EQ(Text("TxtScore"), "77");
    EXPECT_EQ(Text("TxtBest"), "77");
    EXPECT_FALSE(Shown("TxtCoin"));
    driver.Advance(STARS_SHOWN);
    ASSERT_TRUE(driver.Press("DailyReplay"));
    driver.Advance(2s);
    Kill();
    EXPECT_EQ(CoinManager::Amount(), coins);
    EXPECT_EQ(Root().gameData.record().highestEndless, 77);
}

TEST_F(ClearPopupTest, TheSixthCountedClearAsksForAnInterstitial) {
    auto clear = [this](int level) {
        OpenClear({0, level, 3});
        driver.Advance(STARS_SHOWN);
        driver.Press("Replay");
        driver.Advance(2s);
    };
    // Five different levels, 10 to 14, bring the counter to 5 without a request. The sixth clear
    // then asks during its opening, before a button is pressed.
    for (int level = 10; level < 15; ++level) clear(level);
    EXPECT_EQ(interstitials, 0);
    EXPECT_EQ(DataGameSave::data()->ShowAd, 5);
    OpenClear({0, 15, 3});
    EXPECT_EQ(interstitials, 1);
}

// CoinText needs no world or open popup, so this is a plain TEST without the fixture. With the
// flag false the gift type and count are ignored: the 2 hints do not appear in the text.
TEST(ClearPopupCoinText, CarriesTheGiftInGreenAfterATab) {
    EXPECT_EQ(ClearPopupHandler::CoinText(40, false, ClearPopupHandler::TypeGift::Hint, 2),
              "<sprite=\"coin\" index=0> +40");
    EXPECT_EQ(ClearPopupHandler::CoinText(120, true, ClearPopupHandler::TypeGift::Hint, 6),
              "<sprite=\"coin\" index=0> +120\t<color=#108C5C> <sprite=\"hint\" index=0> +6</color>");
}

}  // namespace

TEST_F(ClearPopupTest, RodedHopsInWavesAndBouncesAndIsGoneAtTheNextOpening) {
    OpenClear({0, 4, 3});
    driver.Advance(STARS_SHOWN);
    auto* handler = Korvane::Scene::GetHandlerTyped<ClearPopupHandler>(Korvane::Scene::CurrentPopup());
    ASSERT_NE(handler, nullptr);
    engine::Animator* roded = handler->view->character.Get();
    ASSERT_NE(roded, nullptr);
    EXPECT_FALSE(Shown("Roded"));
    handler->PopRoded();
    EXPECT_FALSE(Shown("Roded")) << "a hidden Roded does not bounce";

    handler->BringNewRoded();
    EXPECT_TRUE(Shown("Roded"));
    EXPECT_EQ(roded->State(), ClearPopupView::RODED_BRING);
    engine::Object* arm = Find("Arm");
    ASSERT_NE(arm, nullptr);
    // Caught in the middle of the movement: at 0.7s the arm is turned, and a second later the
    // animator has stopped.
    driver.Advance(0.7s);
    EXPECT_NE(arm->LocalRotation(), glm::vec3(0)) << "the arm waves";
    driver.Advance(1s);
    EXPECT_FALSE(roded->IsPlaying());
    handler->PopRoded();
    EXPECT_EQ(roded->State(), ClearPopupView::RODED_POP);

    ASSERT_TRUE(driver.Press("Replay"));
    driver.Advance(2s);
    // Roded was visible when the popup closed, so the opening itself has to hide it again.
    OpenClear({0, 4, 3});
    EXPECT_FALSE(Shown("Roded"));
}
