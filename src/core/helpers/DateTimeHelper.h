// Korvane::DateTimeHelper: texts for how long ago or how soon a moment is ("Yesterday", "In 3 Days",
// "2 Hrs from Now"), and the start of a week. "Now" is the world's clock.
#pragma once

#include <chrono>
#include <string>

namespace Korvane {

class DateTimeHelper {
public:
    static constexpr int SECOND = 1;
    static constexpr int MINUTE = 60 * SECOND;
    static constexpr int HOUR = 60 * MINUTE;
    static constexpr int DAY = 24 * HOUR;
    static constexpr int MONTH = 30 * DAY;

    using TimePoint = std::chrono::system_clock::time_point;
    using Span = std::chrono::duration<double>;

    // "Right Now!", "5 Seconds Ago", "In A Minute", "Yesterday", "In 3 Months", "One Year Ago".
    static std::string GetFriendlyRelativeTime(TimePoint moment);
    // How long ago the moment was: "Seconds", "5 Min", "2 Hrs", "a Month"; a future one ends in " from Now".
    static std::string ToRelativeDate(TimePoint moment);
    static std::string ToRelativeDate(Span span);
    // Midnight of the last `firstDay` on or before the moment's day.
    static TimePoint StartOfWeek(TimePoint moment, std::chrono::weekday firstDay);
};

}  // namespace Korvane
