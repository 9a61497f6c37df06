// The board's clocks and the end of a game: the play clock that feeds the level's time goal, the idle
// watch, the play-time count for the level report, the stars, and the game-over wait that tells the play
// scene once the running pairs have landed. A game ends once: however many reports one ending brings,
// onGameOver is raised once for it.
#pragma once

#include "board/game/Mahjong.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"

class UIController;
struct BoardState;
struct BoardSceneRefs;

// What outlives games, in the running world.
struct BoardStatics {
    float oneGamePlayingTime = 0;
    bool isFirstTileClick = false;
    bool isTimePuased = false;
    engine::Signal<> onNoInputOverEightSeconds;
};

class GameClock {
public:
    static constexpr float TICK = 0.1f;
    static constexpr int TICKS_PER_SECOND = 10;
    static constexpr float IDLE_SECONDS = 8.5f;
    static constexpr const char* IDLE_SILENCE_KEY = "Q_NoInputAchievement";
    static constexpr float GAME_OVER_POLL = 0.1f;

    explicit GameClock(UIController& owner);
    ~GameClock();

    void StartTimer();
    void StopTimer();
    void StartPlayTimeCheck();
    void OnChangeStarCount(int starCount);
    void OnGameOver(board::GameState state);
    void ForceGameOver();
    // Every time goal widget holds or restarts its warning.
    void PauseTimeWarningEffect(bool pause);

private:
    engine::Routine CoTimer();
    engine::Routine CoWaitTimer();
    engine::Routine CoPlayTime();
    engine::Routine CoWaitForGameOver(board::GameState state);

    UIController& ui;
    BoardState& s;
    BoardSceneRefs& refs;
    engine::RoutineId timerRoutine = 0;
    engine::RoutineId waitRoutine = 0;
    engine::RoutineId playTimeRoutine = 0;
};
