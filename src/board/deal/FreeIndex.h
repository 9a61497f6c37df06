// The free-tile rule over a fixed set of tiles, fast enough to run thousands of times in one deal: each
// layer keeps a grid of the tile covering each cell. It answers exactly as TileUtil::IsTileMatchable over
// the same tiles in the same order; where two tiles of one layer share a cell (never in a valid layout)
// it asks that rule itself.
#pragma once

#include "board/tiles/Point.h"

#include <vector>

namespace board {

struct Slot {
    Point ground;
    int layer = 0;
    int scale = 2;
};

class FreeIndex {
public:
    explicit FreeIndex(std::vector<Slot> slots);

    size_t Size() const { return slots.size(); }
    const Slot& At(size_t index) const { return slots[index]; }
    // Whether slot `index` is free, given which slots are out of play.
    bool IsFree(size_t index, const std::vector<char>& matched) const;

private:
    int Cell(int layer, int x, int y) const;
    bool SideClear(const Slot& slot, int column, const std::vector<char>& matched) const;
    bool PlainRule(size_t index, const std::vector<char>& matched) const;

    std::vector<Slot> slots;
    int minLayer = 0;
    int layerCount = 0;
    int minX = 0;
    int minY = 0;
    int width = 0;
    int height = 0;
    bool overlapping = false;
    std::vector<int> grid;  // layer-major; -1 for an empty cell
};

}  // namespace board
