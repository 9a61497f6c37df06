/*
 * These tests start the context object as the game does, then drive it with pauses, restarts,
 * frames and touches and look at the settings, signals and log lines that result. Install and
 * last-played moments travel through the stored settings, which outlive a restart, while
 * references into the context do not. Pause notifications go to the context, which decides whether
 * to pass them on as a broadcast to the listener component. The orientation tests use an observer
 * on an object of their own and need no context.
 */
#include "PlatformFixture.h"

#include "core/CoreSignals.h"
#include "core/platform/Context.h"
#include "core/platform/OrientationObserver.h"
#include "core/platform/Platform.h"
#include "core/platform/PlatformContext.h"
#include "core/platform/Profile.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using namespace engine;
using platform_testing::PlatformFixture;

namespace {

// Records the pause broadcasts in order. Returning false for other names tells the sender that the
// message was not taken.
class PauseListener : public Component {
public:
    bool Receive(std::string_view name, const Any& arg) override {
        if (name != "OnGamePause") return false;
        // The result is dereferenced unchecked, so the message has to carry a bool and nothing
        // else.
        heard.push_back(*AnyAs<bool>(arg));
        return true;
    }
    std::vector<bool> heard;
};

}  // namespace

class PlatformContextTest : public PlatformFixture {
protected:
    // The context object, as the director's start makes it.
    PlatformContext& Start() {
        // Components and the template go in before Init, because Init builds the holder from what
        // is registered by then.
        Korvane::Module::AddContextComponent("listener", [](Object& holder) { holder.Add<PauseListener>(); });
        Korvane::Module::RegisterContextTemplate();
        Korvane::Module::Init();
        return *Korvane::Context::Platform();
    }
    // Valid only after Start, since there is no holder before Init has made one.
    PauseListener& Listener() { return *Korvane::Module::Holder()->Get<PauseListener>(); }
};

TEST_F(PlatformContextTest, TheFirstRunWritesInstalledAtOnceAndLastPlayedOnlyAtPause) {
    PlatformContext& context = Start();
    EXPECT_TRUE(context.isFirstRun);
    EXPECT_EQ(context.installed, test.Clock().Now());
    EXPECT_EQ(Stored().GetString("installed"), PlatformContext::FormatMoment(context.installed));
    EXPECT_FALSE(Stored().HasKey("lastPlayed"));
    // Copied by value, because the context that holds it belongs to the run that Restart ends.
    const auto installed = context.installed;

    test.Advance(std::chrono::seconds(5));
    Restart();
    PlatformContext& again = Start();
    EXPECT_TRUE(again.isFirstRun);  // nothing paused or quit the first run
    EXPECT_EQ(again.installed, installed);

    // The pause is what stores lastPlayed, and the presence of that key is what makes the third
    // run no longer a first one.
    test.World().NotifyPause(true);
    // Stored to the second.
    const auto paused = std::chrono::floor<std::chrono::seconds>(test.Clock().Now());
    Restart();
    PlatformContext& third = Start();
    EXPECT_FALSE(third.isFirstRun);
    EXPECT_EQ(third.lastPlayed, paused);
    EXPECT_EQ(third.installed, installed);
}

TEST_F(PlatformContextTest, MomentsAreStoredInOneFormWhateverTheLanguage) {
    SetLanguage("de", "DE");
    PlatformContext& context = Start();
    // Quitting stores the moment just as a pause does, so the handler can be called directly
    // without ending the game.
    context.OnApplicationQuit();
    const std::string stored = Stored().GetString("lastPlayed");
    EXPECT_EQ(stored, PlatformContext::FormatMoment(test.Clock().Now()));
    // The form is like 2026-12-29T11:18:50Z: ten characters of date, the T, eight of time and the
    // Z, together 20.
    EXPECT_EQ(stored.size(), 20u);
    EXPECT_EQ(stored.back(), 'Z');

    Restart();
    SetLanguage("en", "US");
    // The text written under German has to read back under English to the same moment, which a
    // form taken from the locale would not do.
    EXPECT_EQ(Start().lastPlayed, *PlatformContext::ParseMoment(stored));
}

TEST_F(PlatformContextTest, AMomentThatDoesNotReadIsNowAndAnUnreadableInstallIsWrittenAgain) {
    // Besides other layouts and the empty string, the list holds near misses of the right form:
    // month 13, 30 February, a missing Z and text after the Z. Parsing thus has to check the
    // calendar and use up the whole string.
    const char* unreadable[] = {"12/29/2026 11:18:50",     "29.12.2026 11:18:50",  "",
                                "2026-13-01T00:00:00Z",    "2026-02-30T00:00:00Z", "2026-12-29T11:18:50",
                                "2026-12-29T11:18:50Zjunk"};
    for (const char* text : unreadable) {
        Stored().SetString("installed", text);
        Stored().SetString("lastPlayed", text);
        Restart();
        Capture();
        // Moves the clock before the context starts, so that the fallback is compared with the
        // time of this start.
        test.Clock().Advance(3600);
        PlatformContext& context = Start();
        EXPECT_EQ(context.installed, test.Clock().Now()) << text;
        EXPECT_EQ(context.lastPlayed, test.Clock().Now()) << text;
        // The lastPlayed key exists even though its text is useless, and that alone counts as an
        // earlier run.
        EXPECT_FALSE(context.isFirstRun) << text;
        // The replacement is written back at once, so the next start finds an install moment it
        // can read.
        EXPECT_EQ(Stored().GetString("installed"), PlatformContext::FormatMoment(test.Clock().Now())) << text;
        EXPECT_TRUE(Logged(LogLevel::Warning, "unreadable installed")) << text;
    }
}

