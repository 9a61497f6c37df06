/*
 * Decides which tiles are free and which two match, using square overlap tests and lookups by
 * cell. IsTwoTileMatchable trusts the stored state, so the states must be brought up to date with
 * IsTileMatchable before pairs are judged. Nothing here changes a tile.
 */
#include "board/tiles/TileUtil.h"

namespace board {

namespace {

// Whether every cell of the column beside the tile, on its layer, is empty or matched.
bool SideIsClear(const TileList& list, const Tile& tile, int column) {
    // The column is checked over the tile's full height, since a neighbour may be shifted by half
    // a tile and touch just one of its cells.
    const Point ground = tile.Ground();
    for (int i = 0; i < tile.BoundScale; ++i) {
        const TilePtr beside = TileUtil::GetTileWithPos(list, tile.LayerIndex(), Point(column, ground.y + i));
        if (beside && !beside->IsMatched()) return false;
    }
    return true;
}

// A tile at this ground x or left of it touches the left edge.
constexpr int LEFT_EDGE_X = 2;

}  // namespace

// The upper bounds are exclusive: a tile of side 2 at (4,2) covers x 4 and 5, y 2 and 3.
bool TileUtil::Covers(const Tile& tile, Point cell) {
    if (tile.Bounds().empty()) return false;
    const Point ground = tile.Ground();
    return cell.x >= ground.x && cell.x < ground.x + tile.BoundScale && cell.y >= ground.y &&
           cell.y < ground.y + tile.BoundScale;
}

// Squares that merely touch do not overlap: with side 2, ground x 4 and 6 fail on 6 < 4 + 2, while
// 4 and 5 share column 5.
bool TileUtil::Overlap(const Tile& a, const Tile& b) {
    if (a.Bounds().empty() || b.Bounds().empty()) return false;
    const Point ga = a.Ground();
    const Point gb = b.Ground();
    return ga.x < gb.x + b.BoundScale && gb.x < ga.x + a.BoundScale && ga.y < gb.y + b.BoundScale &&
           gb.y < ga.y + a.BoundScale;
}

bool TileUtil::IsTwoTileMatchable(const Tile& t1, const Tile& t2) {
    // Identity is not compared, so a free tile passed as both arguments matches itself; callers
    // need two different tiles.
    if (t1.State() != Tile::TileState::MATCHABLE || t2.State() != Tile::TileState::MATCHABLE) return false;
    if (t1.Type() == TileType::NORMAL) return t1.ImageIndex() == t2.ImageIndex();
    return t1.Type() == t2.Type();
}

bool TileUtil::IsTileMatchable(const TileList& targetList, const Tile& tile) {
    const int layer = tile.LayerIndex();
    // Comes before the edge test, because a covered tile is blocked even at the left edge. The
    // tile may be in the list itself, as its own layer is not above it.
    for (const auto& other : targetList)
        if (other && other->LayerIndex() > layer && !other->IsMatched() && Overlap(*other, tile)) return false;
    const Point ground = tile.Ground();
    if (ground.x < LEFT_EDGE_X) return true;
    if (SideIsClear(targetList, tile, ground.x - 1)) return true;
    // For a tile of side 2 at (4,2), the left column is 3 and the right one 6, each checked at y 2
    // and 3.
    return SideIsClear(targetList, tile, ground.x + tile.BoundScale);
}

TilePos TileUtil::GetTilePos(const Tile& tile) {
    const Point ground = tile.Ground();
    return {static_cast<float>(ground.x), static_cast<float>(ground.y), static_cast<float>(tile.LayerIndex())};
}

TileList TileUtil::GetTilesWithPos(const TileList& list, Point cell) {
    TileList found;
    for (const auto& tile : list)
        if (tile && Covers(*tile, cell)) found.push_back(tile);
    return found;
}

TilePtr TileUtil::GetTileWithPos(const TileList& list, Point cell) {
    for (const auto& tile : list)
        if (tile && Covers(*tile, cell)) return tile;
    return nullptr;
}

TilePtr TileUtil::GetTileWithPos(const TileList& list, int layerIndex, Point cell) {
    for (const auto& tile : list)
        if (tile && tile->LayerIndex() == layerIndex && Covers(*tile, cell)) return tile;
    return nullptr;
}

bool TileUtil::HasBelowTiles(const TileList& list, const TilePtr& tile, int lowerLayer) {
    // Nothing lies under the lowest layer, so the search is skipped there.
    if (!tile || tile->LayerIndex() == lowerLayer) return false;
    for (const auto& other : list)
        if (other && other->LayerIndex() < tile->LayerIndex() && Overlap(*other, *tile)) return true;
    return false;
}

bool TileUtil::HasSameUpperTile(const TileList&, const TilePtr&) { return false; }

// Keys are compared as pointers, not by face or cell, so the map's order, and with it the first
// key found for a value, is unrelated to the board's order. The key lookup comes first and wins if
// t is both key and value.
TilePair TileUtil::FindTilePair(const std::map<TilePtr, TilePtr>& pairs, const TilePtr& t) {
    if (auto found = pairs.find(t); found != pairs.end()) return {t, found->second};
    for (const auto& [key, value] : pairs)
        if (value == t) return {key, t};
    return {nullptr, nullptr};
}

}  // namespace board
