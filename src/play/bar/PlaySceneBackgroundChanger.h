// Puts the background of the chosen tile theme behind the board: every child of its parent goes, and the
// theme's background view is made in their place. A theme whose picture cannot be had falls back to the
// first theme's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PlaySceneBackgroundChanger : public engine::Component {
public:
    engine::ObjectRef _bgParent;

    // The theme of the game data record.
    void SetBg();
    void SetBg(int themeId);
    int ShownTheme() const { return shownTheme; }

private:
    int shownTheme = -1;
};
