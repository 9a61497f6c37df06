/*
 * Words the distance between a moment and the world's clock, in two styles, each driven by its own
 * table. A lookup walks the table from the top and takes the first row whose bound lies above the
 * distance, so rows must stay in ascending order and the infinite bound must stay last. The
 * direction is worked out before the lookup, which sees only sizes without a sign. StartOfWeek
 * stands apart and uses calendar days alone.
 */
#include "core/helpers/DateTimeHelper.h"

#include "core/helpers/Dates.h"

#include <fmt/format.h>

#include <cmath>

namespace Korvane {
namespace {

using namespace std::chrono;

// One row covers distances from the previous row's bound up to, but not including, its own. The
// texts are plain function pointers, so the lambdas in the table can't capture anything.
struct Friendly {
    double below;  // seconds
    std::string (*past)(long seconds, long minutes, long hours, long days);
    std::string (*future)(long seconds, long minutes, long hours, long days);
};

std::string Count(long n, const char* unit) { return fmt::format("{} {}", n, unit); }

// The rows of the friendly text, by the size of the difference; the counts are those of the difference.
const Friendly FRIENDLY[] = {
    {60, [](long s, long, long, long) { return s == 1 ? std::string("One Second Ago") : Count(s, "Seconds Ago"); },
     [](long s, long, long, long) { return "in " + (s == 1 ? std::string("one second") : Count(s, "seconds")); }},
    {120, [](long, long, long, long) { return std::string("A Minute Ago"); },
     [](long, long, long, long) { return std::string("In A Minute"); }},
    {2700, [](long, long m, long, long) { return Count(m, "Minutes Ago"); },
     [](long, long m, long, long) { return "In " + Count(m, "Minutes"); }},
    {5400, [](long, long, long, long) { return std::string("An Hour Ago"); },
     [](long, long, long, long) { return std::string("In An Hour"); }},
    {86400, [](long, long, long h, long) { return Count(h, "Hours Ago"); },
     [](long, long, long h, long) { return "In " + Count(h, "Hours"); }},
    {172800, [](long, long, long, long) { return std::string("Yesterday"); },
     [](long, long, long, long) { return std::string("Tomorrow"); }},
    {2592000, [](long, long, long, long d) { return Count(d, "Days Ago"); },
     [](long, long, long, long d) { return "In " + Count(d, "Days"); }},
    {31104000,
     [](long, long, long, long d) { return d / 30 < 2 ? std::string("One Month Ago") : Count(d / 30, "Months Ago"); },
     [](long, long, long, long d) {
         // This row runs from 30 to 359 whole days, and the division drops the rest: 59 days is
         // "In One Month", 60 is "In 2 Months".
         return "In " + (d / 30 > 1 ? Count(d / 30, "Months") : std::string("One Month"));
     }},
    {INFINITY,
     [](long, long, long, long d) { return d / 365 < 2 ? std::string("One Year Ago") : Count(d / 365, "Years Ago"); },
     [](long, long, long, long d) {
         // The row starts at 360 days, where d / 365 is still 0; testing for more than 1 lets 0
         // and 1 share the singular. 730 days is the first to give "In 2 Years".
         return "In " + (d / 365 > 1 ? Count(d / 365, "Years") : std::string("One Year"));
     }},
};

// Here the bounds are in minutes, and the text gets the same distance in three units, fractions
// included, so each row picks its unit and its rounding.
struct Relative {
    double below;  // minutes
    std::string (*text)(double minutes, double hours, double days);
};

// Halves to even, under the default rounding mode.
long Round(double value) { return static_cast<long>(std::nearbyint(value)); }

// Minutes and hours are rounded, days, months and years cut down: 150 minutes is 2.5 hours and
// gives "2 Hrs", the even neighbour, while 2.9 days gives "2 Days".
const Relative RELATIVE[] = {
    {0.75, [](double, double, double) { return std::string("Seconds"); }},
    {1.5, [](double, double, double) { return std::string("1 Min"); }},
    {45, [](double t, double, double) { return fmt::format("{} Min", Round(t)); }},
    {90, [](double, double, double) { return std::string("1 Hr"); }},
    {1440, [](double, double h, double) { return fmt::format("{} Hrs", Round(h)); }},
    {2880, [](double, double, double) { return std::string("1 Day"); }},
    {43200, [](double, double, double d) { return fmt::format("{} Days", static_cast<long>(d)); }},
    {86400, [](double, double, double) { return std::string("a Month"); }},
    {525600, [](double, double, double d) { return fmt::format("{} Months", static_cast<long>(std::floor(d / 30))); }},
    {1051200, [](double, double, double) { return std::string("a Year"); }},
    {INFINITY,
     [](double, double, double d) { return fmt::format("{} Years", static_cast<long>(std::floor(d / 365))); }},
};

}  // namespace

std::string DateTimeHelper::GetFriendlyRelativeTime(TimePoint moment) {
    const TimePoint now = Dates::Now();
    if (now == moment) return "Right Now!";
    // Subtracting the earlier from the later keeps the difference positive, as the remainders and
    // the row bounds below expect.
    const bool past = now >= moment;
    const auto difference = past ? now - moment : moment - now;
    const long total = static_cast<long>(duration_cast<seconds>(difference).count());
    // The row is chosen with the fraction kept, while the counts use whole seconds: 59.5 seconds
    // stays in the first row and reads "59 Seconds Ago".
    const double d = duration<double>(difference).count();
    // Seconds, minutes and hours are remainders, only days is a full count: 200000 seconds split
    // into 2 days, 7 hours, 33 minutes and 20 seconds.
    const long s = total % MINUTE, m = total / MINUTE % 60, h = total / HOUR % 24, days = total / DAY;
    for (const Friendly& row : FRIENDLY)
        if (d < row.below) return past ? row.past(s, m, h, days) : row.future(s, m, h, days);
    return {};
}

std::string DateTimeHelper::ToRelativeDate(TimePoint moment) {
    // Now minus the moment, so a positive span means the past.
    return ToRelativeDate(duration_cast<Span>(Dates::Now() - moment));
}

std::string DateTimeHelper::ToRelativeDate(Span span) {
    double minutes = span.count() / MINUTE;
    // The sign has to be read before fabs removes it.
    const bool ahead = minutes < 0;
    minutes = std::fabs(minutes);
    const double hours = minutes / 60;
    const double days = hours / 24;
    for (const Relative& row : RELATIVE)
        if (minutes < row.below) return row.text(minutes, hours, days) + (ahead ? " from Now" : "");
    // Reached only by an infinite or NaN span, which is below no bound.
    return {};
}

DateTimeHelper::TimePoint DateTimeHelper::StartOfWeek(TimePoint moment, weekday firstDay) {
    const sys_days day = floor<days>(moment);
    // Weekday subtraction wraps around modulo 7: with Monday as first day, a Wednesday goes back 2
    // days and a Sunday 6. The days are UTC days, since the moment is floored without a time zone.
    const auto back = (weekday(day) - firstDay).count();  // 0 to 6
    return day - std::chrono::days(back);
}

}  // namespace Korvane
