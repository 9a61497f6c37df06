/*
 * Turns game happenings into lists of text values and passes them through logEvent, which writes
 * the console line and stops there for EU players. A stage is bracketed by startStageEvent and
 * endStageEvent. A pause between the two stores the elapsed seconds in the settings, and the next
 * start reports whatever was left there. The running state is a LoggingSystemState service of the
 * current world, so the static methods need no component instance.
 */
#include "services/analytics/LoggingSystem.h"

#include "core/CoreSignals.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "data/DataSignals.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "services/analytics/CloudAnalyticsHelper.h"
#include "services/links/OSHelper.h"

#include <fmt/format.h>

namespace {

LoggingSystemState& State() { return engine::World::Current().Service<LoggingSystemState>(); }
engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }
float Now() { return static_cast<float>(engine::World::Current().GetTime().TimeSinceStart()); }

// The order is part of the event: item, count, total, stage, place. The stage comes from the
// profile, not from the running state, so an item used between stages carries the name of the last
// stage started.
LoggingSystem::Values ItemValues(const std::string& item, int count, int total, const std::string& where) {
    return {item, std::to_string(count), std::to_string(total), Korvane::Profile::LastStageName(), where};
}

}  // namespace

void LoggingSystem::logEvent(const std::string& eventName, const Values& ps) {
    engine::Log::Infof("{} {}", eventName, fmt::join(ps, ", "));
    // Checked after the console line, so the event can still be read locally when nothing is sent.
    if (Korvane::Platform::IsEU()) {
        engine::Log::Info("logEvent - Can't send log to EU users");
        return;
    }
    CloudAnalyticsHelper::logEvent(eventName, ps);
}

void LoggingSystem::startStageEvent(const std::string& stage) {
    auto& state = State();
    auto& stored = Stored();
    // The key is written by a pause during a stage and removed by endStageEvent, so finding it
    // here means that stage never reached its end. Paused 12.5 seconds into stage "A", then
    // starting "B", this logs "-1", "12.5", "A", "-1".
    if (stored.HasKey(KEY_SESSION_TIME)) {
        // A stage left open at the last pause, and never ended.
        const Values interrupted{"-1", fmt::format("{}", stored.GetFloat(KEY_SESSION_TIME)),
                                 Korvane::Profile::LastStageName(), "-1"};
        // Must run before SetLastStageName below, which replaces the name of the interrupted
        // stage.
        logEvent(EVENT_CLEAR_INFO, interrupted);
        stored.DeleteKey(KEY_SESSION_TIME);
    }
    state.loggingStageEvent = true;
    state.stageName = stage;
    Korvane::Profile::SetLastStageName(stage);
    state.startTime = Now();
}

void LoggingSystem::endStageEvent(int state, int starCount, float narrowness) {
    auto& s = State();
    engine::Log::Infof("endStageEvent {} {} {}", state, starCount, narrowness);
    // A second end, or an end without a start, sends nothing.
    if (!s.loggingStageEvent) return;
    s.loggingStageEvent = false;
    const float seconds = Now() - s.startTime;
    // A state of 0 reports -1 stars whatever count was passed; other states report starCount.
    // Ending "A" after 42.5 seconds with state 1, 3 stars and narrowness 0.5 gives "1", "42.5",
    // "A", "3", "0.5".
    const int stars = state == 0 ? -1 : starCount;
    const Values values{state ? "1" : "0", fmt::format("{}", seconds), s.stageName, std::to_string(stars),
                        fmt::format("{}", narrowness)};
    logEvent(EVENT_CLEAR_INFO, values);
    s.stageName.clear();
    // Drops the time kept by a pause during this stage; otherwise the next start would report the
    // finished stage again as interrupted.
    Stored().DeleteKey(KEY_SESSION_TIME);
}

void LoggingSystem::logItemUse(const std::string& item, int count, int total, const std::string& where) {
    logEvent(EVENT_USE, ItemValues(item, count, total, where));
}

void LoggingSystem::logItemBuy(const std::string& item, int count, int total, const std::string& where) {
    logEvent(EVENT_BUY, ItemValues(item, count, total, where));
}

void LoggingSystem::logItemEarn(const std::string& item, int count, int total, const std::string& where) {
    logEvent(EVENT_EARN, ItemValues(item, count, total, where));
}

float LoggingSystem::ElapseTime() { return Now() - State().sessionStartTime; }
std::string LoggingSystem::Version() { return State().version; }
void LoggingSystem::SetVersion(const std::string& version) { State().version = version; }

void LoggingSystem::ConnectSignals() {
    CoreSignals::Get().analyticsEvent.ConnectForever(
        [](const std::string& name, const std::vector<std::string>& values) { logEvent(name, values); });
    auto& data = DataSignals::Get();
    data.itemUsed.ConnectForever(&LoggingSystem::logItemUse);
    data.itemBought.ConnectForever(&LoggingSystem::logItemBuy);
    data.itemEarned.ConnectForever(&LoggingSystem::logItemEarn);
}

void LoggingSystem::Awake() {
    State().version = Korvane::NativeInterface::GetBundleVersion();
    auto& signals = CoreSignals::Get();
    // A provider that is already installed stays in place.
    if (!signals.sessionElapsed) signals.sessionElapsed = [] { return static_cast<double>(ElapseTime()); };
}

void LoggingSystem::Start() { State().sessionStartTime = Now(); }

void LoggingSystem::OnDestroy() { CoreSignals::Get().sessionElapsed = nullptr; }

void LoggingSystem::OnApplicationPause(bool paused) {
    auto& state = State();
    if (!paused) {
        // Coming back starts a new session clock, while the stage's startTime is left alone.
        state.sessionStartTime = Now();
        return;
    }
    // Set before Save below so that the time is stored even if the game is closed while paused.
    if (state.loggingStageEvent) Stored().SetFloat(KEY_SESSION_TIME, Now() - state.startTime);
    Korvane::Profile::SetAccumSessionCount(Korvane::Profile::AccumSessionCount() + 1);
    Korvane::Profile::SetDailySessionCount(Korvane::Profile::DailySessionCount() + 1);
    Stored().Save();
    if (REPORTS_END_OF_SESSION && OSHelper::Reachable()) CloudAnalyticsHelper::logEvent(EVENT_END_SESSION, {});
}
