#include "core/platform/PlatformContext.h"

#include "core/CoreSignals.h"
#include "core/diagnostics/Debugger.h"
#include "core/helpers/Dates.h"
#include "core/platform/Context.h"
#include "core/platform/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"

#include <cmath>

using Korvane::Diagnostics::Debugger;

namespace {

engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }

}  // namespace

std::string PlatformContext::FormatMoment(TimePoint moment) { return Dates::FormatIso(moment); }

std::optional<PlatformContext::TimePoint> PlatformContext::ParseMoment(const std::string& text) {
    return Dates::ParseIso(text);
}

PlatformContext::TimePoint PlatformContext::Now() const { return GetWorld().GetClock().Now(); }

void PlatformContext::Awake() {
    Korvane::Context::SetPlatform(this);
    engine::Settings& stored = Stored();

    isFirstRun = !stored.HasKey(KEY_LAST_PLAYED);
    lastPlayed = Now();
    if (!isFirstRun) {
        const std::string text = stored.GetString(KEY_LAST_PLAYED);
        if (auto parsed = ParseMoment(text))
            lastPlayed = *parsed;
        else
            Debugger::LogWarning("PlatformContext: unreadable lastPlayed \"" + text + "\", taken as now");
    }

    std::optional<TimePoint> stamp;
    if (stored.HasKey(KEY_INSTALLED)) {
        const std::string text = stored.GetString(KEY_INSTALLED);
        stamp = ParseMoment(text);
        if (!stamp) Debugger::LogWarning("PlatformContext: unreadable installed \"" + text + "\", taken as now");
    }
    if (stamp) {
        installed = *stamp;
    } else {
        installed = Now();
        stored.SetString(KEY_INSTALLED, FormatMoment(installed));
    }

    engine::Log::Info("Initialize Debugger");
    if (Korvane::Profile::IsEchoInput()) {
        Debugger::Log("IsEchoInput");
        StartRoutine(coEchoInput());
    }
    StartRoutine(coRecordFPS());
}

void PlatformContext::UpdateInstalledDay() {
    installed = Now();
    Stored().SetString(KEY_INSTALLED, FormatMoment(installed));
}

void PlatformContext::OnApplicationPause(bool paused) {
    Debugger::Log(
        fmt::format("PlatformContext::OnApplicationPause {} recoverPoint {}", paused ? "True" : "False", recoverPoint));
    if (paused) {
        StoreLastPlayed();
        if (recoverPoint.empty()) GetObject().Broadcast("OnGamePause", engine::Any(true), engine::Delivery::Optional);
        return;
    }
    if (recoverPoint.empty()) {
        GetObject().Broadcast("OnGamePause", engine::Any(false), engine::Delivery::Optional);
        CoreSignals::Get().controlCenterInfoRequested();
    }
    recoverPoint.clear();
}

void PlatformContext::OnApplicationQuit() {
    Debugger::Log("PlatformContext::OnApplicationQuit recoverPoint " + recoverPoint);
    StoreLastPlayed();
}

void PlatformContext::StoreLastPlayed() { Stored().SetString(KEY_LAST_PLAYED, FormatMoment(Now())); }

engine::Routine PlatformContext::coRecordFPS() {
    engine::Time& time = GetWorld().GetTime();
    for (;;) {
        const long frames = time.FrameCount();
        const double since = time.RealTimeSinceStart();
        co_await engine::Seconds(FPS_SAMPLE_SECONDS);
        const double span = time.RealTimeSinceStart() - since;
        if (span > 0)
            Korvane::Profile::UpdateFPSHistory(std::round(static_cast<float>(time.FrameCount() - frames) / span));
    }
}

engine::Routine PlatformContext::coEchoInput() {
    glm::vec2 last{0};
    for (;;) {
        if (auto* input = GetWorld().FindService<engine::Input>()) {
            const char* phase = nullptr;
            if (input->PointerWentDown())
                phase = "Began";
            else if (input->PointerWentUp())
                phase = "Ended";
            else if (input->PointerHeld())
                phase = input->PointerPosition() == last ? "Stationary" : "Moved";
            if (phase) {
                const glm::vec2 at = input->PointerPosition();
                Debugger::Log(fmt::format("EI] {} ({},{})", phase, at.x, at.y));
            }
            last = input->PointerPosition();
        }
        co_await engine::NextFrame();
    }
}
