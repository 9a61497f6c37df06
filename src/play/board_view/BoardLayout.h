// Lays the game's tiles out as views, fits the board into the visible area above the banner, re-fits it
// as tiles leave, drops the tiles in at the start, and builds the goal widgets and the star bar.
//
// Layout: a tile with ground cell (gx, gy) on layer l stands in the board at
//   x = (gx - cx) * 0.67 - 0.17 h,   y = (gy - cy) * 1.04 + 0.17 h,   z = 2 + 0.2 (gy - gx) - 3 l
// around the grid centre (cx, cy) of the board: each layer up sits up and to the left and nearer, and
// within a layer a tile further right or lower overlaps its neighbours. The height h is the layer, except
// in the endless mode: there levels are added under the board while a few tiles of the old one are left
// high above, so h is the height of the stack a tile stands on, which keeps each tile drawn over the
// tiles it covers and no others.
#pragma once

#include "board/tiles/TileUtil.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

#include <functional>
#include <unordered_map>
#include <vector>

class UIController;
class TileUI;
struct BoardState;
struct BoardSceneRefs;

class BoardLayout {
public:
    // The usable share of the visible area.
    static constexpr float USABLE_WIDTH = 0.85f;
    static constexpr float USABLE_HEIGHT = 0.7f;
    // Narrower than 9:16, the design area is used.
    static constexpr float NARROWEST_ASPECT = 0.5625f;
    inline static const glm::vec2 DESIGN_AREA = {11.25f, 20};
    static constexpr float CENTRE_FACTOR = 0.45f;
    static constexpr float ZOOM_TOLERANCE = 1.0f;
    static constexpr float LAYER_Z = 3;
    static constexpr float ROW_Z = 0.2f;
    // Where views wait before they drop in.
    static constexpr float DROP_HEIGHT = 20;

    explicit BoardLayout(UIController& owner);

    // Heights for the shift of tiles drawn on a layer, by tile.
    using Heights = std::unordered_map<const board::Tile*, float>;

    glm::vec3 PlaceOf(float gx, float gy, float layer, float height) const;
    // The drawn height of every tile in play, and of the given tiles, as the layout formula above says.
    Heights HeightsOf(const board::TileList& tiles) const;
    // Lays views out for the tiles: a new game (isClear), or tiles added by the endless mode
    // (isNextTiles), which wait above the board to drop in and keep the board's centre.
    std::vector<TileUI*> InitTiles(const board::TileList& tiles, bool isClear, bool isNextTiles);
    // A view from the pool for a tile, placed at its home and shown free or blocked.
    TileUI* MakeView(const board::TilePtr& tile);
    TileUI* MakeView(const board::TilePtr& tile, const Heights& heights);

    void InitBoard();
    glm::vec3 GetBoardScale();
    glm::vec3 GetCurrentLevelCenter(float currentZoom);
    void Zoom();
    // The views whose cell holds a model tile in play.
    std::vector<TileUI*> ViewsInPlay() const;

    void InitMissions();
    void InitOverlay();
    // The booster item mode of the bottom bar for the running level, and handing it to the bar.
    int PlayItemsMode() const;
    void UpdatePlayItems();
    // A new game starts with no tutorial mask over the board.
    void InitTutorial();

    // The set-up of a game, one step a frame: views, fit, goals, head, tutorial, entrance, play, theme.
    engine::Routine CreateGameUI(bool sameScene, std::function<void(bool)> callback);
    engine::Routine CoStartAnimation(bool sameScene, std::function<void()> callback);
    // The side entrance: every view waits off the side nearer to it, then each layer comes back in turn.
    engine::Routine CoStartAnimation2();
    // Where a view waits in the side entrance, given the middle column of the board.
    glm::vec3 GetStartAnimPos(const TileUI& view, int centre) const;
    // Opens the screen's spotlight in its "Custom" shape, and ends on the next frame.
    static engine::Routine HideGUISceneSpotlight();

private:
    // The views left on the board move onto the stacks of a level added under them.
    void SettleOnNewTiles(const Heights& heights);

    UIController& ui;
    BoardState& s;
    BoardSceneRefs& refs;
};
