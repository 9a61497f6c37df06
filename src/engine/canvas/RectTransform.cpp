/*
 * Turns anchors, pivot, position and size delta into a rectangle, then passes the result to the
 * object's position, its drawables, its clip and the rectangles of its children. Every setter
 * stores its values and ends in the same layout pass. That pass reads the parent's stored
 * rectangle, so a parent has to be laid out before its children.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/render/Drawable.h"

namespace engine {

void RectTransform::Awake() { Layout(); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Layout();
}

void RectTransform::SetPivot(glm::vec2 value) {
    pivot = value;
    Layout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    anchoredPosition = value;
    Layout();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    sizeDelta = value;
    Layout();
}

// One layout pass for all five values; the single setters would walk the subtree once each.
void RectTransform::Set(glm::vec2 min, glm::vec2 max, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 delta) {
    anchorMin = min;
    anchorMax = max;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = delta;
    Layout();
}

Rect RectTransform::RectInParent() const {
    const glm::vec3 at = GetObject().LocalPosition();
    return {rect.x + at.x, rect.y + at.y, rect.width, rect.height};
}

std::optional<Rect> RectTransform::PointerArea() const {
    if (!pointerTarget) return std::nullopt;
    return rect;
}

void RectTransform::Refresh() { Layout(); }

void RectTransform::Layout() {
    Object& object = GetObject();
    const RectTransform* parent = object.Parent() ? object.Parent()->Get<RectTransform>() : nullptr;
    const Rect area = parent ? parent->rect : Rect{};
    const glm::vec2 parentMin(area.x, area.y);
    const glm::vec2 parentSize(area.width, area.height);
    // Anchors 0 to 1 in a parent 400 wide with a delta of -20 give 380; equal anchors cancel the
    // parent's size and leave the delta alone.
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (parent) {
        const glm::vec2 low = parentMin + anchorMin * parentSize;
        const glm::vec2 high = parentMin + anchorMax * parentSize;
        const glm::vec2 at = low + (high - low) * pivot + anchoredPosition;
        const glm::vec3 now = object.LocalPosition();
        if (now.x != at.x || now.y != at.y) object.SetLocalPosition({at.x, at.y, now.z});
    }
    for (Drawable* drawable : object.GetAll<Drawable>()) drawable->FitToRect(size, pivot);
    if (auto* clip = object.Get<RectClip>()) clip->SetArea(rect);
    // The walk stops at a child without a RectTransform, so rectangles below such a child are not
    // laid out from here.
    for (Object* child : object.Children())
        if (auto* below = child->Get<RectTransform>()) below->Layout();
}

}  // namespace engine
