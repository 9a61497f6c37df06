/*
 * Checks what the game can learn about its machine and how it ends: device facts, screen
 * orientation, language, advertising id, quit steps and the lock that keeps a second copy off the
 * same folder. Tests that concern saved state call Restart on the TestWorld and then ask the
 * device again. The quit tests count OnApplicationQuit calls in a global, and the language test
 * changes environment variables through a guard that puts them back.
 */
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/device/InstanceLock.h"
#include "engine/device/Screen.h"
#include "engine/storage/Settings.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using namespace engine;

namespace {

struct DeviceTest : ::testing::Test {
    // Looks the service up on every call, so no reference is held across a Restart.
    Device& device() { return test.World().Service<Device>(); }
    testing_support::TestWorld test;
};

// Global so that the count can be read without reaching the component; a test sets it to 0 before
// counting.
int quits = 0;

// The 36-character form of a random (version 4) identifier.
bool IsRandomGuid(const std::string& id) {
    // The length test comes first because it makes the fixed indices valid. Index 14 is the
    // version digit, and index 19 carries the variant, which limits it to 8, 9, a or b.
    if (id.size() != 36 || id[14] != '4' || std::string("89ab").find(id[19]) == std::string::npos) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : std::string("0123456789abcdef").find(id[i]) == std::string::npos) return false;
    }
    return true;
}

class QuitCounter : public Component {
public:
    void OnApplicationQuit() override { ++quits; }
};

// Sets an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name(name) {
        // Copied into a string because the pointer from getenv may go stale once the variable is
        // changed. An empty optional records that the variable was not set, and a null value asks
        // for it to be unset.
        if (const char* old = std::getenv(name)) before = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { before ? ::setenv(name, before->c_str(), 1) : ::unsetenv(name); }

private:
    // Kept as a pointer, so the name has to outlive the guard; string literals do.
    const char* name;
    std::optional<std::string> before;
};

}  // namespace

TEST_F(DeviceTest, TheFactsOfADesktopCopyOfTheGame) {
    EXPECT_EQ(device().AppVersion(), "2.0.0");
    EXPECT_EQ(device().AppIdentifier(), "com.korvane.lumora");
    EXPECT_FALSE(device().Model().empty());
    EXPECT_NE(device().OperatingSystem().find("Linux"), std::string::npos);
    EXPECT_FALSE(device().LimitAdTracking());
    EXPECT_TRUE(device().NetworkReachable());

    Screen& screen = test.World().Service<Screen>();
    screen.SetWindowSize(1000, 1000);
    screen.SetDpi(96);
    EXPECT_EQ(device().ScreenWidth(), screen.Width());
    EXPECT_EQ(device().ScreenHeight(), 1000);
    EXPECT_FLOAT_EQ(device().Dpi(), 96);
}

TEST_F(DeviceTest, TheScreenStaysPortraitWhateverIsAskedFor) {
    // Both requests are remembered and can be read back, yet the orientation in effect stays
    // portrait.
    device().SetAllowedRotations({.portrait = true, .landscapeLeft = true, .landscapeRight = true});
    device().SetRequestedOrientation(ScreenOrientation::AUTO_ROTATION);
    EXPECT_EQ(device().Orientation(), ScreenOrientation::PORTRAIT);
    EXPECT_EQ(device().RequestedOrientation(), ScreenOrientation::AUTO_ROTATION);
    EXPECT_TRUE(device().AllowedRotations().landscapeLeft);
}

TEST(Locale, ReadsTheFormsThatSystemsWrite) {
    struct Case {
        const char* text;
        std::optional<Locale> expected;
    };
    // Either separator is accepted, the country is raised to upper case, and anything from a dot
    // or @ onwards is dropped. C and POSIX name no language, with or without an encoding, so they
    // give no locale.
    const Case cases[] = {
        {"cs_CZ.UTF-8", Locale{"cs", "CZ"}},
        {"en-us", Locale{"en", "US"}},
        {"de", Locale{"de", ""}},
        {"pt_BR@euro", Locale{"pt", "BR"}},
        {"nb_NO.utf8", Locale{"nb", "NO"}},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseLocale(c.text), c.expected) << c.text;
}

TEST_F(DeviceTest, TheSystemLanguageComesFromTheEnvironment) {
    // Cleared so that the machine running the test cannot override LANG.
    ScopedVariable all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), language("LANGUAGE", nullptr);
    ScopedVariable lang("LANG", "cs_CZ.UTF-8");
    EXPECT_EQ(device().SystemLanguage(), (Locale{"cs", "CZ"}));
    // A language set on the device wins over the environment, which still says cs_CZ here.
    device().SetSystemLanguage({"nb", "NO"});
    EXPECT_EQ(device().SystemLanguage().country, "NO");
}

TEST_F(DeviceTest, TheAdvertisingIdIsMadeOnceAndKept) {
    const std::string id = device().AdvertisingId();
    EXPECT_TRUE(IsRandomGuid(id)) << id;
    test.Restart();
    EXPECT_EQ(device().AdvertisingId(), id);
    std::mt19937_64 random(99);
    EXPECT_NE(NewGuid(random), NewGuid(random));
}

TEST_F(DeviceTest, ASettingTurnsTheNetworkOff) {
    device().SetNetworkReachable(false);
    EXPECT_FALSE(device().NetworkReachable());
    // Saved explicitly before the restart, so that the setting can be read back afterwards.
    test.World().Service<Settings>().Save();
    test.Restart();
    EXPECT_FALSE(device().NetworkReachable());
}

TEST_F(DeviceTest, FinishRunsTheQuitStepsUnlessTheProcessWasEndedOnPurpose) {
    quits = 0;
    test.World().CreateObject("manager").Add<QuitCounter>();
    test.World().Service<Settings>().SetInt("lastPlayed", 5);
    EXPECT_EQ(device().Finish(), 0);
    EXPECT_EQ(quits, 1);
    // A second Finish returns the same code without running the quit steps again.
    EXPECT_EQ(device().Finish(), 0) << "once";
    EXPECT_EQ(quits, 1);
    std::ifstream saved(test.Folder() / Settings::FILE_NAME);
    EXPECT_TRUE(saved) << "the settings were saved and written";

    test.Restart();
    quits = 0;
    test.World().CreateObject("manager").Add<QuitCounter>();
    // Ending on purpose requests a quit and fixes the exit code at 3; Finish then hands that code
    // back and skips OnApplicationQuit.
    device().EndProcess(3);
    EXPECT_TRUE(test.World().QuitRequested());
    EXPECT_EQ(device().Finish(), 3);
    EXPECT_EQ(quits, 0);
}

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    testing_support::ScratchFolder folder;
    std::optional<InstanceLock> first = InstanceLock::Acquire(folder.Path());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Holds());
    std::string holder;
    // The refusal holds even within one process, and the holder's process id comes back as text,
    // here our own.
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path(), &holder));
    EXPECT_EQ(holder, std::to_string(::getpid()));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(InstanceLock::AcquireOrExplain(folder.Path()));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("already running"), std::string::npos) << told;
    // One newline means the explanation is a single line.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    testing_support::ScratchFolder elsewhere;
    EXPECT_TRUE(InstanceLock::Acquire(elsewhere.Path())) << "another folder is another game";
    // Destroying the lock releases the folder, so the next Acquire succeeds.
    first.reset();
    EXPECT_TRUE(InstanceLock::Acquire(folder.Path()));
}
