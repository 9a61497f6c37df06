// Moments as the game stores and compares them: UTC text in fixed forms, calendar days, and the
// clock's now. Everything reads the world's clock (engine::Clock), never the system's directly.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Dates {

using TimePoint = std::chrono::system_clock::time_point;

// The world's calendar moment.
TimePoint Now();

// yyyy-MM-dd HH:mm:ss in UTC; with `millis`, followed by .fff.
std::string FormatUtc(TimePoint moment, bool millis = false);
// The UTC calendar day as yyyy-MM-dd.
std::string UtcDay(TimePoint moment);
// ISO 8601 in UTC, to the second: 2026-12-29T11:18:50Z.
std::string FormatIso(TimePoint moment);

// "yyyy-MM-dd HH:mm:ss" followed exactly by `suffix`, as UTC; none for anything else, including
// fields out of range.
std::optional<TimePoint> ParseUtc(const std::string& text, const std::string& suffix = {});
// yyyy-MM-ddTHH:mm:ssZ.
std::optional<TimePoint> ParseIso(const std::string& text);
// yyyy-MM-dd, as the start of that UTC day.
std::optional<TimePoint> ParseDay(const std::string& text);

}  // namespace Dates
