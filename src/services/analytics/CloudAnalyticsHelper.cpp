/*
 * Sends stage, item and session events and the user properties to the cloud service, subject to
 * consent and the cloud check. A stage runs from startStageEvent to endStageEvent; a pause in
 * between stores the elapsed time, and if no end follows, the next start reports that stage as
 * interrupted. The running stage, session start, prefix and quit functions live in a state service
 * of the current world, while the interrupted time lives in the settings and so can outlast the
 * process.
 */
#include "services/analytics/CloudAnalyticsHelper.h"

#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "platform/cloud/Cloud.h"
#include "services/analytics/LoggingSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

CloudAnalyticsState& State() { return engine::World::Current().Service<CloudAnalyticsState>(); }
engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }
float Now() { return static_cast<float>(engine::World::Current().GetTime().TimeSinceStart()); }

// Both conditions are needed: outside the EU nothing is held back, even while the terms are not
// agreed.
bool HeldBackByConsent() { return Korvane::Platform::IsEU() && !Korvane::Platform::IsTOSAgreed(); }

void Send(const std::string& eventName, const CloudAnalyticsHelper::Values& ps) {
    std::vector<platform::EventParameter> parameters;
    parameters.reserve(ps.size());
    // Values are named by position alone, so {"1", "42.5"} is sent as v1 = 1 and v2 = 42.5.
    // Reordering or inserting a value changes the meaning of the later parameters.
    for (size_t i = 0; i < ps.size(); ++i) parameters.push_back({fmt::format("v{}", i + 1), ps[i]});
    platform::Cloud::Get().Service().LogEvent(eventName, parameters);
}

}  // namespace

void CloudAnalyticsHelper::logEvent(const std::string& eventName, const Values& ps) {
    if (HeldBackByConsent()) {
        engine::Log::Info("CloudAnalytics - terms not agreed, nothing sent");
        return;
    }
    std::string name = eventName;
    // "stage.clear" is sent as "stage_clear". CoLogEventToCloud does not do this, so its callers
    // pass a name that is already in its final form.
    std::replace(name.begin(), name.end(), '.', '_');
    LogEventToCloud(name, ps);
    std::string line = name;
    for (size_t i = 0; i < ps.size(); ++i) line += fmt::format(" v{}:{}", i + 1, ps[i]);
    engine::Log::Info(line);
}

void CloudAnalyticsHelper::LogEventToCloud(const std::string& eventName, const Values& ps) {
    // The event is dropped here without a message, and logEvent still writes its line, so that
    // line does not prove that anything was sent.
    if (!Korvane::Platform::CheckAndFixedCloud()) return;
    Send(eventName, ps);
}

// The parameters are taken by value because the routine outlives the call; references to a
// caller's temporaries would dangle after the first wait.
engine::Routine CloudAnalyticsHelper::CoLogEventToCloud(std::string eventName, Values ps) {
    co_await engine::Seconds(1);
    // Counting starts at 1 because the second above is already spent: a limit of 5 would give at
    // most 5 seconds in all.
    for (int waits = 1; waits < READINESS_WAITS && !Korvane::Platform::FinishedCheckCloud(); ++waits) {
        engine::Log::Info("CloudAnalytics - waiting for the cloud check");
        co_await engine::Seconds(1);
    }
    if (Korvane::Platform::CheckAndFixedCloud())
        Send(eventName, ps);
    else
        engine::Log::Info("CloudAnalytics - the cloud is not usable, nothing sent");
}

void CloudAnalyticsHelper::startStageEvent(const std::string& stage) {
    auto& state = State();
    auto& stored = Stored();
    // A stored time means a stage was paused and never ended. It is reported with -1 as result and
    // as stars, and this must come before SetLastStageName below, which overwrites the name of the
    // interrupted stage.
    if (stored.HasKey(KEY_STAGE_TIME)) {
        const Values interrupted{"-1", fmt::format("{}", stored.GetFloat(KEY_STAGE_TIME)),
                                 Korvane::Profile::LastStageName(), "-1"};
        logEvent(EVENT_CLEAR_INFO, interrupted);
        stored.DeleteKey(KEY_STAGE_TIME);
    }
    state.loggingStageEvent = true;
    state.stageName = stage;
    Korvane::Profile::SetLastStageName(stage);
    state.startTime = Now();
}

