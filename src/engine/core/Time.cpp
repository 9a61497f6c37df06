#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realDelta) {
    unscaledDeltaTime = std::clamp(realDelta, 0.0, MAX_FRAME);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    realTime += unscaledDeltaTime;
    fixedAccumulator += deltaTime;
    ++frameCount;
}

int Time::TakeFixedSteps() {
    int steps = 0;
    // A small tolerance keeps 0.02 s frames from drifting into a skipped step.
    while (fixedAccumulator + 1e-9 >= FIXED_STEP) {
        fixedAccumulator -= FIXED_STEP;
        ++steps;
    }
    return steps;
}

}  // namespace engine
