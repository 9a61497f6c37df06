#include "testing/TestWorld.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace testing_support {

ScratchFolder::ScratchFolder() {
    std::random_device device;
    path =
        std::filesystem::temp_directory_path() / ("lumora-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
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
    const auto start = std::chrono::steady_clock::now();
    world->Step();
    stepLog->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TestWorld::Advance(std::chrono::duration<double> span) {
    const int frames = static_cast<int>(span.count() / FRAME + 0.5);
    Frames(frames);
}

}  // namespace testing_support
