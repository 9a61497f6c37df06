/*
 * Writes small string tables into a scratch folder, sets the system language and checks the texts
 * and log lines that Locale gives. Locale picks its language and loads Config/LangText and then
 * StringTable on first use, so tables and Prepare() must come before the first query, and a second
 * language needs a restarted world. A table has the keys in its first row and one locale in each
 * row below, and both tables feed one set of texts.
 */
#include "data/localization/Locale.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class LocaleTest : public ::testing::Test {
protected:
    LocaleTest() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        Prepare("en");
    }
    // The handler captures this, and errors and warnings are destroyed before the world. Left in
    // place, it would let a late log line write into dead vectors.
    ~LocaleTest() override { engine::Log::SetHandler({}); }

    // Points the world at the scratch content and sets the system language, before Locale's first use.
    void Prepare(const std::string& language) {
        test.World().Service<engine::Content>().SetRoot(content.Path());
        test.World().Service<engine::Device>().SetSystemLanguage(engine::Locale{language, ""});
    }
    void Table(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content.Path() / path).parent_path());
        // Binary mode keeps a table's line ends as written, and the temporary stream closes at the
        // end of the statement, so the file is complete before it is read.
        std::ofstream(content.Path() / path, std::ios::binary) << text;
    }

    testing_support::ScratchFolder content;
    testing_support::TestWorld test;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace

TEST(LocaleChoice, SystemLanguageGivesOneOfFiveLocales) {
    const std::pair<const char*, LocaleType> cases[] = {
        {"sv", LocaleType::SE}, {"nb", LocaleType::NO}, {"nn", LocaleType::NO},
        {"no", LocaleType::NO}, {"da", LocaleType::DK}, {"de", LocaleType::DE},
        {"en", LocaleType::EN}, {"fr", LocaleType::EN}, {"", LocaleType::EN},
    };
    for (const auto& [language, type] : cases) EXPECT_EQ(LocaleForLanguage(language), type) << language;
    EXPECT_EQ(LocaleName(LocaleType::DK), "DK");
    EXPECT_EQ(LocaleName(LocaleType::MAX_LOCALE), "");
}

TEST_F(LocaleTest, TextsComeFromTheRowOfTheDeviceLocaleInBothTables) {
    // A doubled quote inside quotes stands for one quote here, unlike in MyCSV, which drops both.
    // The two characters backslash and n become a line break.
    Table("Config/LangText.csv",
          "Key,Play,Quote,Lines\n"
          "EN,Play,\"Say \"\"hi\"\", then go\",One\\nTwo\n"
          "NO,Spill,\"Si \"\"hei\"\"\",En\\nTo\n");
    Table("StringTable.csv", "Key,Shop\r\nEN,Shop\r\nNO,Butikk\r\n\r\nDE,after the empty line\r\n");
    Prepare("nb");
    EXPECT_EQ(Locale::current(), LocaleType::NO);
    EXPECT_EQ(Locale::name(), "NO");
    EXPECT_EQ(Locale::GetString("Play"), "Spill");
    EXPECT_EQ(Locale::GetString("Quote"), "Si \"hei\"");
    EXPECT_EQ(Locale::GetString("Lines"), "En\nTo");
    EXPECT_EQ(Locale::GetString("Shop"), "Butikk");
    EXPECT_EQ(Locale::GetString("Nothing"), "Nothing");
    EXPECT_TRUE(errors.empty());

    // A restart chooses again.
    test.Restart();
    // The new world has its own services, so content root and language have to be set again.
    Prepare("en");
    EXPECT_EQ(Locale::GetString("Quote"), "Say \"hi\", then go");
    EXPECT_EQ(Locale::GetString("Lines"), "One\nTwo");
}

TEST_F(LocaleTest, AShortRowFillsWhatItHasAndNamesTheFirstKeyWithoutText) {
    Table("Config/LangText.csv", "Key,k1,k2,k3,k4,k5\nEN,a,b,c,d,e\nSE,ett,två,tre\n");
    Table("StringTable.csv", "Key,only\nEN,english\n");  // no SE row: the last row serves
    Prepare("sv");
    EXPECT_EQ(Locale::GetString("k3"), "tre");
    EXPECT_EQ(Locale::GetString("k4"), "k4");
    EXPECT_EQ(Locale::GetString("only"), "english");
    // k1 to k3 get their texts and k4 is the first left over; k5 is missing too but is not
    // reported.
    EXPECT_EQ(errors, (std::vector<std::string>{"Miss match Locale String Table : k4"}));
}

TEST_F(LocaleTest, AKeyHeldAlreadyEndsTheSecondLoad) {
    Table("Config/LangText.csv", "Key,Play,Shop\nEN,Play,Shop\n");
    Table("StringTable.csv", "Key,Extra,Play,Later\nEN,extra,again,later\n");
    Prepare("en");
    EXPECT_EQ(Locale::GetString("Play"), "Play");
    // Extra is loaded before Play collides with the first table. Play keeps its first text, and
    // Later, which comes after it, is not loaded and returns as its own key.
    EXPECT_EQ(Locale::GetString("Extra"), "extra");
    EXPECT_EQ(Locale::GetString("Later"), "Later");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Play"), std::string::npos);
}

TEST_F(LocaleTest, ARowWithMoreTextsThanKeysEndsTheLoad) {
    Table("Config/LangText.csv", "Key,a\nEN,1,2,3\n");
    Prepare("en");
    EXPECT_EQ(Locale::GetString("a"), "1");
    // The absent StringTable gives a warning, not an error, so the one error is for the surplus
    // texts.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LocaleTest, WithNoTableTheAnswerSaysSo) {
    Prepare("en");
    EXPECT_EQ(Locale::GetString("Play"), Locale::NO_TABLE_TEXT);
    EXPECT_EQ(errors, (std::vector<std::string>{"StringTable is null"}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"stringTable [Config/LangText] not found",
                                                  "stringTable [StringTable] not found"}));
}

TEST_F(LocaleTest, LocaleStringGivesTheCurrentLocalesText) {
    Prepare("da");
    LocaleString text;
    text.SetAll("same");
    EXPECT_EQ(text.ToString(), "same");
    text.Set("DK", "dansk");
    text.Set("XX", "ignored");
    EXPECT_EQ(static_cast<std::string>(text), "dansk");
    EXPECT_EQ(text.EN, "same");
}

TEST(ShippedStringTablesTest, BothTablesLoadWithEveryKeyInEnglish) {
    // Prepare() is not called here: the world's default content and language serve, and they have
    // to give the shipped tables in English.
    testing_support::TestWorld test;
    EXPECT_EQ(Locale::GetString("daily_challenge"), "Daily Challenge");
    EXPECT_EQ(Locale::GetString("not_enough_coin"), "Not enough coins");
    EXPECT_EQ(Locale::GetString("no such key"), "no such key");
}
