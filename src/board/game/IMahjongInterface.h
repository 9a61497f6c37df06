// The board model's listener: the board view. Calls are synchronous and may nest; during one match the
// listener hears the free-state changes first, then the matched pair, then possibly the game over.
// Tiles are named by their position (ground x, ground y, layer).
#pragma once

#include "board/tiles/TileUtil.h"

#include <functional>

namespace board {

class Mahjong;
enum class GameState;

class IMahjongInterface {
public:
    virtual ~IMahjongInterface() = default;
    // The board is ready: the listener builds its views, then calls `done`; true starts play. `done` may be
    // kept and called later, but not after the game is gone.
    virtual void OnSetup(Mahjong& mahjong, bool sameScene, std::function<void(bool)> done) = 0;
    // A pair left the board; type is the kind of the first tile.
    virtual void OnMatchTile(TilePos t1Pos, TilePos t2Pos, TileType type) = 0;
    virtual void OnChangeTileState(TilePos tilePos, bool isMatchable) = 0;
    // A penguin was freed and has already left the board.
    virtual void OnUpdateBabyBirdMission(TilePos tilePos) = 0;
    virtual void OnUseHint(TilePos t1Pos, TilePos t2Pos) = 0;
    virtual void OnUpdateScore(int amount) = 0;
    virtual void OnShuffle(TilePos tilePos, int imgIndex) = 0;
    virtual void OnGameOver(GameState state) = 0;
};

}  // namespace board
