// The daily challenge's calendar: months and days on a table of dates, paging, selection, starting a day
// (with a video for an unsolved past day), the medal, the month's chest, and back.
#include "meta/daily/DailyFixture.h"

#include "meta/daily/DailySceneHandler.h"
#include "meta/daily/DayItem.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "platform/ads/Ads.h"

#include <functional>
#include "ui/common/CommonFunc.h"
#include "ui/messages/Indicator.h"

#include <glm/vec3.hpp>

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

using daily_test::DailyFixture;
// Months and days reach these tests in two counts: Cell, Press and the labels use the day as
// printed, while Clear, the scene parameters and the profile count from 0. Month indexes run on
// from October of the year before: 0 to 2 are October to December, 3 is January, 4 is February and
// 14 is December.
constexpr auto DAILY = DailySceneHandler::SCENE_NAME;

class Calendar : public DailyFixture {
protected:
    // Counts the day cells on screen by name. It tries all 31 names whatever the month, so a cell
    // left over from a longer month would raise the count and fail the comparison.
    int Shown() {
        int count = 0;
        for (int day = 1; day <= 31; ++day)
            if (Find("Day" + std::to_string(day))) ++count;
        return count;
    }
};

TEST_F(Calendar, LaysOutEachMonthOnATableOfDates) {
    struct Case {
        Date today;
        int month;  // the month index shown
        const char* name;
        int days;
        // Columns are 1.32 apart from Sunday at -3.9, and rows go down by 1. August 2026 starts on
        // a Saturday, column 6, so day 1 is at -3.9 + 6 * 1.32 = 4.02. Day 31 is 36 cells from the
        // table's first cell, which is row 5, column 1: x = -2.58 and y = 1.85 - 5 = -3.15.
        glm::vec2 first, last;  // where day 1 and the last day sit, in cell units
    };
    const Case cases[] = {
        // February 2026 starts on a Sunday: four rows, the top at 1.45.
        {2026y / February / 10, 4, "FEBRUARY", 28, {-3.9f, 1.7f}, {4.02f, -1.3f}},
        // A leap February, starting on a Tuesday.
        {2028y / February / 29, 4, "FEBRUARY", 29, {-1.26f, 1.7f}, {-1.26f, -2.3f}},
        // October is month 12, which the calendar shows.
        {2026y / October / 2, 12, "OCTOBER", 31, {1.38f, 1.7f}, {4.02f, -2.3f}},
        // A 31-day month starting on a Saturday takes six rows, the top at 1.6.
        {2026y / August / 15, 10, "AUGUST", 31, {4.02f, 1.85f}, {-2.58f, -3.15f}},
        {2026y / December / 31, 14, "DECEMBER", 31, {-1.26f, 1.7f}, {1.38f, -2.3f}},
        {2027y / January / 1, 3, "JANUARY", 31, {2.7f, 1.85f}, {-3.9f, -3.15f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.today.year()) << "-"
                                        << static_cast<unsigned>(c.today.month()) << "-"
                                        << static_cast<unsigned>(c.today.day()));
        // The date has to be chosen before the world starts, so each row starts the game anew
        // instead of moving the clock of a running one.
        StartOn(c.today);
        Go(DAILY);
        ASSERT_EQ(Current(), DAILY);
        EXPECT_EQ(Daily().currentPage, c.month);
        EXPECT_EQ(TextOf("MonthName"), c.name);
        EXPECT_EQ(Daily().dayInMonth, c.days);
        EXPECT_EQ(Shown(), c.days);
        EXPECT_NEAR(Cell(1).position.x, c.first.x, 1e-4);
        EXPECT_NEAR(Cell(1).position.y, c.first.y, 1e-4);
        EXPECT_NEAR(Cell(c.days).position.x, c.last.x, 1e-4);
        EXPECT_NEAR(Cell(c.days).position.y, c.last.y, 1e-4);
        // Today is selected and ringed; a later day is locked.
        const int today = static_cast<int>(static_cast<unsigned>(c.today.day()));
        EXPECT_TRUE(Cell(today).IsSelected());
        EXPECT_TRUE(Cell(today).GetObject().FindInDescendants("Today")->ActiveSelf());
        // On the last day of a month, as in the February 29 and December 31 rows, there is no
        // later cell to look at.
        if (today < c.days) {
            EXPECT_TRUE(Cell(today + 1).GetObject().FindInDescendants("Lock")->ActiveSelf());
            EXPECT_FALSE(Cell(today + 1).HasBegun());
        }
        // The label is the first three letters of the month's name and the day without padding:
        // "FEBRUARY" on the 10th gives "FEB 10".
        const std::string date = std::string(c.name).substr(0, 3) + " " + std::to_string(today);
        EXPECT_EQ(TextOf("Date"), date);
        EXPECT_EQ(TextOf("Solved"), "UNSOLVED");
        EXPECT_EQ(Profile().MaxMonthDaily, c.month);
        // The profile keeps the day from 0, so 10 February is stored as month 4, day 9.
        EXPECT_EQ(Profile().MaxDayDaily, today - 1);
    }
}

