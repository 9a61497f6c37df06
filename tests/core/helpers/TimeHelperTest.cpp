/*
 * Checks the texts and numbers made from durations and moments: clock readouts, unit conversions,
 * relative phrases and the start of a week. The tables mostly sit on or near the limits where a
 * wording or unit changes, so moving a limit shows up as a single failing row. Relative moments
 * are built from the test world's clock, which the helpers read too, so the results do not depend
 * on when the tests run.
 */
#include "core/helpers/DateTimeHelper.h"
#include "core/helpers/TimeHelper.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono;
using Korvane::DateTimeHelper;

namespace {

constexpr long DAY = 86400, HOUR = 3600, MINUTE = 60;

}  // namespace

TEST(TimeHelper, ClockTexts) {
    struct Case {
        long seconds;
        const char* date;
        const char* spaced;
        const char* date3;
        const char* date4;
        const char* hour;
    };
    // The clock columns drop whole days: DAY + HOUR is 90000 s and reads 1:00:00, and only date4
    // and hour show the day. The date3 column is empty below one hour, date4 leaves out the
    // seconds from one hour up, and a negative input reads as zero.
    const Case cases[] = {
        {0, "0:00", "0 : 00", "", "0s", "0h"},
        {45, "0:45", "0 : 45", "", "45s", "0h"},
        {59, "0:59", "0 : 59", "", "59s", "0h"},
        {125, "2:05", "2 : 05", "", "2m 05s", "0h"},
        {3599, "59:59", "59 : 59", "", "59m 59s", "0h"},
        {3600, "1:00:00", "1 : 00 : 00", "1:00", "1h 00m", "1h"},
        {7200, "2:00:00", "2 : 00 : 00", "2:00", "2h 00m", "2h"},
        {2 * HOUR + 5 * MINUTE, "2:05:00", "2 : 05 : 00", "2:05", "2h 05m", "2h"},
        {DAY + HOUR, "1:00:00", "1 : 00 : 00", "1:00", "1d 01h 00m", "1d:1h"},
        {DAY + HOUR + MINUTE + 1, "1:01:01", "1 : 01 : 01", "1:01", "1d 01h 01m", "1d:1h"},
        {-5, "0:00", "0 : 00", "", "0s", "0h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeHelper::ConverSecondtoDate(c.seconds), c.date) << c.seconds;
        EXPECT_EQ(TimeHelper::ConverSecondtoDate2(c.seconds), c.date) << c.seconds;
        EXPECT_EQ(TimeHelper::ConverSecondtoDateSpace(c.seconds), c.spaced) << c.seconds;
        EXPECT_EQ(TimeHelper::ConverSecondtoDate3(c.seconds), c.date3) << c.seconds;
        EXPECT_EQ(TimeHelper::ConverSecondtoDate4(c.seconds), c.date4) << c.seconds;
        EXPECT_EQ(TimeHelper::ConverSecondtoHour(c.seconds), c.hour) << c.seconds;
    }
}

TEST(TimeHelper, SecondsCountFromTheNinthOfJanuary1970AndUnitsConvert) {
    EXPECT_EQ(TimeHelper::ConvertDatetimeToSecond(sys_days(year{1970} / January / 9)), 0);
    // One day and 1.5 s after the zero point gives 86401, as the fraction is dropped.
    EXPECT_EQ(TimeHelper::ConvertDatetimeToSecond(sys_days(year{1970} / January / 10) + milliseconds(1500)), DAY + 1);
    // Moments before the zero point are not clamped: eight days earlier is a negative count.
    EXPECT_EQ(TimeHelper::ConvertDatetimeToSecond(sys_days(year{1970} / January / 1)), -8 * DAY);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertDaysToHours(2), 48);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertDaysToMilliseconds(1), 86'400'000);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertMillisecondsToSeconds(1500), 1.5);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertMinutesToDays(2160), 1.5);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertHoursToMinutes(0.5), 30);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertSecondsToHours(5400), 1.5);
}

