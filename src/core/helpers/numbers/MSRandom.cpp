/*
 * Implements the generator's draws and its clock-based seed. Each draw advances the public seed by
 * one step, so setting the seed back replays the same draws.
 */
#include "core/helpers/numbers/MSRandom.h"

#include "engine/core/World.h"

#include <chrono>
#include <ctime>

namespace Korvane {

namespace {

int64_t LocalSecondsNow() {
    engine::World* world = engine::World::CurrentOrNull();
    // The world's clock comes first, so a world with a controlled clock also controls the default
    // seed.
    const auto now = world ? world->GetClock().Now() : std::chrono::system_clock::now();
    const std::time_t utc = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&utc, &local);
    return static_cast<int64_t>(utc) + local.tm_gmtoff;
}

}  // namespace

MSRandom::MSRandom() : seed(LocalSecondsNow()) {}

int MSRandom::Next() {
    // Wrapping 64-bit arithmetic, done unsigned so that overflow is defined.
    const uint64_t next =
        static_cast<uint64_t>(seed) * static_cast<uint64_t>(MULTIPLIER) + static_cast<uint64_t>(INCREMENT);
    seed = static_cast<int64_t>(next);
    // Seed 0 steps to 2531011, whose bits from 16 up give 38.
    return static_cast<int>((next >> DRAW_SHIFT) & DRAW_MASK);
}

int MSRandom::Next(int max) {
    // Drawn even when the range is empty, so each call advances the sequence by exactly one step.
    const int draw = Next();
    return max == 0 ? draw : draw % max;
}

int MSRandom::Next(int min, int max) {
    const int draw = Next();
    const int64_t span = static_cast<int64_t>(max) - min;
    return span == 0 ? min + draw : static_cast<int>(min + draw % span);
}

int64_t MSRandom::RandomTable() { return Next(); }

}  // namespace Korvane
