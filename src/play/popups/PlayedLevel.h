// The level a game was played on, as the level-end popups need it: its package (or daily month), its
// level (or day), 0-based, and the stars the clock left. A value, so that a popup keeps it after the
// board is gone.
#pragma once

namespace board {
class Level;
}

struct PlayedLevel {
    int packNum = 0;
    int levelNum = 0;
    int starCount = 1;

    static PlayedLevel Of(const board::Level& level);
    bool operator==(const PlayedLevel&) const = default;
};
