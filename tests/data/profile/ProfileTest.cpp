/*
 * Drives the saved player profile through its life on disk: created on first start, edited, saved,
 * restarted, damaged, locked under another pass phrase, and cleared. A test changes the model
 * through DataGameSave::data(), writes it with SaveToLocal, then calls Restart and CheckInit to
 * see what comes back. FileJson and Enciphered work on opposite sides of the cipher, so a test can
 * inspect what the game wrote or plant a file for it to read. Planted files and changed settings
 * are put in place before Restart, and CheckInit follows it.
 */
#include "../DataFixture.h"
#include "data/DataSignals.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/EncryptionHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>

using data_test::DataTest;
using engine::LogLevel;
using Json = nlohmann::ordered_json;

namespace {

class ProfileTest : public DataTest {
protected:
    // The profile file as the game reads it: Base64, then TripleDES, then JSON.
    Json FileJson() {
        auto text = EncryptionHelper::Decrypt(OnDisk("datagame"), true);
        EXPECT_TRUE(text.has_value());
        // A failed decryption has already been recorded by the check above. The text "null" is
        // valid JSON, so the helper then returns a null value instead of throwing on empty input.
        return Json::parse(text.value_or("null"));
    }
    std::string Enciphered(const std::string& json) { return EncryptionHelper::Encrypt(json, true); }
};

// Keys come back in file order because Json is the ordered variant. Comparing the result with a
// list therefore checks the order of the keys as well as their presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

}  // namespace

TEST_F(ProfileTest, FirstStartCreatesTheFileAtOnceWithANewProfile) {
    DataGameSave::CheckInit();
    ASSERT_TRUE(Exists("datagame"));
    const std::string text = OnDisk("datagame");
    // The Base64 must be one unbroken line, without wrapping or a final newline.
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);
    const Json json = FileJson();
    // An exact match: a missing, extra, renamed or moved key fails. Names that differ only in
    // case, such as countHint and CountHint, are separate keys, and the file carries both.
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"username",
                                                    "avatarIndex",
                                                    "firstPlay",
                                                    "lastLogin",
                                                    "playFabLoginCustomID",
                                                    "playFabToken",
                                                    "isRemoveAds",
                                                    "isRestoreSuccess",
                                                    "isSubscription",
                                                    "freeSpin",
                                                    "cloth",
                                                    "listItemHatHasUnlocked",
                                                    "listItemGlassHasUnlocked",
                                                    "listItemClothingHasUnlocked",
                                                    "listItemPetHasUnlocked",
                                                    "listItemSetHasUnlocked",
                                                    "ListCountDaily",
                                                    "ListCountDailyDone",
                                                    "countShuffle",
                                                    "countHint",
                                                    "ShowAd",
                                                    "CurLevel",
                                                    "CurPackage",
                                                    "MaxDayDaily",
                                                    "MaxMonthDaily",
                                                    "CountShuffle",
                                                    "CountHint"}));
    EXPECT_EQ(Keys(json["lastLogin"]), (std::vector<std::string>{"dayLogin", "monthLogin", "yearLogin", "Timeoff"}));
    EXPECT_EQ(json["cloth"].dump(), R"({"hatID":0,"glassID":0,"clothingID":0,"petID":0,"setID":0,"hatName":"none",)"
                                    R"("glassName":"none","clothingName":"none","petName":"none","setName":"none"})");
    // An unset name is written as null; its key is not left out.
    EXPECT_TRUE(json["username"].is_null());
    EXPECT_EQ(json["playFabToken"].get<std::string>().size(), 20u);
    EXPECT_EQ(json["playFabToken"].get<std::string>().find_first_not_of(DataGameSave::TOKEN_ALPHABET),
              std::string::npos);
    EXPECT_EQ(json["countHint"], -1);
    EXPECT_EQ(json["CountShuffle"], -1);
    EXPECT_EQ(json["freeSpin"], true);
    EXPECT_EQ(DataGameSave::GetToken(), "");  // the profile has one
}

