// What the board view's collaborators share about the game on screen: plain data, no behaviour.
#pragma once

#include "board/game/Mahjong.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TileUI;
class MissionItem;

// One pair in the undo tray: copies of the matched tiles, the tapped one first.
using UndoStep = std::array<std::shared_ptr<board::Tile>, 2>;

struct BoardState {
    // Counts the games set up and forgotten: a routine or callback of an earlier game finds it changed
    // and leaves the present one alone.
    int game = 0;
    // The current model; none between games. The play scene handler owns it.
    board::Mahjong* mahjong = nullptr;
    engine::Handle<TileUI> selectedTile;
    // Every view of the game, the ones in the undo tray included.
    std::vector<engine::Handle<TileUI>> tiles;
    std::vector<engine::Handle<MissionItem>> missionItems;
    std::vector<UndoStep> steps;

    bool isEnterAnimationOn = false;
    bool onCheat = false;
    // The play clock does not count while set.
    bool onPauseTime = false;
    // The idle notice has been given.
    bool onShowRoded = false;
    bool isOnZooming = false;
    // A fit asked for while one ran: the board has changed since, and is fitted again when it ends.
    bool zoomAgain = false;
    // The first tap of this game has happened.
    bool isStartGameTileClick = false;
    // The endless revive has been offered.
    bool isReviveShowed = false;
    // Banner height in world units, taken at set-up.
    float bannerHeight = 0;
    // Running match-like animations; the end of the game and an undo wait for 0.
    int tileOnAnimation = 0;
    // Usable area and board extent of the last fit.
    glm::vec2 CAMERA_BOUNDS{0};
    glm::vec2 BOARD_BOUNDS{0};
    // Layers added under the board in the endless mode.
    int layerAdd = 0;
    int endlessScore = 0;
    // Grid centre of the board: of the tiles of a new game, kept for levels added under it.
    float centerX = 0;
    float centerY = 0;

    // A game ends once: the ending raised (win or fail), and the decisions waiting for the animations.
    std::optional<board::GameState> ending;
    std::vector<board::GameState> pendingDecisions;
    // The last passing decision raised, with the count of the board's changes when it came.
    std::optional<std::pair<board::GameState, int>> lastDecision;
    // Undos pressed while pairs fly, taken back when they have landed.
    int waitingUndos = 0;
};
