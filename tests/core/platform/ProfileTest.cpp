/*
 * Values are put into the settings, the game is restarted where the profile has to read them
 * afresh, and the profile's answers are compared with both the settings and the log. Init compares
 * the stored version with the running one and broadcasts a change, so a listener has to exist
 * before it is called. The daily figures belong to a UTC date and start over when the test clock
 * moves to another day. Unreadable or out-of-range values fall back to a default and leave a log
 * line.
 */
#include "PlatformFixture.h"

#include "core/CoreSignals.h"
#include "core/diagnostics/Debugger.h"
#include "core/platform/Profile.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;
using Korvane::Profile;
using platform_testing::PlatformFixture;

namespace {

class VersionListener : public Component {
public:
    bool Receive(std::string_view name, const Any& arg) override {
        if (name != "OnAppVersionChanged") return false;
        // The payload is the old version followed by the new one. It is dereferenced unchecked, so
        // a sender using another type would break here.
        heard.push_back(*AnyAs<std::vector<std::string>>(arg));
        return true;
    }
    std::vector<std::vector<std::string>> heard;
};

}  // namespace

class ProfileTest : public PlatformFixture {};

TEST_F(ProfileTest, FirstStartRecordsTheRunningVersionAsBothInstalledAndCurrent) {
    auto& listener = test.World().CreateObject("listener").Add<VersionListener>();
    Profile::Init();
    EXPECT_EQ(Stored().GetString("InstallVersion"), "2.0.0");
    EXPECT_EQ(Stored().GetString("CurrentVersion"), "2.0.0");
    // With no stored version there is nothing to have changed from, so a first start is neither
    // reported as an update nor broadcast.
    EXPECT_FALSE(Profile::IsVersionChanged());
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(ProfileTest, AnUpdateIsBroadcastOnceWithTheOldAndTheNewVersion) {
    // The two keys differ on purpose: the old version comes from CurrentVersion, and the version
    // first installed must stay as it was through updates.
    Stored().SetString("InstallVersion", "1.5.0");
    Stored().SetString("CurrentVersion", "1.7.9");
    auto& listener = test.World().CreateObject("listener").Add<VersionListener>();
    Profile::Init();
    EXPECT_TRUE(Profile::IsVersionChanged());
    EXPECT_EQ(Profile::OldVersion(), "1.7.9");
    EXPECT_EQ(Profile::CurrentVersion(), "2.0.0");
    EXPECT_EQ(Profile::InstallVersion(), "1.5.0");
    EXPECT_EQ(listener.heard, (std::vector<std::vector<std::string>>{{"1.7.9", "2.0.0"}}));
    EXPECT_TRUE(Logged(LogLevel::Info, "Profile.OnAppVersionChanged 1.7.9 => 2.0.0"));

    Restart();
    Profile::Init();
    // The first Init stored 2.0.0 as current, so the next start finds the versions equal.
    EXPECT_FALSE(Profile::IsVersionChanged());
}

TEST_F(ProfileTest, TheUserLevelSwitchesAndItsText) {
    struct Case {
        int stored;
        int level;
        const char* text;
    };
    // Each high bit turns on one flag of the text: bit 29 shows as LL, bit 30 as SU and bit 27 as
    // EC. FQ follows the low part: 1024 gives 1, and bit 8 alone gives 0.25, which matches 256 /
    // 1024. A stored 0 is out of range and becomes 1024.
    const Case cases[] = {
        {1024, 1024, "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)"},
        {1024 + (1 << 29), 1024 + (1 << 29),
         "SU(False) LL(True) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)"},
        {(1 << 30) | (1 << 27) | (1 << 8), (1 << 30) | (1 << 27) | (1 << 8),
         "SU(True) LL(False) LR(False) EC(True) AT(False) DA(False) EI(False) FQ(0.25)"},
        {0, 1024, "SU(False) LL(False) LR(False) EC(False) AT(False) DA(False) EI(False) FQ(1)"},
    };
    for (const Case& c : cases) {
        Stored().SetInt("Profile.userLv", c.stored);
        // A new run makes the profile take up the level just stored instead of the one from the
        // previous case.
        Restart();
        Capture();
        EXPECT_EQ(Profile::UserLv(), c.level) << c.stored;
        EXPECT_EQ(Profile::ToString(), c.text) << c.stored;
        // The debugger's local log switch has to follow the LL bit, or the two would disagree on
        // what is written.
        EXPECT_EQ(Korvane::Diagnostics::Debugger::EnableLocalLog(), Profile::IsLogLocal());
    }
    EXPECT_TRUE(Logged(LogLevel::Error, "Profile.SetUserLv out of range set to default : 0"));
    // The last case stored 0, so the default is written back and not merely used in memory.
    EXPECT_EQ(Stored().GetInt("Profile.userLv"), 1024);
}

TEST_F(ProfileTest, IdentifiersAreMadeOnceAndTheDeviceIdFallsBackToTheInstallationId) {
    const std::string uuid = Profile::UUID();
    // The identifier is a 36-character UUID with the five characters of "_GUID" behind it.
    EXPECT_EQ(uuid.size(), 36u + 5u);
    EXPECT_EQ(uuid.substr(36), "_GUID");
    // With no device identifier stored, ADID gives the installation's own and logs a warning.
    EXPECT_EQ(Profile::ADID(), uuid);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Profile.ADID not found using UUID"));

    Stored().SetString("DeviceUniqueId", "device-1");
    Restart();
    // The restart shows that this identifier was stored when first asked for and is not made
    // again.
    EXPECT_EQ(Profile::UUID(), uuid);
    EXPECT_EQ(Profile::ADID(), "device-1");
}

TEST_F(ProfileTest, TheFrameRateHistoryKeepsTheLatest120) {
    // An empty history reads as 0 instead of dividing by a count of zero.
    EXPECT_EQ(Profile::FPS(), 0.f);
    // This is the oldest of 121 values and has to drop out. Were it kept with 119 sixties, a mean
    // would be (1000 + 7140) / 120, about 67.8.
    Profile::UpdateFPSHistory(1000);
    for (int i = 0; i < 120; ++i) Profile::UpdateFPSHistory(60);
    EXPECT_EQ(Profile::FpsHistory().size(), 120u);
    EXPECT_FLOAT_EQ(Profile::FPS(), 60.f);
}

TEST_F(ProfileTest, DailySessionStatisticsStartAgainOnANewUtcDay) {
    Stored().SetString("DailySessionCountDate", "2001-01-01");
    Stored().SetInt("DailySessionCount", 7);
    // The stored date is not today, so the 7 belongs to a past day and the read itself resets it.
    EXPECT_EQ(Profile::DailySessionCount(), 0);
    // The default of -1 tells a stored 0 from a missing key, so this proves the reset was written.
    EXPECT_EQ(Stored().GetInt("DailySessionCount", -1), 0);
    Profile::SetDailySessionCount(3);
    EXPECT_EQ(Profile::DailySessionCount(), 3);

    float elapsed = 10;
    // The session length comes from outside through this hook; here it always answers 10.
    CoreSignals::Get().sessionElapsed = [&] { return elapsed; };
    EXPECT_FLOAT_EQ(Profile::DailySessionTime(), 10);
    EXPECT_FLOAT_EQ(Profile::DailySessionTime(), 20);  // each read adds again
    test.Clock().ShiftCalendar(std::chrono::hours(24));
    // On the new day the earlier 20 is dropped before the session's 10 is added.
    EXPECT_FLOAT_EQ(Profile::DailySessionTime(), 10);
    EXPECT_EQ(Profile::DailySessionCount(), 0);
}

TEST_F(ProfileTest, TheInstallTimeIsStoredEscapedAndReadBack) {
    // Single digits in day, month, hour, minute and second show whether the stored form pads them
    // with zeros.
    const auto moment = std::chrono::sys_days(std::chrono::year{2026} / 3 / 4) + std::chrono::hours(5) +
                        std::chrono::minutes(6) + std::chrono::seconds(7);
    Profile::SetInstallTime(moment);
    // Spaces are escaped as %20 and colons as %3A, so the text has to be unescaped before it is
    // parsed.
    EXPECT_EQ(Stored().GetString("InstallTime"), "2026-03-04%2005%3A06%3A07%20GMT");
    // Forces the moment to come from the settings and not from a value still held in memory.
    Restart();
    EXPECT_EQ(Profile::InstallTime(), moment);

    Stored().SetString("InstallTime", "04/03/2026 05:06:07");
    Restart();
    Capture();
    // Text in another layout is not guessed at: the current time is used, and the error quotes the
    // text that failed.
    EXPECT_EQ(Profile::InstallTime(), test.Clock().Now());
    EXPECT_TRUE(Logged(LogLevel::Error, "Profile.InstallTime parse Error : 04/03/2026 05:06:07"));
}

TEST_F(ProfileTest, TheLastStageIsKeptTwice) {
    // Before any stage is set the name is a fixed word and not empty.
    EXPECT_EQ(Profile::LastStageName(), "initial");
    Profile::SetLastStageName("Lumora.Play");
    EXPECT_EQ(Stored().GetString("Sys.LastStage"), "Lumora.Play");
    EXPECT_EQ(Stored().GetString("CloudAnalytics.LastStage"), "Lumora.Play");
    // Saved straight away, so the last stage is still known if the game ends without a proper
    // quit.
    EXPECT_FALSE(Stored().Unsaved());
}
