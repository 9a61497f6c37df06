// The one skin every screen is made of: its sprites, colours, type sizes and the margin scale. Screens
// never name a skin sprite or a colour of their own; they build with View (View.h), which reads them here.
#pragma once

#include "engine/core/ColorHolder.h"

#include <string>

namespace engine {
class TextRenderer;
}

namespace skin {

// Text: brown on cream, white with an outline on colour.
inline const engine::Color BROWN = engine::Rgba8(127, 39, 6);
inline const engine::Color CREAM = engine::Rgba8(255, 246, 224);
inline const engine::Color WHITE = engine::Rgba8(255, 255, 255);
inline const engine::Color DIM = engine::Rgba8(0, 0, 0, 178);

// Type sizes in canvas units; nothing is smaller than TEXT_SMALL.
inline constexpr float TEXT_SMALL = 36;
inline constexpr float TEXT_BODY = 44;
inline constexpr float TEXT_BUTTON = 50;
inline constexpr float TEXT_TITLE = 60;
inline constexpr float OUTLINE_WIDTH = 3;

// Margins, from one scale.
inline constexpr float SPACE_S = 16;
inline constexpr float SPACE_M = 32;
inline constexpr float SPACE_L = 56;

// Controls; every tap target is at least TAP_MIN on each side.
inline constexpr float TAP_MIN = 120;
inline constexpr float BUTTON_WIDTH = 400;
inline constexpr float BUTTON_HEIGHT = 140;
inline constexpr float BUTTON_ICON = 84;
inline constexpr float CLOSE_SIZE = 128;
inline constexpr float SWITCH_WIDTH = 216;
inline constexpr float SWITCH_HEIGHT = 124;
inline constexpr float ROW_HEIGHT = 140;
inline constexpr float PRESS_SCALE = 0.94f;
inline constexpr float PRESS_SECONDS = 0.08f;

// The panel: its wooden rim, and the ribbon that hangs over its top edge.
inline constexpr float PANEL_WIDTH = 900;
inline constexpr float PANEL_RIM = 72;
inline constexpr float RIBBON_WIDTH = 680;
inline constexpr float RIBBON_HEIGHT = 170;
inline constexpr float RIBBON_OVERHANG = 70;
inline constexpr float TITLE_LIFT = 14;  // the text sits on the band, above the ribbon's folded tails

enum class ButtonColour { Green, Orange, Blue, Grey };

// The meaning of a colour: green goes on, orange plays a video, blue is the rest, grey is unavailable.
inline std::string ButtonSprite(ButtonColour colour, bool pressed = false) {
    static const char* const NAMES[] = {"Skin/ButtonGreen", "Skin/ButtonOrange", "Skin/ButtonBlue", "Skin/ButtonGrey"};
    return std::string(NAMES[static_cast<int>(colour)]) + (pressed ? "Pressed" : "");
}

// The outline of white text on each button colour.
inline engine::Color ButtonOutline(ButtonColour colour) {
    switch (colour) {
        case ButtonColour::Green: return engine::Rgba8(28, 100, 24);
        case ButtonColour::Orange: return engine::Rgba8(150, 62, 6);
        case ButtonColour::Blue: return engine::Rgba8(20, 70, 150);
        case ButtonColour::Grey: return engine::Rgba8(90, 90, 90);
    }
    return engine::Rgba8(0, 0, 0);
}

inline constexpr const char* PANEL = "Skin/Panel";
inline constexpr const char* INSET = "Skin/Inset";
inline constexpr const char* RIBBON = "Skin/Ribbon";
inline constexpr const char* CLOSE = "Skin/Close";
inline constexpr const char* DIM_SPRITE = "Skin/Dim";
inline constexpr const char* TOAST = "Skin/Toast";
inline constexpr const char* SPINNER = "Skin/Spinner";
inline constexpr const char* CELL = "Skin/Cell";
inline constexpr const char* PROGRESS_BACK = "Skin/ProgressBack";
inline constexpr const char* PROGRESS_FILL = "Skin/ProgressFill";
inline constexpr const char* PROGRESS_FILL_GOLD = "Skin/ProgressFillGold";
inline constexpr const char* COUNTER = "Skin/Counter";
inline constexpr float PROGRESS_HEIGHT = 64;
inline constexpr float PROGRESS_INSET = 10;
inline constexpr float COUNTER_WIDTH = 320;
inline constexpr float COUNTER_HEIGHT = 88;
inline constexpr const char* SWITCH_BACK = "Skin/SwitchBack";
inline constexpr const char* SWITCH_FRONT = "Skin/SwitchFront";
inline constexpr const char* SWITCH_HANDLE = "Skin/SwitchHandle";

// The switch's back colours (the back is drawn near white and tinted).
inline const engine::Color SWITCH_OFF = engine::Rgba8(128, 128, 128);
inline const engine::Color SWITCH_ON = engine::Rgba8(76, 215, 100);

// Styles a label of the skin: at least TEXT_SMALL, brown, or white with an outline when `outline` has alpha.
engine::TextRenderer& StyleText(engine::TextRenderer& text, float size, engine::Color colour = BROWN,
                                engine::Color outline = {0, 0, 0, 0});

}  // namespace skin
