// The endless time mode: pairs earn score and coins, a new level drops in under the board when few tiles
// are left, one tile of each laid-out set carries a bonus clock, and when time runs out a rewarded video
// can revive the game once.
#pragma once

#include "engine/core/Any.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

#include <vector>

class UIController;
class TileUI;
struct BoardState;
struct BoardSceneRefs;

class EndlessMode {
public:
    static constexpr int SPAWN_AT_OR_BELOW = 8;
    static constexpr int SPAWN_LEVELS = 10;
    static constexpr int SCORE_PER_PAIR = 2;
    static constexpr float SPAWN_SETTLE = 1;
    static constexpr float DROP_STEP = 0.01f;
    static constexpr int DROP_GROUP = 5;
    inline static const glm::vec3 BONUS_OFFSET = {-0.6f, 0.9f, -0.1f};
    static constexpr float BONUS_SCALE = 0.35f;
    static constexpr const char* REVIVE_POPUP = "RevivePopup";
    static constexpr const char* SCORE_FORMAT = "Endless : {}";

    explicit EndlessMode(UIController& owner);

    static bool IsOn();
    void SetScore(int value);
    void ShowScore();
    // After a pair's match started: few tiles left bring a new level under the board.
    void AfterMatch();
    void SpawnTileRandom();
    // One random view of a newly laid-out set gets the bonus clock.
    void MarkBonus(const std::vector<TileUI*>& added);
    // A matched view with a bonus clock gives it back and adds time.
    void TakeBonus(TileUI& view);
    void AddBonusTimer();
    void OnTimerOn();
    void OnClosePopupRevive(const engine::Any& param);

private:
    engine::Routine CoPlaySpawn(int startLayer, int endLayer);

    UIController& ui;
    BoardState& s;
    BoardSceneRefs& refs;
};
