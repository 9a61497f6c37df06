/*
 * Runs a headless world on a clock that moves only when a frame is asked for, so game time does
 * not depend on the machine's speed. Each frame advances that clock and then steps the world once.
 * The scratch folder, clock and seed outlive a restart; the world alone is replaced.
 */
#include "testing/TestWorld.h"

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <random>
#include <string>

namespace testing_support {
namespace {

// Milliseconds on the chosen clock.
double StepNow(TestWorld::StepClock on) {
    if (on == TestWorld::StepClock::THREAD) {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::random_device device;
    path =
        std::filesystem::temp_directory_path() / ("lumora-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

namespace {

std::filesystem::path ContentFolder() {
    const char* set = std::getenv("LUMORA_CONTENT");
    return set ? std::filesystem::path(set) : std::filesystem::path("content");
}

}  // namespace

TestWorld::TestWorld(uint64_t seed) : seed(seed) { Restart(); }

void TestWorld::Restart() {
    // The old world goes first, so two worlds never share the folder and clock.
    world.reset();
    engine::WorldConfig config;
    config.clock = &clock;
    config.seed = seed;
    config.writableFolder = folder.Path();
    config.contentFolder = ContentFolder();
    config.headless = true;
    world = std::make_unique<engine::World>(config);
}

void TestWorld::Frame(double seconds) {
    clock.Advance(seconds);
    if (!stepLog) {
        world->Step();
        return;
    }
    const auto start = StepNow(stepClock);
    world->Step();
    stepLog->push_back(StepNow(stepClock) - start);
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TestWorld::Advance(std::chrono::duration<double> span) {
    // Rounds to the nearest frame: 0.01 s runs one, 0.005 s runs none.
    const int frames = static_cast<int>(span.count() / FRAME + 0.5);
    Frames(frames);
}

}  // namespace testing_support
