// The main scene: the services that live as long as the game, the three roots under which every
// screen, popup and overlay stands, and the director that opens the first screen on its first frame.
#pragma once

namespace engine {
class World;
}

namespace app {

// A background that fills the whole window, whatever its shape, behind the portrait screen.
void Backdrop(engine::World& world, const char* sprite);
void BuildMainScene(engine::World& world);

}  // namespace app
