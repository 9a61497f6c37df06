// What the play scene reports of a level: the stage name of its start, its id, and how far its pace was
// from the expected one (1.5 s a tile) — 0 within 5 %, up to 100 for a level won far too fast or too
// slowly; for a lost level, how much of the board was left (negative).
#pragma once

#include <string>

namespace level_report {

inline constexpr float SECONDS_PER_TILE = 1.5f;

// "3_12" for package 2 level 11; "D_2_5" for daily month 1 day 4.
std::string LevelId(int pack, int level, bool daily);
// A won game of `seconds` over `tiles` tiles.
float WonQuality(float seconds, int tiles);
// A lost game with `left` of `tiles` tiles on the board. With a clock goal: -100 when the level has gold
// or penguin goals, else -100 left / tiles; without one, half of that plus half the share of goal amounts
// still missing.
float LostQuality(int left, int tiles, bool hasTimeGoal, int birdOrGoldGoals, int missing, int targets);

}  // namespace level_report
