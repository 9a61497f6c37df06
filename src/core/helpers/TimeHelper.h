// TimeHelper: seconds counted from a fixed moment, conversions between time units, and the clock texts
// players read ("2:05", "1:01:01", "2h 05m"). A clock text takes its seconds as a span: the hours shown
// are those within the day, and a span below zero reads as zero.
#pragma once

#include <chrono>
#include <string>

class TimeHelper {
public:
    // Only differences of these counts mean anything.
    static long ConvertDatetimeToSecond(std::chrono::system_clock::time_point moment);

    // m:ss below an hour, else h:mm:ss.
    static std::string ConverSecondtoDate(long seconds);
    static std::string ConverSecondtoDateSpace(long seconds);
    static std::string ConverSecondtoDate2(long seconds) { return ConverSecondtoDate(seconds); }
    // h:mm from an hour on, else empty.
    static std::string ConverSecondtoDate3(long seconds);
    // 45s, 2m 05s, 2h 00m, 1d 01h 00m.
    static std::string ConverSecondtoDate4(long seconds);
    // 1d:2h, or 5h.
    static std::string ConverSecondtoHour(long seconds);

    // The span in one unit as a total in another.
    static double ConvertMillisecondsToSeconds(double value);
    static double ConvertMillisecondsToMinutes(double value);
    static double ConvertMillisecondsToHours(double value);
    static double ConvertMillisecondsToDays(double value);
    static double ConvertSecondsToMilliseconds(double value);
    static double ConvertSecondsToMinutes(double value);
    static double ConvertSecondsToHours(double value);
    static double ConvertSecondsToDays(double value);
    static double ConvertMinutesToMilliseconds(double value);
    static double ConvertMinutesToSeconds(double value);
    static double ConvertMinutesToHours(double value);
    static double ConvertMinutesToDays(double value);
    static double ConvertHoursToMilliseconds(double value);
    static double ConvertHoursToSeconds(double value);
    static double ConvertHoursToMinutes(double value);
    static double ConvertHoursToDays(double value);
    static double ConvertDaysToMilliseconds(double value);
    static double ConvertDaysToSeconds(double value);
    static double ConvertDaysToMinutes(double value);
    static double ConvertDaysToHours(double value);
};
