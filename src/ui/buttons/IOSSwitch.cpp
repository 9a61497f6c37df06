/*
 * Builds the switch from three sprites and runs it from its TouchItem's signals. Press and release
 * stretch the handle, which Update steps itself, while the slide, the back's colour and the
 * front's scale are handed to the Tweens service. A tap goes through OnClick and Switch, a drag is
 * polled in Update and goes through SetIsOn; both reach AnimateSwitchHandler, and these two paths
 * are the ones that raise onChanged. The handle's pivot is part of its state: an outer edge at
 * rest, the middle during a slide, and RestHandle restores it when the slide completes.
 */
#include "ui/buttons/IOSSwitch.h"

#include "ui/buttons/TouchItem.h"
#include "ui/skin/Skin.h"

#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace {

// Pivots of the handle at rest: its outer edge stays put while it stretches towards the middle.
constexpr glm::vec2 ANCHOR_ML{0, 0.5f};
constexpr glm::vec2 ANCHOR_MR{1, 0.5f};
// Pivot during a slide, so that a stretch still running grows the handle evenly to both sides.
constexpr glm::vec2 ANCHOR_MC{0.5f, 0.5f};

engine::SpriteRenderer& Piece(engine::Object& parent, const char* name, const char* sprite, glm::vec2 size, float z) {
    engine::Object& object = parent.GetWorld().CreateObject(name, &parent);
    object.SetLayer(parent.Layer());
    object.SetLocalPosition({0, 0, z});
    auto& renderer = object.Add<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetKind(engine::SpriteKind::Sliced);
    renderer.SetSize(size);
    return renderer;
}

}  // namespace

IOSSwitch& IOSSwitch::Make(engine::Object& parent, const std::string& name, glm::vec2 size) {
    engine::Object& root = parent.GetWorld().CreateObject(name, &parent);
    root.SetLayer(parent.Layer());
    // Under a RectTransform the root becomes a rect that takes the pointer; elsewhere a box
    // collider of the same size does.
    if (parent.Get<engine::RectTransform>()) {
        auto& rect = root.Add<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetPointerTarget(true);
    } else {
        root.Add<engine::BoxCollider>().SetSize({size, 0});
    }
    root.Add<TouchItem>();
    auto& back = Piece(root, "Back", skin::SWITCH_BACK, size, 0);
    auto& front = Piece(root, "Front", skin::SWITCH_FRONT, size, -0.01f);
    // The default 216 by 124 gives a handle of 126 by 120, stretched to 126 * 1.2 = 151.2 wide.
    const float handleHeight = size.y * 120.f / 124.f;
    auto& handle = Piece(root, "Handle", skin::SWITCH_HANDLE, {handleHeight * 126.f / 120.f, handleHeight}, -0.02f);
    auto& made = root.Add<IOSSwitch>();
    made.bgBack = &back;
    made.bgFront = &front;
    made.handler = &handle;
    made.backWidth = size.x;
    made.handlerSmallSize = handle.Size();
    made.handlerWideSize = {handle.Size().x * WIDE_FACTOR, handle.Size().y};
    made.tweenStartingScale = made.tweenTargetScale = handle.Size();
    // AnimateBgFrontToDownSize does nothing without showOffScaleTween, so the front is hidden then
    // instead of covering the back.
    made.bgFront->GetObject().SetActive(made.showOffScaleTween);
    back.SetColor(made.bgBackOffColor);
    // The fields above are filled after Add, so the positions are worked out here from the
    // finished geometry.
    made.InitData();
    made.RestHandle();
    return made;
}

// Sizes already set are kept and zero ones are read from the sprites. InitData comes last because
// it computes from them.
void IOSSwitch::Awake() {
    uiItem = GetObject().Get<TouchItem>();
    if (!uiItem) uiItem = &GetObject().Add<TouchItem>();
    if (engine::SpriteRenderer* handle = handler.Get()) {
        if (handlerSmallSize == glm::vec2(0)) handlerSmallSize = handle->Size();
        handlerWideSize = {handlerSmallSize.x * WIDE_FACTOR, handlerSmallSize.y};
    }
    if (backWidth == 0)
        if (engine::SpriteRenderer* back = bgBack.Get()) backWidth = back->Size().x;
    InitData();
}

void IOSSwitch::InitData() {
    if (engine::SpriteRenderer* handle = handler.Get()) handlerPos = handle->GetObject().LocalPosition();
    // At rest the handle's outer edge keeps the inset from the back's edge; a slide runs on its middle.
    handlerSmallPosX = backWidth / 2 - std::abs(handlerOffsetX);
    // For a back of 216, no inset and a handle of 126, the resting edge is at 108 and the sliding
    // middle at 108 - 63 = 45.
    handlerWidePosX = handlerSmallPosX - handlerSmallSize.x / 2;
}

