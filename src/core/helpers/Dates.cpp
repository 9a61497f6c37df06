/*
 * Formats moments as fixed-width UTC text and parses the same forms back, giving an empty optional
 * on bad input instead of throwing. Parsing runs in three stages: a check of the character layout,
 * a sscanf for the numbers, and a calendar and clock check that builds the moment. The layout
 * check must come first, because sscanf alone would also take signs, blanks and short fields.
 */
#include "core/helpers/Dates.h"

#include "engine/core/World.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>

namespace Dates {
namespace {

using namespace std::chrono;

std::optional<TimePoint> FromFields(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    const year_month_day day{year{y}, month{mo}, std::chrono::day{d}};
    // ok() knows month lengths and leap years, so 30 February is refused here. A leap second
    // written as 60 is refused as well.
    if (!day.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return sys_days(day) + hours(h) + minutes(mi) + seconds(s);
}

// Reads the fields in `format` (six ints) and checks that nothing but `tail` follows.
std::optional<TimePoint> Scan(const std::string& text, const char* format, const std::string& tail) {
    // %n isn't counted in sscanf's result, so `used` starts at -1 to show whether the scan got as
    // far as the end of the seconds.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = -1;
    if (std::sscanf(text.c_str(), format, &y, &mo, &d, &h, &mi, &s, &used) != 6 || used < 0) return std::nullopt;
    if (text.compare(static_cast<size_t>(used), std::string::npos, tail) != 0) return std::nullopt;
    if (mo < 1 || d < 1) return std::nullopt;
    return FromFields(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s);
}

bool Digits(const std::string& text, size_t from, size_t count) {
    if (text.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The fixed-width shape yyyy-MM-dd?HH:mm:ss, so that "2026-1-2 3:4:5" is refused.
bool Shaped(const std::string& text, char between) {
    // The length test comes first because it guards the direct indexing after it. Text beyond the
    // 19th character is left for Scan to compare with the tail.
    return text.size() >= 19 && Digits(text, 0, 4) && text[4] == '-' && Digits(text, 5, 2) && text[7] == '-' &&
           Digits(text, 8, 2) && text[10] == between && Digits(text, 11, 2) && text[13] == ':' && Digits(text, 14, 2) &&
           text[16] == ':' && Digits(text, 17, 2);
}

}  // namespace

TimePoint Now() { return engine::World::Current().GetClock().Now(); }

std::string FormatUtc(TimePoint moment, bool millis) {
    // Rounds down, also before 1970, so the rest is never negative: a quarter second before 1970
    // is whole second -1 plus 750 milliseconds.
    const auto whole = floor<seconds>(moment);
    std::string text = fmt::format("{:%Y-%m-%d %H:%M:%S}", whole);
    if (millis) {
        const auto rest = duration_cast<milliseconds>(moment - whole).count();
        text += fmt::format(".{:03d}", rest);
    }
    return text;
}

std::string UtcDay(TimePoint moment) { return fmt::format("{:%Y-%m-%d}", floor<seconds>(moment)); }

std::string FormatIso(TimePoint moment) { return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", floor<seconds>(moment)); }

std::optional<TimePoint> ParseUtc(const std::string& text, const std::string& suffix) {
    if (!Shaped(text, ' ')) return std::nullopt;
    return Scan(text, "%4d-%2d-%2d %2d:%2d:%2d%n", suffix);
}

std::optional<TimePoint> ParseIso(const std::string& text) {
    if (!Shaped(text, 'T')) return std::nullopt;
    return Scan(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", "Z");
}

std::optional<TimePoint> ParseDay(const std::string& text) {
    if (text.size() != 10 || !Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2) || text[7] != '-' ||
        !Digits(text, 8, 2))
        return std::nullopt;
    // Midnight is appended so that ParseUtc does the range check: "2026-02-30" passes the digit
    // test above and fails there.
    return ParseUtc(text + " 00:00:00");
}

}  // namespace Dates
