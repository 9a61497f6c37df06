/*
 * Shows a long list with only as many cells as the view needs. Reload turns item sizes into
 * running offsets, VisibleRange searches them for the items in view, and Refresh moves cells
 * between `live` and `spare` to match. Scrolling triggers Refresh through the scroll view's
 * signal, while JumpTo and LateUpdate move the content themselves and refresh after it. Cells must
 * be set before a Reload for items to appear at once.
 */
#include "engine/canvas/ListView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

void ListView::Awake() {
    Object& object = GetObject();
    ScrollRect* view = object.Get<ScrollRect>();
    if (!view) view = &object.Add<ScrollRect>();
    scroll = view;
    // Content that the scroll view already has is used as it is.
    if (!view->Content()) {
        Object& holder = GetWorld().CreateObject("Content", &object);
        holder.SetLayer(object.Layer());
        view->SetContent(&holder.Add<RectTransform>());
    }
    scrolled = view->onValueChanged.Connect([this](glm::vec2) { Refresh(); });
    SetDirection(direction);
}

void ListView::SetDirection(Direction value) {
    direction = value;
    if (ScrollRect* view = scroll.Get())
        view->SetDirections(direction == Direction::Horizontal, direction == Direction::Vertical);
    LayoutContent();
}

// Cells already made are neither replaced nor refilled; the new functions serve from the next
// Refresh that needs them.
void ListView::SetCells(MakeCell make, FillCell fill) {
    makeCell = std::move(make);
    fillCell = std::move(fill);
}

void ListView::LayoutContent() {
    ScrollRect* view = scroll.Get();
    RectTransform* content = view ? view->Content() : nullptr;
    if (!content) return;
    // The position is carried over, so a new length or direction does not scroll the list by
    // itself.
    const glm::vec2 at = content->AnchoredPosition();
    if (direction == Direction::Vertical) {
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, at, {0, ContentLength()});
    } else {
        content->Set({0, 0}, {0, 1}, {0, 0.5f}, at, {ContentLength(), 0});
    }
}

// An index past the end gives the end of the list, trailing spacing included.
float ListView::OffsetOf(int index) const {
    if (offsets.empty()) return 0;
    return offsets[std::clamp(index, 0, count)];
}

// Each offset step includes the spacing, so the one after the last item is taken off again.
float ListView::ContentLength() const { return count > 0 ? offsets[count] - spacing : 0; }

float ListView::ViewLength() const {
    const ScrollRect* view = scroll.Get();
    if (!view) return 0;
    const Rect bounds = view->ViewBounds();
    return direction == Direction::Vertical ? bounds.height : bounds.width;
}

// Content moves up (y grows) or left (x falls) as the list scrolls; the sign flip makes both count
// upwards from the start.
float ListView::Scrolled() const {
    const ScrollRect* view = scroll.Get();
    if (!view) return 0;
    const glm::vec2 at = view->ContentPosition();
    return direction == Direction::Vertical ? at.y : -at.x;
}

void ListView::Reload(int itemCount) {
    count = std::max(0, itemCount);
    offsets.assign(static_cast<size_t>(count) + 1, 0);
    // Sizes 100 and 50 with spacing 10 give offsets 0, 110, 170 and a content length of 160.
    for (int i = 0; i < count; ++i) offsets[i + 1] = offsets[i] + SizeOf(i) + spacing;
    jumping = false;
    // Every live cell is parked, since its index belongs to the old items; Refresh then fills each
    // visible one anew.
    for (Cell& cell : live) {
        if (Object* object = cell.object.Get()) {
            object->SetActive(false);
            spare.push_back(object);
        }
    }
    live.clear();
    LayoutContent();
    if (ScrollRect* view = scroll.Get()) {
        view->StopMovement();
        view->SetContentPosition({0, 0});
    }
    Refresh();
}

// Both searches are binary and need ascending offsets. With offsets 0, 110, 170, spacing 10 and a
// view from 105 to 145, the first end beyond 115 is 170, so first is 1; both starts lie below 145,
// so last is 1. A view wholly before or after the items yields {-1, -1}.
std::pair<int, int> ListView::VisibleRange() const {
    if (count == 0) return {-1, -1};
    const float low = Scrolled();
    const float high = low + ViewLength();
    // Item i covers [offsets[i], offsets[i + 1] - spacing).
    const auto ends = std::upper_bound(offsets.begin() + 1, offsets.end(), low + spacing);
    const int first = std::max(0, static_cast<int>(ends - offsets.begin()) - 1);
    const auto starts = std::lower_bound(offsets.begin(), offsets.begin() + count, high);
    const int last = std::min(count - 1, static_cast<int>(starts - offsets.begin()) - 1);
    if (first > last) return {-1, -1};
    return {first, last};
}

