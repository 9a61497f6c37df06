// A list over a ScrollRect on the same object that keeps only the cells in view (and one more while a
// cell is entering as another leaves), recycling those that scroll out for those that scroll in.
// The list asks `makeCell` for a new cell only when it has none spare, and `fillCell` to show item i
// in a cell whenever a cell takes a new index (and on Reload).
//
// Cells follow each other from the top (vertical) or from the left (horizontal), `spacing` apart; their
// RectTransforms span the list's width (or height) and take the item's size along it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class ScrollRect;
class RectTransform;

class ListView : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    // Builds an empty cell under `content`; the list adds a RectTransform when it has none.
    using MakeCell = std::function<Object&(Object& content)>;
    using FillCell = std::function<void(Object& cell, int index)>;
    using ItemSize = std::function<float(int index)>;

    void Awake() override;
    void LateUpdate() override;

    void SetDirection(Direction value);
    void SetCellSize(float size) { cellSize = size, itemSize = nullptr; }
    // Items of different sizes; overrides SetCellSize.
    void SetItemSizes(ItemSize sizes) { itemSize = std::move(sizes); }
    void SetSpacing(float value) { spacing = value; }
    void SetCells(MakeCell make, FillCell fill);

    // Takes a new item count, refills every cell and goes back to the start of the list.
    void Reload(int itemCount);
    // Brings item i to the start of the view (or as near as the list's end allows), at once or with an
    // ease-out over `seconds`.
    void JumpTo(int index, float seconds = 0);
    // Places and fills cells for what is in view now (the list does this whenever it scrolls).
    void Refresh();

    int Count() const { return count; }
    ScrollRect* Scroll() const { return scroll.Get(); }
    // The cell showing item i, or none when it is out of view.
    Object* CellFor(int index) const;
    // The items in view, first and last (both -1 when none).
    std::pair<int, int> VisibleRange() const;
    // Every cell made, in view or spare.
    int CellsMade() const { return static_cast<int>(live.size() + spare.size()); }
    // Where item i begins along the list, from its start.
    float OffsetOf(int index) const;

private:
    float SizeOf(int index) const { return itemSize ? itemSize(index) : cellSize; }
    void LayoutContent();
    void Place(Object& cell, int index) const;
    float Scrolled() const;
    float ViewLength() const;
    float ContentLength() const;

    struct Cell {
        ObjectRef object;
        int index;
    };

    Handle<ScrollRect> scroll;
    Subscription scrolled;
    Direction direction = Direction::Vertical;
    float cellSize = 100;
    float spacing = 0;
    ItemSize itemSize;
    MakeCell makeCell;
    FillCell fillCell;
    int count = 0;
    std::vector<float> offsets;  // start of each item, and the end of the last
    std::vector<Cell> live;
    std::vector<ObjectRef> spare;

    // A jump in flight.
    bool jumping = false;
    float jumpFrom = 0;
    float jumpTo = 0;
    float jumpSeconds = 0;
    float jumpElapsed = 0;
};

}  // namespace engine
