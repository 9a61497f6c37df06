/*
 * Works out which login reward day is due from one flag per day and the time of the last claim,
 * both kept in Settings. MarkTodayReward writes both; the other methods read them. GetRewardDay is
 * not a pure read: past the last day it clears all the flags.
 */
#include "meta/reward/DailyReward.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "ui/common/CommonFunc.h"

#include <chrono>
#include <optional>

namespace Korvane {
namespace {

using namespace std::chrono;

engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }

std::string DayKey(int day) { return DailyReward::DAY_KEY + std::to_string(day); }

std::optional<system_clock::time_point> LastClaim() {
    return MahjongCalendar::ParseLocal(Stored().GetString(DailyReward::TIME_KEY));
}

// Starts the days again: day 1 when they repeat, none (-1) otherwise.
int AfterTheLastDay() {
    DailyReward::ResetRewardDays();
    return DailyReward::isRepeatDailyReward ? 1 : -1;
}

}  // namespace

bool DailyReward::IsRewardDay() {
    const auto last = LastClaim();
    if (!last) return true;
    // Strictly more than 24 hours must have passed; at exactly 24 nothing is due yet.
    if (timeType == TIME_TYPE::HOUR_24) return *last + days(1) < CommonFunc::Now();
    return MahjongCalendar::LocalDate(*last) != CommonFunc::Today();
}

int DailyReward::GetRewardDay() {
    if (isProgressive) {
        for (int d = 1; d <= limit; ++d)
            if (Stored().GetInt(DayKey(d), 0) == 0) return d;
        return AfterTheLastDay();
    }
    const auto last = LastClaim();
    if (!last) return 1;
    int highest = -1;
    for (int d = 1; d <= limit; ++d)
        if (Stored().GetInt(DayKey(d), 0) > 0) highest = d;
    // Whole days since the claim are added to the highest day taken: with day 3 taken 50 hours
    // ago, 50 / 24 = 2 gives day 5.
    const auto passed = static_cast<int>(duration_cast<hours>(CommonFunc::Now() - *last).count() / 24);
    const int day = highest + passed;
    return day <= limit ? day : AfterTheLastDay();
}

void DailyReward::MarkTodayReward() {
    // The day must be worked out before the new time is stored, because it depends on the old one.
    Stored().SetInt(DayKey(GetRewardDay()), 1);
    Stored().SetString(TIME_KEY, MahjongCalendar::FormatLocal(CommonFunc::Now()));
    Stored().Save();
}

bool DailyReward::HasRecivedReward(int day) { return Stored().GetInt(DayKey(day), 0) > 0; }

void DailyReward::ResetRewardDays() {
    // Only the flags are cleared; the time of the last claim stays.
    for (int d = 1; d <= limit; ++d) {
        Stored().SetInt(DayKey(d), 0);
        Stored().Save();
    }
}

}  // namespace Korvane
