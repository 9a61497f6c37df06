// Ready-made show and close transitions for popup panels and other elements, and three small routines
// (a blink and two scale pulses). A transition takes the panel, its alpha group, an optional dimming
// background (a drawable on its own object), a speed factor (2 runs twice as fast) and a completion,
// and chains tweens of the one tween engine. Popup transitions raise GameStatics::IsAnimating while
// they run; the full-scale pair plays the popup sounds of Sounds unless a one-shot skip is set.
//
// Full-size panels end at the "fit" scale: FIT_TABLET on a tablet-shaped screen, else 1, settled on the
// first transition that needs it. The routines are returned for the caller to run on its own component.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Drawable.h"
#include "engine/routine/Routine.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine {
class Object;
}

class AnimationHelper {
public:
    using Done = std::function<void()>;

    static constexpr float FIT_TABLET = 0.875133f;
    static constexpr float DIM_ALPHA = 0.8f;
    // Screens at least this wide for their height count as tablets.
    static constexpr float TABLET_ASPECT = 0.7f;

    // -1 until settled.
    static float Multiply();

    static void AnimatePopupShowScaleFull(engine::Object* Root, engine::Object* background, engine::Object* Popup,
                                          engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback,
                                          bool multipleSuitIPhoneX = false);
    static void AnimatePopupShowScaleHalf(engine::Object* Root, engine::Object* background, engine::Object* Popup,
                                          engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback,
                                          bool multipleSuitIPhoneX = false, bool isFitMultiscreen = false);
    static void AnimatePopupCloseScaleFull(engine::Object* Root, engine::Object* background, engine::Object* Popup,
                                           engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback);
    static void AnimatePopupCloseScaleHalf(engine::Object* Root, engine::Object* background, engine::Object* Popup,
                                           engine::AlphaGroup* PopupCanvas, float speed, Done completeCallback,
                                           bool isFitMultiScreen = false);
    static void AnimatePopupShowFade(engine::Object* Root, engine::Object* Popup, engine::AlphaGroup* PopupCanvas,
                                     float speed, Done completeCallback, bool multipleSuitIPhoneX = false);
    static void AnimatePopupCloseFade(engine::Object* Root, engine::Object* Popup, engine::AlphaGroup* PopupCanvas,
                                      float speed, Done completeCallback);
    // Slides the popup's anchored y (a RectTransform) from `from` to `to`.
    static void AnimateGameCenterShow(engine::Object* Root, engine::Object* background, engine::Object* Popup,
                                      engine::AlphaGroup* PopupCanvas, float from, float to, float speed,
                                      Done completeCallback);
    static void AnimateGameCenterClose(engine::Object* Root, engine::Object* background, engine::Object* Popup,
                                       engine::AlphaGroup* PopupCanvas, float to, float speed, Done completeCallback);

    static void ScaleHalfShow(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale, float speed,
                              Done completeCallback);
    static void ScaleHalfClose(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale,
                               float speed, Done completeCallback);
    static void ScaleFullShow(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale, float speed,
                              Done completeCallback);
    static void ScaleFullClose(engine::Object* go, engine::AlphaGroup* goCanvasGroup, glm::vec3 originScale,
                               float speed, Done completeCallback);

    // Alternates the image transparent, opaque, … every `distance` seconds of game time, ending opaque
    // after `duration`.
    static engine::Routine BlinkUI(engine::Handle<engine::Drawable> image, float distance, float duration,
                                   Done callback);
    // Jumps between two scales for ever, half a loop each.
    static engine::Routine ScaleInstantLoopPingPong(engine::ObjectRef go, glm::vec3 from, glm::vec3 to,
                                                    float durationEachLoop);
    // `jumps` tweened pulses from `from` to `to` and back.
    static engine::Routine ScalePingPong(engine::ObjectRef go, glm::vec3 from, glm::vec3 to, int jumps,
                                         float durationEachLoop, Done callbackDone);
};
