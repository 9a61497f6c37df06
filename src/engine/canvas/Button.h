// A control that is clicked. Its name is what tests press it by. While the pointer is down on it (and
// over it) it shows its press look: a tint multiplied into the colour of its drawable and a scale of its
// object, reached over a short ease-out; it returns to rest on release or when the pointer leaves.
// A button that is not interactable ignores presses and clicks.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"

#include <glm/glm.hpp>

namespace engine {

class Drawable;

class Button : public Component, public PointerHandler {
public:
    static constexpr float TRANSITION_SECONDS = 0.1f;

    Signal<> onClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The press look; the defaults (white, 1) change nothing.
    void SetPressTint(Color value) { pressTint = value; }
    void SetPressScale(float factor) { pressScale = factor; }
    void SetTransitionSeconds(float seconds) { transitionSeconds = seconds; }
    // The drawable tinted on press: by default the first one on the button's object.
    void SetTintTarget(Drawable* drawable);
    bool ShowsPress() const { return showsPress; }

    bool Handles(PointerEventKind kind) const override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    void Update() override;
    void OnDisable() override;

private:
    void ShowPress(bool pressed, bool instantly = false);
    Drawable* TintTarget() const;

    bool interactable = true;
    bool isIn = false;
    bool isDown = false;
    bool showsPress = false;
    Color pressTint{1, 1, 1, 1};
    float pressScale = 1;
    float transitionSeconds = TRANSITION_SECONDS;
    Handle<Drawable> tintTarget;

    // The look at rest, taken when a press begins from rest, and the transition in flight.
    glm::vec3 restScale{1};
    Color restColor{1, 1, 1, 1};
    glm::vec3 fromScale{1};
    Color fromColor{1, 1, 1, 1};
    float elapsed = 0;
    bool transitioning = false;
};

}  // namespace engine
