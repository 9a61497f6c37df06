/*
 * Pure arithmetic for the level reports; no state is kept, and a count of zero tiles or goals
 * gives 0 instead of a division by zero.
 */
#include "play/scene/LevelReport.h"

namespace level_report {

namespace {
constexpr float NEAR = 0.05f;
constexpr float FAR = 3;
constexpr float FULL = 100;
}  // namespace

std::string LevelId(int pack, int level, bool daily) {
    return std::string(daily ? "D_" : "") + std::to_string(pack + 1) + "_" + std::to_string(level + 1);
}

// For 100 tiles 150 s are expected: 71.25 s gives 50, 142.5 to 157.5 s give 0, 300 s gives about
// 66.7, and past 450 s it stays at 100.
float WonQuality(float seconds, int tiles) {
    const float expected = SECONDS_PER_TILE * static_cast<float>(tiles);
    if (expected <= 0) return 0;
    const float fast = (1 - NEAR) * expected;
    const float slow = (1 + NEAR) * expected;
    if (seconds < fast) return FULL - FULL * seconds / fast;
    if (seconds <= slow) return 0;
    if (seconds <= FAR * expected) return FULL * seconds / (FAR * expected);
    return FULL;
}

float LostQuality(int left, int tiles, bool hasTimeGoal, int birdOrGoldGoals, int missing, int targets) {
    const float share = tiles > 0 ? static_cast<float>(left) / static_cast<float>(tiles) : 0;
    if (hasTimeGoal) return birdOrGoldGoals >= 1 ? -FULL : -FULL * share;
    const float goals = targets > 0 ? static_cast<float>(missing) / static_cast<float>(targets) : 0;
    return -FULL / 2 * share - FULL / 2 * goals;
}

}  // namespace level_report
