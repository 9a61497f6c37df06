// A short message that pops in, holds for a second and drifts away: "Purchased!", "Not Enough Coin",
// "You got +<sprite name="coin"> 50". One toast shows at a time; one asked for while another is on
// screen (until the end of its fade) is dropped. The toast lies on the canvas tagged "Canvas Popup 3"
// when there is one, else on a layer of its own above every screen.
//
// The text is rich text as given; the sprite tags of the callers ("coin", "bomb", "hint", "shuffle",
// "timer", with or without an index) show the game's icons. A tap on the toast during its hold closes
// it early, unless the game is animating.
//
// Timeline of the bottom variant: the text scales in (0.3 s, ease out back); a hold of 1 s of game time;
// the body rises from 900 to 1100 canvas units above the bottom (1 s) while it fades out (1.1 s).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class AlphaGroup;
class Object;
class RectTransform;
class TextRenderer;
}  // namespace engine

class Toast : public engine::Component {
public:
    static constexpr float SCALE_IN_SECONDS = 0.3f;
    static constexpr float HOLD_SECONDS = 1.0f;
    static constexpr float RISE_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 1.1f;
    static constexpr float EARLY_RISE_SECONDS = 0.5f;
    static constexpr float EARLY_FADE_SECONDS = 0.55f;
    static constexpr float BOTTOM_START_Y = 900;
    static constexpr float BOTTOM_END_Y = 1100;
    static constexpr float CENTRE_END_Y = 300;
    static constexpr float WIDTH = 860;
    static constexpr float HEIGHT = 150;

    static void Show(const std::string& content, bool isStop = true);
    static void ShowBot(const std::string& content) { Show(content, true); }
    // The one toast, or none before the first show.
    static Toast* Instance();

    void Appear(const std::string& content, bool isStop);
    void AppearBot(const std::string& content, bool isStop);
    void OnCloseToast();

    bool IsStop() const { return isStop; }
    bool IsClosing() const { return isClosing; }
    const std::string& Content() const;

    // The toast's parts.
    engine::Handle<engine::AlphaGroup> canvasGroup;
    engine::ObjectRef render;
    engine::Handle<engine::TextRenderer> txtContent;
    engine::ObjectRef bg;

    // Callers' sprite tags turned into the game's icons.
    static std::string WithIcons(const std::string& content);

private:
    static Toast& CheckInstance();
    void AppearAt(const std::string& content, bool isStop, bool centred);
    void Leave(float endY, float riseSeconds, float fadeSeconds);
    void CancelTweens();
    void SetRenderY(float y);
    float RenderY() const;
    static engine::Routine CoHold(engine::Handle<Toast> toast, float endY);

    bool isStop = false;
    bool isClosing = true;
    bool centred = false;
};
