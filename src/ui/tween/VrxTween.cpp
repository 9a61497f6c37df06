/*
 * Drives a float from a start to an end value by a component that lives on the animated object and
 * removes itself when done. VrxTween fills in the component and returns it, and because Start runs
 * later, the caller can still set callbacks and options on it. The anchor slides share one helper
 * whose action writes the value to a single axis.
 */
#include "ui/tween/VrxTween.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <algorithm>

void VrxTweenAction::Start() {
    if (onStart) onStart();
    if (action) action(range.x);
}

void VrxTweenAction::Update() {
    if (finished) return;
    const engine::Time& time = GetWorld().GetTime();
    float step = static_cast<float>(_ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime());
    // Limits what a long frame can do: with a clamp of 0.05, a hitch of 0.4 s advances the tween
    // by 0.05 s. Negative steps become 0.
    if (clampDeltaTime > 0) step = std::clamp(step, 0.f, clampDeltaTime);
    if (step == 0) return;
    currentTime += step;
    // The end value is given exactly, without asking the curve. A duration of 0 ends here on the
    // first non-zero step and so never reaches the division below.
    if (currentTime >= duration) {
        // Set before the callbacks run, so a later Update does nothing.
        finished = true;
        if (action) action(range.y);
        if (onFinish) onFinish();
        Destroy();
        return;
    }
    const float p = currentTime / duration;
    const float blend = curve ? curve(p) : p;
    // From 10 to 30 over 2 s, at 0.5 s: p = 0.25, which gives 15 when linear. A curve may leave
    // 0..1 and so overshoot the range.
    if (action) action(range.x + (range.y - range.x) * blend);
}

void VrxTweenAction::OnDestroy() {
    if (onDestroy) onDestroy();
}

// Adds a new component per call and replaces none. The reference is good only while the component
// lives, so do not keep it past the finish.
VrxTweenAction& VrxTween::AddTweenAction(engine::Object& target, std::function<void(float)> action, float rangeX,
                                         float rangeY, float duration, std::function<float(float)> curve) {
    auto& tween = target.Add<VrxTweenAction>();
    tween.action = std::move(action);
    tween.duration = duration;
    tween.range = {rangeX, rangeY};
    tween.curve = std::move(curve);
    return tween;
}

namespace {

VrxTweenAction& MoveAnchor(engine::RectTransform& objectRect, int axis, float to, float duration,
                           std::function<void()> onComplete) {
    engine::Handle<engine::RectTransform> rect(&objectRect);
    engine::Object& object = objectRect.GetObject();
    // Axis 2 comes from the object because the anchored position has only x and y. The start is
    // fixed now; moves made before Start are overwritten on this axis.
    const float from = axis == 2 ? object.LocalPosition().z : objectRect.AnchoredPosition()[axis];
    auto& tween = VrxTween::AddTweenAction(
        object,
        [rect, axis](float value) {
            // The handle is resolved on each value, as the element may have gone.
            engine::RectTransform* moved = rect.Get();
            if (!moved) return;
            if (axis == 2) {
                engine::Object& at = moved->GetObject();
                at.SetLocalPosition({at.LocalPosition().x, at.LocalPosition().y, value});
                return;
            }
            glm::vec2 position = moved->AnchoredPosition();
            position[axis] = value;
            moved->SetAnchoredPosition(position);
        },
        from, to, duration);
    if (onComplete) tween.onFinish = std::move(onComplete);
    return tween;
}

}  // namespace

VrxTweenAction& VrxTween::MoveAnchorX(engine::RectTransform& objectRect, float to, float duration,
                                      std::function<void()> onComplete) {
    return MoveAnchor(objectRect, 0, to, duration, std::move(onComplete));
}

VrxTweenAction& VrxTween::MoveAnchorY(engine::RectTransform& objectRect, float to, float duration,
                                      std::function<void()> onComplete) {
    return MoveAnchor(objectRect, 1, to, duration, std::move(onComplete));
}

VrxTweenAction& VrxTween::MoveAnchorZ(engine::RectTransform& objectRect, float to, float duration,
                                      std::function<void()> onComplete) {
    return MoveAnchor(objectRect, 2, to, duration, std::move(onComplete));
}
