#include "core/CoreSignals.h"
#include "core/GameStatics.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Text.h"
#include "play/bar/BotButtonManager.h"
#include "play/bar/BotButtonView.h"
#include "play/popups/ClearPopupView.h"
#include "play/popups/LevelPopupHandler.h"
#include "play/scene/PlayFixture.h"
#include "ui/layout/CanvasFit.h"
#include "ui/messages/Indicator.h"
#include "ui/skin/Skin.h"

#include <chrono>

using namespace std::chrono_literals;
using play_test::Describe;
using play_test::RecordingPopup;
using play_test::RecordingScene;

namespace {

// The pointers are null until Build has run, so nothing may be read through them before that.
class BarTest : public play_test::PlayFixture {
protected:
    // A play screen that only records how it is entered, with the real bar on its canvas; the home menu is
    // a stand-in that records its openings, or the game's own.
    void Build(bool withDaily = false, bool realHomeMenu = false) {
        play = &AddRoot<RecordingScene>(*scenes, "PlayScene");
        engine::Object& screen = play->GetObject();
        engine::Object& canvasObject = test.World().CreateObject("Canvas", &screen);
        auto& canvas = canvasObject.Add<engine::Canvas>();
        canvas.SetCamera(Korvane::Scene::GetCamera(&screen));
        canvasObject.Add<CanvasFit>();
        // Each booster button only raises a counter here, so a test can tell which action a press
        // reached.
        BotButtonActions actions{[this] { ++undos; }, [this] { ++hints; }, [this] { ++shuffles; }};
        bar = &BotButtonView::Build(canvasObject, actions);
        levels = &AddRoot<RecordingScene>(*scenes, "LevelScene");
        if (withDaily) daily = &AddRoot<RecordingScene>(*scenes, "DailyScene");
        // With the game's own menu levelPopup stays null, so a test that asks for it must look at
        // the popup through the scene manager.
        if (realHomeMenu)
            MakeLevelPopup();
        else
            levelPopup = &AddRoot<RecordingPopup>(*popups, "LevelPopup");
        otherPopup = &AddRoot<RecordingPopup>(*popups, "OtherPopup");
        // The roots must exist before this change, which enters the play screen; that entry is
        // cleared below so that tests count only their own.
        Korvane::Scene::ChangeTo("PlayScene");
        test.Frames(3);
        play->entered.clear();
    }

    // Once a slide has ended this equals BAR_SHOWN_Y or BAR_HIDDEN_Y exactly, which lets the tests
    // compare without a tolerance.
    float BarY() const { return bar->_rect.Get()->AnchoredPosition().y; }
    bool BannerShown() { return AdManager::Instance()->Adapter().IsBannerShown(); }
    // An object may exist and still not show, because it or one of its parents is inactive; a
    // missing one counts as not shown.
    bool Shown(const char* name) {
        engine::Object* found = play->GetObject().FindInDescendants(name, false);
        return found && found->ActiveInHierarchy();
    }

