/*
 * Checks that service links are opened as the settings give them, reading back the addresses that
 * the platform's LocalLinks has recorded. The tests cover empty settings, an override file in the
 * test folder, the escaped support mail, and shipped pages addressed through the content scheme.
 */
#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/native/Native.h"
#include "services/links/OSHelper.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The cast to a reference throws std::bad_cast when the platform's links are not the recording
// kind, so a wrong set-up ends the test at once.
platform::LocalLinks& Links() { return dynamic_cast<platform::LocalLinks&>(platform::Native::Get().Links()); }

TEST(Links, EmptyLinksOpenNothingAndSetOnesOpenAsGiven) {
    testing_support::TestWorld test;
    EXPECT_FALSE(OSHelper::HasLink(OSHelper::LINK_STORE_PAGE));
    EXPECT_FALSE(OSHelper::OpenAppstore());
    EXPECT_FALSE(OSHelper::Mail("Ann", "Hello"));
    EXPECT_TRUE(Links().Opened().empty());
}

TEST(Links, SettingsOverrideGivesTheAddressesAndTheMailItsFacts) {
    testing_support::TestWorld test;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first link is looked up.
    std::ofstream(test.Folder() / "services.json")
        << R"({"Links.StorePage": "https://store.invalid/lumora", "Links.SocialWeb": "https://social.invalid/k",
              "Links.SupportMail": "help@support.invalid"})";
    EXPECT_TRUE(OSHelper::OpenAppstore());
    EXPECT_TRUE(OSHelper::OpenFacebookStudio());  // no app link: the web page
    const std::string mail = OSHelper::MailAddress("Ann Lee", "Tiles vanish");
    // Searching from position 0 and expecting 0 makes this a prefix test. The subject decodes to
    // "[Lumora] Ann Lee", and what follows "Ver: " is left open.
    EXPECT_EQ(mail.rfind("mailto:help@support.invalid?subject=%5BLumora%5D%20Ann%20Lee&body=Ver%3A%20", 0), 0u) << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_EQ(Links().Opened(), (std::vector<std::string>{"https://store.invalid/lumora", "https://social.invalid/k"}));
}

TEST(Links, EscapingWritesBlanksAsPercentTwenty) { EXPECT_EQ(OSHelper::MyEscapeURL("a b+c"), "a%20b%2Bc"); }

// The terms and privacy settings name pages shipped with the game; they open as files of the content folder.
TEST(Links, ShippedPagesOpenFromTheContentFolderAndNothingOutsideIt) {
    testing_support::TestWorld test;
    // A separate recorder starts with an empty list, so the two entries checked at the end come
    // from the loop below.
    platform::LocalLinks links;
    engine::Log::SetHandler([](engine::LogLevel, std::string_view) {});
    for (const char* key : {"Links.TermsPage", "Links.PrivacyPage"}) {
        const std::string address = ServiceSettings::Get().GetString(key);
        ASSERT_EQ(address.rfind(platform::LocalLinks::CONTENT_SCHEME, 0), 0u) << key;
        EXPECT_TRUE(links.Open(address)) << key;
    }
    EXPECT_FALSE(links.Open("content:Config/Pages/Missing.html"));
    // The address names a shipped page on its way and then climbs again, so containing a shipped
    // page's path is not enough to be opened.
    EXPECT_FALSE(links.Open("content:../content/Config/Pages/Terms.html/../../../CMakeCache.txt"));
    EXPECT_FALSE(links.Open("content:"));
    engine::Log::SetHandler(nullptr);
    const auto folder = test.World().Config().contentFolder.lexically_normal();
    ASSERT_EQ(links.Opened().size(), 2u);
    EXPECT_EQ(links.Opened()[0],
              "file://" + std::filesystem::absolute(folder / "Config/Pages/Terms.html").generic_string());
    // "Privacy.html" has 12 characters, so this compares the end of the address.
    EXPECT_EQ(links.Opened()[1].substr(links.Opened()[1].size() - 12), "Privacy.html");
}

}  // namespace
