// Level selection's look, "LevelScene": the chapter's title between the page arrows, a row of page dots,
// and the scrolling list of level cells with thumbnails, stars, chests and the current level's shine.
#pragma once

namespace engine {
class Object;
}

// Builds "LevelScene" under the game-scene root.
void BuildLevelScene(engine::Object& gameSceneRoot);
