/*
 * The tests call the static platform functions and then read the stored settings, signals, log and
 * device state to see what each call left behind. Consent, versions and the device identifier live
 * in the settings. Messages and quit notifications go down the object tree to a listener that
 * records them. Functions that need the context object are used after its template is registered
 * and Init has run, while quitting and alerts finish on later frames, so those tests step the
 * world before they check the outcome.
 */
#include "core/CoreSignals.h"
#include "core/platform/Context.h"
#include "core/platform/NativeInterface.h"
#include "engine/device/Screen.h"
#include "core/platform/Platform.h"
#include "core/platform/PlatformContext.h"
#include "engine/core/Object.h"
#include "platform/native/Native.h"
#include "PlatformFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using Korvane::Platform;
using platform_testing::PlatformFixture;

namespace {

// A service component of the kind a later room puts on the context object.
class StoreConfigStandIn : public Component {
public:
    // Registers itself as soon as it wakes on the holder, which is how Config finds it without a
    // search.
    void Awake() override { Korvane::Context::SetConfig(this); }
};

// Counts the messages and quit notifications that reach it.
class Listener : public Component {
public:
    bool Receive(std::string_view name, const Any& arg) override {
        // Static, so the table is built once and shared by all listeners; it maps names to member
        // functions, not to one object.
        static const MessageTable<Listener> table{{"OnAppVersionChanged", &Listener::OnMessage},
                                                  {"OnGamePause", &Listener::OnMessage}};
        // Unlisted names are turned away before anything is recorded, so heard holds just the two
        // names in the table.
        if (!table.Has(name)) return false;
        heard.emplace_back(name);
        args.push_back(arg);
        return table.Deliver(*this, name, arg);
    }
    // Empty because Receive has already recorded the message; the table merely needs a function to
    // deliver to.
    void OnMessage(const Any&) {}
    void OnApplicationQuit() override { ++quits; }

    std::vector<std::string> heard;
    // Filled together with heard, so the same index in both belongs to one message.
    std::vector<Any> args;
    int quits = 0;
};

}  // namespace

class PlatformTest : public PlatformFixture {};

TEST_F(PlatformTest, TermsAgreedUnderTheOlderSchemeCountAndAreCarriedOver) {
    // The older scheme kept a number under another key. The read below finds it, answers true and
    // copies the consent into the two newer keys, so asking is not free of side effects here.
    Stored().SetInt("GDPR_Agreed", 1);
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(Stored().GetString("TOS_Agreed"), "yes");
    EXPECT_EQ(Stored().GetInt("Xo_TermsAgree"), 1);
    // The carried-over values are saved as part of the read and would survive a crash straight
    // after.
    EXPECT_FALSE(Stored().Unsaved());
}

TEST_F(PlatformTest, NoConsentStoredReadsAsNotAgreedAndWritesNothing) {
    EXPECT_FALSE(Platform::IsTOSAgreed());
    EXPECT_FALSE(Platform::IsTargetingAdsAgreed());
    EXPECT_FALSE(Stored().HasKey("TOS_Agreed"));
    // Unlike the older scheme above, a missing answer stays missing: storing "no" would turn "not
    // asked yet" into a refusal.
    EXPECT_FALSE(Stored().Unsaved());
}

TEST_F(PlatformTest, WritingConsentStoresYesOrNoSavesAndTellsTheRoomsAbove) {
    std::vector<std::pair<std::string, bool>> told;
    auto subscription = CoreSignals::Get().consentChanged.Connect(
        [&](const std::string& key, bool agreed) { told.emplace_back(key, agreed); });
    Platform::SetIsTargetingAdsAgreed(false);
    // A refusal is stored as text rather than by removing the key, so it can be told apart from no
    // answer.
    EXPECT_EQ(Stored().GetString("Targeting_Ads_Agreed"), "no");
    EXPECT_FALSE(Stored().Unsaved());
    EXPECT_FALSE(Platform::IsTargetingAdsAgreed());
    Platform::SetIsTOSAgreed(true);
    EXPECT_TRUE(Platform::IsTOSAgreed());
    EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{{"Targeting_Ads_Agreed", false}, {"TOS_Agreed", true}}));
    // Of the two writes only the one for the terms passed true, and the flag is logged with a
    // capital letter.
    EXPECT_TRUE(Logged(LogLevel::Info, "GDPRAgreeAdvertisement::GDPRAgree : True"));
}

