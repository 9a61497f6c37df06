#include "platform/native/Native.h"
#include "services/links/OSHelper.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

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
    std::ofstream(test.Folder() / "services.json")
        << R"({"Links.StorePage": "https://store.invalid/lumora", "Links.SocialWeb": "https://social.invalid/k",
              "Links.SupportMail": "help@support.invalid"})";
    EXPECT_TRUE(OSHelper::OpenAppstore());
    EXPECT_TRUE(OSHelper::OpenFacebookStudio());  // no app link: the web page
    const std::string mail = OSHelper::MailAddress("Ann Lee", "Tiles vanish");
    EXPECT_EQ(mail.rfind("mailto:help@support.invalid?subject=%5BLumora%5D%20Ann%20Lee&body=Ver%3A%20", 0), 0u) << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_EQ(Links().Opened(), (std::vector<std::string>{"https://store.invalid/lumora", "https://social.invalid/k"}));
}

TEST(Links, EscapingWritesBlanksAsPercentTwenty) { EXPECT_EQ(OSHelper::MyEscapeURL("a b+c"), "a%20b%2Bc"); }

}  // namespace
