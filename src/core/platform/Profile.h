// Korvane::Profile: the facts of this installation and device, apart from the player's progress: the
// user level with its developer switches, the installation and device identifiers, the first and the
// last version that ran, the install moment, session statistics for analytics and the recent frame
// rates. All of it is in the stored settings under fixed keys; the state behind the statics lives in
// the world, and the profile reads itself on first use.
//
// The user level's bits: no screen changes it; a developer sets "Profile.userLv" in the stored
// settings. The default 1024 is an ad frequency of one with every switch off.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

namespace Korvane {

class Profile {
public:
    static constexpr int DEFAULT_USER_LV = 1024;
    static constexpr int SUPERUSER = 1 << 30;
    static constexpr int LOG_LOCAL = 1 << 29;
    static constexpr int LOG_REMOTE = 1 << 28;
    static constexpr int ENABLE_CHEAT = 1 << 27;
    static constexpr int AD_TEST = 1 << 26;
    static constexpr int DUMMY_AD = 1 << 24;
    static constexpr int ECHO_INPUT = 1 << 23;
    static constexpr int BIG_MOUTH = 1 << 22;
    // A 4-bit count of quarters in bits 8 to 11.
    static constexpr int AD_FREQ = 0xF00;
    static constexpr int AD_FREQ_SHIFT = 8;
    static constexpr int F_QUARTER = 1;
    static constexpr int F_HALF = 2;
    static constexpr int F_ONE = 4;
    static constexpr int F_TWO = 8;
    static constexpr int F_THREE = 12;
    static constexpr size_t FPS_HISTORY_SIZE = 120;

    // Stored settings.
    static constexpr const char* KEY_USER_LV = "Profile.userLv";
    static constexpr const char* KEY_UUID = "UUID";
    static constexpr const char* KEY_DEVICE_UNIQUE_ID = "DeviceUniqueId";
    static constexpr const char* KEY_INSTALL_VERSION = "InstallVersion";
    static constexpr const char* KEY_CURRENT_VERSION = "CurrentVersion";
    static constexpr const char* KEY_INSTALL_TIME = "InstallTime";
    static constexpr const char* KEY_LAST_STAGE = "Sys.LastStage";
    static constexpr const char* KEY_CLOUD_LAST_STAGE = "CloudAnalytics.LastStage";
    static constexpr const char* KEY_DAILY_SESSION_DATE = "DailySessionDate";
    static constexpr const char* KEY_DAILY_SESSION_TIME = "DailySessionTime";
    static constexpr const char* KEY_DAILY_SESSION_COUNT_DATE = "DailySessionCountDate";
    static constexpr const char* KEY_DAILY_SESSION_COUNT = "DailySessionCount";
    static constexpr const char* KEY_ACCUM_SESSION_TIME = "AccumSessionTime";
    static constexpr const char* KEY_ACCUM_SESSION_COUNT = "AccumSessionCount";
    static constexpr const char* KEY_REPORT_TIME = "UserStaticsReportTime";
    static constexpr const char* DEFAULT_STAGE = "initial";
    static constexpr const char* GUID_SUFFIX = "_GUID";

    using TimePoint = std::chrono::system_clock::time_point;

    // The version check; from Korvane::Platform::Init. Broadcasts "OnAppVersionChanged" with the
    // strings {old, current} to every root object when this start runs another version.
    static void Init();
    // Reads the stored user level, once per world; every member calls it.
    static void EnsureLoaded();

    static int UserLv();
    // A level below 1 is refused with an error and 1024 is used.
    static void SetUserLv(int level);

    static bool IsSuperUser() { return Bit(SUPERUSER); }
    static bool IsLogLocal() { return Bit(LOG_LOCAL); }
    static bool IsLogRemote() { return Bit(LOG_REMOTE); }
    static bool IsEnableCheat() { return Bit(ENABLE_CHEAT); }
    static bool IsAdTest() { return Bit(AD_TEST); }
    static bool IsDummyAD() { return Bit(DUMMY_AD); }
    static bool IsEchoInput() { return Bit(ECHO_INPUT); }
    static bool IsBigMouth() { return Bit(BIG_MOUTH); }
    static float AdFrequency() { return GetFloat4Bit((UserLv() & AD_FREQ) >> AD_FREQ_SHIFT); }
    static float GetFloat4Bit(int quarters) { return quarters * 0.25f; }

    static const std::string& UUID();
    // The stored device identifier, else the installation identifier (with a warning); kept for the run.
    static const std::string& ADID();

    static std::string InstallVersion();
    static void SetInstallVersion(const std::string& version);
    static bool IsVersionChanged();
    static const std::string& OldVersion();
    static const std::string& CurrentVersion();

    static TimePoint InstallTime();
    static void SetInstallTime(TimePoint moment);
    // yyyy-MM-dd HH:mm:ss GMT in UTC, URL-escaped.
    static std::string InstallTimeStr();
    static int16_t DaysAfterInstall();

    static std::string LastStageName();
    static void SetLastStageName(const std::string& stage);

    // Seconds of game time in the analytics session (CoreSignals::sessionElapsed).
    static float ElapseTime();
    // Each read adds the session's elapsed time to today's (UTC) total again, and stores it.
    static float DailySessionTime();
    static int DailySessionCount();
    static void SetDailySessionCount(int count);
    static float AccumSessionTime();
    static void SetAccumSessionTime(float seconds);
    static int AccumSessionCount();
    static void SetAccumSessionCount(int count);
    static bool IsServerReportDate();

    // The mean of the kept samples; 0 before the first one.
    static float FPS();
    static void UpdateFPSHistory(float fps);
    static const std::deque<float>& FpsHistory();

    // SU(False) LL(True) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)
    static std::string ToString();

    // Text helpers of the stored dates.
    static std::string UrlEscape(const std::string& text);
    static std::string UrlUnescape(const std::string& text);

private:
    static bool Bit(int mask) { return (UserLv() & mask) != 0; }
};

// The profile's state in the world.
struct ProfileState {
    bool loaded = false;
    int userLv = Profile::DEFAULT_USER_LV;
    std::string uuid;
    std::string adid;
    bool hasInstallTime = false;
    Profile::TimePoint installTime{};
    std::string installVersion;
    bool isVersionChanged = false;
    std::string oldVersion;
    std::string currentVersion;
    std::deque<float> fpsHistory;
};

}  // namespace Korvane
