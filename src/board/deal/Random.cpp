/*
 * Draws from the running world, looked up anew at each draw, or from a generator seeded with 1
 * when there is none.
 */
#include "board/deal/Random.h"

#include "engine/core/World.h"

namespace board {

namespace {

class WorldRandom : public RandomSource {
public:
    int Range(int bound) override {
        if (auto* world = engine::World::CurrentOrNull()) return world->RandomRange(bound);
        return fallback.Range(bound);
    }

private:
    SeededRandom fallback{1};
};

}  // namespace

int SeededRandom::Range(int bound) {
    // The distribution needs a range that is not empty.
    if (bound <= 0) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

RandomSource& SharedRandom() {
    static WorldRandom shared;
    return shared;
}

}  // namespace board
