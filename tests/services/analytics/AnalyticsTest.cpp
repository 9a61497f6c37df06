/*
 * Checks which analytics events leave the game, under what names and with what parameters. Events
 * go in through signals, the logging system, the cloud helper or the tracking manager, and the
 * tests read them back from the local cloud's records. Whether an event gets through depends on
 * the state of the cloud, the player's region and the agreed terms, so each test sets these before
 * it logs. Stage events come in pairs, a start and an end, and an open stage is carried over a
 * restart through stored values.
 */
#include "core/CoreSignals.h"
#include "core/platform/Profile.h"
#include "data/DataSignals.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CloudAnalyticsHelper.h"
#include "services/analytics/LoggingSystem.h"
#include "services/testing/ServicesFixture.h"

using services_testing::ServicesFixture;
using Values = std::vector<std::string>;

namespace {

class Analytics : public ServicesFixture {
protected:
    void AgreeTerms(bool agreed) { Korvane::Platform::SetIsTOSAgreed(agreed); }
    void BeEuropean() { SetLanguage("de", "DE"); }
};

TEST_F(Analytics, WalletEventReachesTheCloudWithUnderscoreAndPositionalTexts) {
    SetCloudReady(true);
    Korvane::Profile::SetLastStageName("Garden_3");
    // The logging system hears the game's signals only after this call, so it comes before the
    // signal is raised.
    LoggingSystem::ConnectSignals();
    DataSignals::Get().itemUsed("hint", 1, 4, "play");

    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Lumora_Use");
    // Each value is sent as text under its position. The last stage name is put in before the
    // final argument, so "play", the fourth argument, arrives as v5.
    const nlohmann::json expected = {{"v1", "hint"}, {"v2", "1"}, {"v3", "4"}, {"v4", "Garden_3"}, {"v5", "play"}};
    EXPECT_EQ(events[0].parameters, expected);
}

TEST_F(Analytics, CoreSignalIsLoggedAndEmptyValuesSendNoParameters) {
    SetCloudReady(true);
    LoggingSystem::ConnectSignals();
    CoreSignals::Get().analyticsEvent("BootTime", {"1.5", ""});
    LoggingSystem::logEvent("Plain", {});

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // An empty text among others keeps its place as v2, while an empty list sends no parameters.
    EXPECT_EQ(events[0].parameters, (nlohmann::json{{"v1", "1.5"}, {"v2", ""}}));
    EXPECT_TRUE(events[1].parameters.empty());
}

TEST_F(Analytics, EventsBeforeTheCloudIsUsableAreDroppedNotQueued) {
    // Three events in three states: before the cloud has answered, after it has failed and once it
    // is usable. The first two are gone for good, as the last check finds only "Ready".
    LoggingSystem::logEvent("Early", {"1"});
    SetCloudReady(false);
    LoggingSystem::logEvent("Failed", {"1"});
    SetCloudReady(true);
    LoggingSystem::logEvent("Ready", {"1"});
    EXPECT_EQ(EventNames(), Values{"Ready"});
}

TEST_F(Analytics, EuropeanWithTermsAgreedSendsOnlyTheHelpersOwnReports) {
    BeEuropean();
    AgreeTerms(true);
    SetCloudReady(true);
    Carry<CloudAnalyticsHelper>("Analytics");
    test.Frames(2);

    // The region stops this event even though the terms are agreed. The pause that follows makes
    // the helper send its own session report, which does go out.
    LoggingSystem::logEvent("GetItem", {"DailySpin", "coin"});
    test.World().NotifyPause(true);

    EXPECT_EQ(EventNames(), Values{"session"});
    EXPECT_EQ(Events()[0].parameters.size(), 3u);
    const auto properties = Records("user_property");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0]["name"], "iv");
    EXPECT_EQ(properties[1]["name"], "v");
    EXPECT_EQ(properties[1]["value"], Korvane::Profile::CurrentVersion());
}

TEST_F(Analytics, EuropeanWithoutTermsSendsNothingAtAll) {
    BeEuropean();
    AgreeTerms(false);
    SetCloudReady(true);
    Carry<CloudAnalyticsHelper>("Analytics");
    test.Frames(2);
    // Without the terms even a call made directly on the helper is held back.
    CloudAnalyticsHelper::logEvent("Direct", {"1"});
    test.World().NotifyPause(true);
    // Looks at the raw lines of the sink, so user properties and the user ID are covered as well
    // as events.
    EXPECT_TRUE(Cloud().Sink().Lines().empty());
}