void CloudAnalyticsHelper::endStageEvent(int state, int starCount) {
    auto& s = State();
    engine::Log::Infof("CloudAnalytics - stage {} ends with {}", s.stageName, state);
    // A second end, or an end without a start, sends nothing, so each started stage is reported at
    // most once here.
    if (!s.loggingStageEvent) return;
    s.loggingStageEvent = false;
    const float seconds = Now() - s.startTime;
    // A state of 0 sends -1 whatever starCount holds; any other state sends "1" and the real
    // count.
    const int stars = state == 0 ? -1 : starCount;
    const Values values{state ? "1" : "0", fmt::format("{}", seconds), s.stageName, std::to_string(stars)};
    logEvent(EVENT_CLEAR_INFO, values);
    s.stageName.clear();
    // Removes the time a pause may have stored, or the next start would report this finished stage
    // as interrupted.
    Stored().DeleteKey(KEY_STAGE_TIME);
}

void CloudAnalyticsHelper::logItemUse(const std::string& item, int count, int total, const std::string& where) {
    // Uses the stored stage name, since the one in the state is emptied when a stage ends; an item
    // used after that still carries its stage.
    logEvent(LoggingSystem::EVENT_USE,
             {item, std::to_string(count), std::to_string(total), Korvane::Profile::LastStageName(), where});
}

void CloudAnalyticsHelper::logItemBuy(const std::string& item, int count, int total, const std::string& where) {
    logEvent(LoggingSystem::EVENT_BUY,
             {item, std::to_string(count), std::to_string(total), Korvane::Profile::LastStageName(), where});
}

void CloudAnalyticsHelper::logItemEarn(const std::string& item, int count, int total, const std::string& where) {
    logEvent(LoggingSystem::EVENT_EARN,
             {item, std::to_string(count), std::to_string(total), Korvane::Profile::LastStageName(), where});
}

void CloudAnalyticsHelper::logApplicationQuitEvent(const std::string& eventName, const Values& ps) {
    // Captured by copy because the function runs later. Consent is checked when it runs, not when
    // it is registered.
    State().quitFunctions.push_back([eventName, ps] { logEvent(eventName, ps); });
}

std::string CloudAnalyticsHelper::StageName() { return State().stageName; }
void CloudAnalyticsHelper::SetPrefix(const std::string& prefix) { State().prefix = prefix; }
float CloudAnalyticsHelper::ElapseTime() { return Now() - State().sessionStartTime; }

void CloudAnalyticsHelper::Awake() { StartRoutine(CoSetUserProperties()); }

engine::Routine CloudAnalyticsHelper::CoSetUserProperties() {
    if (HeldBackByConsent()) {
        engine::Log::Info("CloudAnalytics - terms not agreed, no user properties");
        co_return;
    }
    while (!Korvane::Platform::FinishedCheckCloud()) co_await engine::NextFrame();
    if (!Korvane::Platform::CheckAndFixedCloud()) {
        engine::Log::Info("CloudAnalytics - the cloud is not usable, no user properties");
        co_return;
    }
    auto& cloud = platform::Cloud::Get().Service();
    // Appended despite its name: version "1.2" with prefix "b" gives "1.2b". SetPrefix must be
    // called before the cloud check finishes to have an effect here.
    const std::string prefix = State().prefix;
    cloud.SetUserId(Korvane::Profile::ADID());
    cloud.SetUserProperty(PROPERTY_INSTALL_VERSION, Korvane::Profile::InstallVersion() + prefix);
    cloud.SetUserProperty(PROPERTY_VERSION, Korvane::Profile::CurrentVersion() + prefix);
}

void CloudAnalyticsHelper::Start() { State().sessionStartTime = Now(); }

void CloudAnalyticsHelper::OnApplicationPause(bool paused) {
    auto& state = State();
    if (!paused) {
        // The session clock restarts on return, so time in the background does not count.
        state.sessionStartTime = Now();
        return;
    }
    if (state.loggingStageEvent) Stored().SetFloat(KEY_STAGE_TIME, Now() - state.startTime);
    Korvane::Profile::SetAccumSessionCount(Korvane::Profile::AccumSessionCount() + 1);
    Korvane::Profile::SetDailySessionCount(Korvane::Profile::DailySessionCount() + 1);
    // Saved at once, because a paused app may be ended without another call.
    Stored().Save();
    const Values session{fmt::format("{}", ElapseTime()), fmt::format("{}", Korvane::Profile::DailySessionTime()),
                         fmt::format("{}", Korvane::Profile::FPS())};
    logEvent(EVENT_SESSION, session);
}
