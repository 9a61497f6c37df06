// The outside services' side of the app: what the UI kit and the core kit ask of the rooms above them
// (the wallet, the game record, the banner, the network, the device, web requests, links), analytics
// on the core's and the data layer's signals, alerts drawn in the window, and the screen capture that
// sharing uses. Connected once per world, before the main scene is built.
#pragma once

namespace engine {
class World;
}

namespace app {

struct ServiceLinks {
    static void Connect(engine::World& world);
};

}  // namespace app
