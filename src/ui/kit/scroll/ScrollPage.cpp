/*
 * Runs a horizontal pager that glides its content until one page is centred in the view. The
 * content's position and the destination are the shared state: dragging moves the first, MoveTo
 * and the end of a drag set the second, and Update closes the distance between them.
 * SetCurrentIndex sets both at once and so jumps. Scrolling leads to InvalidatePages, which
 * reports pages entering or leaving the view and lights the matching dot. Start must have prepared
 * the content and its pages before any of this works as a whole.
 */
#include "ui/kit/scroll/ScrollPage.h"

#include "engine/canvas/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 LEFT_MIDDLE{0, 0.5f};

// The four world corners of a rectangle as an axis-aligned box.
engine::Bounds WorldBox(const engine::RectTransform& rect) {
    const engine::Rect local = rect.LocalRectangle();
    const engine::Object& object = rect.GetObject();
    engine::Bounds box;
    // The first corner seeds the box, so its initial values play no part in the minimum and
    // maximum.
    bool first = true;
    for (glm::vec2 corner : {glm::vec2(local.x, local.y), glm::vec2(local.XMax(), local.y),
                             glm::vec2(local.x, local.YMax()), glm::vec2(local.XMax(), local.YMax())}) {
        const glm::vec2 at(object.TransformPoint(glm::vec3(corner, 0)));
        if (first) box.min = box.max = at, first = false;
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
    }
    return box;
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    // The tests are strict, so boxes that only share an edge do not overlap: a page starting at x
    // = 100 is not visible in a view ending at 100.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void UScrollPage::Awake() {
    ScrollRect::Awake();
    // Without a selected sprite, or when the atlas lacks it, the size already set for the dots
    // stays.
    if (!indicatorSelected.empty())
        if (auto frame = GetWorld().Service<engine::SpriteAtlases>().Find(indicatorSelected))
            indicatorSize = {frame->rect.width, frame->rect.height};
}

// Set up before the first frame, once the content has been given.
void UScrollPage::Start() {
    engine::RectTransform* content = ContentRect();
    if (!content) {
        engine::Log::Error("UScrollPage.Start : Content is null.");
        return;
    }
    // Update does the gliding, so the base's inertia is off and does not move the content as well.
    SetInertia(false);
    SetMovement(Movement::Unrestricted);
    SetDirections(true, false);
    // The content hangs by its left edge from the view's centre, and each page is placed by its
    // centre from that left edge. A page at x is therefore centred when the content is at -x, the
    // rule Negated and Nearest rely on.
    content->SetPivot(LEFT_MIDDLE);
    content->SetAnchors(CENTRE, CENTRE);
    for (engine::Object* child : content->GetObject().Children()) {
        auto* page = child->Get<engine::RectTransform>();
        if (!page) continue;
        page->SetPivot(CENTRE);
        page->SetAnchors(LEFT_MIDDLE, LEFT_MIDDLE);
        pages.emplace_back(page);
    }
    setUp = true;
    ArrangePages();
    if (useIndicator) BuildIndicator();
    // Connected once the pages are arranged; the explicit call after it reports the pages visible
    // at the start.
    moved = onValueChanged.Connect([this](glm::vec2) {
        if (IsActiveAndEnabled()) InvalidatePages();
    });
    InvalidatePages();
}

void UScrollPage::OnEnable() {
    // Enabling can come before Start, when the pages are not yet gathered.
    if (setUp) InvalidatePages();
}

engine::RectTransform* UScrollPage::ContentRect() const { return Content(); }

glm::vec3 UScrollPage::ContentLocal() const {
    engine::RectTransform* content = ContentRect();
    return content ? glm::vec3(content->AnchoredPosition(), 0) : glm::vec3(0);
}

void UScrollPage::SetContentLocal(glm::vec3 position) {
    if (engine::RectTransform* content = ContentRect()) content->SetAnchoredPosition(glm::vec2(position));
}

glm::vec3 UScrollPage::Negated(const engine::RectTransform& page) {
    const glm::vec2 at = page.AnchoredPosition();
    // A page at x = 1240 needs the content at -1240. Only x is mirrored; the pages are laid out at
    // y 0.
    return {-at.x, at.y, 0};
}

engine::RectTransform* UScrollPage::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages[static_cast<size_t>(index)].Get();
}