// A game started on 1 January 2027 shows index 3, as the table above has it. One that runs over
// midnight counts on from 14 to 15 instead, and the calendar has to hold at the last month there
// is.
TEST_F(Calendar, ANewYearInARunningGameShowsTheLastMonthWithItsLastDay) {
    StartOn(2026y / December / 31);
    Go(DAILY);
    EXPECT_EQ(Daily().currentPage, 14);
    test.Clock().ShiftCalendar(hours(24));  // past midnight: 1 January, month 15, which has no pack
    Go("MainMenuScene");
    Go(DAILY);
    EXPECT_EQ(Daily().currentPage, 14);
    EXPECT_EQ(TextOf("MonthName"), "DECEMBER");
    // The new date is the 1st, yet day 31 is selected: falling back to December also falls back to
    // its last day and does not reuse the new day's number.
    EXPECT_TRUE(Cell(31).IsSelected());
}

TEST_F(Calendar, PagesBackThroughTheMonthsThatHaveBegun) {
    StartOn(2026y / February / 10);
    Go(DAILY);
    EXPECT_EQ(Find("RightButton"), nullptr);  // nothing after the current month
    ASSERT_TRUE(driver.Press("LeftButton"));
    EXPECT_EQ(TextOf("MonthName"), "JANUARY");
    // An earlier month opens on its first day. Today's number, 10, must not carry over into
    // January.
    EXPECT_TRUE(Cell(1).IsSelected());
    EXPECT_FALSE(Cell(10).IsSelected());
    // January is index 3, so three more presses reach index 0, where the left arrow goes away.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Press("LeftButton"));
    EXPECT_EQ(TextOf("MonthName"), "OCTOBER");
    EXPECT_EQ(Find("LeftButton"), nullptr);  // month 0
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver.Press("RightButton"));
    EXPECT_EQ(TextOf("MonthName"), "FEBRUARY");
    // Coming back to the current month selects today again, not day 1 as in the earlier months.
    EXPECT_TRUE(Cell(10).IsSelected());
    EXPECT_EQ(Find("RightButton"), nullptr);
}

TEST_F(Calendar, SelectionShowsTheDayAndItsStarsAndIgnoresLaterDays) {
    StartOn(2026y / February / 10);
    Clear(4, 2, 2);  // 3 February, two stars
    Go(DAILY);
    // The reference is held across the presses below, so the test also relies on a selection
    // updating the cells in place.
    DayItem& third = Cell(3);
    // A solved day shows its stars instead of its number.
    EXPECT_EQ(third.GetObject().FindInDescendants("Number")->ActiveSelf(), false);
    EXPECT_EQ(third.stars[0].Get()->SpriteName(), DayItem::STAR);
    EXPECT_EQ(third.stars[1].Get()->SpriteName(), DayItem::STAR);
    // Two stars earned leave the third as an outline.
    EXPECT_EQ(third.stars[2].Get()->SpriteName(), DayItem::STAR_LINE);

    ASSERT_TRUE(driver.Press("Day3"));
    EXPECT_TRUE(third.IsSelected());
    EXPECT_FALSE(Cell(10).IsSelected());
    EXPECT_EQ(TextOf("Date"), "FEB 3");
    EXPECT_EQ(TextOf("Solved"), "DONE");
    EXPECT_EQ(TextOf("PlayButton"), "Replay");
    // A solved day can be replayed free of charge, so neither the unsolved mark nor the video mark
    // may show.
    EXPECT_EQ(Find("Unsolved"), nullptr);
    EXPECT_EQ(Find("VideoMark"), nullptr);

    ASSERT_TRUE(driver.Press("Day4"));
    EXPECT_FALSE(third.IsSelected());
    EXPECT_EQ(TextOf("Solved"), "UNSOLVED");
    EXPECT_EQ(TextOf("PlayButton"), "Play");
    EXPECT_NE(Find("VideoMark"), nullptr);
    // Once deselected, a past day's background must drop back to its own alpha and not keep the
    // selected look.
    EXPECT_EQ(third.bg.Get()->GetColor().a, DayItem::PAST_BG_ALPHA);

    // The press itself lands on the locked cell, so it is the selection that has to refuse it: day
    // 4 stays selected.
    ASSERT_TRUE(driver.Press("Day12"));  // still to come
    EXPECT_FALSE(Cell(12).IsSelected());
    EXPECT_TRUE(Cell(4).IsSelected());
}

