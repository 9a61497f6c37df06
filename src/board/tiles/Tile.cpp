/*
 * Keeps a tile's face, kind, cells and state in step. Init sets up everything, after which Shuffle
 * changes the face and SetMatchable and Match move the state; the listener hears of new faces and
 * of changes between free and blocked, but not of a match.
 */
#include "board/tiles/Tile.h"

#include <algorithm>

namespace board {

void Tile::Init(int imgIndex, Point ground, int layer, ITileListener* tileListener) {
    listener = tileListener;
    tileState = TileState::UNMATCHABLE;
    imageIndex = originImageIndex = imgIndex;
    SetTypeByIndex(imgIndex);
    layerIndex = layer;
    SetBounds(ground);
}

// Reads the current face for the size, so Init sets imageIndex before calling this. The ground
// cell goes in first, which Ground() relies on: an ordinary tile at (4,6) covers (4,6), (5,6),
// (4,7), (5,7).
void Tile::SetBounds(Point ground) {
    bounds.clear();
    BoundScale = faces::BoundScaleOf(imageIndex);
    bounds.reserve(static_cast<size_t>(BoundScale * BoundScale));
    for (int i = 0; i < BoundScale; ++i)
        for (int j = 0; j < BoundScale; ++j) bounds.emplace_back(ground.x + j, ground.y + i);
}

void Tile::Shuffle(int imgIndex) {
    imageIndex = imgIndex;
    SetTypeByIndex(imgIndex);
    if (listener) listener->OnShuffle(*this, imgIndex);
}

void Tile::Reset() {
    imageIndex = originImageIndex;
    SetTypeByIndex(imageIndex);
    tileState = TileState::UNMATCHABLE;
}

void Tile::SetMatchable(bool isMatchable) {
    // A matched tile stays matched when the free tiles are worked out again.
    if (tileState == TileState::NONE || tileState == TileState::MATCHED) return;
    const TileState target = isMatchable ? TileState::MATCHABLE : TileState::UNMATCHABLE;
    // Repeated calls with the same answer must not notify again.
    if (tileState == target) return;
    tileState = target;
    if (!listener) return;
    if (type != TileType::PENGUIN)
        listener->OnChangeState(*this, isMatchable);
    else if (isMatchable)
        listener->OnChangeBabyBirdState(*this);
}

void Tile::Match() {
    if (tileState == TileState::MATCHABLE) tileState = TileState::MATCHED;
}

bool Tile::ContainPoint(Point target) const { return std::find(bounds.begin(), bounds.end(), target) != bounds.end(); }

bool Tile::ContainBounds(const std::vector<Point>& cells) const {
    return std::any_of(cells.begin(), cells.end(), [this](Point cell) { return ContainPoint(cell); });
}

}  // namespace board
