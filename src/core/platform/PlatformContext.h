// PlatformContext: the component on the core context object that registers itself as
// Korvane::Context::Platform. It knows whether this is the first run, keeps the install and
// last-played moments, samples the frame rate for the install profile, echoes touches as debug lines
// when the profile asks, and turns the app's pause and resume into the game's "OnGamePause" message,
// unless a native window the game opened itself caused them (the recover point).
//
// "installed" and "lastPlayed" are stored in one fixed form whatever the device's language,
// 2026-12-29T11:18:50Z (UTC), so that a change of language never loses them; a value that does not
// read as such a moment is taken as now, and an unreadable "installed" is written again.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <chrono>
#include <optional>
#include <string>

class PlatformContext : public engine::Component {
public:
    enum class StoreType {
        AppleStore = 0,
        GoogleStore = 1,
        Tstore = 2,
        OllehStore = 3,
        AmazonStore = 4,
        BlackBerryStore = 5,
        MacAppStore = 6,
        MetroStore = 7,
        WP8Store = 8,
        FacebookStore = 9,
    };
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* KEY_INSTALLED = "installed";
    static constexpr const char* KEY_LAST_PLAYED = "lastPlayed";
    static constexpr double FPS_SAMPLE_SECONDS = 2.0;

    // Identity, as the scene sets it; only storeType is read by code.
    std::string pubID;
    std::string appID;
    std::string appDisplayName;
    float prePosition[3] = {0, 0, 0};
    std::string bundleVersion;
    std::string bundleIdentifier;
    std::string revision;
    std::string sharedRevision;
    StoreType storeType = StoreType::GoogleStore;
    std::string storeKey;

    bool isFirstRun = false;
    // The native interruption in progress; empty when none.
    std::string recoverPoint;
    TimePoint lastPlayed{};
    TimePoint installed{};

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Sets `installed` to now and stores it (saved with the next save of the stored settings).
    void UpdateInstalledDay();
    // Stores now as the last moment played, which also ends the first run for the next start.
    void StoreLastPlayed();

    engine::Routine coRecordFPS();
    engine::Routine coEchoInput();

    // The stored form of a moment, and its reading; none for text that is no such moment.
    static std::string FormatMoment(TimePoint moment);
    static std::optional<TimePoint> ParseMoment(const std::string& text);

private:
    TimePoint Now() const;
};
