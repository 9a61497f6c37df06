// A rectangle laid out against its parent's. The anchors are fractions of the parent rectangle (min and
// max corner), the pivot a fraction of this one; the anchored position moves the pivot from the anchor
// point, and the size delta is what the size adds to the anchors' span:
//   size   = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot  = lerp(parent min + anchorMin * parent size, parent min + anchorMax * parent size, pivot)
//            + anchoredPosition
// The object is placed at the pivot (x, y; its z stays), and drawables on it take the rectangle's size
// and pivot; a RectClip on it takes the rectangle. A rectangle whose parent has none (a canvas root)
// keeps its object where it is and only sizes it.
//
// Layout is immediate: every setter lays out this rectangle and those below it.
#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform : public PointerTarget {
public:
    void Awake() override;

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    // Anchors, pivot, position and size delta at once.
    void Set(glm::vec2 min, glm::vec2 max, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 delta);

    // The rectangle in the object's local units, relative to the pivot.
    Rect LocalRectangle() const { return rect; }
    glm::vec2 Size() const { return {rect.width, rect.height}; }
    // The same rectangle in the parent's local units.
    Rect RectInParent() const;

    // Whether the rectangle takes the pointer (images do by default, texts do not).
    bool IsPointerTarget() const { return pointerTarget; }
    void SetPointerTarget(bool on) { pointerTarget = on; }
    std::optional<Rect> PointerArea() const override;

    // Lays out again from the parent (after the object was moved under another parent).
    void Refresh();

private:
    void Layout();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100, 100};
    Rect rect{-50, -50, 100, 100};
    bool pointerTarget = false;
};

}  // namespace engine
