// One-call animations on scene objects (spin, shake, pop, fade, slide, bounce, blink), activation
// callbacks, and placing an object a number of pixels above the bottom of the screen. All run on the one
// tween engine. To "complete" an object's tweens is to finish them at once before the new one starts.
// Every tween operation returns the tween it started, or an empty handle when it started none.
//
// Fades and blinks work on the object's colour holder: its drawable (a sprite or a text).
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Drawable;
class Object;
}  // namespace engine

namespace Kwo {

// What an activation callback is handed: the object, the deactivate flag and a completion.
struct ActivationData {
    engine::ObjectRef object;
    bool flag = false;
    std::function<void()> done;
};

class SceneObjectExt2 {
public:
    using Callback = std::function<void()>;

    // The drawable whose colour can be set; none (and an error naming the object) when it has none.
    static engine::Drawable* FindColoredObject(engine::Object& object);

    // Turns to z = count x 360 degrees (negative when clockwise), absolute. A negative duration d loops
    // d times (truncated; -1 or below: for ever), each run taking -d seconds.
    static engine::Tween Round(engine::Object& object, int count, float duration, bool clockwise);
    static engine::Tween RoundX(engine::Object& object, float angle, float duration, bool clockwise);
    static engine::Tween RoundY(engine::Object& object, float angle, float duration, bool clockwise);
    static engine::Tween ShakeRot(engine::Object& object, float duration, float angle);
    static engine::Tween Shake(engine::Object& object, float duration, glm::vec2 offset);
    static engine::Tween Rotate(engine::Object& object, float zAngle, float duration);
    static engine::Tween RotateY(engine::Object& object, float yAngle, float duration);
    static engine::Tween PopRotate(engine::Object& object);

    static engine::Tween FadeIn(engine::Object& object, float duration, float alpha, Callback done = {});
    static engine::Tween ChangeColor(engine::Object& object, float duration, engine::Color color, Callback done = {});
    static engine::Tween FadeInRecursively(engine::Object& object, float duration, float alpha, Callback done = {});
    static engine::Tween FadeOut(engine::Object& object, float duration, bool deactivate, Callback done = {});
    static engine::Tween FadeOutRecursively(engine::Object& object, float duration, bool deactivate,
                                            Callback done = {});
    static engine::Tween Popup(engine::Object& object, float duration);
    static engine::Tween Popout(engine::Object& object, float duration, bool destroy);
    static engine::Tween PopupFadeOut(engine::Object& object, float duration, bool destroy);
    static engine::Tween PopupFadeIn(engine::Object& object, float duration);
    static engine::Tween Bounce(engine::Object& object, float offsetY, int count, float period,
                                const std::string& tweenId = {});

    static engine::Tween Slide(engine::Object& object, glm::vec3 offset, float duration,
                               engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween Slide2(engine::Object& object, glm::vec2 offset, float duration,
                                engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideLocal(engine::Object& object, glm::vec3 offset, float duration,
                                    engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideLocal2(engine::Object& object, glm::vec2 offset, float duration,
                                     engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideLocalAbs(engine::Object& object, glm::vec3 position, float duration,
                                       engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideXAbs(engine::Object& object, float x, float duration,
                                   engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideYAbs(engine::Object& object, float y, float duration,
                                   engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideX(engine::Object& object, float x, float duration,
                                engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideY(engine::Object& object, float y, float duration,
                                engine::Ease ease = engine::Ease::OutQuad, float parameter = engine::UNSET);
    static engine::Tween SlideXYElastic(engine::Object& object, float x, float y, float duration, float amplitude,
                                        float period);

    static engine::Tween Blink(engine::Object& object, float frequency);
    static engine::Tween Blink2(engine::Object& object, int count, float period, float maxAlpha);
    static bool StopBlink(engine::Object& object);

    static void Activate(const ActivationData& data);
    static void Deactivate(const ActivationData& data);

    // Local y so that the object's bottom edge lies `pixelOffset` screen pixels above the bottom of the
    // main camera's view (its parent centred on that camera).
    static void PositionFromBottom(engine::Object& object, float pixelOffset);
};

}  // namespace Kwo
