// The two rules every part of the game obeys, and lookups by cell. Every list is searched in its own
// order, and "the first tile" is the first in that order; absent entries are skipped.
//
// Free-tile rule: a tile is free when no unmatched tile of any higher layer covers one of its cells, and
// either it touches the left edge (ground x below 2), or every cell just left of it on its own layer is
// empty or matched, or every cell just right of it is.
// Match rule: both tiles free; ordinary tiles on equal faces, any other kind on equal kinds.
#pragma once

#include "board/tiles/TileLayer.h"

#include <array>
#include <map>
#include <utility>

namespace board {

// A position named to the board's listener: ground x, ground y, layer.
struct TilePos {
    float x = 0;
    float y = 0;
    float layer = 0;

    friend bool operator==(const TilePos&, const TilePos&) = default;
};

using TilePair = std::array<TilePtr, 2>;

class TileUtil {
public:
    static bool IsTwoTileMatchable(const Tile& t1, const Tile& t2);
    static bool IsTileMatchable(const TileList& targetList, const Tile& tile);
    static TilePos GetTilePos(const Tile& tile);
    static TileList GetTilesWithPos(const TileList& list, Point cell);
    static TilePtr GetTileWithPos(const TileList& list, Point cell);
    static TilePtr GetTileWithPos(const TileList& list, int layerIndex, Point cell);
    // Whether a tile of a lower layer covers one of its cells, whatever its state; false for an absent
    // tile or one on lowerLayer.
    static bool HasBelowTiles(const TileList& list, const TilePtr& tile, int lowerLayer);
    static bool HasSameUpperTile(const TileList& list, const TilePtr& tile);
    // (t, partner) when t is a key; (the first key whose value is t, t) when t is a value; else empty.
    static TilePair FindTilePair(const std::map<TilePtr, TilePtr>& pairs, const TilePtr& t);

    // Whether the tile's square of cells holds the cell.
    static bool Covers(const Tile& tile, Point cell);
    // Whether two tiles share a cell.
    static bool Overlap(const Tile& a, const Tile& b);
};

}  // namespace board
