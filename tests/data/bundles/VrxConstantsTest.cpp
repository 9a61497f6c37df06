/*
 * Checks the text and table helpers of VrxConstants with plain input and output cases, then its
 * download routines against a loopback server. The routines need a component to run on, so the
 * fixture makes a host object for each one and steps the world's frames until the callback has
 * delivered. The helpers keep no state between calls in these tests and need no world, apart from
 * the streaming path, which depends on the content root.
 */
#include "data/bundles/VrxConstants.h"
#include "engine/content/Content.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "platform/web/WebClient.h"
#include "testing/LoopbackServer.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

TEST(VrxConstants, ShortNumberTexts) {
    // The shortened value is rounded to two decimals and trailing zeros are dropped: 123,456
    // becomes 123.456 and then 123.46K, while 1,999,999 becomes 2.00 and then 2M. Numbers below
    // 1000 and the negative one keep their plain digits.
    const std::pair<int64_t, const char*> shortened[] = {
        {999, "999"},          {1'000, "1K"},     {1'500, "1.5K"},   {1'250'000, "1.25M"},
        {2'000'000'000, "2B"}, {1'999'999, "2M"}, {-5'000, "-5000"}, {123'456, "123.46K"},
    };
    for (const auto& [value, text] : shortened) EXPECT_EQ(VrxConstants::ToString(value, true), text) << value;
    EXPECT_EQ(VrxConstants::ToString(5, false), "5");
    EXPECT_EQ(VrxConstants::ToString(2'000'000'000, false), "2000000000");
}

TEST(VrxConstants, ShuffleArraySequenceInterleaves) {
    using Ints = std::optional<std::vector<int>>;
    // Elements are taken in turn from the first and the second list; when one runs out, the rest
    // of the other follows in order.
    EXPECT_EQ(VrxConstants::ShuffleArraySequence(Ints(std::vector<int>{1, 2, 3}), Ints(std::vector<int>{10})),
              Ints(std::vector<int>{1, 10, 2, 3}));
    EXPECT_EQ(VrxConstants::ShuffleArraySequence(Ints(std::vector<int>{1}), Ints(std::vector<int>{10, 20, 30})),
              Ints(std::vector<int>{1, 10, 20, 30}));
    // A list that is absent is not the same as an empty one: with one side absent the other comes
    // back unchanged.
    EXPECT_EQ(VrxConstants::ShuffleArraySequence(Ints(), Ints(std::vector<int>{7})), Ints(std::vector<int>{7}));
    EXPECT_EQ(VrxConstants::ShuffleArraySequence(Ints(std::vector<int>{7}), Ints()), Ints(std::vector<int>{7}));
    EXPECT_EQ(VrxConstants::ShuffleArraySequence(Ints(std::vector<int>{}), Ints(std::vector<int>{})),
              Ints(std::vector<int>{}));
}

TEST(VrxConstants, SubStringLimitLenghtCutsWholeCharacters) {
    struct Case {
        std::string text;
        int length;
        Strings pieces;
    };
    // The length counts characters, not bytes. The accented letters take two bytes in UTF-8 and
    // the emoji four, yet each counts as one: the fifth text, of five characters cut by 2, gives
    // pieces of 2, 2 and 1. A full last piece, as in abc cut by 3, adds no empty piece after it.
    const Case cases[] = {
        {"abcdefg", 3, {"abc", "def", "g"}},
        {"abc", 3, {"abc"}},
        {"", 2, {}},
        {"ab", 1, {"a", "b"}},
        {"tr\u00e9s\u00f8", 2, {"tr", "\u00e9s", "\u00f8"}},
        {"\U0001F600\U0001F602x", 1, {"\U0001F600", "\U0001F602", "x"}},
    };
    for (const Case& one : cases) EXPECT_EQ(VrxConstants::SubStringLimitLenght(one.text, one.length), one.pieces);
    EXPECT_THROW(VrxConstants::SubStringLimitLenght("abc", 0), std::invalid_argument);
    // The length is checked before the text, so an empty text does not excuse a bad length.
    EXPECT_THROW(VrxConstants::SubStringLimitLenght("", -4), std::invalid_argument);
}

TEST(VrxConstants, LanguageAndCountryTables) {
    struct Case {
        // The three functions share one signature, so a pointer to each lets a single table and
        // loop cover them all.
        std::string (*lookUp)(std::string_view);
        const char* input;
        const char* result;
    };
    // NA is the answer for a code that a table does not hold. The first two functions find codes
    // in either letter case, as FR and in, or za and JP, show. Results are compared exactly,
    // letter case included.
    const Case cases[] = {
        {VrxConstants::GetLanguageName, "FR", "French"},
        {VrxConstants::GetLanguageName, "in", "Hindi"},
        {VrxConstants::GetLanguageName, "pt", "Portguese"},
        {VrxConstants::GetLanguageName, "en", "NA"},
        {VrxConstants::LanguageCodeFromCountryCode, "za", "sw"},
        {VrxConstants::LanguageCodeFromCountryCode, "JP", "ja"},
        {VrxConstants::LanguageCodeFromCountryCode, "ID", "in"},
        {VrxConstants::LanguageCodeFromCountryCode, "EN", "NA"},
        {VrxConstants::CountryCodeFromLanguageCode, "fr", "NA"},
        {VrxConstants::CountryCodeFromLanguageCode, "IT", "it"},
        {VrxConstants::CountryCodeFromLanguageCode, "HI", "IN"},
        {VrxConstants::CountryCodeFromLanguageCode, "EN", "EN"},
    };
    for (const Case& one : cases) EXPECT_EQ(one.lookUp(one.input), one.result) << one.input;
}

TEST(VrxConstants, PlatformFolders) {
    // The two editor platforms have no bundle folder of their own and give an empty text.
    const std::pair<RuntimePlatform, const char*> cases[] = {
        {RuntimePlatform::OSXPlayer, "OSX"},     {RuntimePlatform::WindowsPlayer, "Windows"},
        {RuntimePlatform::IPhonePlayer, "iOS"},  {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::WebGLPlayer, "WebGL"}, {RuntimePlatform::LinuxPlayer, "Linux"},
        {RuntimePlatform::WindowsEditor, ""},    {RuntimePlatform::OSXEditor, ""},
    };
    for (const auto& [platform, folder] : cases) EXPECT_EQ(VrxConstants::GetPlatformForAssetBundles(platform), folder);
}

namespace {

class VrxGetTest : public ::testing::Test {
protected:
    // Adds nothing to the base component; it exists only because a routine must be started on one.
    struct Catcher : engine::Component {};

    // Makes a new host for every call, so one test can run several routines that do not share a
    // component. It steps no frames itself: whatever has happened when it returns was done while
    // the routine was being started.
    void Run(engine::Routine routine) {
        engine::Object& host = test.World().CreateObject("host");
        host.Add<Catcher>().StartRoutine(std::move(routine));
    }

    testing_support::TestWorld test;
    testing_support::LoopbackServer server;
    // Without a value the callback has not run yet, which an empty string could not tell apart
    // from an empty answer.
    std::optional<std::string> text;
};

}  // namespace

TEST_F(VrxGetTest, GetGivesTheBodyOrTheFallbackOrEmpty) {
    server.Set("/config", "{\"a\":1}");
    struct Case {
        std::string url;
        std::optional<std::string> fallback;
        std::string expected;
    };
    // The fallback replaces a failed request and also an empty address. Without one the result is
    // an empty string, and the file address counts as a failure even if the file exists.
    const Case cases[] = {
        {server.Url("/config"), "shipped", "{\"a\":1}"}, {server.Url("/missing"), "shipped", "shipped"},
        {server.Url("/missing"), std::nullopt, ""},      {"", "shipped", "shipped"},
        {"file:///etc/hostname", std::nullopt, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.url);
        // Clears the previous round's answer, or the wait below would end at once with the old
        // text.
        text.reset();
        std::function<void(std::string)> done = [this](std::string got) { text = std::move(got); };
        Run(VrxConstants::AsyncGetDataFromUrl(one.url, one.fallback, done));
        ASSERT_TRUE(testing_support::FramesUntil(test, [this] { return text.has_value(); }));
        EXPECT_EQ(*text, one.expected);
    }
}

TEST_F(VrxGetTest, TheRequestVariantCallsBackAtOnceAndNotForAnEmptyAddress) {
    server.Set("/a", "A");
    std::shared_ptr<platform::WebRequest> request;
    std::function<void(std::shared_ptr<platform::WebRequest>)> keep = [&](auto got) { request = got; };
    // No callback comes for an empty address, so the pointer keeps its initial null.
    Run(VrxConstants::AsyncGetDataFromUrl("", keep));
    EXPECT_EQ(request, nullptr);
    Run(VrxConstants::AsyncGetDataFromUrl(server.Url("/a"), keep));
    // No frame has run since Run, so the request must have been handed over during the start of
    // the routine. It is still unfinished then, and the caller has to watch IsDone itself.
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return request->IsDone(); }));
    EXPECT_EQ(request->Body(), "A");
}

TEST_F(VrxGetTest, StreamingFolderAddressNamesTheContent) {
    // The root is only woven into the text between the jar prefix and the assets suffix; no such
    // folder has to exist.
    test.World().Service<engine::Content>().SetRoot("/opt/game/content");
    EXPECT_EQ(VrxConstants::GetStreamingAssetsPath(), "jar:file:///opt/game/content!/assets");
}
