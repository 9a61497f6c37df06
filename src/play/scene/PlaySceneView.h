// What the play scene looks like: the screen "PlayScene" under the main scene's "GameScene" root, with
//   cam              the board's camera (world units, fit to the visible area)
//   Background       the current theme's scenery (PlaySceneBackgroundChanger)
//   BoardTile        the board, the undo tray and the board view (UIController)
//   Hud              the canvas: title, pause, goals, star bar, combo dial, score at the top; the bar below
// and the overlay "PlayOverlay" under "UIOverlay". Every control has a name: "PauseButton", "UndoButton",
// "HintButton", "ShuffleButton", "HomeButton", "DailyButton" (only while "DailyScene" exists), "AdsButton",
// "ShopButton" (only while "StorePopup" exists).
//
// Layout: the head takes the top HUD_HEIGHT canvas units and the raised bar the bottom
// BotButtonView::HEIGHT, so that the board, fitted into 70 % of the height less the banner and centred,
// never lies under either at 9:16, 9:19.5 or 3:4 (a test lays out every shipped level to hold it).
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine
class PlaySceneHandler;
class BotButtonManager;

struct PlaySceneView {
    static constexpr float HUD_HEIGHT = 196;

    engine::ObjectRef root;
    engine::Handle<PlaySceneHandler> handler;
    engine::Handle<BotButtonManager> bar;
    engine::Handle<engine::RectTransform> hud;
    engine::Handle<engine::RectTransform> barRect;
};

// Builds the screen under `gameSceneRoot` and the overlay under the main scene's "UIOverlay" root (a
// sibling of `gameSceneRoot`, when there is one).
PlaySceneView BuildPlayScene(engine::Object& gameSceneRoot);