class Starting : public DailyFixture {
protected:
    // Leaves one solved day, 3 February with three stars, in a month whose other days are
    // unsolved, with today on the 10th. The day is cleared before the calendar is entered, so the
    // cells are first shown with it.
    void SetUp() override {
        DailyFixture::SetUp();
        StartOn(2026y / February / 10);
        Clear(4, 2, 3);
        Go(DAILY);
    }
};

TEST_F(Starting, ASolvedOrTodaysDayStartsAtOnce) {
    ASSERT_TRUE(driver.Press("Day3"));  // solved
    ASSERT_TRUE(driver.Press("PlayButton"));
    test.Advance(1.5s);
    // The parameters are the month index, the day from 0 and true: 3 February is "4 2 true".
    // TakeHeard also empties the record, so each later check sees just the screens entered since.
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [4 2 true]"});
    EXPECT_FALSE(GameStatics::Get().IsTimeGame);

    Go(DAILY);
    // Entering without parameters selects today, so Play can be pressed with no day chosen first.
    ASSERT_TRUE(driver.Press("PlayButton"));  // today, unsolved
    test.Advance(1.5s);
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [4 9 true]"});

    // In a past month the day numbered as today needs no video either.
    Go(DAILY);
    ASSERT_TRUE(driver.Press("LeftButton"));
    ASSERT_TRUE(driver.Press("Day10"));
    EXPECT_EQ(Find("VideoMark"), nullptr);
    ASSERT_TRUE(driver.Press("PlayButton"));
    test.Advance(1.5s);
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [3 9 true]"});
}

TEST_F(Starting, AnUnsolvedPastDayStartsOnlyAfterAVideoWatchedToTheEnd) {
    ASSERT_TRUE(driver.Press("Day4"));
    ASSERT_TRUE(driver.Press("PlayButton"));
    // The video has to be up within two frames of the press, with no scene change started in its
    // place.
    test.Frames(2);
    EXPECT_EQ(Ads().FullScreen(), platform::AdKind::Rewarded);
    test.Advance(1s);
    // Closed after one second, the video counts as unfinished. The six seconds that follow would
    // be long enough for a wrongly started day to show up in the record.
    Ads().CloseFullScreen();
    test.Advance(6s);
    EXPECT_EQ(Current(), DAILY);
    EXPECT_TRUE(TakeHeard().empty());

    // The same day is still selected and the button still works, so a broken-off video costs
    // nothing but another try. Eight seconds cover the whole video and the scene change after it.
    ASSERT_TRUE(driver.Press("PlayButton"));
    test.Advance(8s);
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [4 3 true]"});
}

TEST_F(Starting, BackGoesWhereTheScreenWasOpenedFrom) {
    using P = DailySceneHandler::PrevScene;
    // The level scene is entered first, and the line it records is dropped below, so the
    // "LevelScene [3 7]" expected later can come from the back key alone.
    Go("LevelScene", engine::Params{3, 7});
    Go(DAILY, engine::Params{static_cast<int>(P::LEVEL), 3, 7});
    TakeHeard();
    driver.Back();
    test.Advance(1.5s);
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"LevelScene [3 7]"});

    // Coming from play, the two numbers are a month and a day, not a package and a level: month 2
    // is December and day 5 is the cell named 6.
    Go(DAILY, engine::Params{static_cast<int>(P::PLAY), 2, 5});
    EXPECT_EQ(TextOf("MonthName"), "DECEMBER");
    EXPECT_TRUE(Cell(6).IsSelected());
    ASSERT_TRUE(driver.Press("BackButton"));
    test.Advance(1.5s);
    EXPECT_EQ(Current(), "PackageScene");

    Go(DAILY, engine::Params{static_cast<int>(P::PACKAGE)});
    ASSERT_TRUE(driver.Press("HelpButton"));
    test.Advance(1.5s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen(DailySceneHandler::HELP_POPUP));
    // The first back closes the help popup and leaves the calendar in place; the second one leaves
    // the screen.
    driver.Back();
    test.Advance(1.5s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
    EXPECT_EQ(Current(), DAILY);
    driver.Back();
    test.Advance(1.5s);
    EXPECT_EQ(Current(), "PackageScene");
}

class Prize : public DailyFixture {};

