/*
 * Measures calendar dates in whole months from one start date and uses the result as an index into
 * the daily packs. The start date lives in a service of the current world, so the month functions
 * agree with each other even if the calendar year changes while the world runs. Looking up today's
 * level takes two steps: the month index picks the pack, then the day of the month picks the level
 * in it.
 */
#include "progress/daily/DailyGameManager.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/World.h"
#include "ui/common/CommonFunc.h"

#include <array>

namespace {

using namespace std::chrono;

constexpr int MONTHS = 12;

// The start date is taken once per world, as a static of the class would be once per run.
struct DailyStart {
    std::optional<year_month_day> date;
};

int MonthsBetween(year_month_day from, year_month_day to) {
    // Days play no part: from October 2023 to March 2024 is 1 * 12 + 3 - 10 = 5, whatever the
    // days.
    return (static_cast<int>(to.year()) - static_cast<int>(from.year())) * MONTHS +
           static_cast<int>(static_cast<unsigned>(to.month())) - static_cast<int>(static_cast<unsigned>(from.month()));
}

}  // namespace

DailyGameManager::Date DailyGameManager::DAILY_START_DATE() {
    auto& start = engine::World::Current().Service<DailyStart>();
    if (!start.date) start.date = year{static_cast<int>(CommonFunc::Today().year()) - 1} / month{START_MONTH} / 1;
    return *start.date;
}

int DailyGameManager::CurrentDailyMonthOn(Date today) { return std::max(0, MonthsBetween(DAILY_START_DATE(), today)); }

int DailyGameManager::GetCurrentDailyMonth() { return CurrentDailyMonthOn(CommonFunc::Today()); }

DailyGameManager::Date DailyGameManager::GetDailyMonthDateTime(int index) {
    // Adding months to a year_month carries into the year: October 2023 plus 5 is March 2024.
    const year_month first = DAILY_START_DATE().year() / DAILY_START_DATE().month() + months{index};
    return first / 1;
}

int DailyGameManager::GetDaysInTargetMonth(int index) {
    const Date first = GetDailyMonthDateTime(index);
    return static_cast<int>(static_cast<unsigned>((first.year() / first.month() / last).day()));
}

int DailyGameManager::GetDayIndexByDate(Date date) {
    const int shifted = static_cast<int>(static_cast<unsigned>(date.month())) -
                        static_cast<int>(static_cast<unsigned>(DAILY_START_DATE().month()));
    // In C++ the remainder keeps the sign, so the second step lifts it: March gives 3 - 10 = -7,
    // then -7 + 12 = 5.
    return ((shifted % MONTHS) + MONTHS) % MONTHS;
}

bool DailyGameManager::IsDailyGameAvailable() { return sys_days(CommonFunc::Today()) >= sys_days(DAILY_START_DATE()); }

bool DailyGameManager::IsTodayGameCleared() {
    Data::DataRoot* root = DataContainer::Root();
    const int index = GetCurrentDailyMonth();
    if (!root || index >= static_cast<int>(root->dailyPacks.size())) return true;
    auto& levels = root->dailyPacks[static_cast<size_t>(index)].levels;
    const int day = static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day()));
    // The day counts from 1, so a day equal to the number of levels still has one, at day - 1.
    if (day > static_cast<int>(levels.size())) return true;
    return levels[static_cast<size_t>(day - 1)].record().clearCount > 0;
}

std::string DailyGameManager::MonthName(unsigned month) {
    static constexpr std::array<const char*, MONTHS> NAMES = {"January",   "February", "March",    "April",
                                                              "May",       "June",     "July",     "August",
                                                              "September", "October",  "November", "December"};
    return month >= 1 && month <= MONTHS ? NAMES[month - 1] : "";
}
