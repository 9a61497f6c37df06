// The app-wide flags that screens pass to each other without parameters. They live in the world, so
// they take their start values at every start of the game; they are never saved.
#pragma once

#include <string>

struct GameStatics {
    bool IsTimeGame = false;
    bool IsDaily = false;
    int ChapterSelect = 0;
    int IdTileSelectTemp = 0;
    bool IsAnimating = false;
    bool IsEffectDark = true;
    bool IsScroll = true;
    bool IsPurchase = false;
    std::string TitleText;
    bool IsShowBanner = true;
    bool IsPause = false;

    // The flags of the running world.
    static GameStatics& Get();
};
