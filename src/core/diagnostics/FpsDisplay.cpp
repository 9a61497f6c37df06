/*
 * Runs one endless routine from Start, which samples the frame count and the real clock on both
 * sides of a wait and writes the rate between them.
 */
#include "core/diagnostics/FpsDisplay.h"

#include "engine/render/Text.h"

#include <fmt/format.h>

#include <cmath>

void FpsDisplay::Start() { StartRoutine(CoCount()); }

std::string FpsDisplay::Format(double fps) { return fmt::format("{:.0f} FPS", std::round(fps)); }

engine::Routine FpsDisplay::CoCount() {
    engine::Time& time = GetWorld().GetTime();
    for (;;) {
        const long frames = time.FrameCount();
        const double since = time.RealTimeSinceStart();
        co_await engine::Seconds(updateFrequency);
        const double span = time.RealTimeSinceStart() - since;
        // The text is looked up after the wait, as it may have gone meanwhile, and an empty span
        // is skipped to avoid dividing by zero. 120 frames in 2 real seconds show "60 FPS".
        if (engine::TextRenderer* shown = text.Get(); shown && span > 0)
            shown->SetText(Format(static_cast<double>(time.FrameCount() - frames) / span));
    }
}
