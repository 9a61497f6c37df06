// What the bottom bar looks like: a wooden-rimmed cream plate along the bottom of the canvas with a row of
// glossy buttons, each a drawn icon, the boosters with a green count badge or a coin price below.
// The undo tray rides at the row's left end ("TraySlot"). Controls: "UndoButton", "HintButton", "ShuffleButton",
// "HomeButton" and "DailyButton", which shows only while the daily challenge's screen exists (the bar hides it when it
// starts, Arrange spaces the rest). The bar's height leaves the board its room at 9:16, 9:19.5 and 3:4.
#pragma once

#include <functional>

namespace engine {
class Object;
}
class BotButtonManager;

struct BotButtonActions {
    std::function<void()> undo;
    std::function<void()> hint;
    std::function<void()> shuffle;
};

struct BotButtonView {
    static constexpr float HEIGHT = 176;
    static constexpr float BUTTON_WIDTH = 150;
    static constexpr float BUTTON_HEIGHT = 120;
    static constexpr float ICON_SIZE = 80;

    static constexpr float ROW_WIDTH = 1020;

    // Builds the bar under the canvas object and returns its manager.
    static BotButtonManager& Build(engine::Object& canvas, const BotButtonActions& actions);
    // Spaces the shown buttons of the bar evenly along its row.
    static void Arrange(engine::Object& bar);
};
