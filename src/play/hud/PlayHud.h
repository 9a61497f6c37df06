// The play screen's head-up display laid out in one call: a cream plate across the top strip with the
// combo dial at the left, the star bar in the middle over the clock of the time goal, and a place for
// count goals beside the clock. The play scene calls it with its HUD rectangle and hands the parts to the
// board view (they are the HUD fields of its scene references); the gallery draws it as "PlayHud".
//
//   PlayHudParts hud = BuildPlayHud(hudRect, PAUSE_BUTTON_ROOM);
//   refs.comboTimer = hud.comboTimer;  refs.scoreProgress = hud.scoreProgress;  ...
#pragma once

#include "engine/core/Handle.h"

class ComboTimer;
class MissionItem;
class ScoreProgress;
namespace engine {
class Object;
}

struct PlayHudParts {
    engine::Handle<ComboTimer> comboTimer;
    engine::Handle<ScoreProgress> scoreProgress;
    engine::ObjectRef timeMissionRoot;  // shown when the level has a time goal
    engine::Handle<MissionItem> timeMissionItem;
    engine::ObjectRef missionRoot;  // parent of pooled count goals; slots are canvas units from its centre
};

// The strip's height the layout is made for, in canvas units.
inline constexpr float PLAY_HUD_HEIGHT = 270;

// Fills `hud`, a canvas rectangle across the top of the screen, leaving `rightRoom` canvas units free at
// its right end (for the scene's own buttons). Also registers the pool's "Mission" and "ScoreBox" views.
PlayHudParts BuildPlayHud(engine::Object& hud, float rightRoom = 0);