TEST_F(Analytics, UserPropertiesWaitForTheCheckAndNeedAUsableCloud) {
    // Despite its name the text is added after the version, as the value checked below shows.
    CloudAnalyticsHelper::SetPrefix("-beta");
    Carry<CloudAnalyticsHelper>("Analytics");
    // Several frames pass with no answer from the cloud, and the helper keeps waiting instead of
    // sending or giving up.
    test.Frames(5);
    EXPECT_TRUE(Records("user_property").empty());
    SetCloudReady(true);
    test.Frames(2);
    const auto properties = Records("user_property");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1]["value"], Korvane::Profile::CurrentVersion() + "-beta");
    EXPECT_EQ(Records("user_id").at(0)["value"], Korvane::Profile::ADID());
}

TEST_F(Analytics, StageReportsWinsAndLossesAndNothingWithoutAStage) {
    SetCloudReady(true);
    // No stage was started, so there is nothing to report and the call has no effect.
    LoggingSystem::endStageEvent(1, 3, 0);
    EXPECT_TRUE(Events().empty());

    LoggingSystem::startStageEvent("Forest_0");
    EXPECT_EQ(Korvane::Profile::LastStageName(), "Forest_0");
    test.Advance(std::chrono::seconds(12));
    LoggingSystem::endStageEvent(0, 3, 0);
    LoggingSystem::startStageEvent("Forest_1");
    LoggingSystem::endStageEvent(1, 2, 0);

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "clearinfo");
    EXPECT_EQ(events[0].parameters["v1"], "0");
    // The duration is sent as text. It is compared as a number with a tolerance because simulated
    // time moves in frames.
    EXPECT_NEAR(std::stof(events[0].parameters["v2"].get<std::string>()), 12.0, 0.1);
    EXPECT_EQ(events[0].parameters["v3"], "Forest_0");
    EXPECT_EQ(events[0].parameters["v4"], "-1");  // a lost stage has no stars, whatever was passed
    EXPECT_EQ(events[0].parameters["v5"], "0");
    // v1 tells a win, 1, from a loss, 0. For a win the stars passed in are kept, here 2.
    EXPECT_EQ(events[1].parameters["v1"], "1");
    EXPECT_EQ(events[1].parameters["v4"], "2");
}

TEST_F(Analytics, StageOpenAtAPauseIsReportedAfterARestartBeforeTheNextStage) {
    Carry<LoggingSystem>("Logging");
    test.Frames(1);
    LoggingSystem::startStageEvent("Garden_7");
    test.Advance(std::chrono::seconds(30));
    // The pause comes while the stage is open, so its name and the 30 seconds so far are put into
    // storage.
    test.World().NotifyPause(true);
    EXPECT_EQ(Korvane::Profile::AccumSessionCount(), 1);
    Stored().Save();
    test.Restart();

    // The first run never had a usable cloud, so the one event found below can only come from this
    // second run.
    UseLocalCloud();
    SetCloudReady(true);
    Carry<LoggingSystem>("Logging");
    test.Frames(1);
    // Starting a stage first sends what the last run left open. The event below is therefore about
    // Garden_7, not Garden_8.
    LoggingSystem::startStageEvent("Garden_8");

    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "clearinfo");
    // -1 marks a stage that was neither won nor lost.
    EXPECT_EQ(events[0].parameters["v1"], "-1");
    EXPECT_NEAR(std::stof(events[0].parameters["v2"].get<std::string>()), 30.0, 0.1);
    EXPECT_EQ(events[0].parameters["v3"], "Garden_7");
    EXPECT_EQ(events[0].parameters["v4"], "-1");
    // The stored time is removed once it is reported, so the same stage is not sent again by a
    // later start.
    EXPECT_FALSE(Stored().HasKey(LoggingSystem::KEY_SESSION_TIME));
    EXPECT_EQ(CloudAnalyticsHelper::StageName(), "");
}

TEST_F(Analytics, TrackingFollowsReachabilityAtFocusGainsOnly) {
    auto& manager = Carry<AnalyticsManager>("Tracking");
    manager.Tracking_Parameter(AnalyticsManager::CLICK_LEVEL, 4);
    platform::Cloud::Get().Network().SetReachable(false);
    manager.Tracking(AnalyticsManager::CLICK_HOME);  // the flag was taken at the last focus gain
    test.World().NotifyFocus(true);
    manager.Tracking(AnalyticsManager::CLICK_HOME_LEVEL);
    // The network is back, but no focus gain follows before the next call, so that event is still
    // dropped.
    platform::Cloud::Get().Network().SetReachable(true);
    manager.Tracking(AnalyticsManager::CLICK_HOME_ENDLESS);
    test.World().NotifyFocus(true);
    manager.Tracking(AnalyticsManager::USE_THEME);

    // Two of the five events are missing: click_home_level, sent after a focus gain without
    // network, and click_home_endless, sent before the next focus gain.
    EXPECT_EQ(EventNames(), (Values{"click_level", "click_home", "use_theme"}));
    EXPECT_EQ(Events()[0].parameters, (nlohmann::json{{"value", 4}}));
}

}  // namespace
