// What the shop needs of the board view without knowing it: how many tile themes the board can draw,
// and the theme the player has just chosen, for the board to re-skin its tiles and background. The app
// connects both to the board view controller; unconnected, the board knows six themes and nothing
// re-skins (no board is on screen).
#pragma once

#include "engine/core/Signal.h"

#include <functional>

struct ShopHooks {
    static constexpr int DEFAULT_THEME_COUNT = 6;

    std::function<int()> themeCount;
    engine::Signal<int> themeChosen;

    int ThemeCount() const { return themeCount ? themeCount() : DEFAULT_THEME_COUNT; }

    static ShopHooks& Get();
};