TEST_F(PlatformTest, TheEuropeanTestGoesByTheSystemLanguageOnly) {
    struct Case {
        const char* language;
        const char* country;
        const char* code;
        bool eu;
    };
    // The country is given but has no say: "en" with GB still yields US, and "de" with AT yields
    // DE and counts as European. Each language maps to one code, so "nl" gives BE even for NL, and
    // an unknown language gives US. The answer then depends on whether that code is in the list.
    const Case cases[] = {
        {"cs", "CZ", "CZ", true}, {"en", "US", "US", false}, {"en", "GB", "US", false}, {"nb", "NO", "NO", false},
        {"de", "AT", "DE", true}, {"nl", "NL", "BE", true},  {"hr", "HR", "SP", false}, {"zh", "TW", "CN", false},
        {"xx", "", "US", false},  {"eu", "ES", "US", false},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language, c.country);
        EXPECT_EQ(Korvane::NativeInterface::GetCurrentLocaleID(), c.code) << c.language;
        EXPECT_EQ(Platform::IsEU(), c.eu) << c.language;
    }
    EXPECT_EQ(Platform::EUCountryCodes().size(), 28u);
}

TEST_F(PlatformTest, TheContextObjectIsMadeOnceFromItsTemplateAndFillsTheRegistry) {
    // Without a registered template Init logs an error naming it and leaves holder and context
    // null. The failed try does not count as a start, so the Init further down still works.
    Korvane::Module::Init();
    EXPECT_TRUE(Logged(LogLevel::Error, "Config/Context"));
    EXPECT_EQ(Korvane::Module::Holder(), nullptr);
    EXPECT_EQ(Korvane::Context::Platform(), nullptr);

    Korvane::Module::AddContextComponent("store", [](Object& holder) { holder.Add<StoreConfigStandIn>(); });
    Korvane::Module::RegisterContextTemplate();
    Korvane::Module::Init();
    Object* holder = Korvane::Module::Holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "MahjongManager");
    EXPECT_TRUE(holder->Persistent());
    ASSERT_NE(Korvane::Context::Platform(), nullptr);
    // The context component sits on the holder itself, not on a child.
    EXPECT_EQ(&Korvane::Context::Platform()->GetObject(), holder);
    EXPECT_EQ(Platform::Info(), Korvane::Context::Platform());
    EXPECT_NE(Korvane::Context::Config<StoreConfigStandIn>(), nullptr);
    EXPECT_EQ(Korvane::Context::SocialPlatformBase<StoreConfigStandIn>(), nullptr);

    // A second Init warns and leaves the first holder in place, so pointers taken earlier stay
    // good.
    Korvane::Module::Init();
    EXPECT_TRUE(Logged(LogLevel::Warning, "Multiple Module cctor() called"));
    EXPECT_EQ(Korvane::Module::Holder(), holder);
}

TEST_F(PlatformTest, InitMakesTheContextAsksForPushedMessagesAndChecksTheVersion) {
    int asked = 0;
    auto subscription = CoreSignals::Get().controlCenterInfoRequested.Connect([&] { ++asked; });
    Korvane::Module::RegisterContextTemplate();
    Platform::Init();
    EXPECT_NE(Korvane::Context::Platform(), nullptr);
    EXPECT_EQ(asked, 1);
    // Nothing was stored beforehand, so this value shows that Init ran the version check too.
    EXPECT_EQ(Stored().GetString("CurrentVersion"), "2.0.0");
}

TEST_F(PlatformTest, BroadcastReachesActiveRootsAndTheirDescendantsOnly) {
    Object& root = test.World().CreateObject("root");
    Object& child = test.World().CreateObject("child", &root);
    Object& hidden = test.World().CreateObject("hidden");
    // Only the object's own active flag is cleared; its listener is still attached and would hear
    // the message if the broadcast ignored the flag.
    hidden.SetActive(false);
    auto& onRoot = root.Add<Listener>();
    auto& onChild = child.Add<Listener>();
    auto& onHidden = hidden.Add<Listener>();
    Platform::BroadcastMessage("OnGamePause", Any(true));
    // A message that no component takes is normal for a broadcast and must not be logged as an
    // error.
    Platform::BroadcastMessage("NobodyListens");
    EXPECT_EQ(onRoot.heard.size(), 1u);
    EXPECT_EQ(onChild.heard.size(), 1u);
    EXPECT_TRUE(onHidden.heard.empty());
    EXPECT_FALSE(Logged(LogLevel::Error, "NobodyListens"));
}

