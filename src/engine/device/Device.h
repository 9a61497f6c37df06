// Facts of the device and the process that the game asks for: model and system, the screen's size and
// dpi, orientation, the system language, the app's version and identifier, an advertising identifier,
// network reachability, and ending the process. A world service: `world.Service<Device>()`.
//
// The app loop's part: after each frame, when EndRequested() or the world's QuitRequested() holds, it
// stops looping and returns Finish() as the process's status.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace engine {

class World;

enum class ScreenOrientation {
    UNKNOWN,
    PORTRAIT,
    PORTRAIT_UPSIDE_DOWN,
    LANDSCAPE_LEFT,
    LANDSCAPE_RIGHT,
    AUTO_ROTATION
};

// A language as an ISO 639 code ("cs") and the country as an ISO 3166 code ("CZ"), which may be empty.
struct Locale {
    std::string language;
    std::string country;
    bool operator==(const Locale&) const = default;
};

// "cs_CZ.UTF-8", "en-US", "de", "pt_BR@euro"; none for "C", "POSIX" or nothing.
std::optional<Locale> ParseLocale(std::string_view text);

// A random identifier in the 36-character hyphenated form (version 4).
std::string NewGuid(std::mt19937_64& random);

class Device {
public:
    static constexpr const char* APP_VERSION = "2.0.0";
    static constexpr const char* APP_IDENTIFIER = "com.korvane.lumora";
    // Stored settings.
    static constexpr const char* ADVERTISING_ID_KEY = "Device.AdvertisingId";
    // 0 turns the network off; the services are local, so it is on by default.
    static constexpr const char* REACHABLE_KEY = "Device.NetworkReachable";

    struct Rotations {
        bool portrait = true;
        bool portraitUpsideDown = false;
        bool landscapeLeft = false;
        bool landscapeRight = false;
    };

    Device();

    const std::string& Model() const { return model; }
    const std::string& OperatingSystem() const { return system; }

    // The portrait screen the game sees (see Screen).
    int ScreenWidth() const;
    int ScreenHeight() const;
    float Dpi() const;

    // The screen is portrait whatever is allowed or asked for: the window shows it upright.
    ScreenOrientation Orientation() const { return ScreenOrientation::PORTRAIT; }
    ScreenOrientation RequestedOrientation() const { return requested; }
    void SetRequestedOrientation(ScreenOrientation value) { requested = value; }
    const Rotations& AllowedRotations() const { return rotations; }
    void SetAllowedRotations(const Rotations& value) { rotations = value; }

    // The first preferred language of the system (SDL's, else the environment's), English (US) when
    // none is known.
    const Locale& SystemLanguage() const { return language; }
    void SetSystemLanguage(Locale value) { language = std::move(value); }

    std::string AppVersion() const { return APP_VERSION; }
    std::string AppIdentifier() const { return APP_IDENTIFIER; }

    // Made on first request and kept in the stored settings (saved at once).
    const std::string& AdvertisingId();
    bool LimitAdTracking() const { return false; }

    bool NetworkReachable() const;
    void SetNetworkReachable(bool on);

    // Ends the process with `status` after this frame. The quit steps do not run again: whoever ends
    // the process this way has run what it needs.
    void EndProcess(int status = 0);
    bool EndRequested() const { return ended; }
    int ExitStatus() const { return exitStatus; }
    // For the app loop, once: the quit steps (unless EndProcess skipped them), a save of the settings, and
    // a wait for every pending write. Answers the process's status.
    int Finish();

private:
    World& world;
    std::string model;
    std::string system;
    Locale language;
    std::string advertisingId;
    ScreenOrientation requested = ScreenOrientation::PORTRAIT;
    Rotations rotations;
    bool ended = false;
    bool finished = false;
    int exitStatus = 0;
};

}  // namespace engine
