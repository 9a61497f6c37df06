// What the rooms tell each other through the app: the shop's theme choice re-skinning the board, the
// menus' gift levels and pushed gifts, the pushed-message centre's check, the game services on the
// context object, and cleared levels reaching the quests.
#pragma once

namespace engine {
class World;
}

namespace app {

struct GameLinks {
    // Before the context template is registered: it adds the game services' context component.
    static void Connect(engine::World& world);
};

}  // namespace app
