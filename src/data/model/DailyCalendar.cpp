/*
 * Works out which calendar month each daily pack stands for and stamps the pack and its levels
 * with the keys their records are stored under. It has to run before any of those records is used,
 * since a holder loads by its key.
 */
#include "data/model/DailyCalendar.h"

#include "data/model/DataModel.h"
#include "engine/core/World.h"

#include <fmt/format.h>

#include <ctime>

namespace {

constexpr int FIRST_MONTH = 10;  // October

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) return IsLeap(year) ? 29 : 28;
    return DAYS[(month - 1) % 12];
}

DailyMonth DailyMonthOf(int currentYear, int index) {
    // With 2024 as the current year, index 0 gives 9, so October 2023; index 3 gives 12, so
    // January 2024.
    const int counted = FIRST_MONTH - 1 + index;  // months from January of the year before
    DailyMonth month;
    month.year = currentYear - 1 + counted / 12;
    month.month = counted % 12 + 1;
    month.days = DaysInMonth(month.year, month.month);
    return month;
}

int CurrentLocalYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::World::Current().GetClock().Now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

std::string DailyPackKey(const DailyMonth& month) { return fmt::format("DailyPack_{}_{:02}", month.year, month.month); }

std::string DailyLevelKey(const DailyMonth& month, int day) {
    return fmt::format("DailyLevel_{}_{:02}_{}", month.year, month.month, day);
}

void DateDailyPacks(Data::DataRoot& root, int currentYear) {
    for (size_t index = 0; index < root.dailyPacks.size(); ++index) {
        Data::DailyPack& pack = root.dailyPacks[index];
        const DailyMonth month = DailyMonthOf(currentYear, static_cast<int>(index));
        pack.key = DailyPackKey(month);
        // Packs only shrink. This destroys levels, so pointers to them must be taken afterwards.
        if (static_cast<int>(pack.levels.size()) > month.days) pack.levels.resize(static_cast<size_t>(month.days));
        // Days count from 0: 1 October 2023 is DailyLevel_2023_10_0.
        for (size_t day = 0; day < pack.levels.size(); ++day)
            pack.levels[day].key = DailyLevelKey(month, static_cast<int>(day));
    }
}
