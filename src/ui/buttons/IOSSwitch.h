// The on/off switch: a rounded back that turns green while on, a white front that covers the back while
// off and shrinks away under a press, and a pill-shaped handle that stretches while pressed and slides
// from side to side. A tap flips it; a press dragged more than DRAG_DISTANCE world units sideways sets
// it by the side of the switch's centre the finger is on, and the release after such a drag is no tap.
//
// The whole switch takes the pointer (a tap target of its full size); its pieces are the children
// "Back", "Front" and "Handle". onChanged tells every change the player makes.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine
class TouchItem;

class IOSSwitch : public engine::Component {
public:
    static constexpr float SCALE_UP_TWEEN_MULTIPLE = 8.0f;
    static constexpr float ANIMATION_SEC = 0.15f;
    static constexpr float DRAG_DISTANCE = 0.3f;
    static constexpr float FRONT_SECONDS = 0.3f;
    static constexpr float WIDE_FACTOR = 1.2f;
    static constexpr const char* TWEEN_ID = "iOSSwitch";
    // startTouchPos while no drag is in progress.
    static inline const glm::vec3 OUTOFSCREEN_POS{-9999, -9999, -9999};
    enum class SWITCH_STATE { NOTHING = 0, ON = 1, OFF = 2 };

    // A switch of the skin's pieces under `parent`, named `name`, in the parent's local units.
    static IOSSwitch& Make(engine::Object& parent, const std::string& name, glm::vec2 size = {216, 124});

    engine::Signal<bool> onChanged;

    bool canButtonBeHeldDown = true;
    bool useOnReleaseInsteadOfOnUp = true;
    bool showOffScaleTween = true;
    float handlerMovingTweenSec = 0.2f;
    float handlerScaleTweenSec = 0.05f;
    float handlerOffsetX = 0;  // inset of the handle from the back's edge, local units
    engine::Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color bgBackOnColor{0.29803923f, 0.84313726f, 0.39215687f, 1};

    bool IsOn() const { return isOn; }
    // Ignored while the handle slides, and when it is the present state.
    void SetIsOn(bool on);
    // Shows the state at once, with no animation and no onChanged.
    void InitWithOnState(bool enable);
    // Flips the state and slides the handle, even during a slide.
    void Switch();
    bool IsPressed() const { return isPressed; }
    bool IsSliding() const;
    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }
    // Taps and drags that the guard refuses change nothing.
    void SetGuard(std::function<bool(const TouchItem&)> check) { guard = std::move(check); }
    // The camera that turns the pointer into world space; found from the object when not set.
    void SetCamera(engine::Camera* camera) { cam = camera; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Handle<engine::SpriteRenderer> bgFront, bgBack, handler;
    engine::Handle<TouchItem> uiItem;  // the switch's own tap target

private:
    void ButtonDown();
    void ButtonUp();
    void OnClick();
    void TrackingTouchForSwitch();
    SWITCH_STATE GetSwitchState();
    void AnimateSwitchHandler(bool on);
    void AnimateBgFrontToDownSize(bool state);
    void StartStretch(glm::vec2 to, float seconds);
    void RestHandle();
    // Takes the handle's positions from the geometry of the back and the handle.
    void InitData();
    engine::Camera* FindCamera();
    bool Allowed() const;
    void Changed();

    bool isOn = false;
    bool isPressed = false;
    bool dragDecided = false;
    glm::vec3 startTouchPos = OUTOFSCREEN_POS;
    // The handle's local position at start (its y and z hold everywhere), and its x at rest on the
    // right and while sliding (the negatives on the left).
    glm::vec3 handlerPos{0};
    float handlerSmallPosX = 0;
    float handlerWidePosX = 0;
    glm::vec2 handlerSmallSize{0}, handlerWideSize{0};
    glm::vec2 tweenStartingScale{0}, tweenTargetScale{0};
    bool internalTweenInProgress = false;
    float tweenTimeElapsed = 0;
    float _handlerScaleTweenSec = 0.05f;
    float backWidth = 0;
    engine::Tween tweener;
    engine::Handle<engine::Camera> cam;
    std::function<bool(const TouchItem&)> guard;
    engine::Subscription down, up, release, click;
};
