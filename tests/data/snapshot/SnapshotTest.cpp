// The progress snapshot: what it captures, its wire form, and what a restore does with snapshots that
// are damaged, foreign (from a bigger game) or partial.
#include "data/model/DataContainer.h"
#include "data/snapshot/UserData.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/Wallet.h"
#include "engine/storage/Settings.h"
#include "data/DataFixture.h"

#include <cstdlib>
#include <ctime>

namespace {

using data_test::DataTest;

// Fixture whose game has two packages, of two and three levels. The base indices and restored
// counts expected below follow from those sizes.
class Snapshot : public DataTest {
protected:
    Data::DataRoot& Root() { return *DataContainer::Root(); }
    // The indices are cast without a check, so callers must name a level that exists: 0 or 1 in
    // package 0, and 0 to 2 in package 1.
    Data::LevelRecord& LevelOf(int package, int level) {
        return Root().packages[static_cast<size_t>(package)].levels[static_cast<size_t>(level)].record();
    }

    // Some progress in every part a snapshot holds.
    void Play() {
        auto& root = Root();
        root.gameData.record().themeId = 2;
        root.gameData.record().lastPlayedPack = 1;
        root.gameData.record().lastPlayedLevel = 2;
        root.gameData.record().achievedQuestIndices = {3, 101};
        root.packages[0].record().isCleared = true;
        root.packages[1].record().isLocked = false;
        // The order is opened, stars, best score, clears, continues. The single continue matters
        // later, because a restore does not carry it over.
        LevelOf(0, 0) = {true, 3, 41, 2, 1};
        LevelOf(1, 2) = {true, 1, 7, 1, 0};
        root.dailyPacks[0].levels[1].record() = {true, 2, 30, 1, 0};
        root.dailyPacks[0].record().isRewardReceived = {true, false, true};
        root.characterItems[1].record().isCollected = true;
        for (auto* holder : root.Holders()) holder->SaveContext();
        // The wallet must be open before Get, whose result is used unchecked here; for an item the
        // game does not know, Get returns null.
        OpenWallet();
        Korvane::Wallet::Get("coin")->count = 120;
        Korvane::Wallet::Get("hint")->count = 3;
        Korvane::Wallet::Save();
        // The daily reward lives under its own stored keys, outside the records and the wallet, so
        // a snapshot has to gather it separately.
        DataHelper::SetString(UserData::KEY_DAILY_REWARD_DATE, "2026-12-28");
        DataHelper::SetInt(UserData::KEY_DAILY_REWARD_INDEX, 4);
    }

    // The game as a fresh install: every record, the wallet and the stored keys gone.
    void Forget() {
        // The store is emptied before the records are unloaded and the wallet reopened, so
        // whatever loads next finds no old values.
        DataHelper::Store().DeleteAll();
        DataContainer::Unload();
        OpenWallet();
    }

