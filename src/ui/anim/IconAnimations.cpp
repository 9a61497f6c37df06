/*
 * Moves UI objects with tweens from the world's engine::Tweens service, timed where needed by
 * coroutines. AnimIcon loops one chosen motion, ButtonTween answers touches, ChainPopBuilder pops
 * its items in one after another, PuddingAnimation wobbles a scale and AnimateShine keeps turning.
 * The first four kill or complete their earlier tweens, found by id or target, before a new run.
 * Coroutines and callbacks that may outlive their object go through handles.
 */
#include "ui/anim/IconAnimations.h"

#include "ui/buttons/TouchItem.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

namespace {

engine::Tweens& TweenEngine(engine::Component& owner) { return owner.GetWorld().Service<engine::Tweens>(); }

// The graphic's size in the two sizes that MoveHeght switches between.
constexpr glm::vec2 BAR_SHORT{9, 23};
constexpr glm::vec2 BAR_TALL{9, 53};
constexpr float SHAKE_PERIOD = 2.5f;
constexpr float SHAKE_SECOND_AT = 1.5f;
constexpr float FADE_PERIOD = 1.1f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float SIDE_LEG = 0.5f;
constexpr int SHAKE_LEGS = 16;
constexpr float ZOOM_LEG = 2.0f;

// A turn of `degrees` on screen (positive: counter-clockwise), relative, in real time.
engine::Tween Turn(engine::Component& owner, float degrees, float seconds) {
    return TweenEngine(owner)
        .Rotate(owner.GetObject(), {0, 0, degrees}, seconds)
        .SetRelative()
        .SetUnscaled()
        .SetId(engine::TweenKey(&owner));
}

}  // namespace

// ---- AnimIcon ----

void AnimIcon::Start() {
    if (Timedelay <= 0) Timedelay = DEFAULT_DELAY;
    started = true;
    if (IsPlayStart) CreateAnim();
}

void AnimIcon::OnEnable() {
    // Skipped until Start has run, since Timedelay may not be corrected yet; Start then plays the
    // first round itself. Later enablings restart here.
    if (started && IsPlayStart) CreateAnim();
}

void AnimIcon::OnDisable() { StopAnim(); }

void AnimIcon::OnApplicationFocus(bool focused) {
    if (!focused)
        StopAnim();
    else if (IsPlayStart && IsActiveAndEnabled())
        CreateAnim();
}

void AnimIcon::SetGraphicAlpha(float alpha) {
    engine::RectTransform* rect = _rectTranform.Get();
    if (!rect) return;
    if (auto* drawable = rect->GetObject().Get<engine::Drawable>()) drawable->SetColor({1, 1, 1, alpha});
}

void AnimIcon::StopAnim() {
    if (routine) StopRoutine(routine);
    routine = 0;
    auto& tweens = TweenEngine(*this);
    // Killing by target also ends tweens on this object that carry another id. Both kills come
    // before the resets below, or a running tween would overwrite the rest values.
    tweens.Kill(engine::TweenKey(this));
    tweens.KillTarget(&GetObject());
    engine::Object& object = GetObject();
    object.SetLocalScale({1, 1, 1});
    object.SetLocalRotation({0, 0, 0});
    // These two types move in local coordinates and rest at the parent's origin, so an icon that
    // uses them has to be placed there.
    if (Type == TypeAnimIcon::LeftRight || Type == TypeAnimIcon::TopDown) object.SetLocalPosition({0, 0, 0});
    if (_rectTranform) SetGraphicAlpha(1);
}