TEST(DateTimeHelper, FriendlyRelativeTimes) {
    testing_support::TestWorld test;
    // Taken once, so that every row is measured from the same moment.
    const auto now = test.Clock().Now();
    struct Case {
        long seconds;  // of the moment from now: below zero in the past
        const char* text;
    };
    // Counts are cut, not rounded: 1000 days are about 2.7 years and read as 2, and 100 days read
    // as 3 months.
    const Case cases[] = {
        {0, "Right Now!"},
        {-1, "One Second Ago"},
        {-30, "30 Seconds Ago"},
        {-90, "A Minute Ago"},
        {-30 * MINUTE, "30 Minutes Ago"},
        {-HOUR, "An Hour Ago"},
        {-5 * HOUR, "5 Hours Ago"},
        {-36 * HOUR, "Yesterday"},
        {-10 * DAY, "10 Days Ago"},
        {-45 * DAY, "One Month Ago"},
        {-100 * DAY, "3 Months Ago"},
        {-400 * DAY, "One Year Ago"},
        {-800 * DAY, "2 Years Ago"},
        {1, "in one second"},
        {30, "in 30 seconds"},
        {90, "In A Minute"},
        {10 * MINUTE, "In 10 Minutes"},
        {HOUR, "In An Hour"},
        {3 * HOUR, "In 3 Hours"},
        {30 * HOUR, "Tomorrow"},
        {3 * DAY, "In 3 Days"},
        {40 * DAY, "In One Month"},
        {70 * DAY, "In 2 Months"},
        {370 * DAY, "In One Year"},
        {1000 * DAY, "In 2 Years"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeHelper::GetFriendlyRelativeTime(now + seconds(c.seconds)), c.text) << c.seconds;
}

TEST(DateTimeHelper, RelativeDates) {
    struct Case {
        double minutes;
        const char* text;
    };
    // The sign runs the other way from the table above: positive minutes lie in the past and
    // negative ones read "from Now". Halves go to the even number, so 2.5 gives 2 but 3.5 gives 4,
    // and 150 minutes, being 2.5 hours, give 2 Hrs.
    const Case cases[] = {
        {0.5, "Seconds"},
        {1, "1 Min"},
        {2.5, "2 Min"},
        {3.5, "4 Min"},
        {60, "1 Hr"},
        {120, "2 Hrs"},
        {-120, "2 Hrs from Now"},
        {150, "2 Hrs"},
        {2000, "1 Day"},
        {5 * 1440, "5 Days"},
        {50000, "a Month"},
        {90 * 1440, "3 Months"},
        {600000, "a Year"},
        {800 * 1440, "2 Years"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeHelper::ToRelativeDate(duration<double>(c.minutes * 60)), c.text) << c.minutes;

    testing_support::TestWorld test;
    // Given a moment, the helper measures back from now, so an earlier moment yields the positive,
    // past form.
    EXPECT_EQ(DateTimeHelper::ToRelativeDate(test.Clock().Now() - hours(3)), "3 Hrs");
    EXPECT_EQ(DateTimeHelper::ToRelativeDate(test.Clock().Now() + hours(3)), "3 Hrs from Now");
}

TEST(DateTimeHelper, StartOfWeek) {
    // This day is a Sunday, and the afternoon hour shows that the time of day is dropped. The
    // result never lies ahead: a week from Monday starts six days back, one from Saturday a day
    // back, and one from Sunday on the day itself.
    const auto sunday = sys_days(year{2026} / December / 27) + hours(15);
    EXPECT_EQ(DateTimeHelper::StartOfWeek(sunday, Monday), sys_days(year{2026} / December / 21));
    EXPECT_EQ(DateTimeHelper::StartOfWeek(sunday, Sunday), sys_days(year{2026} / December / 27));
    EXPECT_EQ(DateTimeHelper::StartOfWeek(sunday, Saturday), sys_days(year{2026} / December / 26));
}