    static UserData Read(const std::string& text) {
        std::string error;
        auto data = UserData::FromText(text, error);
        EXPECT_TRUE(data) << error << " in " << text;
        // After a failed read the test continues with an empty snapshot, in which every part is
        // absent, instead of dereferencing nothing.
        return data.value_or(UserData{});
    }
};

TEST_F(Snapshot, TakesEveryPartWithBaseIndicesAndItsTime) {
    Play();
    const UserData data = UserData::Capture();
    // Each part is optional, and the checks below dereference them, so a missing part must stop
    // the test here.
    ASSERT_TRUE(data.packages && data.dailyPackages && data.characterItems && data.items && data.gameData);
    ASSERT_EQ(data.packages->size(), 2u);
    EXPECT_EQ((*data.packages)[0].baseIndex, 0);
    // A package's base index is the number of levels before it: package 0 has two levels, so
    // package 1 starts at 2.
    EXPECT_EQ((*data.packages)[1].baseIndex, 2);
    EXPECT_TRUE((*data.packages)[0].IsCleared);
    // LevelResult orders its values differently from LevelRecord: stars and score come before the
    // opened flag. The record {true, 3, 41, 2, 1} therefore appears as {3, 41, true, 2, 1}.
    EXPECT_EQ((*data.packages)[0].levels[0], (UserData::LevelResult{3, 41, true, 2, 1}));
    EXPECT_EQ((*data.dailyPackages)[0].IsRewardReceived, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE((*data.characterItems)[1].IsCollected);
    EXPECT_EQ(data.gameData->themeId, 2);
    EXPECT_EQ(data.dailyRewardDate, "2026-12-28");
    EXPECT_EQ(data.dailyRewardIndex, 4);
    const auto coin =
        std::find_if(data.items->begin(), data.items->end(), [](auto& item) { return item.id == "coin"; });
    ASSERT_NE(coin, data.items->end());
    EXPECT_EQ(coin->count, 120);

    setenv("TZ", "UTC", 1);
    tzset();
    // With the zone set to UTC, local time and this moment agree. Hour 9, minute 5 and second 7
    // must each be padded to two digits.
    const auto moment = std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) + std::chrono::hours(9) +
                        std::chrono::minutes(5) + std::chrono::seconds(7);
    EXPECT_EQ(UserData::FormatUpdatedTime(moment), "2024-03-01\n09:05:07");
}

TEST_F(Snapshot, RoundTripRestoresTheSameProgress) {
    Play();
    const UserData before = UserData::Capture();
    // Going through text makes the trip cover ToJson and FromText as well as Capture and Restore.
    const std::string wire = before.ToJson().dump();
    Forget();
    // Confirms that the progress is really gone; otherwise the checks after the restore could pass
    // on leftovers.
    ASSERT_EQ(LevelOf(0, 0).earnedStar, 0);

    UserData::Restored report;
    ASSERT_TRUE(Read(wire).Restore(&report));
    EXPECT_EQ(report.packages, 2);
    // Two levels from package 0 and three from package 1. Levels never played count too.
    EXPECT_EQ(report.levels, 5);
    EXPECT_TRUE(report.gameData);

    // What was restored is stored: it survives a restart.
    Restart();
    OpenWallet();
    UserData after = UserData::Capture();
    after.updatedTime = before.updatedTime;
    // Only parts that come back unchanged are compared whole. Packages are checked level by level,
    // since the captured continue count of 1 returns as 0.
    EXPECT_EQ(after.gameData, before.gameData);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.characterItems, before.characterItems);
    EXPECT_EQ(after.dailyRewardDate, before.dailyRewardDate);
    EXPECT_EQ(after.dailyRewardIndex, before.dailyRewardIndex);
    // Levels take all but their continue count; package and month flags other than these stay the player's.
    EXPECT_EQ(LevelOf(0, 0), (Data::LevelRecord{true, 3, 41, 2, 0}));
    EXPECT_EQ(LevelOf(1, 2), (Data::LevelRecord{true, 1, 7, 1, 0}));
    EXPECT_TRUE(Root().packages[0].record().isCleared);
    EXPECT_FALSE(Root().packages[1].record().isLocked);
    EXPECT_EQ(Root().dailyPacks[0].levels[1].record().earnedStar, 2);
}

