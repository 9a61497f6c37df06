// The boosters on the board: the hint, the shuffle (a spread when the board is stuck), the bomb, the extra
// time, and the end sweep. Paying is the play scene's; each booster here answers whether it ran.
#pragma once

#include "board/tiles/TileUtil.h"
#include "engine/routine/Routine.h"

#include <functional>

class UIController;
struct BoardState;
struct BoardSceneRefs;

class Boosters {
public:
    static constexpr float HINT_DURATION = 0.39f;
    static constexpr float HINT_DEGREE = 18;
    static constexpr float LAYER_STEP = 0.15f;
    static constexpr float DEAL_WAIT = 0.25f;
    static constexpr float SPREAD_WAIT = 0.1f;
    static constexpr float SPREAD_SETTLE = 0.5f;
    static constexpr float SPREAD_STEP_X = 0.67f;
    static constexpr float SPREAD_STEP_Z = 0.1f;
    static constexpr float BOMB_STEP = 0.3f;
    static constexpr float POLL = 0.1f;
    static constexpr int EXTRA_TIME = 30;
    static constexpr int EXTRA_TIME_STEP = 5;
    static constexpr int SWEEP_SCORE = 25;
    static constexpr float SWEEP_STEP = 0.1f;
    static constexpr float AUTO_PLAY_STEP = 0.5f;
    static constexpr int SHUFFLE_TEST_RUNS = 100;

    explicit Boosters(UIController& owner);

    bool CanHint() const;
    bool CanShuffle() const;
    bool FocusHint();
    bool Hint(bool purchaseOnPlay);
    void HintOff();
    void OnUseHint(board::TilePos tilePos, board::TilePos tile2Pos);
    bool Shuffle(bool purchaseOnPlay);
    bool Bomb(bool purchaseOnPlay);
    bool AddExtraTime(bool purchaseOnPlay);
    void MatchRemainTiles(std::function<void()> onComplete);
    void StartAutoPlay();
    void StartShuffleTest();

    engine::Routine CoShuffle();
    engine::Routine CoSpreadTwoTiles();

private:
    bool BoosterRefused() const;
    engine::Routine CoBomb(bool purchaseOnPlay);
    engine::Routine CoIncreaseTime(int amount);
    engine::Routine CoMatchRemainTiles(std::function<void()> onComplete);
    void PlayRemainMatch(board::TilePtr t);
    engine::Routine CoCheat();
    engine::Routine CoShuffleTest();

    UIController& ui;
    BoardState& s;
    BoardSceneRefs& refs;
};
