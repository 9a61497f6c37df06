/*
 * Builds the transitions by chaining tweens: a method puts its object into a start state, starts
 * the first tween, and the rest follows from completion callbacks. The callbacks hold weak
 * references and look the object up again, because it may be destroyed between two steps. The
 * private helpers come in two layers: thin wrappers that make one tween, and the grow and shrink
 * pairs that the popup and element methods share. Popup methods also raise and lower the shared
 * animating flag, which the element methods and the routines leave alone. A null popup or element
 * ends the call at once, without running the completion.
 */
#include "ui/kit/anim/AnimationHelper.h"

#include "core/GameStatics.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "ui/kit/sound/LegacySound.h"

namespace {

// The durations of the family, before division by the speed.
constexpr float DIM_SECONDS = 0.125f;
constexpr float GROW_SECONDS = 1;
// The growth ends 1.25 s after it is asked for at speed 1 (0.25 + 1), well after the 0.3 s
// appearance, so completions wait on the growth.
constexpr float GROW_DELAY = 0.25f;
constexpr float APPEAR_SECONDS = 0.3f;
constexpr float SHRINK_SECONDS = 0.3f;
constexpr float VANISH_SECONDS = 0.125f;
// 0.175 + 0.125 equals SHRINK_SECONDS, so the fade ends together with the shrink. Change these
// three together, or the element is hidden before its shrink is over or lingers after it.
constexpr float VANISH_DELAY = 0.175f;
constexpr float HALF_LEAD = 0.05f;
// Share of the final scale at which a half popup starts to grow, and to which it shrinks on
// closing.
constexpr float HALF_POPUP_START = 0.75f;
constexpr float HALF_ELEMENT_START = 0.5f;

// The fit scale kept as a service of the world, so the popups of one world share one value. A
// negative number marks it as not settled yet.
struct FitScale {
    float multiply = -1;
};

// Works the fit scale out once and returns the stored value from then on, so a later change of
// aspect has no effect in the same world. An aspect of 0.75 is at least 0.7 and gives 0.875133; an
// aspect of 0.5 gives 1.
float Settle() {
    auto& fit = engine::World::Current().Service<FitScale>();
    if (fit.multiply < 0) {
        const float aspect = engine::World::Current().Service<engine::Screen>().Aspect();
        fit.multiply = aspect >= AnimationHelper::TABLET_ASPECT ? AnimationHelper::FIT_TABLET : 1.f;
    }
    return fit.multiply;
}

engine::Tweens& Engine() { return engine::World::Current().Service<engine::Tweens>(); }

// A single flag, not a count of running transitions.
void Animating(bool on) { GameStatics::Get().IsAnimating = on; }

// Completions are optional, and calling an empty std::function throws, hence the test.
void Call(const AnimationHelper::Done& done) {
    if (done) done();
}

// Null both without a background and when the background has no drawable, so callers need one test
// for the two cases.
engine::Drawable* Dimmer(engine::Object* background) {
    return background ? background->Get<engine::Drawable>() : nullptr;
}

engine::Tween Scale(engine::Object& object, glm::vec3 to, float seconds, engine::Ease ease, float delay = 0) {
    return Engine().Scale(object, to, seconds).SetEase(ease).SetDelay(delay);
}

// The alpha of a group tweened (none without a group); the group's object is the target.
engine::Tween Alpha(engine::AlphaGroup* group, float to, float seconds, float delay = 0) {
    // The empty tween tests false, which lets callers choose another way to run their completion.
    if (!group) return {};
    engine::Handle<engine::AlphaGroup> handle(group);
    // The handle is read at every step, so a group destroyed in mid-fade is skipped and not
    // written to.
    std::function<float()> get = [handle] { return handle.Get() ? handle.Get()->Alpha() : 0.f; };
    std::function<void(float)> set = [handle](float value) {
        if (auto* alive = handle.Get()) alive->SetAlpha(value);
    };
    return Engine()
        .To<float>(get, set, to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .SetTarget(&group->GetObject());
}

engine::Tween DimTo(engine::Object& background, float alpha, float seconds) {
    engine::Drawable* drawable = Dimmer(&background);
    // Without a drawable an empty wait of the same length stands in, so a completion chained by
    // the caller still runs, and at the usual time.
    if (!drawable) return Engine().DelayedCall(seconds, [] {});
    return Engine().Fade(*drawable, background, alpha, seconds).SetEase(engine::Ease::Linear);
}

// A skip flag works for one popup: it is cleared here when it suppresses the clip, and the next
// popup of that kind is heard again. Show and close have separate flags.
void PlayPopupClip(bool show) {
    auto& skip = Sounds::Skip();
    bool& flag = show ? skip.IgnorePopupShow : skip.IgnorePopupClose;
    if (flag) {
        flag = false;
        return;
    }
    if (Sounds* sounds = Sounds::Instance()) PlayOneShot(show ? sounds->Sfx_Show_Popup : sounds->Sfx_Hide_Popup);
}

void SetAlpha(engine::AlphaGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

// Shrinks the element and fades it after a short delay; `done` runs when the fade ends, or with the
// shrink when there is no group.
void ShrinkAndVanish(engine::Object& element, engine::AlphaGroup* group, glm::vec3 to, float speed,
                     std::function<void()> done) {
    // Both tweens start now. At speed 2 the shrink takes 0.15 s, while the fade waits 0.0875 s and
    // then runs 0.0625 s, ending at the same 0.15 s.
    engine::Tween shrink = Scale(element, to, SHRINK_SECONDS / speed, engine::Ease::InBack);
    engine::Tween vanish = Alpha(group, 0, VANISH_SECONDS / speed, VANISH_DELAY / speed);
    (vanish ? vanish : shrink).OnComplete(std::move(done));
}

// Grows the element after the usual delay while it appears at once; `done` runs after the growth.
void GrowAndAppear(engine::Object& element, engine::AlphaGroup* group, glm::vec3 to, float speed,
                   std::function<void()> done) {
    // OutBack overshoots the target and settles back on it. The completion hangs on this tween
    // because it exists with or without a group.
    Scale(element, to, GROW_SECONDS / speed, engine::Ease::OutBack, GROW_DELAY / speed).OnComplete(std::move(done));
    Alpha(group, 1, APPEAR_SECONDS / speed);
}

}  // namespace

// Looks the service up without settling it, so asking early neither reads the screen nor fixes the
// scale.
float AnimationHelper::Multiply() {
    auto* fit = engine::World::Current().FindService<FitScale>();
    return fit ? fit->multiply : -1.f;
}

// Dims the background first, then grows the popup from nothing to the fit scale. At speed 1 that
// is 0.125 + 0.25 + 1 = 1.375 s until the completion, or 1.25 s without a background.
void AnimationHelper::AnimatePopupShowScaleFull(engine::Object*, engine::Object* background, engine::Object* Popup,
                                                engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback,
                                                bool) {
    if (!Popup) return;
    // Comes after the null test, so a call without a popup does not use up a pending skip.
    PlayPopupClip(true);
    const float fit = Settle();
    Animating(true);
    Popup->SetActive(true);
    // Scale and alpha are zeroed before the dimming starts, so the active popup stays invisible
    // until its turn.
    Popup->SetLocalScale(glm::vec3(0));
    SetAlpha(PopupCanvas, 0);
    engine::ObjectRef popup = Popup->Ref();
    engine::Handle<engine::AlphaGroup> canvas(PopupCanvas);
    auto grow = [popup, canvas, fit, speed, completeCallback] {
        engine::Object* alive = popup.Get();
        if (!alive) return;
        GrowAndAppear(*alive, canvas.Get(), glm::vec3(fit), speed, [completeCallback] {
            // The flag is lowered before the completion, so a completion that opens another popup
            // leaves the flag raised by that one.
            Animating(false);
            Call(completeCallback);
        });
    };
    if (!background) {
        grow();
        return;
    }
    background->SetActive(true);
    // Dimming starts from transparent black whatever colour an earlier run left, and DimTo then
    // changes the alpha alone.
    if (auto* dimmer = Dimmer(background)) dimmer->SetColor(engine::Color(0, 0, 0, 0));
    DimTo(*background, DIM_ALPHA, DIM_SECONDS / speed).OnComplete(grow);
}

// Grows the popup from three quarters of its final scale after a short lead, without a popup
// sound. The background is switched on as it stands, with no fade. With the fit asked for on a
// tablet the scale runs from about 0.656 to 0.875; otherwise from 0.75 to 1. The completion comes
// after 0.05 + 0.25 + 1 = 1.3 s at speed 1.
void AnimationHelper::AnimatePopupShowScaleHalf(engine::Object*, engine::Object* background, engine::Object* Popup,
                                                engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback,
                                                bool, bool isFitMultiscreen) {
    if (!Popup) return;
    const float m = isFitMultiscreen ? Settle() : 1.f;
    Animating(true);
    Popup->SetActive(true);
    Popup->SetLocalScale(glm::vec3(HALF_POPUP_START * m));
    SetAlpha(PopupCanvas, 0);
    if (background) background->SetActive(true);
    engine::ObjectRef popup = Popup->Ref();
    engine::Handle<engine::AlphaGroup> canvas(PopupCanvas);
    Engine().DelayedCall(HALF_LEAD / speed, [popup, canvas, m, speed, completeCallback] {
        engine::Object* alive = popup.Get();
        if (!alive) return;
        GrowAndAppear(*alive, canvas.Get(), glm::vec3(m), speed, [completeCallback] {
            // Here the completion runs while the animating flag is still up, unlike in the
            // full-scale show.
            Call(completeCallback);
            Animating(false);
        });
    });
}

// Runs the full show backwards: the popup shrinks and is switched off, then the background fades
// and is switched off. At speed 1 this takes 0.3 + 0.125 = 0.425 s.
void AnimationHelper::AnimatePopupCloseScaleFull(engine::Object*, engine::Object* background, engine::Object* Popup,
                                                 engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback) {
    if (!Popup) return;
    PlayPopupClip(false);
    // The popup shrinks to zero, so the result is not needed here; the call leaves Multiply() with
    // a settled value.
    Settle();
    Animating(true);
    engine::ObjectRef popup = Popup->Ref();
    // An empty reference stands for no background, so the steps below treat a missing and a
    // destroyed one alike.
    engine::ObjectRef dim = background ? background->Ref() : engine::ObjectRef();
    ShrinkAndVanish(*Popup, PopupCanvas, glm::vec3(0), speed, [popup, dim, speed, completeCallback] {
        engine::Object* alive = popup.Get();
        if (!alive) return;
        alive->SetActive(false);
        // Shared by both ways out, with and without a background to fade. The flag falls before
        // the completion, which may start the next transition.
        auto finish = [dim, completeCallback] {
            if (engine::Object* shade = dim.Get()) shade->SetActive(false);
            Animating(false);
            Call(completeCallback);
        };
        if (engine::Object* shade = dim.Get())
            DimTo(*shade, 0, DIM_SECONDS / speed).OnComplete(finish);
        else
            finish();
    });
}

// Popup and background are switched off together at the end, with no fade of the background. Since
// the scale stops at three quarters, it is the alpha group that makes the popup disappear
// gradually. Pass the same fit choice as at the show, so that the three quarters are taken of the
// scale the popup stands at.
void AnimationHelper::AnimatePopupCloseScaleHalf(engine::Object*, engine::Object* background, engine::Object* Popup,
                                                 engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback,
                                                 bool isFitMultiScreen) {
    if (!Popup) return;
    const float m = isFitMultiScreen ? Settle() : 1.f;
    Animating(true);
    engine::ObjectRef popup = Popup->Ref();
    engine::ObjectRef dim = background ? background->Ref() : engine::ObjectRef();
    ShrinkAndVanish(*Popup, PopupCanvas, glm::vec3(HALF_POPUP_START * m), speed, [popup, dim, completeCallback] {
        Animating(false);
        if (engine::Object* alive = popup.Get()) alive->SetActive(false);
        if (engine::Object* shade = dim.Get()) shade->SetActive(false);
        Call(completeCallback);
    });
}

// Changes the alpha and leaves the scale as it is. With a group the completion comes after 0.05 +
// 0.3 = 0.35 s at speed 1; without one, right after the lead.
void AnimationHelper::AnimatePopupShowFade(engine::Object*, engine::Object* Popup, engine::AlphaGroup* PopupCanvas,
                                           float speed, Done completeCallback, bool) {
    if (!Popup) return;
    Animating(true);
    Popup->SetActive(true);
    SetAlpha(PopupCanvas, 0);
    engine::Handle<engine::AlphaGroup> canvas(PopupCanvas);
    // The completion runs before the flag is lowered, as in the half-scale show.
    auto finish = [completeCallback] {
        Call(completeCallback);
        Animating(false);
    };
    Engine().DelayedCall(HALF_LEAD / speed, [canvas, speed, finish] {
        engine::Tween appear = Alpha(canvas.Get(), 1, APPEAR_SECONDS / speed);
        if (appear)
            appear.OnComplete(finish);
        else
            finish();
    });
}

// Without a group the popup stays as it is for the length of the fade and is then switched off, so
// the completion comes after 0.3 s at speed 1 in both cases.
void AnimationHelper::AnimatePopupCloseFade(engine::Object*, engine::Object* Popup, engine::AlphaGroup* PopupCanvas,
                                            float speed, Done completeCallback) {
    if (!Popup) return;
    Animating(true);
    engine::ObjectRef popup = Popup->Ref();
    auto finish = [popup, completeCallback] {
        Animating(false);
        if (engine::Object* alive = popup.Get()) alive->SetActive(false);
        Call(completeCallback);
    };
    engine::Tween vanish = Alpha(PopupCanvas, 0, APPEAR_SECONDS / speed);
    if (vanish)
        vanish.OnComplete(finish);
    else
        Engine().DelayedCall(APPEAR_SECONDS / speed, finish);
}

namespace {

// Moves y alone: x is read afresh at each step, so a change made to it meanwhile is kept. Without
// a RectTransform a plain wait of the same length keeps the chain going.
engine::Tween SlideAnchorY(engine::Object& popup, float to, float seconds) {
    auto* rect = popup.Get<engine::RectTransform>();
    if (!rect) return Engine().DelayedCall(seconds, [] {});
    engine::Handle<engine::RectTransform> handle(rect);
    std::function<float()> get = [handle] { return handle.Get() ? handle.Get()->AnchoredPosition().y : 0.f; };
    std::function<void(float)> set = [handle](float y) {
        if (auto* alive = handle.Get()) alive->SetAnchoredPosition({alive->AnchoredPosition().x, y});
    };
    return Engine().To<float>(get, set, to, seconds).SetEase(engine::Ease::Linear).SetTarget(&popup);
}

// Unlike the slide, this also sets the anchored x to 0.
void PlaceAnchor(engine::Object& popup, float y) {
    if (auto* rect = popup.Get<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
}

}  // namespace

// Dims the background, then starts the slide and the appearance together. The popup is opaque
// after 0.3 s of the 1 s slide, and the completion waits for the slide: 1.125 s in all with a
// background at speed 1.
void AnimationHelper::AnimateGameCenterShow(engine::Object*, engine::Object* background, engine::Object* Popup,
                                            engine::AlphaGroup* PopupCanvas, float from, float to, float speed,
                                            Done completeCallback) {
    if (!Popup) return;
    Animating(true);
    Popup->SetActive(true);
    // The popup waits at its start position, transparent, while the background dims.
    PlaceAnchor(*Popup, from);
    SetAlpha(PopupCanvas, 0);
    engine::ObjectRef popup = Popup->Ref();
    engine::Handle<engine::AlphaGroup> canvas(PopupCanvas);
    auto slide = [popup, canvas, to, speed, completeCallback] {
        engine::Object* alive = popup.Get();
        if (!alive) return;
        SlideAnchorY(*alive, to, GROW_SECONDS / speed).OnComplete([completeCallback] {
            Animating(false);
            Call(completeCallback);
        });
        Alpha(canvas.Get(), 1, APPEAR_SECONDS / speed);
    };
    if (!background) {
        slide();
        return;
    }
    background->SetActive(true);
    if (auto* dimmer = Dimmer(background)) dimmer->SetColor(engine::Color(0, 0, 0, 0));
    DimTo(*background, DIM_ALPHA, DIM_SECONDS / speed).OnComplete(slide);
}

// Four steps in a row: slide, fade, switch the popup off, fade the background. At speed 1 they
// take 1 + 0.3 + 0.125 = 1.425 s, where 0.3 is the fade with its delay.
void AnimationHelper::AnimateGameCenterClose(engine::Object*, engine::Object* background, engine::Object* Popup,
                                             engine::AlphaGroup* PopupCanvas, float to, float speed,
                                             Done completeCallback) {
    if (!Popup) return;
    Animating(true);
    engine::ObjectRef popup = Popup->Ref();
    engine::ObjectRef dim = background ? background->Ref() : engine::ObjectRef();
    engine::Handle<engine::AlphaGroup> canvas(PopupCanvas);
    auto finish = [popup, dim, to, completeCallback] {
        Animating(false);
        if (engine::Object* shade = dim.Get()) shade->SetActive(false);
        Call(completeCallback);
        // Placed after the completion, so this position replaces any anchor the completion gave
        // the popup.
        if (engine::Object* alive = popup.Get()) PlaceAnchor(*alive, to);
    };
    auto hide = [popup, dim, speed, finish] {
        if (engine::Object* alive = popup.Get()) alive->SetActive(false);
        if (engine::Object* shade = dim.Get())
            DimTo(*shade, 0, DIM_SECONDS / speed).OnComplete(finish);
        else
            finish();
    };
    SlideAnchorY(*Popup, to, GROW_SECONDS / speed).OnComplete([canvas, speed, hide] {
        // The group is looked up when the slide has ended; if there is none by then, the popup is
        // hidden without a fade.
        engine::Tween vanish = Alpha(canvas.Get(), 0, VANISH_SECONDS / speed, VANISH_DELAY / speed);
        if (vanish)
            vanish.OnComplete(hide);
        else
            hide();
    });
}

namespace {

// Common part of the two element shows. The end scale is the caller's own, without the fit scale,
// and neither sound nor animating flag is involved.
void ElementShow(engine::Object* go, engine::AlphaGroup* group, glm::vec3 start, glm::vec3 end, float speed,
                 AnimationHelper::Done done) {
    if (!go) return;
    go->SetActive(true);
    go->SetLocalScale(start);
    SetAlpha(group, 0);
    GrowAndAppear(*go, group, end, speed, [done] { Call(done); });
}

// Switches the element off before the completion runs. Its scale stays at the end value; a later
// show sets the start scale again.
void ElementClose(engine::Object* go, engine::AlphaGroup* group, glm::vec3 end, float speed,
                  AnimationHelper::Done done) {
    if (!go) return;
    engine::ObjectRef element = go->Ref();
    ShrinkAndVanish(*go, group, end, speed, [element, done] {
        if (engine::Object* alive = element.Get()) alive->SetActive(false);
        Call(done);
    });
}

}  // namespace

// The factor applies to the element's own scale: 1.2 starts at 0.6 and grows back to 1.2.
void AnimationHelper::ScaleHalfShow(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale,
                                    float speed, Done completeCallback) {
    ElementShow(go, goCanvasGroup, originScale * HALF_ELEMENT_START, originScale, speed, std::move(completeCallback));
}

void AnimationHelper::ScaleFullShow(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale,
                                    float speed, Done completeCallback) {
    ElementShow(go, goCanvasGroup, glm::vec3(0), originScale, speed, std::move(completeCallback));
}

void AnimationHelper::ScaleHalfClose(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale,
                                     float speed, Done completeCallback) {
    ElementClose(go, goCanvasGroup, originScale * HALF_ELEMENT_START, speed, std::move(completeCallback));
}

// The original scale is ignored, because the shrink goes to zero whatever the element's size.
void AnimationHelper::ScaleFullClose(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3, float speed,
                                     Done completeCallback) {
    ElementClose(go, goCanvasGroup, glm::vec3(0), speed, std::move(completeCallback));
}

// Counts time itself, one step per frame, and the frame in which it starts counts too. If the
// image is destroyed, the timing goes on and the callback still runs at the end.
engine::Routine AnimationHelper::BlinkUI(engine::Handle<engine::Drawable> image, float distance, float duration,
                                         Done callback) {
    float toggle = 0, total = 0;
    bool opaque = true;  // the first toggle goes transparent
    while (true) {
        const auto step = static_cast<float>(engine::World::Current().GetTime().DeltaTime());
        toggle += step;
        total += step;
        if (toggle >= distance) {
            // The remainder is dropped, so a toggle falls on a whole frame: with a distance of 0.1
            // s and frames of 0.04 s the image changes every 0.12 s.
            toggle = 0;
            opaque = !opaque;
            if (auto* drawable = image.Get()) drawable->SetColor(engine::Color(1, 1, 1, opaque ? 1.f : 0.f));
        }
        if (total >= duration) {
            // The blink may end on a transparent phase, so white at full alpha is set last. Any
            // tint the image had is replaced.
            if (auto* drawable = image.Get()) drawable->SetColor(engine::Color(1, 1, 1, 1));
            Call(callback);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnimationHelper::ScaleInstantLoopPingPong(engine::ObjectRef go, glm::vec3 from, glm::vec3 to,
                                                          float durationEachLoop) {
    // Tweens already running on the object would fight over the scale with this loop.
    Engine().KillTarget(go.Get());
    while (engine::Object* element = go.Get()) {
        element->SetLocalScale(from);
        co_await engine::Seconds(durationEachLoop / 2);
        // Looked up again because the object may have been destroyed during the wait; the loop
        // then ends at its next test.
        if (engine::Object* still = go.Get()) still->SetLocalScale(to);
        co_await engine::Seconds(durationEachLoop / 2);
    }
}

// A pulse is two linear tweens of half a loop, the second started by the end of the first. Three
// jumps of 0.4 s go 0.2 s out and 0.2 s back each, and the callback comes after 1.2 s. With no
// jumps the scale is set to `from` and the callback runs at once.
engine::Routine AnimationHelper::ScalePingPong(engine::ObjectRef go, glm::vec3 from, glm::vec3 to, int jumps,
                                               float durationEachLoop, Done callbackDone) {
    Engine().KillTarget(go.Get());
    if (engine::Object* element = go.Get()) element->SetLocalScale(from);
    for (int jump = 0; jump < jumps; ++jump) {
        if (engine::Object* element = go.Get()) {
            engine::ObjectRef ref = go;
            const float half = durationEachLoop / 2;
            Engine().Scale(*element, to, half).SetEase(engine::Ease::Linear).OnComplete([ref, from, half] {
                if (engine::Object* alive = ref.Get()) Engine().Scale(*alive, from, half).SetEase(engine::Ease::Linear);
            });
        }
        // Waited for even when the object is gone, so the callback keeps its time.
        co_await engine::Seconds(durationEachLoop);
    }
    Call(callbackDone);
}