void AnimIcon::CreateAnim() {
    StopAnim();
    auto& tweens = TweenEngine(*this);
    engine::Object& object = GetObject();
    const engine::TweenKey key(this);
    // What the field scale means depends on the type: a size factor for ZoomClaim, a local
    // coordinate for LeftRight and TopDown, degrees for Rotate. With scale 360 and Timedelay 2,
    // Rotate makes one turn every 2 s.
    switch (Type) {
        case TypeAnimIcon::ShakeL: routine = StartRoutine(CoShakeL()); break;
        case TypeAnimIcon::Zoom:
            tweens.Scale(object, ZOOM_SCALE, ZOOM_LEG)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUnscaled()
                .SetId(key);
            break;
        case TypeAnimIcon::ShakeC: routine = StartRoutine(CoShakeC()); break;
        case TypeAnimIcon::ZoomClaim:
            tweens.Scale(object, scale, Timedelay)
                .SetEase(engine::Ease::OutQuart)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUnscaled()
                .SetId(key);
            break;
        case TypeAnimIcon::MoveHeght:
            if (_rectTranform) routine = StartRoutine(CoMoveHeight());
            break;
        case TypeAnimIcon::Fade: routine = StartRoutine(CoFade()); break;
        case TypeAnimIcon::LeftRight:
            tweens.LocalMoveX(object, scale, SIDE_LEG)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::Linear)
                .SetUnscaled()
                .SetId(key);
            break;
        case TypeAnimIcon::Rotate: Turn(*this, scale, Timedelay).SetEase(engine::Ease::Linear).SetLoops(-1); break;
        case TypeAnimIcon::TopDown:
            tweens.LocalMoveY(object, scale, SIDE_LEG)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::Linear)
                .SetUnscaled()
                .SetId(key);
            break;
        case TypeAnimIcon::SpinPop: routine = StartRoutine(CoSpinPop()); break;
    }
}

// Rotations about (0, 0, -1): a turn of -30 there is +30 on screen.
engine::Routine AnimIcon::CoShakeL() {
    // One round: +30 degrees from 0 to 0.2 s, back by 0.7 s, -30 from 1.5 to 1.7 s, back by 2.2 s,
    // rest until 2.5 s. The relative turns sum to zero, so rounds do not drift.
    while (true) {
        auto first = Turn(*this, 30, 0.2f).SetEase(engine::Ease::Linear);
        engine::Handle<AnimIcon> self(this);
        first.OnComplete([self] {
            if (AnimIcon* icon = self.Get()) Turn(*icon, -30, 0.5f).SetEase(engine::Ease::Linear);
        });
        co_await engine::RealSeconds(SHAKE_SECOND_AT);
        auto second = Turn(*this, -30, 0.2f).SetEase(engine::Ease::Linear);
        second.OnComplete([self] {
            if (AnimIcon* icon = self.Get()) Turn(*icon, 30, 0.5f).SetEase(engine::Ease::Linear);
        });
        co_await engine::RealSeconds(SHAKE_PERIOD - SHAKE_SECOND_AT);
    }
}

engine::Routine AnimIcon::CoShakeC() {
    while (true) {
        auto& tweens = TweenEngine(*this);
        engine::Object& object = GetObject();
        auto sequence = tweens.Sequence().SetId(engine::TweenKey(this)).SetTarget(&object).SetUnscaled();
        sequence.Append(tweens.LocalMoveX(object, scale, Timedelay).SetEase(engine::Ease::Linear));
        // An even number of yoyo legs ends where it began, at +scale, from which the last leg
        // returns to 0.
        sequence.Append(tweens.LocalMoveX(object, -scale, Timedelay)
                            .SetEase(engine::Ease::Linear)
                            .SetLoops(SHAKE_LEGS, engine::LoopType::Yoyo));
        sequence.Append(tweens.LocalMoveX(object, 0, Timedelay).SetEase(engine::Ease::Linear));
        // The sequence lasts 1 + 16 + 1 = 18 times Timedelay, so the icon then rests for 4 *
        // Timedelay + 1 s. With Timedelay 0.1 it shakes for 1.8 s of a 3.2 s round.
        co_await engine::RealSeconds(22 * Timedelay + 1);
    }
}

