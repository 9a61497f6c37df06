// Every pair the player matches is an undo step: a small pair of tiles in the tray, kept in the board
// save so that a continued game gets its tray back, and taken back one step at a time. Undo is free; in
// the endless mode only the last ten steps remain. An undo pressed while pairs are flying waits until
// they have landed.
#pragma once

#include "board/game/Mahjong.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

class UIController;
class TileUI;
struct BoardState;
struct BoardSceneRefs;

class UndoTray {
public:
    static constexpr int ENDLESS_STEP_LIMIT = 10;
    static constexpr float STEP_Z = 0.1f;
    static constexpr float PAIR_Z = 0.01f;
    static constexpr float SCALE = 0.35f;
    inline static const glm::vec3 FIRST_SLOT = {0.2583522f, 0.1749828f, 0};
    inline static const glm::vec3 SECOND_SLOT = {-0.2583522f, 0.1749828f, 0};
    static constexpr int UNDO_SCORE = 2;

    explicit UndoTray(UIController& owner);

    // After a tapped pair matched: t1 the selected tile, t2 the tapped one.
    void RecordStep(const board::Tile& t1, const board::Tile& t2);
    // The save's undo records from the steps (written by the caller's next save).
    void OnChangeUndoStep();
    // A continued game's tray from the save.
    void RestoreFromSave();
    void Undo();

private:
    // The view of a tray tile: the one in the tray, before any on the board at the same place.
    TileUI* TrayView(const board::Tile& tile) const;
    static board::TilePtr CopyOf(const board::Tile& tile, board::Mahjong& model);
    void UndoNow();
    engine::Routine CoUndoAfterFlights();

    UIController& ui;
    BoardState& s;
    BoardSceneRefs& refs;
};
