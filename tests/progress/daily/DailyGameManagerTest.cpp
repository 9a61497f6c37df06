/*
 * Checks the arithmetic that numbers daily months from zero, starting at October of last year, and
 * turns such a number back into a date. All expected dates derive from today's year, so the cases
 * hold in whatever year the test runs.
 */
#include "progress/daily/DailyGameManager.h"

#include "testing/TestWorld.h"
#include "ui/common/CommonFunc.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

TEST(DailyGameManager, CountsMonthsFromTheFirstOfOctoberOfLastYear) {
    testing_support::TestWorld test;
    const year_month_day start = DailyGameManager::DAILY_START_DATE();
    const year thisYear = CommonFunc::Today().year();
    EXPECT_EQ(start, (thisYear - years{1}) / October / 1);

    struct Case {
        year_month_day today;
        int month;
    };
    // The day of the month plays no part: 31 December gives 2, and 15 January gives 12 + 1 - 10 =
    // 3.
    const std::vector<Case> cases = {
        {(thisYear - years{1}) / October / 1, 0},
        {(thisYear - years{1}) / December / 31, 2},
        {thisYear / January / 15, 3},
        {thisYear / October / 2, 12},
        {(thisYear - years{1}) / March / 3, 0},  // before the start: never below 0
    };
    for (const Case& c : cases) EXPECT_EQ(DailyGameManager::CurrentDailyMonthOn(c.today), c.month);

    EXPECT_EQ(DailyGameManager::GetDailyMonthDateTime(0), (thisYear - years{1}) / October / 1);
    // The way back: four months after October is February of this year, and fourteen months after
    // is December.
    EXPECT_EQ(DailyGameManager::GetDailyMonthDateTime(4), thisYear / February / 1);
    EXPECT_EQ(DailyGameManager::GetDailyMonthDateTime(14), thisYear / December / 1);
    EXPECT_EQ(DailyGameManager::GetDaysInTargetMonth(1), 30);  // November
    EXPECT_EQ(DailyGameManager::GetDaysInTargetMonth(4), thisYear.is_leap() ? 29 : 28);
    // The result is the month's place in a year that begins in October, so this October gives 0
    // again, where CurrentDailyMonthOn gives 12.
    EXPECT_EQ(DailyGameManager::GetDayIndexByDate(thisYear / October / 9), 0);
    EXPECT_EQ(DailyGameManager::GetDayIndexByDate(thisYear / January / 9), 3);
    EXPECT_EQ(DailyGameManager::GetDayIndexByDate(thisYear / September / 9), 11);
    EXPECT_TRUE(DailyGameManager::IsDailyGameAvailable());
    // Month names count from one, unlike the daily month numbers.
    EXPECT_EQ(DailyGameManager::MonthName(2), "February");
}

}  // namespace
