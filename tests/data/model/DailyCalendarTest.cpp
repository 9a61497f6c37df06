/*
 * Checks how a year and an index name a calendar month, and that the daily packs take their length
 * and keys from that month. The tree is built for the clock's date, so a test that moves the clock
 * must unload it before asking again.
 */
#include "data/model/DailyCalendar.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

TEST(DailyCalendarTest, MonthsCountFromOctoberOfTheYearBefore) {
    struct Case {
        int year, index, month, monthYear, days;
    };
    // October is index 0: index 14 of 2027 counts 14 months on from October 2026 to December 2027.
    // 2100 is no leap year, so its February has 28 days.
    const Case cases[] = {
        {2027, 0, 10, 2026, 31}, {2027, 2, 12, 2026, 31},  {2027, 3, 1, 2027, 31},   {2027, 4, 2, 2027, 28},
        {2028, 4, 2, 2028, 29},  {2027, 12, 10, 2027, 31}, {2027, 14, 12, 2027, 31}, {2100, 4, 2, 2100, 28},
    };
    for (const Case& c : cases) {
        const DailyMonth month = DailyMonthOf(c.year, c.index);
        EXPECT_EQ(month.month, c.month) << c.year << " " << c.index;
        EXPECT_EQ(month.year, c.monthYear) << c.year << " " << c.index;
        EXPECT_EQ(month.days, c.days) << c.year << " " << c.index;
    }
}

TEST(DailyCalendarTest, AMonthsRecordsCarryItsYearAndItHoldsADayALevel) {
    testing_support::TestWorld test;  // 15 March 2027
    Data::DataRoot* root = DataContainer::Root();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->dailyPacks.size(), 15u);
    EXPECT_EQ(root->dailyPacks[4].levels.size(), 28u);  // February 2027
    EXPECT_EQ(root->dailyPacks[0].levels.size(), 31u);
    EXPECT_EQ(root->dailyPacks[0].key, "DailyPack_2026_10");
    // Day keys count from 0, so 31 October ends in _30.
    EXPECT_EQ(root->dailyPacks[12].levels[30].key, "DailyLevel_2027_10_30");
    // A year later the same month index is another calendar month, with records of its own.
    test.Clock().ShiftCalendar(std::chrono::hours(24 * 366));
    DataContainer::Unload();
    root = DataContainer::Root();
    EXPECT_EQ(root->dailyPacks[0].key, "DailyPack_2027_10");
    EXPECT_EQ(root->dailyPacks[4].levels.size(), 29u);  // February 2028
}