void IOSSwitch::OnEnable() {
    TouchItem* item = uiItem.Get();
    if (!item) return;
    down = item->onDown.Connect([this] { ButtonDown(); });
    if (canButtonBeHeldDown) {
        // The choice is made once per enabling; changing the flag later has no effect until the
        // next OnEnable.
        if (useOnReleaseInsteadOfOnUp)
            release = item->onRelease.Connect([this] { ButtonUp(); });
        else
            up = item->onUp.Connect([this] { ButtonUp(); });
    }
    click = item->onClick.Connect([this] { OnClick(); });
    internalTweenInProgress = false;
    tweenTimeElapsed = 0;
    // A stretch cut short by disabling would otherwise leave the handle at an in-between size.
    if (engine::SpriteRenderer* handle = handler.Get()) handle->SetSize(handlerSmallSize);
}

void IOSSwitch::OnDisable() {
    down.Reset();
    up.Reset();
    release.Reset();
    click.Reset();
    isPressed = false;
    startTouchPos = OUTOFSCREEN_POS;
}

bool IOSSwitch::Allowed() const {
    const TouchItem* item = uiItem.Get();
    // Without a guard everything is allowed; with one, a lost TouchItem counts as a refusal.
    return !guard || (item && guard(*item));
}

bool IOSSwitch::IsSliding() const { return tweener.IsActive(); }

// Pivot and position must change together. On, the right edge sits at 108 and a 126 wide handle
// covers -18 to 108; stretched to 151.2 it covers -43.2 to 108.
void IOSSwitch::RestHandle() {
    engine::SpriteRenderer* handle = handler.Get();
    if (!handle) return;
    engine::Object& object = handle->GetObject();
    handle->SetPivot(isOn ? ANCHOR_MR : ANCHOR_ML);
    object.SetLocalPosition({isOn ? handlerSmallPosX : -handlerSmallPosX, handlerPos.y, handlerPos.z});
}

void IOSSwitch::StartStretch(glm::vec2 to, float seconds) {
    engine::SpriteRenderer* handle = handler.Get();
    if (!handle) return;
    _handlerScaleTweenSec = seconds;
    if (seconds <= 0) {
        handle->SetSize(to);
        internalTweenInProgress = false;
        return;
    }
    tweenStartingScale = handle->Size();
    tweenTargetScale = to;
    // A stretch already running keeps its elapsed time and only changes its ends and length:
    // released 0.02 s into a press, the way back of 0.4 s goes on from 5%.
    if (!internalTweenInProgress) {
        internalTweenInProgress = true;
        tweenTimeElapsed = 0;
    }
}

void IOSSwitch::ButtonDown() {
    isPressed = true;
    startTouchPos = OUTOFSCREEN_POS;
    dragDecided = false;
    if (engine::SpriteRenderer* handle = handler.Get()) {
        // Starts each press from the small size, even if the last release is still shrinking the
        // handle.
        if (handlerScaleTweenSec > 0) handle->SetSize(handlerSmallSize);
        StartStretch(handlerWideSize, handlerScaleTweenSec);
    }
    AnimateBgFrontToDownSize(true);
}

void IOSSwitch::ButtonUp() {
    // OnDisable may have dropped the press already.
    if (!isPressed) return;
    isPressed = false;
    startTouchPos = OUTOFSCREEN_POS;
    StartStretch(handlerSmallSize, handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE);
    // With no stretch to wait for, the handle is put to rest here, unless a slide is running,
    // whose completion does it.
    if (handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE <= 0 && !IsSliding()) RestHandle();
    // While on, the front stays shrunk so that the back's colour shows.
    if (!isOn) AnimateBgFrontToDownSize(false);
}

void IOSSwitch::OnClick() {
    // The release after a drag that decided the state is no tap.
    if (dragDecided) {
        dragDecided = false;
        return;
    }
    if (!Allowed()) return;
    Switch();
    Changed();
}

void IOSSwitch::Changed() { onChanged(isOn); }

engine::Camera* IOSSwitch::FindCamera() {
    if (engine::Camera* found = cam.Get()) return found;
    // The canvas's camera comes first, then the scene's; the result is kept for later calls.
    if (auto* canvas = GetObject().GetInParent<engine::Canvas>()) cam = canvas->GetCamera();
    if (!cam) cam = Korvane::Scene::FindCameraForObject(&GetObject());
    return cam.Get();
}

IOSSwitch::SWITCH_STATE IOSSwitch::GetSwitchState() {
    engine::Camera* camera = FindCamera();
    if (!camera) return SWITCH_STATE::NOTHING;
    const glm::vec3 point = camera->ScreenToWorld(GetWorld().Service<engine::Input>().PointerPosition());
    // The first poll of a press only records where it began, so it never decides anything.
    if (startTouchPos == OUTOFSCREEN_POS) startTouchPos = point;
    if (std::abs(point.x - startTouchPos.x) <= DRAG_DISTANCE) return SWITCH_STATE::NOTHING;
    // The finger's side counts, not its direction: a drag to the left that is still right of the
    // centre means ON.
    const float centre = GetObject().WorldPosition().x;
    if (point.x > centre) return SWITCH_STATE::ON;
    if (point.x < centre) return SWITCH_STATE::OFF;
    return SWITCH_STATE::NOTHING;
}