TEST_F(ProfileTest, TheProfileSurvivesARestartExactly) {
    DataGameSave::CheckInit();
    DataGameModel& profile = *DataGameSave::data();
    profile.SetCountHint(4);
    profile.countShuffle = 2;
    profile.isRemoveAds = true;
    profile.cloth.hatName = "witchhat";
    profile.listItemHatHasUnlocked = {"witchhat", "santa"};
    profile.ListCountDaily = {1, 0, 3};
    profile.CurPackage = 3;
    profile.CurLevel = 17;
    DataGameSave::SaveToLocal();
    // Copied by value, since the restart replaces the object that profile refers to. Copying after
    // the save also picks up the date stamp a save puts into lastLogin.
    const DataGameModel before = profile;
    const std::string file = OnDisk("datagame");
    Restart();
    DataGameSave::CheckInit();
    ASSERT_NE(DataGameSave::data(), nullptr);
    EXPECT_EQ(*DataGameSave::data(), before);
    DataGameSave::SaveToLocal();
    // Byte equality needs more than equal fields: the cipher must add nothing random and the keys
    // must keep their order.
    EXPECT_EQ(OnDisk("datagame"), file);
}

TEST_F(ProfileTest, ASaveStampsTheLocalDateAndTheSecondsSinceYearOne) {
    const char* zone = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards zone
    // serves only as a flag for whether TZ was set at all.
    const std::string previous = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // The shift is relative, so the distance from now to midnight on 1 January 2024 is passed. It
    // comes before CheckInit, because the first start already saves and stamps the profile.
    test.Clock().ShiftCalendar(std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::sys_days(std::chrono::year(2024) / 1 / 1) - test.Clock().Now()));
    DataGameSave::CheckInit();
    const DateLogin& stamp = DataGameSave::data()->lastLogin;
    EXPECT_EQ(stamp.dayLogin, 1);
    EXPECT_EQ(stamp.monthLogin, 1);
    EXPECT_EQ(stamp.yearLogin, 2024);
    // 2023 whole years hold 2023 * 365 = 738395 days plus 490 leap days, which makes 738885; times
    // 86400 seconds gives this value. It does not fit in 32 bits.
    EXPECT_EQ(stamp.Timeoff, 63839664000);  // 738885 days
    // The environment belongs to the whole process, so later tests would inherit UTC. A variable
    // that was unset is removed, since an empty TZ is not the same as none.
    if (zone)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// An unreadable profile is kept beside the file before the next save replaces it.
TEST_F(ProfileTest, AnUnreadableFileGivesANewProfileAndIsKeptBesideIt) {
    DataGameSave::CheckInit();
    DataGameSave::data()->CurPackage = 5;
    DataGameSave::SaveToLocal();
    const std::string good = OnDisk("datagame");
    // The entries fail at different layers: Base64, whole cipher blocks, JSON syntax, then types
    // and shape. Dropping four characters leaves valid Base64 but removes up to three bytes, so
    // the last 8-byte block is incomplete. In the entry with both hint keys, the good countHint
    // does not rescue the profile from the bad CountHint.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() / 2),  // cut short
        good.substr(0, good.size() - 4),  // cut at a whole group
        "not base64 at all!",
        Enciphered("null"),
        Enciphered(R"({"countHint":"3"})"),  // wrong type
        Enciphered(R"({"cloth":[1,2]})"),    // wrong shape
        Enciphered(R"({"lastLogin":{"Timeoff":1.5}})"),
        Enciphered(R"({"countHint":3,"CountHint":true})"),
        Enciphered("[1,2"),
    };
    for (const std::string& text : damaged) {
        // All rounds share one folder, so the copy from the round before must go or the count of
        // one below would fail.
        for (const auto& name : FilesStartingWith("datagame.unreadable")) std::filesystem::remove(test.Folder() / name);
        PutFile("datagame", text);
        Restart();
        // Cleared after the restart, so that only errors logged by CheckInit are counted.
        log.Clear();
        DataGameSave::CheckInit();
        EXPECT_EQ(log.Count(LogLevel::Error, "Error"), 1) << text;
        ASSERT_NE(DataGameSave::data(), nullptr);
        EXPECT_EQ(DataGameSave::data()->CurPackage, 0) << text;
        EXPECT_EQ(DataGameSave::data()->playFabToken->size(), 20u);
        EXPECT_EQ(OnDisk("datagame"), text) << "untouched until the next save";
        const auto copies = FilesStartingWith("datagame.unreadable");
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(OnDisk(copies[0]), text);
        DataGameSave::SaveToLocal();
        EXPECT_EQ(FileJson()["CurPackage"], 0);
    }
}