TEST_F(Snapshot, ADamagedSnapshotIsRefusedWhole) {
    const std::string level = R"({"EarnedStar":1,"BestScore":2,"IsOpened":true,"ClearCount":1,"ContinueCount":0})";
    const std::string package = R"({"GainedReward":false,"IsCleared":true,"IsLocked":false,"baseIndex":0,"levels":[)";
    // Each text breaks one rule: wrong container, missing key, wrong type or value out of range.
    // Seven stars, negative counts and 1e12 coins are refused, not clamped. Package and level
    // entries must be complete, although a whole part may be absent, as the next test shows.
    const char* damaged[] = {
        "not json",
        "[1,2]",
        R"({"packages":{}})",
        R"({"packages":[7]})",
        R"({"packages":[{"IsCleared":true}]})",
        R"({"packages":[{"GainedReward":false,"IsCleared":true,"IsLocked":false,"baseIndex":0,"levels":[{"EarnedStar":7,"BestScore":2,"IsOpened":true,"ClearCount":1,"ContinueCount":0}]}]})",
        R"({"packages":[{"GainedReward":false,"IsCleared":true,"IsLocked":false,"baseIndex":0,"levels":[{"EarnedStar":1,"BestScore":2,"IsOpened":true,"ClearCount":-1,"ContinueCount":0}]}]})",
        R"({"packages":[{"GainedReward":false,"IsCleared":true,"IsLocked":false,"baseIndex":0,"levels":[{"EarnedStar":1}]}]})",
        R"({"dailyPackages":[{"IsRewardReceived":[1,0,0],"levels":[]}]})",
        R"({"characterItems":[{"IsCollected":"yes"}]})",
        R"({"items":[{"id":5,"count":3}]})",
        R"({"items":[{"id":"coin","count":-4}]})",
        R"({"items":[{"id":"coin","count":1e12}]})",
        R"({"gameData":"GameData"})",
        R"({"gameData":{"themeId":-3}})",
        R"({"dailyRewardIndex":"4"})",
    };
    for (const char* text : damaged) {
        std::string error;
        EXPECT_FALSE(UserData::FromText(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The good parts of the same texts read.
    std::string error;
    // The package text ends inside its open levels array, so the tail closes levels, package,
    // packages and root in turn. Its success shows that the refusals above come from the damage
    // and not from the common layout.
    EXPECT_TRUE(UserData::FromText("{\"packages\":[" + package + level + "]}]}", error)) << error;
}

TEST_F(Snapshot, AForeignSnapshotRestoresWhatFitsAndMissingPartsStay) {
    Play();
    // The shop item is added before the wallet is reopened, so that the wallet sees the enlarged
    // catalogue.
    catalogue.shop.push_back({});
    catalogue.shop.back().id = "adfree";
    catalogue.shop.back().rewards = {{"adfree", 1}, {"coin", 500}};
    OpenWallet();
    // Three packages of four levels, and items this game does not sell; no daily part at all.
    std::string packages;
    for (int p = 0; p < 3; ++p) {
        std::string levels;
        for (int l = 0; l < 4; ++l)
            levels += std::string(l ? "," : "") +
                      R"({"EarnedStar":2,"BestScore":9,"IsOpened":true,"ClearCount":1,"ContinueCount":4})";
        // Base indices run 0, 4, 8 for the bigger game, while this game's own are 0 and 2.
        packages += std::string(p ? "," : "") +
                    R"({"GainedReward":true,"IsCleared":false,"IsLocked":false,"baseIndex":)" + std::to_string(p * 4) +
                    R"(,"levels":[)" + levels + "]}";
    }
    // In a raw literal the \n stays a backslash and an n, which JSON then reads as the line break
    // between date and time.
    const std::string text =
        R"({"updatedTime":"2030-01-01\n00:00:00","gameData":{"lastPlayedPack":7,"lastPlayedLevel":50,"themeId":1},)"
        R"("packages":[)" +
        packages +
        R"(],)"
        R"("characterItems":[{"IsCollected":true},{"IsCollected":false},{"IsCollected":true}],)"
        R"("items":[{"id":"gems","count":900},{"id":"hint","count":8},{"id":"adfree","count":1}]})";
    UserData::Restored report;
    ASSERT_TRUE(Read(text).Restore(&report));
    EXPECT_EQ(report.packages, 2);
    // The surplus is dropped per package: two of four levels fit the first and three of four the
    // second, while the third package has no place at all.
    EXPECT_EQ(report.levels, 5);
    EXPECT_EQ(report.characterItems, 2);
    EXPECT_EQ(report.items, 2);

    EXPECT_EQ(LevelOf(1, 2), (Data::LevelRecord{true, 2, 9, 1, 0}));
    // The snapshot's continue count of 4 is ignored, and the player's own 1 from Play stays.
    EXPECT_EQ(LevelOf(0, 0).continueCount, 1);
    // Where the player last was is somewhere this game has.
    EXPECT_EQ(Root().gameData.record().lastPlayedPack, 0);
    // Pack 7 and level 50 do not exist here. Both fall back to 0, not to the 1 and 2 that Play had
    // set, while the theme beside them is still taken.
    EXPECT_EQ(Root().gameData.record().lastPlayedLevel, 0);
    EXPECT_EQ(Root().gameData.record().themeId, 1);
    EXPECT_TRUE(Root().characterItems[0].record().isCollected);
    // Play had collected this item, so a restore overwrites with false too; it does not merge in
    // the player's favour.
    EXPECT_FALSE(Root().characterItems[1].record().isCollected);
    EXPECT_EQ(Korvane::Wallet::Get("gems"), nullptr);
    // The count is replaced, not added to the 3 held before. Coins have no entry in the snapshot,
    // so their 120 stays and the shop reward of 500 makes 620.
    EXPECT_EQ(Korvane::Wallet::GetItemCount("hint"), 8);
    // The ad removal brings its shop item's rewards with it.
    EXPECT_EQ(Korvane::Wallet::GetItemCount("coin"), 620);
    // The missing daily part leaves the player's months alone.
    EXPECT_EQ(Root().dailyPacks[0].levels[1].record().earnedStar, 2);
    EXPECT_EQ(DataHelper::GetString(UserData::KEY_DAILY_REWARD_DATE), "2026-12-28");
}

}  // namespace
