/*
 * Turns zero-based level and day numbers into title text by adding 1, so level 0 reads as 1.
 */
#include "play/scene/PlayTitle.h"

#include <cctype>

namespace play_title {

std::string PackageLevel(int pack, int level, const std::string& previous) {
    const bool titled = pack >= 0 && pack < static_cast<int>(PACKAGE_TITLES.size());
    return std::string(titled ? PACKAGE_TITLES[pack] : previous) + " - " + std::to_string(level + 1);
}

std::string DailyLevel(const std::string& monthName, int day) {
    std::string shortName = monthName.substr(0, 3);
    // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& letter : shortName) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return shortName + " - " + std::to_string(day + 1);
}

std::string Endless(int score) { return "Endless : " + std::to_string(score); }

}  // namespace play_title
