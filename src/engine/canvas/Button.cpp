/*
 * Turns pointer events into a click signal and an animated press look. The handlers keep two
 * flags, pointer inside and pointer down, and hand the wanted look to ShowPress, which notes where
 * the transition starts. Update then moves scale and colour towards the target until it is
 * reached. Making the button non-interactable or disabling it snaps it back to rest.
 */
#include "engine/canvas/Button.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"

#include <algorithm>

namespace engine {

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) {
        isDown = false;
        ShowPress(false, true);
    }
}

void Button::SetTintTarget(Drawable* drawable) { tintTarget = drawable; }

Drawable* Button::TintTarget() const {
    if (Drawable* set = tintTarget.Get()) return set;
    return GetObject().Get<Drawable>();
}

bool Button::Handles(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Enter:
        case PointerEventKind::Exit:
        case PointerEventKind::Down:
        case PointerEventKind::Up:
        case PointerEventKind::Click: return true;
        default: return false;
    }
}

void Button::OnPointerEnter(PointerEvent&) {
    isIn = true;
    if (isDown) ShowPress(true);
}

void Button::OnPointerExit(PointerEvent&) {
    // isDown stays set, so a held pointer that comes back shows the press again.
    isIn = false;
    if (isDown) ShowPress(false);
}

void Button::OnPointerDown(PointerEvent&) {
    if (!interactable) return;
    isDown = isIn = true;
    ShowPress(true);
}

void Button::OnPointerUp(PointerEvent&) {
    if (!isDown) return;
    isDown = false;
    if (isIn) ShowPress(false);
}

void Button::OnPointerClick(PointerEvent&) {
    if (interactable) onClick();
}

void Button::OnDisable() {
    isDown = isIn = false;
    ShowPress(false, true);
}

void Button::ShowPress(bool pressed, bool instantly) {
    if (pressed != showsPress) {
        Object& object = GetObject();
        Drawable* drawable = TintTarget();
        // The rest look is read only when nothing is in flight: in mid-transition scale and colour
        // are blends, and taking them for rest would leave the button altered for good.
        if (pressed && !transitioning) {
            restScale = object.LocalScale();
            if (drawable) restColor = drawable->GetColor();
        }
        showsPress = pressed;
        fromScale = object.LocalScale();
        if (drawable) fromColor = drawable->GetColor();
        elapsed = 0;
        transitioning = true;
    } else if (!transitioning) {
        return;
    }
    if (instantly || transitionSeconds <= 0) {
        // With the time already run out, Update lands on the target within this call, even for a
        // transition begun earlier.
        elapsed = transitionSeconds;
        Update();
    }
}

void Button::Update() {
    if (!transitioning) return;
    elapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    const float t = transitionSeconds > 0 ? std::min(1.f, elapsed / transitionSeconds) : 1.f;
    // Halfway through, t = 0.5 gives 0.75: from scale 1 to 0.9 the button is then at 0.925.
    const float eased = t * (2 - t);  // ease out, quadratic
    const glm::vec3 toScale = showsPress ? restScale * pressScale : restScale;
    const Color toColor = showsPress ? restColor * pressTint : restColor;
    GetObject().SetLocalScale(fromScale + (toScale - fromScale) * eased);
    if (Drawable* drawable = TintTarget()) drawable->SetColor(fromColor + (toColor - fromColor) * eased);
    if (t >= 1) transitioning = false;
}

}  // namespace engine
