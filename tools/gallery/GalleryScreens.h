// The main scene's frame for pictures of screens and popups: the three roots and an empty "PlayScene"
// under them, for a picture to furnish with its own camera and board, or furnished with a few tiles.
#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace gallery {

// Returns the "PlayScene" object, whose handler takes the scene manager's messages and does nothing.
engine::Object& MainSceneWithPlayScene(engine::World& world);

// The same, furnished as a popup's backdrop: its camera over the whole window, the first theme's
// background and `rows` rows of five tiles. The caller enters it when its own pieces are made.
engine::Object& PlaySceneBehind(engine::World& world, int rows = 3);

}  // namespace gallery
