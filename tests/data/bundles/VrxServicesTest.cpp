/*
 * Drives VrxServices through loading its core configuration from a loopback server, falling back
 * on a shipped text and announcing the result with a success flag. The fixture subscribes to that
 * announcement and to the log switch and keeps the latest values, so tests set an address or text,
 * call Init, wait for one more announcement and read what arrived. A short last test covers the
 * query for installed apps in VrxPlugin.
 */
#include "data/bundles/VrxConstants.h"
#include "data/bundles/VrxServices.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "testing/LoopbackServer.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The null for UrlConfigSocial must be accepted and read as no value, not refused as a wrong type.
constexpr const char* FULL_CONFIG =
    R"({"IsEnableLog":true,"ConfigAppInfo":{"IdOrNameApp":"lumora","UrlAssetBundle":"http://bundles/config.json","UrlConfigSocial":null}})";
// The word shipped stands where an address would be, so a test can tell at once which text was
// used.
constexpr const char* SHIPPED_CONFIG = R"({"IsEnableLog":true,"ConfigAppInfo":{"UrlAssetBundle":"shipped"}})";

class VrxServicesTest : public ::testing::Test {
protected:
    VrxServicesTest() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        services = &test.World().CreateObject("VrxServices").Add<VrxServices>();
        // Connected before any Init, so no announcement is missed.
        announced = VrxServices::OnLoadConfigCompleted().Connect([this](const VrxCoreMobileInfo& info, bool ok) {
            success = ok;
            // The placeholder marks an absent ConfigAppInfo, while an empty text means that the
            // section was there without an address.
            urlAssetBundle = info.ConfigAppInfo ? info.ConfigAppInfo->UrlAssetBundle : "(none)";
            ++announcements;
        });
        logSwitch = CoreKitSignals::Get().logSwitched.Connect([this](bool on) { logOn = on; });
    }
    // The handler captures this and must not outlive the fixture.
    ~VrxServicesTest() override { engine::Log::SetHandler({}); }

    void InitAndWait() {
        // Compares with the count from before, so the helper also works for a second or third Init
        // in the same test.
        const int before = announcements;
        services->Init();
        ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return announcements > before; }));
    }

    testing_support::TestWorld test;
    testing_support::LoopbackServer server;
    VrxServices* services = nullptr;
    engine::Subscription announced;
    engine::Subscription logSwitch;
    // Neither flag has a value until its signal has fired, so a comparison with false also proves
    // that a signal came.
    std::optional<bool> success;
    std::optional<bool> logOn;
    std::string urlAssetBundle;
    int announcements = 0;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(VrxServicesTest, FetchesAfterASecondAndAnnouncesTheConfiguration) {
    server.Set("/core.json", FULL_CONFIG);
    services->SetUrlCoreConfig(server.Url("/core.json"));
    services->SetTextAssetCoreConfig(SHIPPED_CONFIG);
    services->Init();
    // Stops just short of the one-second delay, when no request may have gone out yet.
    test.Advance(0.9s);
    EXPECT_EQ(server.TotalHits(), 0);
    ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return announcements > 0; }));
    EXPECT_EQ(success, true);
    EXPECT_EQ(urlAssetBundle, "http://bundles/config.json");
    EXPECT_EQ(logOn, true);
    EXPECT_TRUE(services->LogEnabled());
    EXPECT_EQ(services->CoreMobileInfo().ConfigAppInfo->IdOrNameApp, "lumora");
    EXPECT_FALSE(services->CoreMobileInfo().ConfigAppInfo->UrlConfigSocial.has_value());
    // One Init makes exactly one announcement, even though more frames have run than the fetch
    // needed.
    EXPECT_EQ(announcements, 1);
    // A second Init fetches again.
    InitAndWait();
    EXPECT_EQ(server.Hits("/core.json"), 2);
}

TEST_F(VrxServicesTest, ARefusedOrMissingTextFallsBackOnTheShippedOne) {
    server.Set("/broken", "{\"IsEnableLog\":tru");
    server.Set("/array", "[1,2]");
    server.Set("/wrong-type", R"({"IsEnableLog":"yes"})");
    server.Set("/wrong-shape", R"({"ConfigAppInfo":{"UrlAssetBundle":5}})");
    // In turn: text cut short, a list instead of an object, a text where a switch belongs, a
    // number where an address belongs, and a path the server does not know.
    const char* addresses[] = {"/broken", "/array", "/wrong-type", "/wrong-shape", "/missing"};
    // Set once before the loop; the component keeps it for every later Init.
    services->SetTextAssetCoreConfig(SHIPPED_CONFIG);
    for (const char* path : addresses) {
        SCOPED_TRACE(path);
        errors.clear();
        services->SetUrlCoreConfig(server.Url(path));
        InitAndWait();
        // The flag says that some configuration was read, not that the fetch succeeded, so the
        // shipped text counts as success.
        EXPECT_EQ(success, true);
        EXPECT_EQ(urlAssetBundle, "shipped");
        // A refused text is logged; a missing one is a failed request.
        EXPECT_EQ(errors.size(), std::string(path) == "/missing" ? 0u : 1u);
    }
}

TEST_F(VrxServicesTest, WithNothingToReadTheConfigurationStaysAndTheLogGoesOff) {
    // First use: the fresh default, log off.
    services->SetUrlCoreConfig("");
    // An announcement comes even with neither address nor shipped text, so listeners are not left
    // waiting.
    InitAndWait();
    EXPECT_EQ(success, false);
    EXPECT_EQ(urlAssetBundle, "(none)");
    EXPECT_EQ(logOn, false);

    // A configuration in force stays when both texts are refused.
    server.Set("/core.json", FULL_CONFIG);
    services->SetUrlCoreConfig(server.Url("/core.json"));
    InitAndWait();
    server.Set("/core.json", "not json");
    // With the shipped text refused as well, nothing new can be read and the configuration from
    // the previous Init must survive.
    services->SetTextAssetCoreConfig("also not json");
    InitAndWait();
    EXPECT_EQ(success, false);
    EXPECT_EQ(urlAssetBundle, "http://bundles/config.json");
    // The log switch follows the configuration that stayed in force, which had it on.
    EXPECT_EQ(logOn, true);
    // One error for the fetched text and one for the shipped one; the two earlier runs logged
    // none.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(VrxServicesTest, AConfigurationWithoutTheLogSwitchTurnsTheLogOff) {
    // An empty ConfigAppInfo is still a section, so the address arrives as empty text and not as
    // the placeholder.
    server.Set("/core.json", R"({"ConfigAppInfo":{}})");
    services->SetUrlCoreConfig(server.Url("/core.json"));
    InitAndWait();
    EXPECT_EQ(success, true);
    EXPECT_EQ(logOn, false);
    EXPECT_EQ(urlAssetBundle, "");
}

TEST(VrxPlugin, NoAppIsInstalledOnTheDesktopUnlessAQueryIsHandedIn) {
    testing_support::TestWorld test;
    VrxPlugin& plugin = test.World().CreateObject("VrxPlugin").Add<VrxPlugin>();
    test.Frame();
    EXPECT_FALSE(plugin.IsAppInstalled("com.example.other"));
    // The query is set through a static function and not on the plugin, and the same plugin uses
    // it from the next call on.
    VrxPlugin::Systems() = [](const std::string& name) { return name == "com.example.other"; };
    EXPECT_TRUE(plugin.IsAppInstalled("com.example.other"));
    EXPECT_EQ(VrxPlugin::Instance(), &plugin);
}
