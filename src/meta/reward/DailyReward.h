// Korvane::DailyReward: an older way of counting login reward days in the stored settings, kept whole for
// whoever wants it; the login calendar (DailyRewardPopupHandler) does not use it.
//
// Day d (1 to `limit`) is taken when "KorvaneDailyReward<d>" is 1; "KorvaneDailyRewardDateTime" holds the
// time of the last claim ("yyyy/MM/dd HH:mm:ss").
#pragma once

#include <string>

namespace Korvane {

class DailyReward {
public:
    enum class TIME_TYPE { HOUR_24 = 0, DAY_1 = 1 };
    static constexpr const char* TIME_KEY = "KorvaneDailyRewardDateTime";
    static constexpr const char* DAY_KEY = "KorvaneDailyReward";

    static constexpr int limit = 7;
    static constexpr bool isProgressive = false;
    static constexpr bool isRepeatDailyReward = false;
    static constexpr TIME_TYPE timeType = TIME_TYPE::HOUR_24;

    // A new reward is due: no readable last claim, a day since it (HOUR_24), or another date (DAY_1).
    static bool IsRewardDay();
    // The day to give, 1 to `limit`; -1 when the days are used up and do not repeat.
    static int GetRewardDay();
    static void MarkTodayReward();
    static bool HasRecivedReward(int day);
    static void ResetRewardDays();
};

}  // namespace Korvane
