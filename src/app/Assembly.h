// The one place that assembles the game: the scenes it can load, and, as the rooms are connected, the
// signals of the lower rooms wired to their receivers.
#pragma once

namespace engine {
class World;
}

namespace app {

// The scene the game starts in.
inline constexpr const char* FIRST_SCENE = "Empty";

void Assemble(engine::World& world);

}  // namespace app
