/*
 * Draws display names for computer players from the world's generator, with the length of the name
 * list cached as a service of the world.
 */
#include "core/helpers/numbers/GameConstants.h"

#include "engine/core/World.h"

namespace {

struct BotNameState {
    int length = -1;
};

}  // namespace

int GameConstants::BotNamesLength() { return engine::World::Current().Service<BotNameState>().length; }

std::string GameConstants::GetSpecificName() {
    engine::World& world = engine::World::Current();
    auto& state = world.Service<BotNameState>();
    // Filled on the first draw only; the negative start value marks it as not yet counted.
    if (state.length < 0) state.length = static_cast<int>(botNames.size());
    return botNames[world.RandomRange(state.length)];
}

std::string GameConstants::GetRandomPlayerName() {
    return "User #" + std::to_string(1 + engine::World::Current().RandomRange(RANDOM_PLAYER_NUMBER_MAX));
}
