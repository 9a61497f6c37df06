// The gate between the game's logged events and the cloud's analytics: the consent gate, the service's
// form (dots become underscores, values become text parameters "v1", "v2", ...), and nothing at all
// until the cloud service is ready (earlier events are dropped, not queued). As a component it sets the
// user identifier and the two user properties once the cloud is ready, and reports each session.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

class CloudAnalyticsHelper : public engine::Component {
public:
    static constexpr const char* KEY_STAGE_TIME = "CloudAnalytics.cielp";
    static constexpr const char* EVENT_CLEAR_INFO = "clearinfo";
    static constexpr const char* EVENT_SESSION = "session";
    static constexpr const char* PROPERTY_INSTALL_VERSION = "iv";
    static constexpr const char* PROPERTY_VERSION = "v";
    static constexpr int READINESS_WAITS = 10;

    using Values = std::vector<std::string>;

    static void logEvent(const std::string& eventName, const Values& ps);
    // The service call alone, when the cloud is usable.
    static void LogEventToCloud(const std::string& eventName, const Values& ps);
    // Waits (a second at a time, at most ten times) for the readiness check, then sends.
    static engine::Routine CoLogEventToCloud(std::string eventName, Values ps);

    static void startStageEvent(const std::string& stage);
    static void endStageEvent(int state, int starCount);
    static void logItemUse(const std::string& item, int count, int total, const std::string& where);
    static void logItemBuy(const std::string& item, int count, int total, const std::string& where);
    static void logItemEarn(const std::string& item, int count, int total, const std::string& where);
    // Kept for a quit report; nothing runs the list.
    static void logApplicationQuitEvent(const std::string& eventName, const Values& ps);

    static std::string StageName();
    static void SetPrefix(const std::string& prefix);
    static float ElapseTime();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static engine::Routine CoSetUserProperties();
};

struct CloudAnalyticsState {
    float startTime = 0;
    std::string stageName;
    float sessionStartTime = 0;
    bool loggingStageEvent = false;
    std::string prefix;
    std::vector<std::function<void()>> quitFunctions;
};
