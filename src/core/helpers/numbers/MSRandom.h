// A small seeded generator with the widely published linear congruential sequence (multiplier 214013,
// increment 2531011), each draw 0 to 32767. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace Korvane {

class MSRandom {
public:
    static constexpr int64_t MULTIPLIER = 214013;
    static constexpr int64_t INCREMENT = 2531011;
    static constexpr int DRAW_SHIFT = 16;
    static constexpr int DRAW_MASK = 0x7FFF;

    // Seeded with the whole seconds from 1970 to now, counted in local time.
    MSRandom();
    explicit MSRandom(int64_t seed) : seed(seed) {}

    int Next();
    // The draw modulo `max`; the draw itself for 0.
    int Next(int max);
    // `min` plus the draw modulo the span; `min` plus the draw when the span is empty.
    int Next(int min, int max);
    int64_t RandomTable();

    int64_t seed = 0;
};

}  // namespace Korvane
