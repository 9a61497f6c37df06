// The touchable item of a control: it turns the pointer router's events into the four events that press
// feedback and controls listen to, so that several behaviours (a tint, a scale, a switch) can share one
// control. The router gives each event to one handler only; this is that handler.
//
//   onEnter    the pointer came over the item (a finger only while pressed)
//   onExit     the pointer left it
//   onDown     the pointer went down on the item
//   onUp       the press ended: the pointer was lifted anywhere, or slid off the item
//   onRelease  the pointer was lifted after a press on the item, wherever it was
//   onClick    the pointer was lifted over the item with no drag in between
//
// The object needs a pointer target (an image, a RectTransform marked as one, or a BoxCollider).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"

#include <glm/vec2.hpp>

class TouchItem : public engine::Component, public engine::PointerHandler {
public:
    engine::Signal<> onEnter;
    engine::Signal<> onExit;
    engine::Signal<> onDown;
    engine::Signal<> onUp;
    engine::Signal<> onRelease;
    engine::Signal<> onClick;

    // Held: pressed and not yet lifted (the pointer may have slid off).
    bool IsPressed() const { return pressed; }
    // Pressed with the pointer over the item.
    bool IsHeldOver() const { return pressed && over; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // Where the press began, in screen pixels.
    glm::vec2 PressPosition() const { return position; }

    // Drags are not taken: they go on to a scroll view around the item.
    bool Handles(engine::PointerEventKind kind) const override;
    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    void OnDisable() override;

private:
    void EndPress();

    bool interactable = true;
    bool pressed = false;
    bool over = false;
    bool upSent = false;
    glm::vec2 position{0};
};
