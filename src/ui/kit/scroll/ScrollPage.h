// A horizontal scroll view as a pager. The children of its content are pages laid side by side, pageGap
// apart; a drag ends on the nearest page, a quick flick (shorter than swipeTimeThreshold, faster than
// swipeMoveThreshold units a frame) moves one page on, and an optional row of dots shows the current
// page. Pages that come into view or leave it are reported.
//
// Layout: the content's pivot is its left edge, anchored at the view's centre, so that content x 0 puts
// the first page's left edge at the centre; page i's centre lies W/2 + (widths before it) + i × pageGap
// from the content's left edge (W the view's width). The content glides to its destination by
// transferSpeed × the frame's time of the distance left each frame.
//
// UScrollRect is a scroll view that hands a drag along the axis it does not scroll to the scroll views
// above it, so that a vertical list inside a horizontal pager (or the reverse) answers the finger.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class UScrollPage : public engine::ScrollRect {
public:
    enum class INDICATOR_POSITION { TOP = 0, BOTTOM = 1 };
    using PageEvent = std::function<void(int index, engine::RectTransform& page)>;

    static constexpr float ARRIVED = 0.01f;  // layout units from the destination that count as there

    int pageGap = 0;
    float transferSpeed = 10;
    float swipeMoveThreshold = 5;
    float swipeTimeThreshold = 0.3f;
    bool useIndicator = false;
    float indicatorFromScroll = 10;
    INDICATOR_POSITION indicatorPosition = INDICATOR_POSITION::BOTTOM;
    std::string indicatorSelected;
    std::string indicatorUnselected;
    PageEvent onAppearPage;
    PageEvent onDisappearPage;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The page nearest the view's centre; -1 (with an error) without content or pages.
    int CurrentIndex() const;
    // Jumps to a page; an index outside the pages is ignored.
    void SetCurrentIndex(int index);
    int PageCount() const { return static_cast<int>(pages.size()); }
    engine::RectTransform* Page(int index) const;

    void AddPage(engine::RectTransform& page);
    // The page taken out (detached from the content), or none for an index outside the pages.
    engine::RectTransform* RemovePage(int index);
    // Glides to a page.
    void MoveTo(int index);
    void MoveNext();
    void MovePrev();

    bool IsDragging() const { return dragging; }
    glm::vec3 Destination() const { return destination; }
    const std::vector<int>& VisiblePages() const { return visiblePages; }
    engine::Object* IndicatorRoot() const { return indicatorRoot.Get(); }
    glm::vec2 IndicatorSize() const { return indicatorSize; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    void InvalidatePages();

private:
    engine::RectTransform* ContentRect() const;
    glm::vec3 ContentLocal() const;
    void SetContentLocal(glm::vec3 position);
    static glm::vec3 Negated(const engine::RectTransform& page);
    int Nearest() const;
    void ArrangePages();
    void InvalidateContentSize();
    void BuildIndicator();
    void Flick(double seconds);

    bool setUp = false;
    bool dragging = false;
    float downValue = 0;
    double pressTime = 0;
    int beginDragIndex = 0;
    glm::vec3 destination{0};
    glm::vec2 indicatorSize{0};
    engine::ObjectRef indicatorRoot;
    std::vector<int> visiblePages;
    std::vector<engine::Handle<engine::RectTransform>> pages;
    std::vector<engine::Handle<engine::Toggle>> indicators;
    engine::Subscription moved;
};

class UScrollRect : public engine::ScrollRect {
public:
    // Whether the present drag belongs to the scroll views above.
    bool RouteToParent() const { return routeToParent; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

private:
    bool routeToParent = false;
};
