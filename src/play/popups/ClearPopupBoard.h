// What the level-end popups read of the board on screen, and the one thing they do to it: the seconds
// left on the level's clock, the endless score, and the bonus time a revive adds. A world service; the
// board view controller is its source unless something else (a test, the gallery) sets one.
#pragma once

#include <functional>

struct ClearPopupBoard {
    std::function<int()> remainTime;
    std::function<int()> endlessScore;
    std::function<void()> addBonusTime;

    // The running world's links, filled from the board view controller on first use.
    static ClearPopupBoard& Get();
    int RemainTime() const { return remainTime ? remainTime() : 0; }
    int EndlessScore() const { return endlessScore ? endlessScore() : 0; }
    void AddBonusTime() const {
        if (addBonusTime) addBonusTime();
    }
};