    RecordingScene* play = nullptr;
    RecordingScene* levels = nullptr;
    // Null unless Build is asked for the daily screen.
    RecordingScene* daily = nullptr;
    RecordingPopup* levelPopup = nullptr;
    RecordingPopup* otherPopup = nullptr;
    BotButtonManager* bar = nullptr;
    int undos = 0, hints = 0, shuffles = 0;
};

TEST_F(BarTest, EachBoosterShowsItsStockOrItsPriceInTheColourOfTheCoins) {
    Build();
    struct Case {
        int hints, shuffles, coins;
        bool hintCount, shuffleCount;
        // Looked at only where a price shows, so in the first row, with both boosters in stock,
        // these values play no part.
        bool hintAffordable, shuffleAffordable;
    };
    // The dearer of the two prices, so that this many coins pay for either booster.
    const int both = std::max(HintPrice(), ShufflePrice());
    const Case cases[] = {
        {2, 1, 0, true, true, false, false},
        {0, 0, both, false, false, true, true},
        {0, 0, 0, false, false, false, false},
        {0, 3, HintPrice(), false, true, true, HintPrice() >= ShufflePrice()},
    };
    for (const Case& c : cases) {
        SetStock(c.hints, c.shuffles);
        SetCoins(c.coins);
        EXPECT_EQ(bar->TxtHint.Get()->GetObject().ActiveInHierarchy(), c.hintCount);
        EXPECT_EQ(bar->TxtPriceHint.Get()->GetObject().ActiveInHierarchy(), !c.hintCount);
        EXPECT_EQ(bar->TxtShuffle.Get()->GetObject().ActiveInHierarchy(), c.shuffleCount);
        if (c.hintCount) {
            EXPECT_EQ(bar->TxtHint.Get()->Text(), std::to_string(c.hints));
        } else {
            EXPECT_EQ(bar->TxtPriceHint.Get()->Text(), std::to_string(HintPrice()));
            EXPECT_EQ(bar->TxtPriceHint.Get()->GetColor() == skin::WHITE, c.hintAffordable) << c.coins;
        }
        if (!c.shuffleCount) {
            EXPECT_EQ(bar->TxtPriceShuffle.Get()->GetColor() == skin::WHITE, c.shuffleAffordable) << c.coins;
        }
    }
    // Coins that reach the wallet by any road turn a red price white.
    SetStock(0, 0);
    SetCoins(0);
    ASSERT_NE(bar->TxtPriceHint.Get()->GetColor(), skin::WHITE);
    // Brings the empty wallet to exactly the price, which is enough to count as affordable. The
    // colour changes within the call, as no frame is run before the check.
    Korvane::Wallet::Gain(CoinManager::COIN, HintPrice(), "");
    EXPECT_EQ(bar->TxtPriceHint.Get()->GetColor(), skin::WHITE);
}

TEST_F(BarTest, TheBarSlidesOnceAtATimeAndLowersAfterTenQuietSeconds) {
    Build();
    bar->ForceShow();
    EXPECT_EQ(BarY(), BotButtonManager::BAR_SHOWN_Y);
    // IsShow reads the other way round from the bar: false while it is raised, true once it is
    // lowered and the banner shows.
    EXPECT_FALSE(bar->IsShow());
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(bar->CountdownRunning());

    // A second toggle while the first slides is ignored.
    bar->Show();
    // Show lowers a raised bar and raises a lowered one, so if this call counted the bar would end
    // up raised again.
    bar->Show();
    test.Advance(0.7s);
    EXPECT_EQ(BarY(), BotButtonManager::BAR_HIDDEN_Y);
    EXPECT_TRUE(bar->IsShow());
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(bar->CountdownRunning());

    // Raised again, it waits ten seconds; a popup closing in between makes it wait ten more.
    bar->Show();
    test.Advance(0.7s);
    EXPECT_EQ(BarY(), BotButtonManager::BAR_SHOWN_Y);
    test.Advance(8s);
    Korvane::Scene::ShowPopup("OtherPopup");
    test.Advance(1s);
    Korvane::Scene::ClosePopup("OtherPopup");
    test.Advance(1s);
    // TimeHide holds the seconds left. One second after the popup closed it is near 9, above the
    // 8.5 asked for; without the new start the 8 seconds already waited would leave 2 at most.
    EXPECT_GT(bar->TimeHide, BotButtonManager::AUTO_HIDE_SECONDS - 1.5f);
    // Nine seconds after the popup closed the bar is still up; the two seconds that follow pass
    // the ten and lower it.
    test.Advance(8s);
    EXPECT_EQ(BarY(), BotButtonManager::BAR_SHOWN_Y);
    test.Advance(2s);
    EXPECT_EQ(BarY(), BotButtonManager::BAR_HIDDEN_Y);
    EXPECT_TRUE(BannerShown());
}

// The home menu's level list lowers the bar as the player leaves; neither that slide nor the countdown may
// show the banner over the screen the player went to, long after it hid the banner on entering.
TEST_F(BarTest, LeavingByTheHomeMenuShowsNoBannerOverTheNextScreen) {
    Build(false, true);
    bar->ForceShow();
    ASSERT_TRUE(driver.Press("HomeButton"));
    test.Advance(1s);
    ASSERT_TRUE(Korvane::Scene::IsPopupOpen(LevelPopupHandler::NAME));
    ASSERT_TRUE(driver.Press("MenuLevels"));
    test.Advance(1s);
    ASSERT_EQ(levels->entered.size(), 1u);
    Indicator::Hide();  // the level list would, once entered
    // Longer than a whole countdown, so one that was still running would have ended by now and
    // shown the banner.
    test.Advance(std::chrono::duration<double>(BotButtonManager::AUTO_HIDE_SECONDS + 2));
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(bar->CountdownRunning());

    // Back in a level the bar is raised again and lowers by itself as before.
    Korvane::Scene::ChangeTo("PlayScene");
    test.Advance(1s);
    bar->ForceShow();
    test.Advance(std::chrono::duration<double>(BotButtonManager::AUTO_HIDE_SECONDS + 1));
    EXPECT_EQ(BarY(), BotButtonManager::BAR_HIDDEN_Y);
    EXPECT_TRUE(BannerShown());
}

TEST_F(BarTest, PressingABarButtonRestartsTheWait) {
    Build();
    bar->ForceShow();
    test.Advance(9s);
    ASSERT_TRUE(driver.Press("UndoButton"));
    EXPECT_EQ(undos, 1);
    // Nine seconds before the press and nine after make eighteen, so the bar is still up only
    // because the press set the wait back.
    test.Advance(9s);
    EXPECT_EQ(BarY(), BotButtonManager::BAR_SHOWN_Y);
    ASSERT_TRUE(driver.Press("HintButton"));
    ASSERT_TRUE(driver.Press("ShuffleButton"));
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(shuffles, 1);
}

TEST_F(BarTest, TheHomePopupsResultsLeadWhereTheyShould) {
    Build();
    // Result 1 plays the saved level again, "2 7"; 2 starts the endless game; 3 leads to the level
    // list with the current package and level, "4 9"; 4 goes on to the level after the saved one,
    // "2 8". An empty or unknown result leads nowhere. Within the endless game both 1 and 4 start
    // it again with "0 0".
    struct Case {
        bool endless;
        engine::Any result;
        const char* screen;  // entered, or none
        std::string entered;
        bool endlessAfter;
    };
    const Case cases[] = {
        {false, engine::Any{}, nullptr, "", false},         {false, engine::Any{1}, "PlayScene", "2 7", false},
        {false, engine::Any{2}, "PlayScene", "0 0", true},  {false, engine::Any{3}, "LevelScene", "4 9", false},
        {false, engine::Any{4}, "PlayScene", "2 8", false}, {false, engine::Any{9}, nullptr, "", false},
        {true, engine::Any{1}, "PlayScene", "0 0", true},   {true, engine::Any{4}, "PlayScene", "0 0", true},
    };
    for (const Case& c : cases) {
        GameStatics::Get().IsTimeGame = c.endless;
        ::SaveState& save = DataConfig::Instance()->Save();
        // The save and the current choice hold different numbers, so the recorded parameters tell
        // which of them was used.
        save.lastPackage = 2;
        save.lastLevel = 7;
        // One tile makes the board non-empty, so that its clearing can be seen.
        save.tiles = {TileState{4, 0, 0, 0, 0}};
        DataGameSave::data()->CurPackage = 4;
        DataGameSave::data()->CurLevel = 9;
        play->entered.clear();
        levels->entered.clear();
        ASSERT_TRUE(driver.Press("HomeButton"));
        test.Frames(30);
        ASSERT_EQ(levelPopup->opened.size(), 1u);
        levelPopup->opened.clear();
        Korvane::Scene::ClosePopup("LevelPopup", c.result);
        test.Frames(40);
        // Stays null when no screen is expected, and then both size checks ask for zero entries.
        RecordingScene* where = !c.screen ? nullptr : std::string(c.screen) == "PlayScene" ? play : levels;
        EXPECT_EQ(play->entered.size(), where == play ? 1u : 0u) << c.entered;
        EXPECT_EQ(levels->entered.size(), where == levels ? 1u : 0u) << c.entered;
        if (where && !where->entered.empty()) {
            EXPECT_EQ(Describe(where->entered.back()), c.entered);
        }
        EXPECT_EQ(GameStatics::Get().IsTimeGame, c.endlessAfter) << c.entered;
        // Every road to another game empties the board first.
        if (where == play) {
            EXPECT_TRUE(DataConfig::Instance()->Save().tiles.empty()) << c.entered;
        }
        if (where) {
            Indicator::Hide();  // the level list would, once entered
            // Brings back the play screen, where the next round presses the home button; the entry
            // this records is cleared at the top of the loop.
            Korvane::Scene::ChangeTo("PlayScene");
            test.Frames(3);
        }
    }
}

TEST(PickNextLevel, StepsThroughPackagesAndDailyMonths) {
    struct Case {
        int pack, level;
        bool daily;
        // Levels and days count from 0, so with a count of 60 the last is 59. In the daily game
        // pack is the month, and maxMonth with maxDay mark the furthest day open: day 29 of a
        // 30-day month 3 leads to {4, 0}, since month 4 still lies before month 5.
        int count, maxMonth, maxDay;
        NextLevelPick expected;
    };
    const Case cases[] = {
        {0, 3, false, 60, 0, 0, {0, 4}},   {0, 59, false, 60, 0, 0, {0, 59}},  // the last level plays again
        {5, 10, true, 31, 5, 12, {5, 11}},                                     // within the month being played
        {5, 11, true, 31, 5, 12, {5, 12}},                                     // up to the furthest day
        {5, 12, true, 31, 5, 12, {5, 12}},                                     // and never past it
        {3, 10, true, 30, 5, 12, {3, 11}},                                     // an earlier month
        {3, 29, true, 30, 5, 12, {4, 0}},                                      // its last day leads into the next month
    };
    for (const Case& c : cases) {
        const NextLevelPick next = PickNextLevel(c.pack, c.level, c.daily, c.count, c.maxMonth, c.maxDay);
        EXPECT_EQ(next.pack, c.expected.pack) << c.pack << " " << c.level;
        EXPECT_EQ(next.level, c.expected.level) << c.pack << " " << c.level;
    }
}

TEST_F(BarTest, TheDailyButtonIsThereOnlyWithTheDailyScreen) {
    Build(false);
    EXPECT_FALSE(Shown("DailyButton"));
    EXPECT_TRUE(Shown("HomeButton"));
    // The tray and the four buttons share the row evenly.
    const float undoX =
        play->GetObject().FindInDescendants("TraySlot")->Get<engine::RectTransform>()->AnchoredPosition().x;
    const float homeX =
        play->GetObject().FindInDescendants("HomeButton")->Get<engine::RectTransform>()->AnchoredPosition().x;
    // The tray, whose place undoX holds, and the home button stand at opposite ends, equally far
    // from the middle; only the sign differs.
    EXPECT_FLOAT_EQ(undoX, -homeX);
}

TEST_F(BarTest, TheDailyButtonOpensTheCalendarFromThePackages) {
    Build(true);
    ASSERT_TRUE(Shown("DailyButton"));
    ASSERT_TRUE(driver.Press("DailyButton"));
    test.Frames(40);
    ASSERT_EQ(daily->entered.size(), 1u);
    // The first parameter tells the daily screen where the player came from.
    EXPECT_EQ(engine::ParamAt<int>(daily->entered.back(), 0), BotButtonManager::DAILY_FROM_PACKAGE);
    EXPECT_EQ(bar->TypeSelect, BotButtonManager::TypeButton::Challenge);
}

}  // namespace
