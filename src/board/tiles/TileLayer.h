// The tiles of one layer, in the order the level listed them.
#pragma once

#include "board/tiles/Tile.h"

#include <memory>
#include <vector>

namespace board {

using TilePtr = std::shared_ptr<Tile>;
using TileList = std::vector<TilePtr>;

class TileLayer {
public:
    void Init(int index, TileList layerTiles);
    // The first tile whose ground cell is (x, y); its other cells do not count.
    TilePtr Item(int x, int y) const;
    // Every tile back to its initial face, blocked.
    void Reset();
    bool IsAllTileMatched() const;
    TileList GetRemainTiles() const;
    TileList GetMatchableTiles() const;

    TileList& Tiles() { return tiles; }
    const TileList& Tiles() const { return tiles; }
    int LayerIndex() const { return layerIndex; }

private:
    TileList tiles;
    int layerIndex = -1;
};

}  // namespace board
