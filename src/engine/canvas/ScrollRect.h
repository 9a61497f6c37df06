// A viewport (this object's RectTransform, clipped by a RectClip) over a larger content rectangle (a
// child RectTransform) that the pointer drags. After a drag the content keeps its speed and slows by
// the deceleration rate (the share of speed left after a second); with elastic movement it may be
// pulled past its ends, resisting more the further it goes, and springs back when let go. The wheel
// moves it by whole steps; wheel notches towards the user scroll forward (down, or right).
//
// A drag in a direction this view does not scroll (mostly sideways in a vertical view, or the reverse)
// is handed to the scroll view around it, so that a vertical list can sit inside a horizontal pager.
//
// Positions are the content's anchored position, in the viewport's units.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    static constexpr float DECELERATION_RATE = 0.135f;
    static constexpr float ELASTICITY = 0.1f;  // seconds the spring back takes, roughly
    static constexpr float WHEEL_STEP = 80;    // viewport units per notch
    static constexpr float REST_SPEED = 1;     // viewport units a second below which it stops

    // The normalized position (see NormalizedPosition), whenever the content moved.
    Signal<glm::vec2> onValueChanged;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value);
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetDirections(bool scrollsHorizontally, bool scrollsVertically);
    void SetMovement(Movement value) { movement = value; }
    void SetInertia(bool on) { inertia = on; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    void SetElasticity(float seconds) { elasticity = seconds; }
    void SetWheelStep(float value) { wheelStep = value; }

    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool Dragging() const { return dragging; }

    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    // 0 at the left and bottom ends, 1 at the right and top ends, per axis (0 where nothing scrolls).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    // The viewport and the content (at least the viewport's size) in the viewport's units.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move to be within its bounds if it moved by `delta` first.
    glm::vec2 OffsetToBounds(glm::vec2 delta) const;

    bool Handles(PointerEventKind kind) const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    glm::vec2 PointerInView(const PointerEvent& event, glm::vec2 pixel) const;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = DECELERATION_RATE;
    float elasticity = ELASTICITY;
    float wheelStep = WHEEL_STEP;

    bool dragging = false;
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 velocity{0};
    glm::vec2 previousPosition{0};
    Rect previousContent;
};

}  // namespace engine
