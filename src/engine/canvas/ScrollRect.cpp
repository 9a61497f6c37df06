/*
 * Moves a content rectangle inside a view, driven by drags, the wheel and leftover speed. Pointer
 * handlers place the content at once through SetContentPosition, which drops movement on an axis
 * that does not scroll. LateUpdate then springs or coasts content that is not being dragged,
 * measures its speed while it is, and raises onValueChanged if the position or bounds differ from
 * those it last stored. OffsetToBounds is the shared test for being past an end: drags, wheel and
 * LateUpdate all correct themselves by what it returns.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float REST_DISTANCE = 0.5f;       // half a design pixel: closer than this to an end is at it
constexpr float DRAG_VELOCITY_FOLLOW = 10;  // how quickly the measured speed follows the finger, per second
constexpr float RUBBER_BAND = 0.55f;

// How far content pulled `over` units past its end moves: less and less, never a whole view.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulling 100 past the end of a 400 view gives 1 - 1 / 1.1375, about 0.121, so the content
    // moves some 48 units. The sign of `over` is put back because the curve works on its size.
    return (1 - 1 / (std::abs(over) * RUBBER_BAND / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target`; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target, or landed on it from above; stopping there keeps the spring
    // from swinging to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

}  // namespace

void ScrollRect::Awake() {
    Object& object = GetObject();
    auto* view = object.Get<RectTransform>();
    if (!view) view = &object.Add<RectTransform>();
    if (!object.Get<RectClip>()) object.Add<RectClip>();
    view->Refresh();
}

// Storing the new content's position and bounds as the last seen ones keeps the swap itself from
// counting as a scroll in the next LateUpdate.
void ScrollRect::SetContent(RectTransform* value) {
    content = value;
    previousPosition = ContentPosition();
    previousContent = ContentBounds();
}

void ScrollRect::SetDirections(bool scrollsHorizontally, bool scrollsVertically) {
    horizontal = scrollsHorizontally;
    vertical = scrollsVertically;
}

glm::vec2 ScrollRect::ContentPosition() const {
    const RectTransform* moved = content.Get();
    return moved ? moved->AnchoredPosition() : glm::vec2(0);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const glm::vec2 now = moved->AnchoredPosition();
    // A locked axis keeps its present value, so callers may compute both axes without checking the
    // directions.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) moved->SetAnchoredPosition(position);
}

Rect ScrollRect::ViewBounds() const {
    const auto* view = GetObject().Get<RectTransform>();
    return view ? view->LocalRectangle() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* moved = content.Get();
    if (!moved) return {};
    Rect bounds = moved->RectInParent();
    const Rect view = ViewBounds();
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const glm::vec2 pivot = moved->Pivot();
    // A 300 high content with pivot y 1 in a 400 high view grows by 100 at the bottom and keeps
    // its top edge, so short content rests against its pivot's side.
    if (bounds.width < view.width) {
        const float excess = view.width - bounds.width;
        bounds.x -= excess * pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        const float excess = view.height - bounds.height;
        bounds.y -= excess * pivot.y;
        bounds.height = view.height;
    }
    return bounds;
}

// With a view from 0 to 400 and content from -100 to 500, a delta of 150 puts the low edge at 50
// and the result is -50. ContentBounds is never smaller than the view, so at most one end per axis
// can be inside it and the else-if misses nothing.
glm::vec2 ScrollRect::OffsetToBounds(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movement == Movement::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const glm::vec2 min = glm::vec2(bounds.x, bounds.y) + delta;
    const glm::vec2 max = glm::vec2(bounds.XMax(), bounds.YMax()) + delta;
    if (horizontal) {
        if (min.x > view.x) {
            offset.x = view.x - min.x;
        } else if (max.x < view.XMax()) {
            offset.x = view.XMax() - max.x;
        }
    }
    if (vertical) {
        if (min.y > view.y) {
            offset.y = view.y - min.y;
        } else if (max.y < view.YMax()) {
            offset.y = view.YMax() - max.y;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    glm::vec2 result(0);
    // Content 1000 wide in a 400 view, starting 150 before the view's edge, gives 150 / 600 =
    // 0.25. The size test also keeps the division from zero.
    if (bounds.width > view.width) result.x = (view.x - bounds.x) / (bounds.width - view.width);
    if (bounds.height > view.height) result.y = (view.y - bounds.y) / (bounds.height - view.height);
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    glm::vec2 position = ContentPosition();
    // The reverse of NormalizedPosition: finds where the content's low edge should be and shifts
    // the anchored position by the difference from where it is now.
    position.x += (view.x - value.x * (bounds.width - view.width)) - bounds.x;
    position.y += (view.y - value.y * (bounds.height - view.height)) - bounds.y;
    SetContentPosition(position);
    velocity = {0, 0};
}

bool ScrollRect::Handles(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Down:
        case PointerEventKind::BeginDrag:
        case PointerEventKind::Drag:
        case PointerEventKind::EndDrag:
        case PointerEventKind::Scroll: return true;
        default: return false;
    }
}

glm::vec2 ScrollRect::PointerInView(const PointerEvent& event, glm::vec2 pixel) const {
    if (!event.camera) return {0, 0};
    const glm::vec3 world = event.camera->ScreenToWorld(pixel);
    const Object& object = GetObject();
    const glm::vec3 local = object.InverseTransformPoint({world.x, world.y, object.WorldPosition().z});
    return {local.x, local.y};
}

void ScrollRect::OnPointerDown(PointerEvent&) {
    // A finger on moving content holds it.
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    const glm::vec2 moved = event.position - event.pressPosition;
    const bool sideways = std::abs(moved.x) > std::abs(moved.y);
    const bool upright = std::abs(moved.y) > std::abs(moved.x);
    // An exactly diagonal drag is neither sideways nor upright and is kept. After a hand-off
    // `dragging` stays false, so OnDrag ignores later events.
    if ((!horizontal && sideways) || (!vertical && upright) || !content) {
        event.handOff = true;
        return;
    }
    dragging = true;
    velocity = {0, 0};
    // Measured from the press, not from where the drag was recognised, so the OnDrag call below
    // makes up the distance already covered.
    pointerStart = PointerInView(event, event.pressPosition);
    contentStart = ContentPosition();
    OnDrag(event);
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging) return;
    // Worked out from the start of the drag each time, so clamping or resistance applied to one
    // event does not pile up in the next.
    glm::vec2 position = contentStart + (PointerInView(event, event.position) - pointerStart);
    const glm::vec2 offset = OffsetToBounds(position - ContentPosition());
    if (movement == Movement::Clamped) {
        position += offset;
    } else if (movement == Movement::Elastic) {
        const Rect view = ViewBounds();
        // An offset of -100 in a 400 view becomes -100 + 48 = -52, which leaves the content about
        // 48 past its end instead of 100.
        if (offset.x != 0) position.x += offset.x - RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y += offset.y - RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging = false; }

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content) return;
    glm::vec2 step = event.scroll;
    glm::vec2 move(0);
    if (vertical && !horizontal) {
        // The larger of the two wheel axes drives the one axis that scrolls. A step of (0, -1)
        // gives a move of +1, or 80 units at the default wheel step.
        move.y = -(std::abs(step.x) > std::abs(step.y) ? -step.x : step.y);
    } else if (horizontal && !vertical) {
        move.x = std::abs(step.y) > std::abs(step.x) ? step.y : -step.x;
    } else {
        move = {-step.x, -step.y};
    }
    glm::vec2 position = ContentPosition() + move * wheelStep;
    // Applies to elastic movement too: the wheel stops at the ends and does not stretch past them.
    if (movement != Movement::Unrestricted) position += OffsetToBounds(position - ContentPosition());
    velocity = {0, 0};
    SetContentPosition(position);
}

// A drag flag left set would keep LateUpdate from springing or coasting once the view is enabled
// again.
void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps scrolling independent of the game's time scale. The zero check below
    // also guards the division by dt.
    const float dt = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (dt <= 0) return;
    const glm::vec2 offset = OffsetToBounds({0, 0});
    if (!dragging && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is handled by itself: one may spring back from past its end while the
            // other still coasts.
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                const float end = position[axis] + offset[axis];
                position[axis] = SmoothDamp(position[axis], end, speed, elasticity, dt);
                if (std::abs(speed) < REST_SPEED) speed = 0;
                // Close enough: settle exactly on the end.
                if (std::abs(end - position[axis]) < REST_DISTANCE) position[axis] = end, speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < REST_SPEED) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += OffsetToBounds(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        // At 60 frames a second each frame closes a sixth of the gap to the measured speed, so a
        // finger that rests before letting go bleeds the speed away. The cap at 1 stops long
        // frames from overshooting.
        const glm::vec2 measured = (ContentPosition() - previousPosition) / dt;
        velocity += (measured - velocity) * std::min(1.f, dt * DRAG_VELOCITY_FOLLOW);
    }
    const Rect bounds = ContentBounds();
    // Bounds are compared as well, so a resized content or view is reported without any movement.
    // Both values are stored before the signal, so a receiver that moves the content causes a
    // fresh report next frame instead of being missed.
    if (ContentPosition() != previousPosition || !(bounds == previousContent)) {
        previousPosition = ContentPosition();
        previousContent = bounds;
        onValueChanged(NormalizedPosition());
    }
}

}  // namespace engine