int UScrollPage::Nearest() const {
    const glm::vec3 at = ContentLocal();
    // The content position turned back into page coordinates. With pages at 400 and 1240 and the
    // content at -700, the distances are 300 and 540, so page 0 is nearest.
    const glm::vec3 probe(-at.x, at.y, at.z);
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < PageCount(); ++i) {
        const engine::RectTransform* page = Page(i);
        if (!page) continue;
        const float distance = glm::length(glm::vec3(page->AnchoredPosition(), 0) - probe);
        // The strict comparison gives a tie to the lower index; best stays -1 when there is no
        // live page.
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

int UScrollPage::CurrentIndex() const {
    if (!ContentRect()) {
        engine::Log::Error("UScrollPage.CurrentIndex : Content is null.");
        return -1;
    }
    return Nearest();
}

void UScrollPage::SetCurrentIndex(int index) {
    engine::RectTransform* page = Page(index);
    if (!page) return;
    destination = Negated(*page);
    // Position and destination become equal, leaving Update nothing to glide.
    SetContentLocal(destination);
}

void UScrollPage::ArrangePages() {
    const engine::Rect view = ViewBounds();
    // The first centre lies half a view in, and each next one follows by the page's width and the
    // gap: a view and pages of 800 with a gap of 40 give 400, 1240 and 2080.
    float x = view.width * 0.5f;
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::RectTransform* page = pages[i].Get();
        if (!page) continue;
        if (i > 0) x += static_cast<float>(pageGap);
        page->SetAnchoredPosition({x, 0});
        x += page->Size().x;
    }
    InvalidateContentSize();
    // The pages may have moved under the content, so it snaps to whichever is now nearest.
    SetCurrentIndex(Nearest());
}

void UScrollPage::InvalidateContentSize() {
    engine::RectTransform* content = ContentRect();
    if (!content) return;
    const engine::Rect view = ViewBounds();
    if (pages.empty()) {
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({view.width, view.height});
        // The destination follows the reset, or Update would pull the empty content away again.
        destination = ContentLocal();
        return;
    }
    const engine::RectTransform* last = pages.back().Get();
    // Half a view past the last centre: 400 + 2080 = 2480, which is three pages of 800 and two
    // gaps of 40.
    content->SetSizeDelta({view.width * 0.5f + (last ? last->AnchoredPosition().x : 0), view.height});
}

void UScrollPage::AddPage(engine::RectTransform& page) {
    engine::RectTransform* content = ContentRect();
    if (!content) return;
    float x = ViewBounds().width * 0.5f;
    // The same spacing as ArrangePages, taken from the last page so that the earlier ones need not
    // move.
    if (!pages.empty())
        if (const engine::RectTransform* last = pages.back().Get())
            x = last->AnchoredPosition().x + last->Size().x + static_cast<float>(pageGap);
    page.GetObject().SetParent(&content->GetObject());
    page.SetPivot(CENTRE);
    page.SetAnchors(LEFT_MIDDLE, LEFT_MIDDLE);
    page.SetAnchoredPosition({x, 0});
    pages.emplace_back(&page);
    InvalidateContentSize();
    if (useIndicator) BuildIndicator();
    // The first page is brought to the centre; later ones leave the position alone.
    if (pages.size() == 1) SetCurrentIndex(0);
}

engine::RectTransform* UScrollPage::RemovePage(int index) {
    engine::RectTransform* page = Page(index);
    if (!page) {
        engine::Log::Error("UScrollPage.RemovePage : Out of index");
        return nullptr;
    }
    pages.erase(pages.begin() + index);
    // The page is detached but not destroyed, and the caller receives it. Later pages move down
    // one index.
    page->GetObject().SetParent(nullptr);
    ArrangePages();
    if (useIndicator) BuildIndicator();
    return page;
}

void UScrollPage::MoveTo(int index) {
    if (pages.empty()) return;
    // Only the destination changes, so Update glides there; an index out of range keeps the old
    // destination.
    if (engine::RectTransform* page = Page(index)) destination = Negated(*page);
}

void UScrollPage::MoveNext() {
    const int current = CurrentIndex();
    // Jumps rather than glides, and stays put on the last page or when CurrentIndex gives -1.
    if (current >= 0 && current + 1 < PageCount()) SetCurrentIndex(current + 1);
}

void UScrollPage::MovePrev() {
    const int current = CurrentIndex();
    if (current > 0) SetCurrentIndex(current - 1);
}

void UScrollPage::Update() {
    if (dragging || !ContentRect()) return;
    const glm::vec3 at = ContentLocal();
    if (at == destination) return;
    // The share of the remaining way covered this frame: a speed of 10 over 0.05 s covers half.
    // The cap at 1 keeps a long frame from overshooting.
    const float share = std::min(1.f, transferSpeed * static_cast<float>(GetWorld().GetTime().DeltaTime()));
    const glm::vec3 next = at + (destination - at) * share;
    // A share of the rest alone would creep towards the page, so within ARRIVED the exact
    // destination is set and the test above ends the glide.
    SetContentLocal(glm::length(destination - next) < ARRIVED ? destination : next);
}

void UScrollPage::OnBeginDrag(engine::PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    // A drag handed off leaves dragging false, so OnEndDrag ignores it and no page change follows.
    if (event.handOff) return;
    dragging = true;
    beginDragIndex = CurrentIndex();
    downValue = ContentLocal().x;
    pressTime = GetWorld().GetTime().RealTimeSinceStart();
}

void UScrollPage::OnEndDrag(engine::PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    if (!dragging) return;
    dragging = false;
    const double lasted = GetWorld().GetTime().RealTimeSinceStart() - pressTime;
    // A quick drag that still ends nearest its starting page is judged by speed; any other settles
    // on the nearest page.
    if (CurrentIndex() == beginDragIndex && lasted < swipeTimeThreshold) {
        Flick(lasted);
        return;
    }
    MoveTo(CurrentIndex());
}

