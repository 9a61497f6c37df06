// The string cipher, the login token kept with it, the typed serializer over the stored settings and the
// staged feature switch.
#include "data/snapshot/Encryptor.h"
#include "data/snapshot/IncrementalUpdate.h"
#include "data/snapshot/StoredSettingsSerializer.h"
#include "data/snapshot/UserLoginData.h"
#include "data/model/DataModel.h"
#include "core/helpers/Dates.h"
#include "data/DataFixture.h"

namespace {

using data_test::DataTest;

constexpr const char* KEY = "0123456789abcdef";
constexpr const char* IV = "fedcba9876543210";

class LoginData : public DataTest {
protected:
    LoginData() {
        PutContent(
            "Config/Services.json",
            R"({"Profile.PassPhrase":"TestPass","Encryptor.Key":"0123456789abcdef","Encryptor.IV":"fedcba9876543210"})");
    }
};

TEST_F(LoginData, CipherRoundTripsAnyTextAndAnyBlockLength) {
    for (const std::string text :
         {"", "a", "fifteen chars..", "sixteen chars...", "seventeen chars..", "ümlaut & 漢字"}) {
        const auto sealed = Korvane::Encryptor::Encrypt(text);
        ASSERT_TRUE(sealed) << text;
        EXPECT_EQ(sealed->size() % 4, 0u);
        EXPECT_EQ(Korvane::Encryptor::Decrypt(*sealed), text);
    }
    // Another key size works; key or IV sizes the cipher cannot take refuse, as the old 14-character key did.
    EXPECT_TRUE(Korvane::Encryptor::Encrypt("x", "0123456789abcdef0123456789abcdef", IV));
    EXPECT_FALSE(Korvane::Encryptor::Encrypt("x", "LumoraKorvane1", IV));
    EXPECT_FALSE(Korvane::Encryptor::Encrypt("x", KEY, "short"));
}

TEST_F(LoginData, BadBase64BlocksOrPaddingDecryptToNone) {
    const std::string good = *Korvane::Encryptor::Encrypt("a token of some length", KEY, IV);
    const std::string bad[] = {
        "",
        "abc",                             // not whole groups of four
        "ab$d",                            // outside the alphabet
        "QQ=A",                            // padding in the middle
        "QQ==QQ==",                        // text after the padding
        "QUJD",                            // Base64, but not a whole block
        good.substr(0, good.size() - 24),  // a block cut off
        good.substr(0, good.size() - 1),   // a character cut off
        good + "AAAA",                     // bytes past the last block
    };
    for (const auto& text : bad) EXPECT_FALSE(Korvane::Encryptor::Decrypt(text, KEY, IV)) << text;
    // The wrong key reads the padding as garbage.
    EXPECT_FALSE(Korvane::Encryptor::Decrypt(good, "fedcba9876543210", IV));
    EXPECT_TRUE(Korvane::Encryptor::Decrypt(good, KEY, IV));
}

TEST_F(LoginData, EncodeWithKeyXorsEachByte) {
    EXPECT_EQ(Korvane::Encryptor::EncodeWithKey("", "key"), "");
    EXPECT_EQ(Korvane::Encryptor::EncodeWithKey("abab", "ab"), "AAAAAA==");
    EXPECT_EQ(Korvane::Encryptor::EncodeWithKey("A", "\x01"), "QA==");  // 0x41 ^ 0x01 = '@'
}

TEST_F(LoginData, TheTokenIsNeverStoredInTheClear) {
    UserLoginData::SetToken("secret-token-123");
    const std::string stored = DataHelper::GetString(UserLoginData::KEY_TOKEN);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_EQ(UserLoginData::GetToken(), "secret-token-123");
    DataHelper::Flush();  // the login data leaves that to its callers
    Restart();
    EXPECT_EQ(UserLoginData::GetToken(), "secret-token-123");

    // A token left in the clear, or spoiled, reads as none.
    DataHelper::SetString(UserLoginData::KEY_TOKEN, "secret-token-123");
    EXPECT_EQ(UserLoginData::GetToken(), "");
    UserLoginData::SetToken("");
    EXPECT_FALSE(DataHelper::HasKey(UserLoginData::KEY_TOKEN));

    // Without a usable key nothing is stored, rather than the token in the clear.
    PutContent("Config/Services.json", R"({"Encryptor.Key":"LumoraKorvane1","Encryptor.IV":"fedcba9876543210"})");
    Restart();
    UserLoginData::SetToken("secret-token-123");
    EXPECT_FALSE(DataHelper::HasKey(UserLoginData::KEY_TOKEN));

    EXPECT_FALSE(UserLoginData::IsDataChange());
    UserLoginData::SetDataChange(true);
    EXPECT_EQ(DataHelper::GetInt(UserLoginData::KEY_DATA_CHANGE), 1);
}

TEST_F(LoginData, StoredBytesCannotChooseTheType) {
    const Data::LevelRecord level{true, 3, 40, 2, 1};
    StoredSettingsSerializer::Save("saved", level);
    EXPECT_EQ(StoredSettingsSerializer::Load<Data::LevelRecord>("saved"), level);
    // The same bytes asked for as another record build nothing.
    EXPECT_FALSE(StoredSettingsSerializer::Load<Data::PackageRecord>("saved"));
    EXPECT_FALSE(StoredSettingsSerializer::Load<Data::LevelRecord>("absent"));

    const std::string foreign = EncryptionHelper::Base64Encode(R"({"type":"Data.Package.Record","value":{}})");
    const std::string spoiled[] = {
        "%%%",
        "QQ=A",
        EncryptionHelper::Base64Encode("not json"),
        EncryptionHelper::Base64Encode(R"({"value":{}})"),
        foreign,
        EncryptionHelper::Base64Encode(R"({"type":"Data.Level.Record","value":{"earnedStar":"3"}})")};
    for (const auto& text : spoiled) EXPECT_FALSE(StoredSettingsSerializer::Decode<Data::LevelRecord>(text)) << text;
}

TEST_F(LoginData, AStagedFeatureComesOnItsOwnDay) {
    const std::string today = Dates::UtcDay(Dates::Now());
    DataHelper::SetString(IncrementalUpdate::KEY_INSTALLED, today + "T08:00:00Z");
    EXPECT_TRUE(IncrementalUpdate::IsActive("feature_a", 7));

    // Installed earlier: a day 0 to 6 days ahead, kept from then on.
    DataHelper::SetString(IncrementalUpdate::KEY_INSTALLED, "2020-01-01T08:00:00Z");
    const int seed = IncrementalUpdate::GetSeedIdx(7);
    ASSERT_GE(seed, 0);
    ASSERT_LT(seed, 7);
    const bool now = IncrementalUpdate::IsActive("feature_b", 7);
    EXPECT_EQ(now, seed == 0);
    const std::string stored = DataHelper::GetString("feature_b");
    test.Clock().ShiftCalendar(std::chrono::days(seed));
    EXPECT_TRUE(IncrementalUpdate::IsActive("feature_b", 7));
    EXPECT_EQ(DataHelper::GetString("feature_b"), stored);
    EXPECT_EQ(IncrementalUpdate::GetSeedIdx(0), 0);
}

}  // namespace
