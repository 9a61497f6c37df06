// A world for tests: a stepped clock, a scratch writable folder that is removed afterwards, no window.
// Frames advance at 60 per second, so Advance(1s) runs 60 frames.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/World.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace testing_support {

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

class TestWorld {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit TestWorld(uint64_t seed = 1);
    engine::World& World() { return *world; }
    engine::SteppedClock& Clock() { return clock; }
    const std::filesystem::path& Folder() const { return folder.Path(); }

    // One frame of FRAME seconds (or of `seconds`).
    void Frame(double seconds = FRAME);
    // For the bench: while set, the time of each frame's step (update, saving and draw list) in ms is
    // appended there: on the wall, or on this thread's processor clock, which a busy machine's other work
    // does not lengthen.
    enum class StepClock { WALL, THREAD };
    void RecordSteps(std::vector<double>* into, StepClock on = StepClock::WALL) { stepLog = into, stepClock = on; }
    void Frames(int count);
    void Advance(std::chrono::duration<double> span);
    // Destroys the world and makes another over the same folder: a restart of the game.
    void Restart();

private:
    ScratchFolder folder;
    engine::SteppedClock clock;
    uint64_t seed;
    std::unique_ptr<engine::World> world;
    std::vector<double>* stepLog = nullptr;
    StepClock stepClock = StepClock::WALL;
};

}  // namespace testing_support
