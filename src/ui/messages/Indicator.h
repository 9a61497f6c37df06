// The busy spinner, shown while a screen change or a download runs and hidden by the screen that is
// entered or by the download's callback. It is made on first use from its template, which takes until a
// later frame; a Hide in the meantime is kept, so the spinner shows only when the last call was a Show.
// One template load runs at a time, so two shows make one indicator. It draws above its siblings.
//
// IndicatorWithMessage is the busy curtain of the screen lock: a dim full-screen panel with one line of
// text and the activity spinner, above everything.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class TextRenderer;
}

class Indicator : public engine::Component {
public:
    static constexpr float TURN_SECONDS = 1.0f;
    static constexpr int SPOKES = 10;

    // `content` is not shown; the template shows its own spinner.
    static void Show(const std::string& content = "");
    static void Hide();
    static Indicator* Instance();
    // Whether the indicator is on screen.
    static bool IsShown();

    void Update() override;

private:
    static void Loaded();
};

class IndicatorWithMessage : public engine::Component {
public:
    static constexpr float PANEL_ALPHA = 0.8f;
    static constexpr float FONT_SIZE = 60;

    static void Show(const std::string& message);
    static void Hide();
    static IndicatorWithMessage* Instance();

    std::string Text() const;
    void SetText(const std::string& text);
    // Whether the activity spinner runs (exactly while the curtain is shown by Show).
    bool ActivityRunning() const { return activity; }

    void Awake() override;
    void Update() override;

private:
    static IndicatorWithMessage& Initialize();

    engine::Handle<engine::TextRenderer> message;
    engine::ObjectRef spinner;
    bool activity = false;
};
