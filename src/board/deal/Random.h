// Where the board's random choices come from. The game hands in the world's shared integer range draw;
// tools and tests hand in a seeded generator, so a deal repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace board {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform draw of [0, bound); 0 for a bound of 0 or less.
    virtual int Range(int bound) = 0;
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : generator(seed) {}
    int Range(int bound) override;

private:
    std::mt19937_64 generator;
};

// The running world's shared draw; without a world, a generator of its own.
RandomSource& SharedRandom();

}  // namespace board