TEST_F(PlatformContextTest, UpdateInstalledDayMovesTheInstallMomentToNow) {
    PlatformContext& context = Start();
    // Fifty hours shift the calendar by more than two days, so an install moment left as it was
    // could not pass for the new one.
    test.Clock().ShiftCalendar(std::chrono::hours(50));
    context.UpdateInstalledDay();
    EXPECT_EQ(context.installed, test.Clock().Now());
    // The stored form has whole seconds, so this equality relies on the clock standing on a full
    // second; no frames are run here that would move it off one.
    EXPECT_EQ(*PlatformContext::ParseMoment(Stored().GetString("installed")), test.Clock().Now());
}

TEST_F(PlatformContextTest, ANativeWindowOfTheGamesOwnIsNotTakenForAGamePause) {
    PlatformContext& context = Start();
    int asked = 0;
    auto subscription = CoreSignals::Get().controlCenterInfoRequested.Connect([&] { ++asked; });

    // A recover point marks the next pause as caused by a window the game opened. That pause still
    // stores lastPlayed, but it sends no broadcast, and the matching resume asks for no control
    // center info.
    Korvane::Platform::SetRecoverPoint("showalert");
    test.World().NotifyPause(true);
    EXPECT_TRUE(Stored().HasKey("lastPlayed"));
    EXPECT_EQ(context.recoverPoint, "showalert");
    test.World().NotifyPause(false);
    EXPECT_TRUE(Listener().heard.empty());
    EXPECT_EQ(asked, 0);
    // The resume clears the mark, so it covers one pause and resume; the pair that follows is
    // treated as a real game pause.
    EXPECT_TRUE(context.recoverPoint.empty());

    test.World().NotifyPause(true);
    test.World().NotifyPause(false);
    EXPECT_EQ(Listener().heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(asked, 1);
}

TEST_F(PlatformContextTest, TheFrameRateIsSampledEveryTwoSeconds) {
    Start();
    // 4.1 seconds cover the samples at two and four seconds with a little to spare, and end well
    // before a third at six.
    test.Advance(std::chrono::milliseconds(4100));
    ASSERT_EQ(Korvane::Profile::FpsHistory().size(), 2u);
    EXPECT_FLOAT_EQ(Korvane::Profile::FPS(), 60.f);
}

TEST_F(PlatformContextTest, OrientationSetsTheCameraAndTellsListenersOnceTheScreenAgrees) {
    // The tagged camera exists before the observer is added, so the resolution can be checked
    // right after the observer starts, without a frame between.
    Object& cameraObject = test.World().CreateObject("camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.Add<Camera>();
    std::vector<ScreenOrientation> told;
    auto subscription = OrientationObserver::onChange().Connect([&](ScreenOrientation o) { told.push_back(o); });

    auto& observer = test.World().CreateObject("observer").Add<OrientationObserver>();
    EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::PORTRAIT);
    EXPECT_EQ(camera.NativeResolution(), glm::vec2(640, 960));
    // Rotation is allowed everywhere while the lock is off.
    EXPECT_TRUE(Device().AllowedRotations().landscapeRight);

    // The camera follows the requested orientation at once, with width and height swapped, while
    // listeners wait for the screen itself to agree.
    observer.setOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    EXPECT_EQ(camera.NativeResolution(), glm::vec2(960, 640));
    observer.setOrientation(ScreenOrientation::PORTRAIT);
    EXPECT_TRUE(told.empty());
    // The portrait screen never agrees with landscape; portrait is told one frame after it agreed.
    test.Frame();
    EXPECT_EQ(told, (std::vector<ScreenOrientation>{ScreenOrientation::PORTRAIT}));
    // Further frames must not repeat the notice for an orientation already told.
    test.Frames(3);
    EXPECT_EQ(told.size(), 1u);
}

// No object carries the camera tag here, so setting the resolution has nothing to work on and must
// not keep the notice from going out.
TEST_F(PlatformContextTest, WithoutACameraTheOrientationStillReachesListeners) {
    std::vector<ScreenOrientation> told;
    auto subscription = OrientationObserver::onChange().Connect([&](ScreenOrientation o) { told.push_back(o); });
    auto& observer = test.World().CreateObject("observer").Add<OrientationObserver>();
    observer.setOrientation(ScreenOrientation::PORTRAIT);
    test.Frames(2);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(PlatformContextTest, WithTheEchoSwitchEveryFrameWithATouchIsLogged) {
    // The switches are single bits set on top of the base level 1024. They are stored before the
    // restart so that the new run reads them from the settings.
    Stored().SetInt("Profile.userLv", 1024 | Korvane::Profile::LOG_LOCAL | Korvane::Profile::ECHO_INPUT);
    Restart();
    // Fetched after Restart, so that it is the input service of the world now running.
    auto& input = test.World().Service<Input>();
    Start();
    input.PointerDown({10, 20});
    test.Frame();
    // A frame without new pointer input still has the finger down and is logged as Stationary at
    // the old position.
    test.Frame();
    input.PointerMove({11, 20});
    test.Frame();
    input.PointerUp({11, 20});
    test.Frame();
    test.Frame();
    EXPECT_TRUE(Logged(LogLevel::Debug, "EI] Began (10,20)"));
    EXPECT_TRUE(Logged(LogLevel::Debug, "EI] Stationary (10,20)"));
    EXPECT_TRUE(Logged(LogLevel::Debug, "EI] Moved (11,20)"));
    EXPECT_TRUE(Logged(LogLevel::Debug, "EI] Ended (11,20)"));
    // Five frames ran but the last had no touch left, so Began, Stationary, Moved and Ended make
    // four lines.
    EXPECT_EQ(CountLogged("EI]"), 4);
}