// Null for an item out of view as well as for one whose cell was destroyed.
Object* ListView::CellFor(int index) const {
    for (const Cell& cell : live)
        if (cell.index == index) return cell.object.Get();
    return nullptr;
}

void ListView::Place(Object& cell, int index) const {
    RectTransform* rect = cell.Get<RectTransform>();
    if (!rect) rect = &cell.Add<RectTransform>();
    const float offset = OffsetOf(index);
    const float size = SizeOf(index);
    if (direction == Direction::Vertical) {
        // The offset is negated because y points up while items run downwards.
        rect->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, size});
    } else {
        rect->Set({0, 0}, {0, 1}, {0, 0.5f}, {offset, 0}, {size, 0});
    }
}

void ListView::Refresh() {
    ScrollRect* view = scroll.Get();
    RectTransform* content = view ? view->Content() : nullptr;
    if (!content) return;
    // Cells destroyed elsewhere are dropped first, because the steps below use the handles without
    // checking them.
    std::erase_if(live, [](const Cell& cell) { return !cell.object; });
    std::erase_if(spare, [](const ObjectRef& cell) { return !cell; });
    const auto [first, last] = VisibleRange();
    const auto inView = [&, first = first, last = last](int index) {
        return first >= 0 && index >= first && index <= last;
    };
    // Parking comes before taking, so a cell that just left one edge can serve the item entering
    // at the other in the same pass.
    for (auto cell = live.begin(); cell != live.end();) {
        if (inView(cell->index)) {
            ++cell;
            continue;
        }
        cell->object->SetActive(false);
        spare.push_back(cell->object);
        cell = live.erase(cell);
    }
    if (first < 0) return;
    for (int index = first; index <= last; ++index) {
        // An item that stays in view keeps its cell untouched; fillCell runs only when a cell
        // takes on an item.
        if (CellFor(index)) continue;
        Object* cell = nullptr;
        if (!spare.empty()) {
            cell = spare.back().Get();
            spare.pop_back();
            cell->SetActive(true);
        } else if (makeCell) {
            cell = &makeCell(content->GetObject());
        }
        if (!cell) return;
        Place(*cell, index);
        // Listed before it is filled, so CellFor already finds the cell inside fillCell. A reused
        // cell still carries its former item's content, which fillCell has to overwrite.
        live.push_back({cell, index});
        if (fillCell) fillCell(*cell, index);
    }
}

void ListView::JumpTo(int index, float seconds) {
    ScrollRect* view = scroll.Get();
    if (!view || count == 0) return;
    const float furthest = std::max(0.f, ContentLength() - ViewLength());
    // Stops where the last item meets the view's end: with length 1000 and view 400, an item at
    // 800 scrolls to 600. Content shorter than the view stays at 0.
    jumpTo = std::clamp(OffsetOf(index), 0.f, furthest);
    view->StopMovement();
    // Taking this way out also keeps a zero duration from reaching the division in LateUpdate.
    if (seconds <= 0) {
        jumping = false;
        view->SetContentPosition(direction == Direction::Vertical ? glm::vec2(0, jumpTo) : glm::vec2(-jumpTo, 0));
        Refresh();
        return;
    }
    jumping = true;
    jumpFrom = Scrolled();
    jumpSeconds = seconds;
    jumpElapsed = 0;
}

void ListView::LateUpdate() {
    ScrollRect* view = scroll.Get();
    if (!jumping || !view) return;
    // The user's drag wins: the jump is dropped where it stands and not taken up again.
    if (view->Dragging()) {
        jumping = false;
        return;
    }
    jumpElapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    const float t = std::min(1.f, jumpElapsed / jumpSeconds);
    // Ease-out: from 0 to 600, half the time already reaches 450.
    const float at = jumpFrom + (jumpTo - jumpFrom) * t * (2 - t);
    // Repeated on every step, so that the scroll view's own movement does not pull against the
    // jump.
    view->StopMovement();
    view->SetContentPosition(direction == Direction::Vertical ? glm::vec2(0, at) : glm::vec2(-at, 0));
    Refresh();
    if (t >= 1) jumping = false;
}

}  // namespace engine