void IOSSwitch::TrackingTouchForSwitch() {
    const SWITCH_STATE state = GetSwitchState();
    if (state == SWITCH_STATE::NOTHING) return;
    // Set before the checks below, so a drag that is refused or asks for the present state also
    // swallows the click that follows.
    dragDecided = true;
    if (!Allowed()) return;
    const bool wanted = state == SWITCH_STATE::ON;
    if (wanted == isOn || IsSliding()) return;
    SetIsOn(wanted);
    Changed();
}

void IOSSwitch::Update() {
    if (isPressed && canButtonBeHeldDown) TrackingTouchForSwitch();
    if (!internalTweenInProgress) return;
    engine::SpriteRenderer* handle = handler.Get();
    if (!handle) return;
    tweenTimeElapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (tweenTimeElapsed < _handlerScaleTweenSec) {
        handle->SetSize(glm::mix(tweenStartingScale, tweenTargetScale, tweenTimeElapsed / _handlerScaleTweenSec));
        return;
    }
    handle->SetSize(tweenTargetScale);
    // Must be cleared before StartStretch, which restarts the clock only when no stretch is
    // running.
    internalTweenInProgress = false;
    // Without holding, no release signal is connected, so the handle shrinks back by itself once
    // it is fully stretched.
    if (!canButtonBeHeldDown && tweenTargetScale != handlerSmallSize)
        StartStretch(handlerSmallSize, _handlerScaleTweenSec);
}

void IOSSwitch::SetIsOn(bool on) {
    if (IsSliding() || on == isOn) return;
    isOn = on;
    AnimateSwitchHandler(on);
}

void IOSSwitch::Switch() {
    isOn = !isOn;
    AnimateSwitchHandler(isOn);
}

void IOSSwitch::AnimateSwitchHandler(bool on) {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    if (engine::SpriteRenderer* handle = handler.Get()) {
        tweener.Kill();
        // The slide runs on the handle's middle; at rest the handle keeps its outer edge.
        engine::Object& object = handle->GetObject();
        const glm::vec2 size = handle->Size();
        // Moving the pivot alone would make the handle jump, so its middle is worked out first. At
        // rest off, with a width of 126, that is -108 + 0.5 * 126 = -45.
        const float middle = object.LocalPosition().x + (0.5f - handle->Pivot().x) * size.x;
        handle->SetPivot(ANCHOR_MC);
        object.SetLocalPosition({middle, handlerPos.y, handlerPos.z});
        const float target = on ? handlerWidePosX : -handlerWidePosX;
        // A handle rather than this, so a slide that completes after the switch is gone does
        // nothing.
        engine::Handle<IOSSwitch> self(this);
        tweener = tweens.LocalMoveX(object, target, handlerMovingTweenSec)
                      .SetEase(engine::Ease::InOutQuad)
                      .SetId(TWEEN_ID)
                      .SetUnscaled()
                      .OnComplete([self] {
                          if (IOSSwitch* done = self.Get()) done->RestHandle();
                      });
    }
    if (engine::SpriteRenderer* back = bgBack.Get())
        tweens.ColorTo(*back, back->GetObject(), on ? bgBackOnColor : bgBackOffColor, ANIMATION_SEC)
            .SetEase(engine::Ease::InOutQuad)
            .SetId(TWEEN_ID)
            .SetUnscaled();
}

void IOSSwitch::AnimateBgFrontToDownSize(bool state) {
    if (!showOffScaleTween) return;
    engine::SpriteRenderer* front = bgFront.Get();
    if (!front) return;
    auto& tweens = GetWorld().Service<engine::Tweens>();
    // A quick tap would otherwise leave the shrinking and the growing tween working on the same
    // scale.
    tweens.KillTarget(&front->GetObject());
    tweens.Scale(front->GetObject(), state ? 0.f : 1.f, FRONT_SECONDS).SetEase(engine::Ease::OutQuad).SetUnscaled();
}

void IOSSwitch::InitWithOnState(bool enable) {
    // SetIsOn ignores the present state, so isOn starts as the opposite; otherwise asking a new
    // switch for off would skip the handle and the colour.
    isOn = !enable;
    SetIsOn(enable);
    if (engine::SpriteRenderer* front = bgFront.Get()) {
        // A press tween still running would overwrite the scale set below.
        GetWorld().Service<engine::Tweens>().KillTarget(&front->GetObject());
        front->GetObject().SetLocalScale(glm::vec3(enable ? 0.f : 1.f));
    }
    // Brings the slide and the colour change just started to their end at once.
    GetWorld().Service<engine::Tweens>().Complete(TWEEN_ID);
    RestHandle();
}