TEST_F(PlatformTest, QuittingRunsEveryQuitHandlerOnceSavesAndEndsTheProcessATenthOfASecondLater) {
    Object& root = test.World().CreateObject("root");
    // Placed on a child, so the quit notification has to travel below the root objects to be
    // counted.
    auto& listener = test.World().CreateObject("child", &root).Add<Listener>();
    Stored().SetInt("unsaved", 1);
    Korvane::NativeInterface::ApplicationQuit();
    EXPECT_EQ(listener.quits, 1);
    // Handlers and saving are done before ApplicationQuit returns; only the end of the process
    // waits.
    EXPECT_FALSE(Stored().Unsaved());
    EXPECT_FALSE(Device().EndRequested());
    // At 60 frames a second three frames are 0.05 seconds, short of the tenth. Five more make
    // about 0.13 seconds, past it.
    test.Frames(3);
    EXPECT_FALSE(Device().EndRequested());
    test.Frames(5);
    EXPECT_TRUE(Device().EndRequested());
    EXPECT_TRUE(Logged(LogLevel::Info, "Application ProcessKill"));
    // The app loop finishes without a second quit notification.
    Device().Finish();
    EXPECT_EQ(listener.quits, 1);
}

TEST_F(PlatformTest, AlertsSetTheirRecoverPointAndAnswerOnALaterFrame) {
    Korvane::Module::RegisterContextTemplate();
    Korvane::Module::Init();
    // The cast to a reference throws if the platform supplies another kind of alerts, so the test
    // cannot go on with the wrong one.
    auto& alerts = dynamic_cast<platform::LocalAlerts&>(platform::Native::Get().Alerts());
    std::vector<bool> answers;
    // Only the positive label is passed; the other two are filled in as Cancel and Close.
    Korvane::NativeInterface::ShowAlert("Gift", "A gift came", "Take", [&](bool yes) { answers.push_back(yes); });
    // The mark is set when the alert opens, so the pause its window causes is not taken for a game
    // pause.
    EXPECT_EQ(Korvane::Context::Platform()->recoverPoint, "showalert");
    ASSERT_EQ(alerts.Shown().size(), 1u);
    EXPECT_EQ(alerts.Shown()[0].positive, "Take");
    EXPECT_EQ(alerts.Shown()[0].negative, "Cancel");
    EXPECT_EQ(alerts.Shown()[0].neutral, "Close");
    // The callback must not run inside ShowAlert: callers may rely on their own code finishing
    // before the answer arrives.
    EXPECT_TRUE(answers.empty());
    test.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true}));

    alerts.SetAnswer(false);
    Platform::SystemAlert("Restore", "Nothing to restore", "OK", "Later", [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(Korvane::Context::Platform()->recoverPoint, "alert");
    // Shown keeps the earlier alerts, so the second one is at index 1.
    EXPECT_EQ(alerts.Shown()[1].negative, "Later");
    test.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(PlatformTest, TheDeviceIdentifierIsKeptOnceMade) {
    std::string first;
    Korvane::NativeInterface::StaticAdvertiserIdentifier([&](const std::string& id) { first = id; });
    // Checked without a frame in between, so the callback has to run before the call returns.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Stored().GetString("DeviceUniqueId"), first);
    std::string second;
    Korvane::NativeInterface::StaticAdvertiserIdentifier([&](const std::string& id) { second = id; });
    // The second call reads the identifier stored by the first; a new one each time would make one
    // device look like several.
    EXPECT_EQ(second, first);
}

TEST_F(PlatformTest, DeviceFactsHaveSoundDefaults) {
    EXPECT_EQ(Korvane::NativeInterface::GetBundleVersion(), "2.0.0");
    // A screen that reports 0 gives no usable density, and code dividing by it would fail, so 160
    // is returned and the fallback is logged.
    test.World().Service<Screen>().SetDpi(0);
    EXPECT_EQ(Korvane::NativeInterface::GetScreenDPI(), 160.f);
    EXPECT_TRUE(Logged(LogLevel::Info, "Default DPI Return."));
    // A desktop is no tablet, whatever its size; it has a back key (Escape).
    EXPECT_FALSE(Korvane::NativeInterface::IsTablet());
    EXPECT_TRUE(Korvane::NativeInterface::HasBackKey());
}
