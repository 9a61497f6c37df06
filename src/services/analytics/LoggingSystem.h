// The event log most screens write to: a console line for every event, nothing for players in the EU
// country list, and the rest handed to CloudAnalyticsHelper. It also times play stages ("clearinfo"),
// reports the wallet's item events and counts sessions at every pause.
//
// ConnectSignals hooks it to the core's analytics signal and the wallet's item signals; the app calls it
// once the object carrying the component exists.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

class LoggingSystem : public engine::Component {
public:
    static constexpr const char* KEY_SESSION_TIME = "SessionTime";
    static constexpr const char* EVENT_CLEAR_INFO = "clearinfo";
    static constexpr const char* EVENT_USE = "Lumora.Use";
    static constexpr const char* EVENT_BUY = "Lumora.Buy";
    static constexpr const char* EVENT_EARN = "Lumora.Earn";
    static constexpr const char* EVENT_END_SESSION = "onEndSession";
    // Only a phone reports the end of a session; the desktop is none.
    static constexpr bool REPORTS_END_OF_SESSION = false;

    using Values = std::vector<std::string>;

    static void logEvent(const std::string& eventName, const Values& ps);
    static void startStageEvent(const std::string& stage);
    static void endStageEvent(int state, int starCount, float narrowness);
    static void logItemUse(const std::string& item, int count, int total, const std::string& where);
    static void logItemBuy(const std::string& item, int count, int total, const std::string& where);
    static void logItemEarn(const std::string& item, int count, int total, const std::string& where);
    static float ElapseTime();
    static std::string Version();
    static void SetVersion(const std::string& version);

    // The core's analytics signal and the wallet's item signals, to this log; the connections end with
    // the world.
    static void ConnectSignals();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};

struct LoggingSystemState {
    std::string version;
    float sessionStartTime = 0;
    float startTime = 0;
    std::string stageName;
    bool loggingStageEvent = false;
};
