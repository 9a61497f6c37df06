// What the play scene looks like: the screen "PlayScene" under the main scene's "GameScene" root. Its
// cameras, back to front:
//   bgCam      Background   the current theme's scenery (PlaySceneBackgroundChanger), which also takes
//                           the taps that miss everything else
//   barCam     BarCanvas    the bottom bar, with the undo tray riding at its left end
//   boardCam   BoardTile    the board and its view (UIController), drawn over the bar's plate
//   cam        Canvas       the head: pause, combo dial, clock, star bar and video on a cream plate, the
//                           title and the coins held under them
// and the overlay "PlayOverlay" under "UIOverlay", whose camera is above them all. Every control has a
// name: "PauseButton", "AdsButton", "UndoButton", "HintButton", "ShuffleButton", "HomeButton" and
// "DailyButton" (shown only while the game has a "DailyScene").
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
