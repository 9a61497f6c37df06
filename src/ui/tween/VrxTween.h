// A minimal tween of one float, run by a component on the animated object, and slides of an anchored
// canvas element along one axis with a finish callback. Several actions may run on one object at once.
//
// Before its first frame an action calls onStart, then `action` with the start value. Each frame it adds
// the frame's step (unscaled with IgnoreTimeScale, clamped to clampDeltaTime when that is above 0; a step
// of 0 does nothing); once the time reaches the duration it gives the end value, calls onFinish and
// removes itself. onDestroy is called whenever it goes away, finished or not.
#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <functional>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

class VrxTweenAction : public engine::Component {
public:
    float duration = 0;
    glm::vec2 range{0};                 // x: start value, y: end value
    std::function<float(float)> curve;  // progress 0..1 to a blend factor; none is linear
    bool _ignoreTimeScale = false;
    float currentTime = 0;
    std::function<void(float)> action;
    std::function<void()> onStart;
    std::function<void()> onFinish;
    std::function<void()> onDestroy;
    float clampDeltaTime = -1;

    VrxTweenAction& IgnoreTimeScale(bool ignoreTimeScale) {
        _ignoreTimeScale = ignoreTimeScale;
        return *this;
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool finished = false;
};

class VrxTween {
public:
    static VrxTweenAction& AddTweenAction(engine::Object& target, std::function<void(float)> action, float rangeX,
                                          float rangeY, float duration, std::function<float(float)> curve = {});
    // Linear slides of the anchored position from where it is now; each value keeps the other axes as
    // they are at that moment.
    static VrxTweenAction& MoveAnchorX(engine::RectTransform& objectRect, float to, float duration,
                                       std::function<void()> onComplete = {});
    static VrxTweenAction& MoveAnchorY(engine::RectTransform& objectRect, float to, float duration,
                                       std::function<void()> onComplete = {});
    // The depth of the element (its object's local z).
    static VrxTweenAction& MoveAnchorZ(engine::RectTransform& objectRect, float to, float duration,
                                       std::function<void()> onComplete = {});
};
