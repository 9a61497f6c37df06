// Taps on tile views become selections, refusals and matches; a matched pair swings together, bursts,
// leaves the model, is saved, and flies into the undo tray. After each landing the board is looked at:
// a single free tile left wins, and free tiles without a pair are reshuffled for free.
#pragma once

#include "board/tiles/TileUtil.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <array>

class UIController;
class TileUI;
struct BoardState;
struct BoardSceneRefs;

class TapRoad {
public:
    static constexpr float SHAKE_DURATION = 0.39f;
    static constexpr float SHAKE_DEGREE = 18;
    static constexpr float DESELECT_DELAY = 0.35f;
    static constexpr float DESELECT_DELAY_FACE_DOWN = 0.6f;
    static constexpr float FACE_DOWN_TURN_WAIT = 0.3f;
    // The meeting point lies well in front of the board.
    static constexpr float MEET_Z = -30;
    static constexpr float SWING_OUT = 2.25f;
    static constexpr float MEET_GAP = 0.67f;
    // The pair meets side by side, the left one a little further from the camera.
    static constexpr float LEFT_BEHIND = 0.1f;
    static constexpr float MOVE_SETTLE = 0.05f;
    static constexpr float BURST_AHEAD = 1;
    static constexpr float TRAY_FLIGHT_TIME = 0.5f;
    static constexpr float TRAY_OFFSET_X = 0.31f;
    static constexpr float TRAY_OFFSET_Y = 0.21f;
    static constexpr float TRAY_STEP_Z = 0.1f;
    static constexpr float TRAY_SCALE = 0.35f;
    static constexpr float RAY_LENGTH = 1000;
    static constexpr int GOLD_SCORE = 500;
    static constexpr int COMBO_SCORE = 10;

    explicit TapRoad(UIController& owner);

    void OnClickTile(TileUI* tile);
    // Each frame after the updates: a press that hits no tile drops the selection.
    void DeselectTest();
    void OnMatchTile(board::TilePos tilePos, board::TilePos tile2Pos, board::TileType type);

    engine::Tween PlayMatchEffect(TileUI& tile1, TileUI& tile2, bool isGoldTile, std::function<void()> onBump);
    static std::array<glm::vec3, 2> GetMatchPath(glm::vec3 start, glm::vec3 center);
    static float GetPathLength(const std::array<glm::vec3, 2>& path);
    void PlayMatchParticle(glm::vec3 position, bool isGoldTile);
    void PlayUnSelectableTiles(TileUI& tile);
    void FlippedTileToMemory(TileUI* select);
    // The decision after a landing or a set-up: one free tile left wins; free tiles without a pair are
    // reshuffled for free.
    void CheckBoard();
    // One free tile left, and the model has not failed the level: a win.
    void EndTest();
    // Free tiles without a pair: a free shuffle.
    void NoPairTest();
    // Where a pair meets: between the two, well in front of the board (board coordinates).
    static glm::vec3 MeetingPoint(const TileUI& tile1, const TileUI& tile2);

private:
    engine::Routine CoMatchedTile(board::TilePos tilePos, board::TilePos tile2Pos, board::TileType type);
    void OnBump(engine::Handle<TileUI> first, engine::Handle<TileUI> second, glm::vec3 meet, bool isGold);
    void FlyIntoTray(engine::Handle<TileUI> first, engine::Handle<TileUI> second);
    void StartPlayTimeCheck();
    board::TilePtr ModelTileOf(const TileUI& view) const;

    UIController& ui;
    BoardState& s;
    BoardSceneRefs& refs;
};