// The rows run in one game, and each writes January over again before the calendar is entered
// anew. The incomplete month comes last because its cleared count is taken away by hand.
TEST_F(Prize, TheMedalFollowsTheMonthsStars) {
    StartOn(2026y / February / 10);
    struct Case {
        int stars;  // on every day of January
        bool cleared;
        const char* medal;  // none: hidden
        bool shine;
    };
    const Case cases[] = {
        {3, true, "Icons/medal", true},
        {2, true, "Icons/medal_silver", false},
        {1, true, "Icons/medal_copper", false},
        {3, false, nullptr, false},
    };
    for (const Case& c : cases) {
        ClearMonth(3, c.stars);
        // Takes back the clear of 31 January but not its stars. A full set of stars is then still
        // on record, and the medal and chest must stay away because 30 of 31 days are cleared.
        if (!c.cleared) DataContainer::Root()->dailyPacks[3].levels[30].record().clearCount = 0;
        Go("MainMenuScene");
        Go(DAILY);
        ASSERT_TRUE(driver.Press("LeftButton"));
        EXPECT_EQ(TextOf("Progress"), c.cleared ? "31/31" : "30/31");
        if (c.medal)
            EXPECT_EQ(SpriteOf("Medal"), c.medal);
        else
            EXPECT_EQ(Find("Medal"), nullptr);
        EXPECT_EQ(Find("MedalShine") != nullptr, c.shine);
        EXPECT_EQ(Find("ChestLight") != nullptr, c.cleared);
    }
}

TEST_F(Prize, ThreeChestsGiveTwoThemesThenCoinsAndEachIsKeptAtOnce) {
    StartOn(2026y / February / 10);
    // October, November and December are full, which makes three chests to claim in order.
    for (int month : {0, 1, 2}) ClearMonth(month, 3);
    const int coins = CoinManager::Amount();
    Go(DAILY, engine::Params{static_cast<int>(DailySceneHandler::PrevScene::PLAY), 0, 0});
    // Three months are full, but just the one the calendar was opened on is listed.
    EXPECT_EQ(Profile().ListCountDailyDone, std::vector<int>{0});  // offered in the shop until claimed
    for (int month : {0, 1}) {
        ASSERT_TRUE(driver.Press("ChestButton"));
        test.Advance(3s);
        EXPECT_FALSE(Indicator::IsShown());
        ASSERT_TRUE(Korvane::Scene::IsPopupOpen(DailySceneHandler::SUCCESS_POPUP)) << month;
        // The themes follow the order of the chests: the first gives theme 4 and the second theme
        // 5. Both the current selection and the saved record have to name it while the popup is
        // still open.
        EXPECT_EQ(GameStatics::Get().IdTileSelectTemp, 4 + month);
        EXPECT_EQ(DataContainer::Root()->gameData.record().themeId, 4 + month);
        // The light is out before "OK" is pressed, so the claim does not depend on the popup being
        // closed.
        EXPECT_EQ(Find("ChestLight"), nullptr);
        ASSERT_TRUE(driver.Press("OK"));
        test.Advance(1s);
        ASSERT_TRUE(driver.Press("RightButton"));
    }
    EXPECT_TRUE(Profile().ListCountDailyDone.empty());
    ASSERT_TRUE(driver.Press("ChestButton"));
    test.Advance(0.5s);
    EXPECT_EQ(CoinManager::Amount(), coins + DailySceneHandler::CHEST_COINS);
    // Searching backwards from position 0 can match at the start only, so this is a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(Toast().rfind("You got +500", 0), 0u) << Toast();
    WaitOutToast();
    ASSERT_TRUE(driver.Press("ChestButton"));  // claimed: nothing more
    EXPECT_EQ(CoinManager::Amount(), coins + DailySceneHandler::CHEST_COINS);

    // Nothing in this test saves by hand, so the claims found after the restart were written by
    // the claiming itself.
    Restart();
    EXPECT_EQ(Profile().ListCountDaily, (std::vector<int>{0, 1, 2}));
}

TEST_F(Prize, AFailedDownloadLeavesTheChestToClaimAgain) {
    // The cloud folder has no themes here, so the first chest's theme, tile4, cannot be fetched.
    StartOn(2026y / February / 10, false);
    ClearMonth(0, 3);
    Go(DAILY, engine::Params{static_cast<int>(DailySceneHandler::PrevScene::PLAY), 0, 0});
    ASSERT_TRUE(driver.Press("ChestButton"));
    test.Advance(1s);
    EXPECT_FALSE(Indicator::IsShown());
    EXPECT_EQ(Toast(), DailySceneHandler::DOWNLOAD_FAILED);
    // The cloud's own report of the missing file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no object at assetbundle/Android/tile4"), std::string::npos);
    errors.clear();
    // A claim recorded before the download succeeded would lose the player the theme, so the list
    // stays empty and the light stays on.
    EXPECT_TRUE(Profile().ListCountDaily.empty());
    EXPECT_NE(Find("ChestLight"), nullptr);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
}

}  // namespace