engine::Routine AnimIcon::CoMoveHeight() {
    if (engine::RectTransform* rect = _rectTranform.Get()) rect->SetSizeDelta(BAR_SHORT);
    co_await engine::RealSeconds(Timedelay);
    engine::Handle<engine::RectTransform> rect = _rectTranform;
    std::function<glm::vec2()> get = [rect] { return rect ? rect->SizeDelta() : BAR_SHORT; };
    std::function<void(glm::vec2)> set = [rect](glm::vec2 size) {
        if (auto* sized = rect.Get()) sized->SetSizeDelta(size);
    };
    TweenEngine(*this)
        .To<glm::vec2>(get, set, BAR_TALL, 1.f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled()
        .SetTarget(&GetObject())
        .SetId(engine::TweenKey(this));
}

engine::Routine AnimIcon::CoFade() {
    while (true) {
        auto& tweens = TweenEngine(*this);
        if (engine::RectTransform* rect = _rectTranform.Get())
            if (auto* drawable = rect->GetObject().Get<engine::Drawable>())
                tweens.Fade(*drawable, rect->GetObject(), 0, FADE_SECONDS).SetUnscaled().SetId(engine::TweenKey(this));
        tweens.Scale(GetObject(), scale, FADE_SECONDS).SetUnscaled().SetId(engine::TweenKey(this));
        co_await engine::RealSeconds(FADE_PERIOD);
        // The last 0.1 s of a round holds the faded, scaled state. The tweens are killed before
        // alpha and scale jump back, so that none can write over the fresh start.
        tweens.Kill(engine::TweenKey(this));
        SetGraphicAlpha(1);
        GetObject().SetLocalScale({1, 1, 1});
    }
}

// Shrinks, then spins a whole turn while it grows past its size and settles, every 4 s.
engine::Routine AnimIcon::CoSpinPop() {
    constexpr float PERIOD = 4.0f;
    while (true) {
        auto& tweens = TweenEngine(*this);
        engine::Object& object = GetObject();
        auto sequence = tweens.Sequence().SetId(engine::TweenKey(this)).SetTarget(&object).SetUnscaled();
        // The shrink takes 0 to 0.3 s and the spin 0.3 to 1.3 s; growth to 1.2 is joined to the
        // spin until 0.8 s, where the return to 1 is inserted. If the shrink or growth time
        // changes, that fixed 0.8 has to change too.
        sequence.Append(tweens.Scale(object, 0.5f, 0.3f));
        sequence.Append(tweens.Rotate(object, {0, 0, 360}, 1.f).SetRelative().SetEase(engine::Ease::OutBack));
        sequence.Join(tweens.Scale(object, 1.2f, 0.5f));
        sequence.Insert(0.8f, tweens.Scale(object, 1.f, 0.5f));
        co_await engine::RealSeconds(PERIOD);
    }
}

// ---- ButtonTween ----

void ButtonTween::Awake() {
    onUpScale = GetObject().LocalScale();
    // OnEnable uses the TouchItem without a check, so one must exist from here on.
    if (!GetObject().Get<TouchItem>()) GetObject().Add<TouchItem>();
}

void ButtonTween::OnEnable() {
    auto* item = GetObject().Get<TouchItem>();
    down = item->onDown.Connect([this] { Press(); });
    if (useOnReleaseInsteadOfOnUp)
        up = item->onRelease.Connect([this] { Release(); });
    else
        up = item->onUp.Connect([this] { Release(); });
    internalTweenInProgress = false;
    GetObject().SetLocalScale(onUpScale);
}

void ButtonTween::OnDisable() {
    down.Reset();
    up.Reset();
}

void ButtonTween::Press() {
    if (tweenDuration <= 0) {
        GetObject().SetLocalScale(onDownScale);
        return;
    }
    GetObject().SetLocalScale(onUpScale);
    tweenTargetScale = onDownScale;
    ScaleTween();
}

void ButtonTween::Release() {
    if (tweenDuration <= 0) {
        GetObject().SetLocalScale(onUpScale);
        return;
    }
    tweenTargetScale = onUpScale;
    ScaleTween();
}

void ButtonTween::ScaleTween() {
    auto& tweens = TweenEngine(*this);
    const std::string key = GetObject().Name();
    // Completing the earlier tween runs its callback, which clears the flag, so the flag is set
    // only after this. The id is the object's name, so this reaches whatever else was started
    // under that name.
    if (internalTweenInProgress) tweens.Complete(key);
    engine::Handle<ButtonTween> self(this);
    internalTweenInProgress = true;
    tweens.Scale(GetObject(), tweenTargetScale, tweenDuration)
        .SetEase(engine::Ease::OutElastic, 1.2f, 0.15f)
        .SetId(key)
        .OnComplete([self] {
            if (ButtonTween* button = self.Get()) button->internalTweenInProgress = false;
        });
}

// ---- ChainPopBuilder ----

void ChainPopBuilder::Awake() { Collect(); }

void ChainPopBuilder::Collect() {
    // Only adds: items already in the list keep their place and new ones go behind them, sorted
    // among themselves. Calling it again adds no duplicates.
    std::vector<engine::Object*> found;
    std::function<void(engine::Object&)> walk = [&](engine::Object& at) {
        if (at.Get<TouchItem>() && std::find(found.begin(), found.end(), &at) == found.end()) found.push_back(&at);
        for (engine::Object* child : at.Children()) walk(*child);
    };
    walk(GetObject());
    std::erase_if(found, [this](engine::Object* object) {
        return std::find(ignoreList.begin(), ignoreList.end(), object->Name()) != ignoreList.end();
    });
    const bool up = direction == Y_DIRECTION::UP;
    // Height sets the order: UP pops from the lowest item to the highest. A stable sort leaves
    // items of equal height in hierarchy order.
    std::stable_sort(found.begin(), found.end(), [up](engine::Object* a, engine::Object* b) {
        return up ? a->WorldPosition().y < b->WorldPosition().y : a->WorldPosition().y > b->WorldPosition().y;
    });
    for (engine::Object* object : found)
        if (std::find(items.begin(), items.end(), engine::ObjectRef(object)) == items.end()) items.emplace_back(object);
}

void ChainPopBuilder::OnEnable() {
    // Pop reads each item's current scale as its full size. Completing an unfinished run first
    // brings the items to that size; otherwise a half-grown one would be recorded as full.
    TweenEngine(*this).Complete(GetObject().Name());
    if (items.empty())
        StartRoutine(CoCollectThenPop(engine::Handle<ChainPopBuilder>(this)));
    else
        Pop();
}

engine::Routine ChainPopBuilder::CoCollectThenPop(engine::Handle<ChainPopBuilder> self) {
    // The list was empty on enabling, so children added just after get a short moment to appear.
    // The handle is checked afterwards because the builder may be gone.
    co_await engine::Seconds(0.01);
    if (ChainPopBuilder* builder = self.Get()) {
        builder->Collect();
        builder->Pop();
    }
}

void ChainPopBuilder::Pop() {
    auto& tweens = TweenEngine(*this);
    auto job = tweens.Sequence().SetId(GetObject().Name()).SetTarget(&GetObject());
    int k = 0;
    float previousY = 0;
    bool first = true;
    for (const engine::ObjectRef& ref : items) {
        engine::Object* item = ref.Get();
        if (!item) continue;
        const float y = item->WorldPosition().y;
        float at = 0;
        // Neighbours at exactly the same height share a moment; k has already moved on, hence k -
        // 1. With delaySecOnStart 0.1, popIntervalSec 0.05 and heights 300, 300, 200, they start
        // at 0.1, 0.1 and 0.15 s.
        if (!first && y == previousY) {
            at = delaySecOnStart + popIntervalSec * static_cast<float>(k - 1);
        } else {
            at = delaySecOnStart + popIntervalSec * static_cast<float>(k);
            ++k;
        }
        first = false;
        previousY = y;
        const glm::vec3 size = item->LocalScale();
        item->SetLocalScale(glm::vec3(0));
        engine::ObjectRef held(item);
        job.Insert(at, tweens.Scale(*item, size, POP_SECONDS).SetEase(engine::Ease::InQuad).OnStart([held] {
            if (engine::Object* popped = held.Get(); popped && !popped->ActiveSelf()) popped->SetActive(true);
        }));
        // A fixed start value in place of the current scale: an item of size 1 drops to 0.95 and
        // swings back. It is 0.95 itself, not 95 percent of size.
        std::function<glm::vec3()> settle = [] { return glm::vec3(0.95f); };
        std::function<void(glm::vec3)> set = [held](glm::vec3 value) {
            if (engine::Object* popped = held.Get()) popped->SetLocalScale(value);
        };
        job.Insert(at + POP_SECONDS,
                   tweens.To<glm::vec3>(settle, set, size, POP_SECONDS).SetEase(engine::Ease::InOutBack));
    }
}

// ---- PuddingAnimation ----

void PuddingAnimation::Do(engine::Object& target) {
    auto* pudding = target.Get<PuddingAnimation>();
    if (!pudding) {
        pudding = &target.Add<PuddingAnimation>();
        return;  // its enabling starts the wobble
    }
    // Stopping the coroutines matters for a run still waiting out yDelay, which would otherwise
    // add a second y tween beside the new one.
    pudding->StopAllRoutines();
    pudding->StartRoutine(CoWobble(engine::Handle<PuddingAnimation>(pudding)));
}

void PuddingAnimation::Awake() { originalScale = GetObject().LocalScale(); }

void PuddingAnimation::OnEnable() { StartRoutine(CoWobble(engine::Handle<PuddingAnimation>(this))); }

void PuddingAnimation::OnDisable() {
    TweenEngine(*this).KillTarget(&GetObject());
    GetObject().SetLocalScale(originalScale);
}

engine::Routine PuddingAnimation::CoWobble(engine::Handle<PuddingAnimation> self) {
    PuddingAnimation* pudding = self.Get();
    if (!pudding) co_return;
    auto& tweens = TweenEngine(*pudding);
    engine::Object& object = pudding->GetObject();
    tweens.KillTarget(&object);
    engine::ObjectRef held(&object);
    // Each axis has a tween of its own that changes just its component, so x and y can run out of
    // step without undoing each other.
    auto axis = [held](int index) {
        std::function<float()> get = [held, index] { return held ? held->LocalScale()[index] : 1.f; };
        std::function<void(float)> set = [held, index](float value) {
            if (engine::Object* at = held.Get()) {
                glm::vec3 scale = at->LocalScale();
                scale[index] = value;
                at->SetLocalScale(scale);
            }
        };
        return std::make_pair(get, set);
    };
    // Half the duration each way: with duration 0.6 and yDelay 0.1, played once, x runs 0 to 0.3
    // s, y 0.1 to 0.4 s, and the return to rest ends at 0.7 s.
    const float leg = pudding->duration / 2;
    auto [getX, setX] = axis(0);
    auto x = tweens.To<float>(getX, setX, pudding->targetScale.x, leg).SetEase(pudding->ease).SetTarget(&object);
    if (!pudding->playOnce) x.SetLoops(-1, engine::LoopType::Yoyo);
    const float delay = pudding->yDelay;
    co_await engine::Seconds(delay);
    // The component may have gone during the wait, so the old pointer must not be used before it
    // is fetched again.
    pudding = self.Get();
    if (!pudding) co_return;
    auto [getY, setY] = axis(1);
    auto y = tweens.To<float>(getY, setY, pudding->targetScale.y, leg).SetEase(pudding->ease).SetTarget(&object);
    if (!pudding->playOnce) {
        y.SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        const glm::vec3 rest = pudding->originalScale;
        // y starts after x and takes as long, so its end is when both axes are done and the whole
        // scale can return.
        y.OnComplete([held, rest, leg] {
            if (engine::Object* at = held.Get()) at->GetWorld().Service<engine::Tweens>().Scale(*at, rest, leg);
        });
    }
}

// ---- AnimateShine ----

void AnimateShine::OnEnable() { StartRoutine(CoTurn(engine::Handle<AnimateShine>(this))); }

// Each pass adds a quarter turn to the current angle and waits for it to end before the next. The
// handle and the active state are checked between passes, so the loop ends once the object is gone
// or hidden; OnEnable starts a new one.
engine::Routine AnimateShine::CoTurn(engine::Handle<AnimateShine> self) {
    while (AnimateShine* shine = self.Get()) {
        if (!shine->GetObject().ActiveInHierarchy()) co_return;
        auto turn = TweenEngine(*shine)
                        .Rotate(shine->GetObject(), {0, 0, 90}, TURN_SECONDS)
                        .SetRelative()
                        .SetEase(engine::Ease::Linear);
        const std::function<bool()> turned = [turn] { return !turn.IsActive(); };
        auto wait = engine::Until(turned);
        co_await wait;
    }
}
