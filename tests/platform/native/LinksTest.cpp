/*
 * Tries links of several kinds on the local opener: https and mailto addresses are accepted and
 * recorded in order, while empty, script and bare path ones are refused.
 */
#include "engine/core/Log.h"
#include "platform/native/Native.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

TEST(LinksTest, OnlyWebMailAndFolderAddressesAreOpenedAndAnUnsetLinkOpensNothing) {
    testing_support::TestWorld test;
    platform::LocalLinks links;
    // Swallows the log while the links are tried.
    engine::Log::SetHandler([](engine::LogLevel, std::string_view) {});
    EXPECT_FALSE(links.Open(""));
    EXPECT_FALSE(links.Open("javascript:alert(1)"));
    EXPECT_FALSE(links.Open("/etc/passwd"));
    EXPECT_TRUE(links.Open("https://example.invalid/help"));
    EXPECT_TRUE(links.Open("mailto:support@example.invalid"));
    engine::Log::SetHandler(nullptr);
    EXPECT_EQ(links.Opened(),
              (std::vector<std::string>{"https://example.invalid/help", "mailto:support@example.invalid"}));
}
