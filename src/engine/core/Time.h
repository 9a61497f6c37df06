// Frame time: scaled game time, unscaled real time, the fixed step and the frame counter.
#pragma once

namespace engine {

class Time {
public:
    static constexpr double FIXED_STEP = 0.02;
    // A frame longer than this (a breakpoint, a stalled disk) counts as this long.
    static constexpr double MAX_FRAME = 1.0 / 3.0;

    double DeltaTime() const { return deltaTime; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double TimeSinceStart() const { return time; }
    double RealTimeSinceStart() const { return realTime; }
    long FrameCount() const { return frameCount; }

    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    // Called by the world at the start of each frame with the real time since the last one.
    void BeginFrame(double realDelta);
    // How many fixed steps this frame runs.
    int TakeFixedSteps();

private:
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double realTime = 0;
    double fixedAccumulator = 0;
    double timeScale = 1;
    long frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace engine
