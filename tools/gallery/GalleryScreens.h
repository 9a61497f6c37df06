// The main scene's frame for pictures of screens and popups: the three roots and an empty "PlayScene"
// under them, for a picture to furnish with its own camera and board.
#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace gallery {

// Returns the "PlayScene" object, whose handler takes the scene manager's messages and does nothing.
engine::Object& MainSceneWithPlayScene(engine::World& world);

}  // namespace gallery
