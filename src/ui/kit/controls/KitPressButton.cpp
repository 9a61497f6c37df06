/*
 * Passes pointer presses and releases on as signals, starting the sound before the press listeners
 * run.
 */
#include "ui/kit/controls/KitPressButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

bool KitPressButton::Handles(engine::PointerEventKind kind) const {
    return kind == engine::PointerEventKind::Down || kind == engine::PointerEventKind::Up;
}

void KitPressButton::OnPointerDown(engine::PointerEvent&) {
    if (pressedSound)
        if (auto* source = GetObject().Get<engine::AudioSource>()) {
            source->SetClip(pressedSound);
            // The source belongs to the object, so a loop setting left on it would repeat the
            // sound.
            source->SetLoop(false);
            source->Play();
        }
    onPress();
}

void KitPressButton::OnPointerUp(engine::PointerEvent&) { onRelease(); }
