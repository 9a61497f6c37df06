/*
 * Answers whether a tile can be taken by looking up the cells above and beside it in a grid,
 * rather than comparing it with every other tile. The constructor sizes and fills the grid once
 * and nothing changes it later; the state of play comes in with each call as `matched`, which
 * needs one entry per slot, in slot order. If two slots share a cell, IsFree leaves the grid aside
 * and PlainRule compares the slots directly.
 */
#include "board/deal/FreeIndex.h"

#include <algorithm>
#include <climits>

namespace board {

namespace {

constexpr int LEFT_EDGE_X = 2;

}  // namespace

FreeIndex::FreeIndex(std::vector<Slot> tileSlots) : slots(std::move(tileSlots)) {
    if (slots.empty()) return;
    int maxLayer = INT_MIN, maxX = INT_MIN, maxY = INT_MIN;
    minLayer = minX = minY = INT_MAX;
    for (const Slot& slot : slots) {
        minLayer = std::min(minLayer, slot.layer);
        maxLayer = std::max(maxLayer, slot.layer);
        // One column either side, for the side tests.
        minX = std::min(minX, slot.ground.x - 1);
        // With the spare columns, a lone tile at x 4 with scale 2 covers columns 4 and 5 and gets
        // a grid from 3 to 6.
        maxX = std::max(maxX, slot.ground.x + slot.scale);
        minY = std::min(minY, slot.ground.y);
        maxY = std::max(maxY, slot.ground.y + slot.scale - 1);
    }
    layerCount = maxLayer - minLayer + 1;
    width = maxX - minX + 1;
    height = maxY - minY + 1;
    grid.assign(static_cast<size_t>(layerCount) * width * height, -1);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        for (int dy = 0; dy < slot.scale; ++dy)
            for (int dx = 0; dx < slot.scale; ++dx) {
                int& cell = grid[Cell(slot.layer, slot.ground.x + dx, slot.ground.y + dy)];
                // The first slot in a cell keeps it; a later one only raises the flag that sends
                // IsFree to PlainRule.
                if (cell >= 0)
                    overlapping = true;
                else
                    cell = static_cast<int>(i);
            }
    }
}

int FreeIndex::Cell(int layer, int x, int y) const {
    return ((layer - minLayer) * height + (y - minY)) * width + (x - minX);
}

bool FreeIndex::SideClear(const Slot& slot, int column, const std::vector<char>& matched) const {
    for (int i = 0; i < slot.scale; ++i) {
        const int beside = grid[Cell(slot.layer, column, slot.ground.y + i)];
        if (beside >= 0 && !matched[beside]) return false;
    }
    return true;
}

bool FreeIndex::IsFree(size_t index, const std::vector<char>& matched) const {
    if (overlapping) return PlainRule(index, matched);
    const Slot& slot = slots[index];
    // A tile in any higher layer blocks, not just one in the next layer up; for the top layer the
    // loop runs no pass.
    for (int layer = slot.layer + 1; layer < minLayer + layerCount; ++layer)
        for (int dy = 0; dy < slot.scale; ++dy)
            for (int dx = 0; dx < slot.scale; ++dx) {
                const int above = grid[Cell(layer, slot.ground.x + dx, slot.ground.y + dy)];
                if (above >= 0 && !matched[above]) return false;
            }
    // At x 0 or 1 the left side counts as open, whatever lies there.
    if (slot.ground.x < LEFT_EDGE_X) return true;
    return SideClear(slot, slot.ground.x - 1, matched) || SideClear(slot, slot.ground.x + slot.scale, matched);
}

// The rule as TileUtil states it, for layouts whose tiles share cells.
bool FreeIndex::PlainRule(size_t index, const std::vector<char>& matched) const {
    const Slot& slot = slots[index];
    auto covers = [](const Slot& s, int x, int y) {
        return x >= s.ground.x && x < s.ground.x + s.scale && y >= s.ground.y && y < s.ground.y + s.scale;
    };
    for (size_t j = 0; j < slots.size(); ++j) {
        const Slot& other = slots[j];
        if (other.layer <= slot.layer || matched[j]) continue;
        if (other.ground.x < slot.ground.x + slot.scale && slot.ground.x < other.ground.x + other.scale &&
            other.ground.y < slot.ground.y + slot.scale && slot.ground.y < other.ground.y + other.scale)
            return false;
    }
    if (slot.ground.x < LEFT_EDGE_X) return true;
    auto sideClear = [&](int column) {
        for (int i = 0; i < slot.scale; ++i)
            for (size_t j = 0; j < slots.size(); ++j)
                if (slots[j].layer == slot.layer && covers(slots[j], column, slot.ground.y + i)) {
                    // The first slot in list order that covers the cell decides for it and ends
                    // the search, so slot order matters here.
                    if (!matched[j]) return false;
                    break;
                }
        return true;
    };
    return sideClear(slot.ground.x - 1) || sideClear(slot.ground.x + slot.scale);
}

}  // namespace board
