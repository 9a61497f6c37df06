// Small self-running effects that icons, buttons and panels carry:
//   AnimIcon           an endless attention motion on an icon, chosen by its kind
//   ButtonTween        an elastic press-and-release scale on a touchable button
//   ChainPopBuilder    pops the buttons under a panel into view one row after another
//   PuddingAnimation   a wobbling squash and stretch of an object's scale
//   AnimateShine       turns a shine a quarter turn every 4.5 s
//   PEDestoryTimed     a marker with no behaviour
// Each starts when its object is enabled and stops when it is disabled. Times are real time where the
// motion must run while the game is paused (AnimIcon), game time elsewhere.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

enum class TypeAnimIcon {
    ShakeL = 0,
    Zoom = 1,
    ShakeC = 2,
    ZoomClaim = 3,
    MoveHeght = 4,
    Fade = 5,
    LeftRight = 6,
    Rotate = 7,
    TopDown = 8,
    SpinPop = 9
};

class AnimIcon : public engine::Component {
public:
    static constexpr float DEFAULT_DELAY = 0.5f;
    static constexpr float ZOOM_SCALE = 1.08f;  // the gentle breathing of Zoom

    TypeAnimIcon Type = TypeAnimIcon::ShakeL;
    bool IsPlayStart = true;
    float Timedelay = DEFAULT_DELAY;
    engine::Handle<engine::RectTransform> _rectTranform;
    float scale = 1.1f;

    void CreateAnim();
    void StopAnim();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine CoShakeL();
    engine::Routine CoShakeC();
    engine::Routine CoFade();
    engine::Routine CoSpinPop();
    engine::Routine CoMoveHeight();
    void SetGraphicAlpha(float alpha);

    bool started = false;
    engine::RoutineId routine = 0;
};

class TouchItem;

class ButtonTween : public engine::Component {
public:
    glm::vec3 onDownScale{0.9f, 0.9f, 0.9f};
    float tweenDuration = 1.3f;
    glm::vec3 onUpScale{1};
    glm::vec3 tweenTargetScale{1};

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }
    bool InternalTweenInProgress() const { return internalTweenInProgress; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();
    void Release();
    void ScaleTween();

    bool useOnReleaseInsteadOfOnUp = false;
    bool internalTweenInProgress = false;
    engine::Subscription down, up;
};

class ChainPopBuilder : public engine::Component {
public:
    enum class Y_DIRECTION { UP = 0, DOWN = 1 };
    static constexpr float POP_SECONDS = 0.2f;

    Y_DIRECTION direction = Y_DIRECTION::DOWN;
    float delaySecOnStart = 0;
    float popIntervalSec = 0.03f;
    std::vector<std::string> ignoreList;  // names left out of the chain
    std::vector<engine::ObjectRef> items;

    void Awake() override;
    void OnEnable() override;

private:
    void Collect();
    void Pop();
    static engine::Routine CoCollectThenPop(engine::Handle<ChainPopBuilder> self);
};

class PuddingAnimation : public engine::Component {
public:
    glm::vec2 targetScale{1.02f, 0.97f};
    float duration = 1.2f;
    bool playOnce = false;
    float yDelay = 0.1f;
    glm::vec3 originalScale{1};
    engine::Ease ease = engine::Ease::InOutCubic;

    static void Do(engine::Object& target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine CoWobble(engine::Handle<PuddingAnimation> self);
};

class AnimateShine : public engine::Component {
public:
    static constexpr float TURN_SECONDS = 4.5f;
    void OnEnable() override;

private:
    static engine::Routine CoTurn(engine::Handle<AnimateShine> self);
};

class PEDestoryTimed : public engine::Component {};