// Left for the next page, right for the previous; a slow one glides back to where it began.
void UScrollPage::Flick(double seconds) {
    if (seconds <= 0) return;
    // Speed in units per frame, not per second: -120 in 0.2 s with a frame of 1/60 s gives -10.
    // The swipe threshold is compared on that scale.
    const float v = static_cast<float>((ContentLocal().x - downValue) / seconds * GetWorld().GetTime().DeltaTime());
    if (std::abs(v) <= swipeMoveThreshold) return;
    // The target is held to the existing pages, so a left flick on the last page glides back to
    // it.
    if (v < 0)
        MoveTo(std::min(beginDragIndex + 1, PageCount() - 1));
    else
        MoveTo(std::max(beginDragIndex - 1, 0));
}

void UScrollPage::InvalidatePages() {
    engine::Object& self = GetObject();
    auto* view = self.Get<engine::RectTransform>();
    if (!view) return;
    const engine::Bounds viewBox = WorldBox(*view);
    std::vector<int> visible;
    for (int i = 0; i < PageCount(); ++i)
        if (const engine::RectTransform* page = Page(i); page && Overlap(WorldBox(*page), viewBox))
            visible.push_back(i);
    // Compares with the previous pass: going from pages 0 and 1 to 1 and 2 reports 2 as appearing,
    // then 0 as disappearing.
    for (int index : visible)
        if (std::find(visiblePages.begin(), visiblePages.end(), index) == visiblePages.end() && onAppearPage)
            onAppearPage(index, *Page(index));
    // These indices are from the last pass and may be out of range after a removal, so the page is
    // looked up again and skipped if gone.
    for (int index : visiblePages)
        if (std::find(visible.begin(), visible.end(), index) == visible.end() && onDisappearPage)
            if (engine::RectTransform* page = Page(index)) onDisappearPage(index, *page);
    visiblePages = std::move(visible);
    const int current = pages.empty() ? -1 : Nearest();
    for (size_t i = 0; i < indicators.size(); ++i)
        if (auto* dot = indicators[i].Get()) dot->SetIsOn(static_cast<int>(i) == current, false);
}

void UScrollPage::BuildIndicator() {
    engine::Object& self = GetObject();
    auto* view = self.Get<engine::RectTransform>();
    engine::Object* parent = self.Parent();
    if (!view || !parent) return;
    engine::Object* root = indicatorRoot.Get();
    if (!root) {
        // The row is a sibling of the pager, so it does not scroll with the content. It is placed
        // only when created.
        engine::RectTransform& rect = engine::MakeRect(*parent, "Indicators");
        root = &rect.GetObject();
        root->Add<engine::ToggleGroup>();
        indicatorRoot = root->Ref();
        // The row sits under (or over) the pager, on its anchors.
        rect.SetAnchors(view->AnchorMin(), view->AnchorMax());
        const float h = view->Size().y;
        const float y = indicatorPosition == INDICATOR_POSITION::BOTTOM ? -(h * 0.5f) - indicatorFromScroll
                                                                        : h * 0.5f + indicatorFromScroll;
        rect.SetAnchoredPosition({view->AnchoredPosition().x, y + view->AnchoredPosition().y});
    }
    auto* group = root->Get<engine::ToggleGroup>();
    // Dots are added or dropped at the end until there is one per page; the existing ones are
    // kept.
    while (indicators.size() < pages.size()) {
        engine::RectTransform& dot = engine::MakeRect(*root, "Indicator");
        dot.SetSizeDelta(indicatorSize);
        auto background = engine::MakeImage(dot.GetObject(), "Background", indicatorUnselected);
        background.rect.SetSizeDelta(indicatorSize);
        background.rect.SetPointerTarget(false);
        auto mark = engine::MakeImage(background.object, "Mark", indicatorSelected);
        mark.rect.SetSizeDelta(indicatorSize);
        mark.rect.SetPointerTarget(false);
        auto& toggle = dot.GetObject().Add<engine::Toggle>();
        // The dots only show the page; InvalidatePages sets them.
        toggle.SetInteractable(false);
        toggle.SetGraphic(&mark.object);
        toggle.SetGroup(group);
        toggle.SetIsOn(false, false);
        indicators.emplace_back(&toggle);
    }
    while (indicators.size() > pages.size()) {
        if (auto* dot = indicators.back().Get()) GetWorld().Destroy(dot->GetObject());
        indicators.pop_back();
    }
    const float w = indicatorSize.x;
    const auto n = static_cast<float>(indicators.size());
    for (size_t i = 0; i < indicators.size(); ++i)
        if (auto* dot = indicators[i].Get())
            if (auto* rect = dot->GetObject().Get<engine::RectTransform>())
                rect->SetAnchoredPosition({w * static_cast<float>(i) - w * n * 0.5f, 0});
}

void UScrollRect::OnBeginDrag(engine::PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    // Read after the base call, which has by then handled the event.
    routeToParent = event.handOff;
}

void UScrollRect::OnEndDrag(engine::PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    routeToParent = false;
}
