/*
 * Each case hands a number or a seed to the static helpers and compares the exact text or draw
 * that comes back, so rounding, separators and range edges are pinned by value. The fixture holds
 * a fresh world per test and puts its device in English, because the grouping separator follows
 * the system language read from that device. The random sequence is checked against literal draws
 * from seed 0. The bot name test also reads a count held outside the fixture, so it has to see
 * that count before a first name is drawn.
 */
#include "core/helpers/numbers/CurrencyHelper.h"
#include "core/helpers/numbers/EmojiList.h"
#include "core/helpers/numbers/GameConstants.h"
#include "core/helpers/numbers/MSRandom.h"
#include "engine/device/Device.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

class NumbersTest : public ::testing::Test {
protected:
    // The member world is built before this body runs, so its device service is there to take the
    // language. A switch to "de" inside one test cannot reach the next, since gtest makes a new
    // fixture for each.
    NumbersTest() { Language("en"); }
    void Language(const std::string& code) {
        test.World().Service<engine::Device>().SetSystemLanguage(engine::Locale{code, ""});
    }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(NumbersTest, TycoonStrings) {
    struct Case {
        int64_t amount;
        int64_t threshold;
        const char* text;
    };
    // An amount below its threshold is written out in full with grouping, as 5000 under 10000
    // gives "5,000"; otherwise it is shortened from 1000 up. Decimals are cut, not rounded, and
    // closing zeros go: 1999 gives "1.99K", 1005 is 1.005 and ends as "1K", while 7'080'000'000
    // keeps its inner zero as "7.08B".
    const Case cases[] = {
        {5, 1000, "5"},
        {-7, 0, "-7"},
        {999, 0, "999"},
        {5000, 10000, "5,000"},
        {15, 20, "15"},
        {1005, 0, "1K"},
        {1050, 0, "1.05K"},
        {1500, 0, "1.5K"},
        {1234, 0, "1.23K"},
        {1999, 0, "1.99K"},
        {2'500'000, 0, "2.5M"},
        {1'000'000'000'000, 0, "1T"},
        {7'080'000'000, 0, "7.08B"},
        {3'000'000'000'000'000, 0, "3Q"},
        {123'456'789, 200'000'000, "123,456,789"},
    };
    for (const Case& one : cases)
        EXPECT_EQ(CurrencyHelper::ConvertToTycoonString(one.amount, one.threshold), one.text)
            << one.amount << " / " << one.threshold;
}

TEST_F(NumbersTest, ShortThousandStringsByLength) {
    struct Case {
        int amount;
        bool force;
        const char* text;
    };
    // Four digits stay whole unless force is set, so 1234 gives "1,234" or "1K". A decimal appears
    // for one or two leading digits of millions, cut rather than rounded: 12'345'678 gives "12,3M"
    // but 123'456'789 gives "123M". The comma here is the decimal mark. -1234 is shortened without
    // force, unlike 1234, which fits a length that counts the minus sign.
    const Case cases[] = {
        {999, false, "999"},          {1234, false, "1,234"},       {1234, true, "1K"},
        {12345, false, "12K"},        {123456, false, "123K"},      {1'200'000, false, "1,2M"},
        {12'345'678, false, "12,3M"}, {123'456'789, false, "123M"}, {1'234'567'890, false, "1B"},
        {2'147'483'647, false, "2B"}, {-1234, false, "-1K"},        {-1'234'567, false, "-1,2M"},
    };
    for (const Case& one : cases)
        EXPECT_EQ(CurrencyHelper::ConvertToShortThousandString(one.amount, one.force), one.text) << one.amount;
}

TEST_F(NumbersTest, ThousandStringsFollowTheSystemLanguage) {
    // Grouping starts above 1000: the round 1000 itself stays "1000", while 1001 gets its
    // separator.
    EXPECT_EQ(CurrencyHelper::ConvertToThousandString(1000), "1000");
    EXPECT_EQ(CurrencyHelper::ConvertToThousandString(1001), "1,001");
    EXPECT_EQ(CurrencyHelper::ConvertToThousandString(1'234'567), "1,234,567");
    Language("de");
    EXPECT_EQ(CurrencyHelper::ConvertToThousandString(1001), "1.001");
    EXPECT_EQ(CurrencyHelper::ConvertToTycoonString(5000, 10000), "5.000");
    // A language the helper has no separator for falls back to the comma.
    Language("xx");
    EXPECT_EQ(CurrencyHelper::ConvertToThousandString(1001), "1,001");
    // The lowest 64-bit value has no positive counterpart in int64_t, so an implementation that
    // simply negates the amount before grouping would overflow here.
    EXPECT_EQ(CurrencyHelper::Grouped(INT64_MIN, ","), "-9,223,372,036,854,775,808");
}

TEST_F(NumbersTest, SeededGeneratorFollowsThePublishedSequence) {
    Korvane::MSRandom random(0);
    EXPECT_EQ(random.Next(), 38);
    EXPECT_EQ(random.Next(), 7719);
    EXPECT_EQ(random.Next(), 21238);

    // A second generator with the same seed repeats the draws above, and each call uses up exactly
    // one of them, so the expected values are those draws mapped into a range.
    Korvane::MSRandom spans(0);
    // An empty range must not divide by zero: the whole draw is added to the lower bound, giving
    // 43. Likewise Next(0) on the following line returns the bare draw.
    EXPECT_EQ(spans.Next(5, 5), 5 + 38);
    EXPECT_EQ(spans.Next(0), 7719);
    EXPECT_EQ(spans.Next(10), 21238 % 10);
    // The span is 7 - (-3) = 10, so the fourth draw gives -3 + 2437 % 10 = -3 + 7 = 4. The upper
    // bound itself cannot come out.
    EXPECT_EQ(spans.Next(-3, 7), -3 + 2437 % 10);

    // 64-bit wrapping arithmetic: a huge seed goes on drawing within range.
    Korvane::MSRandom wide(INT64_MAX);
    for (int i = 0; i < 100; ++i) {
        const int draw = wide.Next();
        EXPECT_GE(draw, 0);
        EXPECT_LE(draw, Korvane::MSRandom::DRAW_MASK);
    }
}

TEST_F(NumbersTest, BotAndPlayerNames) {
    // Until a name has been asked for the length reads -1; after the draws below it is 9. This
    // check therefore has to stay ahead of the first GetSpecificName call.
    EXPECT_EQ(GameConstants::BotNamesLength(), -1);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = GameConstants::GetSpecificName();
        // The list holds C strings, so the lambda compares through std::string to match the text
        // and not the address.
        EXPECT_NE(std::find_if(GameConstants::botNames.begin(), GameConstants::botNames.end(),
                               [&](const char* bot) { return name == bot; }),
                  GameConstants::botNames.end());
        seen.insert(name);
    }
    EXPECT_EQ(GameConstants::BotNamesLength(), 9);
    // With 200 draws for nine names, a name that can never be drawn would show up as a smaller
    // set.
    EXPECT_EQ(seen.size(), 9u);
    for (int i = 0; i < 200; ++i) {
        const std::string name = GameConstants::GetRandomPlayerName();
        // An assertion that stops the test, because stoi below would throw on text without a
        // number after the six characters of the prefix.
        ASSERT_EQ(name.rfind("User #", 0), 0u);
        const int number = std::stoi(name.substr(6));
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 999);
    }
}

TEST(EmojiList, CharactersAreSingleCodePointsWithoutSelectors) {
    EXPECT_STREQ(EmojiList::GrinningFace, "\xF0\x9F\x98\x80");
    // The comparison runs to the terminating zero, so a selector following these three bytes would
    // make it fail.
    EXPECT_STREQ(EmojiList::RedHeart, "\xE2\x9D\xA4");
    // On C strings this compares addresses rather than text, so the alias has to refer to the very
    // same constant.
    EXPECT_EQ(EmojiList::Moneybags, EmojiList::MoneyBag);
    EXPECT_EQ(EmojiList::Diamond, EmojiList::GemStone);
}
