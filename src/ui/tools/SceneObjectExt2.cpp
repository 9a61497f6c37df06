/*
 * Starts tweens on scene objects through the current world's tween service and hands back the
 * handle, so a caller can chain on it. An operation typically finishes what already runs on the
 * object, reads the pose it rests in and then starts the new tween; the blinks kill instead of
 * finishing. Fades and blinks need a drawable and give an empty handle without one. Callbacks that
 * outlive the call hold an ObjectRef and go through Activate or Deactivate, which do nothing once
 * the object is gone.
 */
#include "ui/tools/SceneObjectExt2.h"

#include "core/screens/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

#include <cmath>

namespace Kwo {
namespace {

// Looked up on each call and not kept, so no reference outlives a change of the current world.
engine::Tweens& TweenEngine() { return engine::World::Current().Service<engine::Tweens>(); }

// Has to come before a pose is read: Shake and Bounce take the current position as the place to
// return to, and in the middle of an older tween that would be a displaced one.
void CompleteOn(engine::Object& object) { TweenEngine().CompleteTarget(&object); }

// Colour is read and written whole, so red, green and blue are carried over and a tint survives
// the fade.
void SetAlpha(engine::ColorHolder& holder, float alpha) {
    engine::Color color = holder.GetColor();
    color.a = alpha;
    holder.SetColor(color);
}

// The fades, ChangeColor and the blinks return an empty handle on null, before any callback is
// attached, so their `done` does not run for an object without a drawable.
engine::Drawable* HolderOrWarn(engine::Object& object) {
    engine::Drawable* holder = object.Get<engine::Drawable>();
    if (!holder) engine::Log::Warningf("{} has no colour property.", object.Name());
    return holder;
}

// Takes an lvalue, which is why the slides keep their tween in a local first; the returned
// reference is then copied into their result.
engine::Tween& Eased(engine::Tween& tween, engine::Ease ease, float parameter) {
    return tween.SetEase(ease, parameter);
}

}  // namespace

engine::Drawable* SceneObjectExt2::FindColoredObject(engine::Object& object) {
    if (auto* holder = object.Get<engine::Drawable>()) return holder;
    engine::Log::Errorf("FindColoredObject Fail : {}", object.Name());
    return nullptr;
}

// The z target is absolute while x and y keep their present angles. With count 2 and clockwise the
// target is -720, so an object standing at z 30 travels 750 degrees.
engine::Tween SceneObjectExt2::Round(engine::Object& object, int count, float duration, bool clockwise) {
    CompleteOn(object);
    const glm::vec3 now = object.LocalRotation();
    const float turn = static_cast<float>(count) * (clockwise ? -360.f : 360.f);
    int loops = 1;
    // The sign is used up here: -2.5 gives loops -2, which repeats for ever at 2.5 seconds a run,
    // while -0.5 truncates to 0 and becomes one run of half a second.
    if (duration < 0) {
        loops = static_cast<int>(std::trunc(duration));
        duration = -duration;
    }
    auto tween = TweenEngine().Rotate(object, {now.x, now.y, turn}, duration).SetEase(engine::Ease::Linear);
    // A loop count of -1 or below repeats for ever; other negative counts run once.
    return tween.SetLoops(loops <= -1 ? -1 : std::max(1, loops));
}

// Relative, so the angle is added to the present one: from x 30, an angle of 90 ends at 120.
// Linear easing keeps the speed even.
engine::Tween SceneObjectExt2::RoundX(engine::Object& object, float angle, float duration, bool /*clockwise*/) {
    CompleteOn(object);
    return TweenEngine().Rotate(object, {angle, 0, 0}, duration).SetRelative().SetEase(engine::Ease::Linear);
}

// Same as RoundX about the y axis; a negative angle turns the other way.
engine::Tween SceneObjectExt2::RoundY(engine::Object& object, float angle, float duration, bool /*clockwise*/) {
    CompleteOn(object);
    return TweenEngine().Rotate(object, {0, angle, 0}, duration).SetRelative().SetEase(engine::Ease::Linear);
}

// From() makes the given angle the start and the present rotation the end, so the object jumps to
// z = angle and springs back to rest. The rotation is read after CompleteOn, or a second shake
// would settle at a tilted angle.
engine::Tween SceneObjectExt2::ShakeRot(engine::Object& object, float duration, float angle) {
    CompleteOn(object);
    const glm::vec3 now = object.LocalRotation();
    return TweenEngine()
        .Rotate(object, {now.x, now.y, angle}, duration)
        .From()
        .SetEase(engine::Ease::OutElastic, 0.1f, 0.15f);
}

// Starts displaced by the offset and springs back to the present local position. Completing the
// older shake first keeps repeated calls from drifting the object away from its place.
engine::Tween SceneObjectExt2::Shake(engine::Object& object, float duration, glm::vec2 offset) {
    CompleteOn(object);
    return TweenEngine()
        .LocalMove(object, object.LocalPosition() + glm::vec3(offset, 0), duration)
        .From()
        .SetEase(engine::Ease::OutElastic, 0.1f, 0.15f);
}

// Relative like RoundX, but with the tween engine's default easing, as none is set here.
engine::Tween SceneObjectExt2::Rotate(engine::Object& object, float zAngle, float duration) {
    CompleteOn(object);
    return TweenEngine().Rotate(object, {0, 0, zAngle}, duration).SetRelative();
}

engine::Tween SceneObjectExt2::RotateY(engine::Object& object, float yAngle, float duration) {
    CompleteOn(object);
    return TweenEngine().Rotate(object, {0, yAngle, 0}, duration).SetRelative();
}

// Grows to 1.2 times the scale (0 to 0.2 s), turns once clockwise (0.2 to 1.2 s), holds briefly
// and shrinks back (1.3 to 1.5 s). The sequence carries the object's name as its id, as the
// recursive fades do, so these three finish one another's runs. Scale is read after that: taken in
// mid-pop, the enlarged size would become the new normal.
engine::Tween SceneObjectExt2::PopRotate(engine::Object& object) {
    auto& tweens = TweenEngine();
    tweens.Complete(object.Name());
    const glm::vec3 scale = object.LocalScale();
    const glm::vec3 rotation = object.LocalRotation();
    auto sequence = tweens.Sequence().SetId(object.Name()).SetTarget(&object);
    sequence.Append(tweens.Scale(object, scale * 1.2f, 0.2f));
    sequence.Append(
        tweens.Rotate(object, {rotation.x, rotation.y, rotation.z - 360.f}, 1.f).SetEase(engine::Ease::Linear));
    // Insert places this at an absolute time, 0.1 s after the appended steps end at 1.2 s.
    sequence.Insert(1.3f, tweens.Scale(object, scale, 0.2f));
    return sequence;
}

// Fades from transparent to `alpha`. Activation waits for the tween's start, so an inactive object
// or a disabled drawable becomes visible only when the fade begins.
engine::Tween SceneObjectExt2::FadeIn(engine::Object& object, float duration, float alpha, Callback done) {
    engine::Drawable* holder = HolderOrWarn(object);
    if (!holder) return {};
    CompleteOn(object);
    // Must follow CompleteOn, since finishing an older fade writes that fade's end alpha and would
    // undo this zero.
    SetAlpha(*holder, 0);
    engine::ObjectRef ref(&object);
    auto tween = TweenEngine().Fade(*holder, object, alpha, duration).OnStart([ref] { Activate({ref}); });
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

// Starts from the colour the drawable has after older tweens are finished; unlike FadeIn it
// activates nothing.
engine::Tween SceneObjectExt2::ChangeColor(engine::Object& object, float duration, engine::Color color, Callback done) {
    engine::Drawable* holder = HolderOrWarn(object);
    if (!holder) return {};
    CompleteOn(object);
    auto tween = TweenEngine().ColorTo(*holder, object, color, duration);
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

// Builds one FadeIn per drawable under the object and inserts them side by side at time 0, so the
// whole takes `duration` however many there are. `done` belongs to the sequence and is not passed
// to the single fades.
engine::Tween SceneObjectExt2::FadeInRecursively(engine::Object& object, float duration, float alpha, Callback done) {
    auto& tweens = TweenEngine();
    tweens.Complete(object.Name());
    auto sequence = tweens.Sequence().SetId(object.Name()).SetTarget(&object);
    if (done) sequence.OnComplete(std::move(done));
    for (engine::Drawable* drawable : object.GetAllInChildren<engine::Drawable>())
        if (auto fade = FadeIn(drawable->GetObject(), duration, alpha)) sequence.Insert(0, fade);
    return sequence;
}

// `done` travels inside ActivationData so that it runs after the object has been switched off. If
// the object is destroyed before the fade ends, Deactivate returns early and `done` is not called.
engine::Tween SceneObjectExt2::FadeOut(engine::Object& object, float duration, bool deactivate, Callback done) {
    engine::Drawable* holder = HolderOrWarn(object);
    if (!holder) return {};
    CompleteOn(object);
    engine::ObjectRef ref(&object);
    return TweenEngine().Fade(*holder, object, 0, duration).OnComplete([ref, deactivate, done] {
        Deactivate({ref, deactivate, done});
    });
}

// Each drawable's own fade switches off its own object or drawable, so making only the root active
// again does not bring the children back; FadeInRecursively does, through the start callback of
// each fade.
engine::Tween SceneObjectExt2::FadeOutRecursively(engine::Object& object, float duration, bool deactivate,
                                                  Callback done) {
    auto& tweens = TweenEngine();
    tweens.Complete(object.Name());
    engine::ObjectRef ref(&object);
    auto sequence = tweens.Sequence().SetId(object.Name()).SetTarget(&object);
    for (engine::Drawable* drawable : object.GetAllInChildren<engine::Drawable>())
        if (auto fade = FadeOut(drawable->GetObject(), duration, deactivate)) sequence.Insert(0, fade);
    // Only this last step gets `done`. A root without a drawable is fine here: with `deactivate`
    // false Deactivate logs a warning and still calls `done`.
    sequence.OnComplete([ref, deactivate, done] { Deactivate({ref, deactivate, done}); });
    return sequence;
}

// Scales from whatever size the object has now, so one that should grow from nothing must already
// be at scale 0, as Popout leaves it. OutBack overshoots 1 slightly before settling.
engine::Tween SceneObjectExt2::Popup(engine::Object& object, float duration) {
    CompleteOn(object);
    engine::ObjectRef ref(&object);
    return TweenEngine().Scale(object, 1.f, duration).SetEase(engine::Ease::OutBack).OnStart([ref] {
        Activate({ref});
    });
}

// `destroy` is handed on as the deactivate flag: true makes the object inactive, false disables
// just its drawable. Scale stays 0 afterwards, ready for Popup.
engine::Tween SceneObjectExt2::Popout(engine::Object& object, float duration, bool destroy) {
    CompleteOn(object);
    engine::ObjectRef ref(&object);
    return TweenEngine().Scale(object, 0.f, duration).SetEase(engine::Ease::InQuad).OnComplete([ref, destroy] {
        Deactivate({ref, destroy});
    });
}

engine::Tween SceneObjectExt2::PopupFadeOut(engine::Object& object, float duration, bool destroy) {
    FadeOut(object, duration, destroy);
    CompleteOn(object);
    return TweenEngine().Scale(object, 2.f, duration);
}

engine::Tween SceneObjectExt2::PopupFadeIn(engine::Object& object, float duration) {
    FadeIn(object, duration, 1);
    CompleteOn(object);
    return TweenEngine().Scale(object, glm::vec3(2.f), duration).From();
}

// One loop goes up to the offset point and back to the resting place, taking `period` seconds, so
// 3 loops of 0.5 last 1.5 s. The optional id lets a caller find the tween by name.
engine::Tween SceneObjectExt2::Bounce(engine::Object& object, float offsetY, int count, float period,
                                      const std::string& tweenId) {
    CompleteOn(object);
    const glm::vec3 p = object.WorldPosition();
    auto tween = TweenEngine()
                     .Path(object, {p + glm::vec3(0, offsetY, 0), p}, period)
                     .SetEase(engine::Ease::OutBounce)
                     .SetLoops(count);
    if (!tweenId.empty()) tween.SetId(tweenId);
    return tween;
}

// World-space and relative. Since a running slide is finished first, quick calls add up: two
// slides by 100 from x 0 end at 200, even when the second interrupts the first.
engine::Tween SceneObjectExt2::Slide(engine::Object& object, glm::vec3 offset, float duration, engine::Ease ease,
                                     float parameter) {
    CompleteOn(object);
    auto tween = TweenEngine().Move(object, offset, duration).SetRelative();
    return Eased(tween, ease, parameter);
}

engine::Tween SceneObjectExt2::Slide2(engine::Object& object, glm::vec2 offset, float duration, engine::Ease ease,
                                      float parameter) {
    return Slide(object, {offset, 0}, duration, ease, parameter);
}

// Same rule as Slide, with the offset in the parent's space.
engine::Tween SceneObjectExt2::SlideLocal(engine::Object& object, glm::vec3 offset, float duration, engine::Ease ease,
                                          float parameter) {
    CompleteOn(object);
    auto tween = TweenEngine().LocalMove(object, offset, duration).SetRelative();
    return Eased(tween, ease, parameter);
}

engine::Tween SceneObjectExt2::SlideLocal2(engine::Object& object, glm::vec2 offset, float duration, engine::Ease ease,
                                           float parameter) {
    return SlideLocal(object, {offset, 0}, duration, ease, parameter);
}

// The end point is absolute, so repeating the call with the same position moves the object nowhere
// further.
engine::Tween SceneObjectExt2::SlideLocalAbs(engine::Object& object, glm::vec3 position, float duration,
                                             engine::Ease ease, float parameter) {
    CompleteOn(object);
    auto tween = TweenEngine().LocalMove(object, position, duration);
    return Eased(tween, ease, parameter);
}

engine::Tween SceneObjectExt2::SlideXAbs(engine::Object& object, float x, float duration, engine::Ease ease,
                                         float parameter) {
    const glm::vec3 world = object.WorldPosition();
    return SlideLocalAbs(object, {x, world.y, world.z}, duration, ease, parameter);
}

engine::Tween SceneObjectExt2::SlideYAbs(engine::Object& object, float y, float duration, engine::Ease ease,
                                         float parameter) {
    const glm::vec3 world = object.WorldPosition();
    return SlideLocalAbs(object, {world.x, y, world.z}, duration, ease, parameter);
}

engine::Tween SceneObjectExt2::SlideX(engine::Object& object, float x, float duration, engine::Ease ease,
                                      float parameter) {
    return SlideLocal(object, {x, 0, 0}, duration, ease, parameter);
}

engine::Tween SceneObjectExt2::SlideY(engine::Object& object, float y, float duration, engine::Ease ease,
                                      float parameter) {
    return SlideLocal(object, {0, y, 0}, duration, ease, parameter);
}

// Sets its easing directly because Eased carries one parameter and the elastic ease takes two,
// amplitude and period.
engine::Tween SceneObjectExt2::SlideXYElastic(engine::Object& object, float x, float y, float duration, float amplitude,
                                              float period) {
    CompleteOn(object);
    return TweenEngine()
        .LocalMove(object, {x, y, 0}, duration)
        .SetRelative()
        .SetEase(engine::Ease::OutElastic, amplitude, period);
}

// The fade runs up and back down for ever, each leg lasting half a cycle: a frequency of 2 gives
// legs of 0.25 s. A negative frequency kills the running tweens and starts nothing, leaving the
// alpha where it was.
engine::Tween SceneObjectExt2::Blink(engine::Object& object, float frequency) {
    engine::Drawable* holder = HolderOrWarn(object);
    if (!holder) return {};
    // Killed and not completed, because an endless blink has no end to finish at.
    TweenEngine().KillTarget(&object);
    if (frequency < 0) return {};
    SetAlpha(*holder, 0);
    engine::ObjectRef ref(&object);
    const float half = frequency > 0 ? 1.f / (2.f * frequency) : 0.f;
    return TweenEngine().Fade(*holder, object, 1, half).SetLoops(-1, engine::LoopType::Yoyo).OnStart([ref] {
        Activate({ref});
    });
}

// A blink is two legs, up to maxAlpha and back, hence 2 * count loops of half a period. With count
// 3 and period 0.4 that is six legs of 0.2 s, 1.2 s in total. The even number of legs leaves the
// object transparent.
engine::Tween SceneObjectExt2::Blink2(engine::Object& object, int count, float period, float maxAlpha) {
    engine::Drawable* holder = HolderOrWarn(object);
    if (!holder) return {};
    TweenEngine().KillTarget(&object);
    SetAlpha(*holder, 0);
    engine::ObjectRef ref(&object);
    return TweenEngine()
        .Fade(*holder, object, maxAlpha, period / 2)
        .SetLoops(2 * count, engine::LoopType::Yoyo)
        .OnStart([ref] { Activate({ref}); });
}

// Kills the tweens even when there is no drawable. The colour goes to opaque white, not to what it
// was before the blink, so a tinted object has to be coloured again.
bool SceneObjectExt2::StopBlink(engine::Object& object) {
    engine::Drawable* holder = HolderOrWarn(object);
    TweenEngine().KillTarget(&object);
    if (holder) holder->SetColor({1, 1, 1, 1});
    return true;
}

// Undoes both forms of Deactivate: the drawable is enabled and the object is made active. The
// reference may have emptied between creating the tween and its callback.
void SceneObjectExt2::Activate(const ActivationData& data) {
    engine::Object* object = data.object.Get();
    if (!object) return;
    if (auto* drawable = object->Get<engine::Drawable>()) drawable->SetEnabled(true);
    if (!object->ActiveSelf()) object->SetActive(true);
}

// With the flag the whole object goes inactive, children included; without it only its own
// drawable is hidden and the object keeps running.
void SceneObjectExt2::Deactivate(const ActivationData& data) {
    engine::Object* object = data.object.Get();
    if (!object) return;
    if (data.flag) {
        object->SetActive(false);
    } else if (auto* drawable = object->Get<engine::Drawable>()) {
        drawable->SetEnabled(false);
    } else {
        engine::Log::Warning("Deactivate On Empty gameObejct");
    }
    // Comes last so that the callback finds the object already switched off and may safely
    // activate it again.
    if (data.done) data.done();
}

// Works in units of the camera's view, whose bottom lies s below its centre. With a visible height
// of 10, a screen of 1000 pixels, an object 2 high and an offset of 50: s = 5, perPixel = 0.01, e
// = 1, so y = 1 - 5 + 0.5 = -3.5 and the bottom edge is at -4.5.
void SceneObjectExt2::PositionFromBottom(engine::Object& object, float pixelOffset) {
    engine::World& world = object.GetWorld();
    engine::Camera* camera = Korvane::Scene::SceneCamera();
    // Falls back to the first of the sorted cameras; with no camera at all the object stays where
    // it is.
    if (!camera) {
        const auto cameras = world.Service<engine::CameraList>().Sorted();
        if (cameras.empty()) return;
        camera = cameras.front();
    }
    const float s = camera->VisibleSize().y / 2;
    const float height = static_cast<float>(world.Service<engine::Screen>().Height());
    // A screen of no height has no pixels to count: the offset adds nothing.
    const float perPixel = height > 0 ? 2 * s / height : 0;
    float e = 0;
    // Half the height lifts the centre so that the edge is what gets measured, which assumes the
    // origin is in the middle of the bounds. Without a drawable the origin itself is placed.
    if (auto* drawable = object.Get<engine::Drawable>()) e = drawable->WorldBounds().Size().y / 2;
    const glm::vec3 at = object.LocalPosition();
    object.SetLocalPosition({at.x, e - s + perPixel * pixelOffset, at.z});
}

}  // namespace Kwo
