// The daily challenge's months: month index i is the i-th month after the start date, 1 October of the
// year before the one the game was started in. Daily pack i holds the levels of month i, day d (0-based)
// being its level d. Today is the cached local date (CommonFunc::Today). The start date is taken on
// the first use in a world and kept for its life.
#pragma once

#include <chrono>
#include <string>

class DailyGameManager {
public:
    using Date = std::chrono::year_month_day;
    static constexpr unsigned START_MONTH = 10;  // October

    // 1 October of the year before the current one, fixed when first asked for (per world).
    static Date DAILY_START_DATE();
    // (today's year - start year) x 12 + today's month - start month, at least 0.
    static int GetCurrentDailyMonth();
    // The first day of month index i.
    static Date GetDailyMonthDateTime(int index);
    static int GetDaysInTargetMonth(int index);
    // The months from the start month's calendar month to the date's month, 0 to 11.
    static int GetDayIndexByDate(Date date);
    static bool IsDailyGameAvailable();
    // True when this month has no pack, today lies past its levels, or today's level was cleared.
    static bool IsTodayGameCleared();

    // The English name of a calendar month (1 to 12), as the calendar and the analytics show it.
    static std::string MonthName(unsigned month);

    // The same with a given today, for whoever counts on another day.
    static int CurrentDailyMonthOn(Date today);
};
