/*
 * Keeps the state of one press between pointer events, so that onUp is sent at most once per
 * press, whether the pointer slides off, is lifted or the item is disabled.
 */
#include "ui/buttons/TouchItem.h"

using engine::PointerEvent;
using engine::PointerEventKind;

bool TouchItem::Handles(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Enter:
        case PointerEventKind::Exit:
        case PointerEventKind::Down:
        case PointerEventKind::Up:
        case PointerEventKind::Click: return true;
        default: return false;
    }
}

void TouchItem::OnPointerEnter(PointerEvent& /*event*/) {
    over = true;
    onEnter();
}

void TouchItem::OnPointerExit(PointerEvent& /*event*/) {
    over = false;
    onExit();
    // pressed stays set after a slide off, so the later lift still sends onRelease, while upSent
    // stops EndPress from sending onUp again.
    if (pressed && !upSent) {
        upSent = true;
        onUp();
    }
}

void TouchItem::OnPointerDown(PointerEvent& event) {
    if (!interactable) return;
    pressed = true;
    over = true;
    upSent = false;
    position = event.position;
    onDown();
}

void TouchItem::OnPointerUp(PointerEvent& /*event*/) {
    if (!pressed) return;
    EndPress();
    onRelease();
}

void TouchItem::OnPointerClick(PointerEvent& /*event*/) {
    if (interactable) onClick();
}

void TouchItem::OnDisable() {
    // An item disabled while held ends its press with onUp but without onRelease.
    if (pressed) EndPress();
    over = false;
}

void TouchItem::EndPress() {
    pressed = false;
    if (!upSent) {
        upSent = true;
        onUp();
    }
}
