// The title line over the board: the package's name and the level ("Sunny Beach - 1"), the month and the
// day of a daily level ("JAN - 4"), or the endless score ("Endless : 120").
#pragma once

#include <array>
#include <string>

namespace play_title {

inline constexpr std::array<const char*, 11> PACKAGE_TITLES = {
    "Amazing Forest", "Little Garden",   "Hot Desert",   "Sunny Beach",     "Firefly Night", "Snowy Mountain",
    "Autumn Forest",  "Merry Christmas", "Sakura Bloom", "Happy Halloween", "Fairy Land"};

// A package past the table keeps the text in front of the level number as it was.
std::string PackageLevel(int pack, int level, const std::string& previous);
// `monthName` is the English name of the daily month.
std::string DailyLevel(const std::string& monthName, int day);
std::string Endless(int score);

}  // namespace play_title
