/*
 * Holds one layer's tiles and answers questions by walking them in list order. The returned lists
 * share the tiles with the layer, so a change made through them shows here too.
 */
#include "board/tiles/TileLayer.h"

#include <algorithm>

namespace board {

void TileLayer::Init(int index, TileList layerTiles) {
    tiles = std::move(layerTiles);
    layerIndex = index;
}

TilePtr TileLayer::Item(int x, int y) const {
    // The check for cells comes before Ground(), which throws for a tile that has none.
    for (const auto& tile : tiles)
        if (tile && !tile->Bounds().empty() && tile->Ground() == Point(x, y)) return tile;
    return nullptr;
}

void TileLayer::Reset() {
    for (const auto& tile : tiles) tile->Reset();
}

// True for a layer without tiles as well.
bool TileLayer::IsAllTileMatched() const {
    return std::all_of(tiles.begin(), tiles.end(), [](const TilePtr& tile) { return tile->IsMatched(); });
}

TileList TileLayer::GetRemainTiles() const {
    TileList remain;
    for (const auto& tile : tiles)
        if (!tile->IsMatched()) remain.push_back(tile);
    return remain;
}

TileList TileLayer::GetMatchableTiles() const {
    TileList free;
    for (const auto& tile : tiles)
        if (tile->State() == Tile::TileState::MATCHABLE) free.push_back(tile);
    return free;
}

}  // namespace board
