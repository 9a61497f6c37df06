// The main menu's look, "MainScene": the logo in a soft glow over bright scenery, a big green start and
// the cloud sync below it; the developer data panel at the bottom shows only with cheats on.
#pragma once

namespace engine {
class Object;
}

// Builds "MainScene" under the game-scene root: the logo over a bright scene, the start button, the
// cloud sync button and the developer data panel.
void BuildMainMenuScene(engine::Object& gameSceneRoot);