TEST_F(ProfileTest, AnotherPassPhraseCannotReadTheFile) {
    DataGameSave::CheckInit();
    DataGameSave::data()->CurLevel = 9;
    DataGameSave::SaveToLocal();
    // The pass phrase is overridden in the writable folder while the profile stays enciphered
    // under the former one. The restart makes the settings load again.
    PutFile("services.json", R"({"Profile.PassPhrase":"OtherKey"})");
    Restart();
    DataGameSave::CheckInit();
    // A wrong pass phrase is handled like damage: level 9 is not read, a new profile starts at 0
    // and the old file is kept aside.
    EXPECT_EQ(DataGameSave::data()->CurLevel, 0);
    EXPECT_EQ(FilesStartingWith("datagame.unreadable").size(), 1u);
}

TEST_F(ProfileTest, CountPropertiesRefreshTheBarAndAnOldFileReadsFromTheFieldsAlone) {
    int hint = 0, shuffle = 0;
    auto a = DataSignals::Get().hintLabelStale.Connect([&] { ++hint; });
    auto b = DataSignals::Get().shuffleLabelStale.Connect([&] { ++shuffle; });
    // Most keys are absent here and the file still loads, so a missing key is no error, unlike a
    // key of the wrong type.
    PutFile("datagame", Enciphered(R"({"countShuffle":2,"countHint":5,"playFabToken":"T"})"));
    Restart();
    a = DataSignals::Get().hintLabelStale.Connect([&] { ++hint; });
    b = DataSignals::Get().shuffleLabelStale.Connect([&] { ++shuffle; });
    DataGameSave::CheckInit();
    EXPECT_EQ(DataGameSave::data()->CountShuffle(), 2);
    EXPECT_EQ(DataGameSave::data()->CountHint(), 5);
    // Loading the plain fields alone raises neither signal. The counters therefore enter the
    // second half at zero.
    EXPECT_EQ(hint + shuffle, 0);
    EXPECT_EQ(*DataGameSave::data()->playFabToken, "T");

    PutFile("datagame", Enciphered(R"({"countShuffle":2,"countHint":5,"CountShuffle":7,"CountHint":8})"));
    Restart();
    a = DataSignals::Get().hintLabelStale.Connect([&] { ++hint; });
    b = DataSignals::Get().shuffleLabelStale.Connect([&] { ++shuffle; });
    DataGameSave::CheckInit();
    EXPECT_EQ(DataGameSave::data()->countShuffle, 7);  // the property wins
    EXPECT_EQ(DataGameSave::data()->countHint, 8);
    DataGameSave::data()->SetCountHint(1);
    // The two counters add up over load and setter: loading CountHint and CountShuffle signals
    // each label once, then SetCountHint signals the hint label again, giving 2 and 1.
    EXPECT_EQ(hint, 2);
    EXPECT_EQ(shuffle, 1);
}

TEST_F(ProfileTest, ClearingWritesANewProfileWithoutATokenAndDeletesTheBoard) {
    DataGameSave::CheckInit();
    PutFile("save", "{}");
    PutFile("avatar.png", "png");
    DataGameSave::data()->CurLevel = 3;
    DataGameSave::ClearData();
    EXPECT_FALSE(Exists("save"));
    EXPECT_FALSE(Exists("avatar.png"));
    // The null token shows that ClearData itself rewrote the file, with no SaveToLocal: the
    // profile made by CheckInit had a token of 20 characters.
    EXPECT_TRUE(FileJson()["playFabToken"].is_null());
    EXPECT_EQ(FileJson()["CurLevel"], 0);
}
