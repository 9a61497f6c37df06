/*
 * Checks how the model tree keeps its records as JSON text. DataContainer::Root() builds the tree
 * from the model asset and its holders register in ContextPool; a holder reads its text from
 * DataHelper when its record is first asked for, and SaveContext() writes it back under the
 * holder's key. Text stored by hand therefore has to be there before the record is loaded, or
 * LoadContext() has to be called again. Restart() and Unload() both do away with the tree, so
 * references into the old one must not be used afterwards.
 */
#include "../DataFixture.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/storage/DataHelper.h"
#include "engine/core/Object.h"
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

using data_test::DataTest;
using engine::LogLevel;

namespace {

// The exact text of an untouched record; a new field, another default or another order changes it.
constexpr const char* NEW_GAME_DATA =
    R"({"setting":{"isMusicOn":true,"isSoundOn":true,"isNotificationOn":true,"isAutoZoomOn":true,)"
    R"("isHighLight":true},"dailyRewardReceived":[false,false,false,false,false,false,false],)"
    R"("tutorialCleared":[false,false,false,false,false,false,false,false,false,false],"isRated":false,)"
    R"("IsSecondGame":false,"isFirstCollectionScene":true,"isFirstDailyScene":true,)"
    R"("lastUpdateVersion":"Installed","lastPlayedTime":"","rateDate":"","lastPlayedPack":0,)"
    R"("lastIsDaily":false,"lastPlayedLevel":0,"themeId":0,"highestEndless":0,"achievedQuestIndices":[],)"
    R"("receivedQuestReward":[],"receivedGift":{}})";

class RecordsTest : public DataTest {
protected:
    Data::DataRoot& Tree() {
        Data::DataRoot* root = DataContainer::Root();
        // ASSERT_NE returns from its function without a value, so it can't be used in one that
        // returns a reference.
        EXPECT_NE(root, nullptr);
        return *root;
    }
    void Store(const std::string& key, const std::string& text) { DataHelper::SetString(key, text); }
    std::string Stored(const std::string& key) { return DataHelper::GetString(key); }
};

}  // namespace

TEST_F(RecordsTest, AnAbsentRecordIsNewAndSavesAsOneCompactObjectInFieldOrder) {
    Data::GameData& gameData = Tree().gameData;
    EXPECT_FALSE(gameData.LoadContext());
    EXPECT_EQ(gameData.record(), Data::GameData::Record{});
    gameData.SaveContext();
    EXPECT_EQ(Stored("GameData"), NEW_GAME_DATA);

    Data::Package& package = Tree().packages[0];
    package.SaveContext();  // nothing loaded yet: nothing written
    EXPECT_FALSE(DataHelper::HasKey("Package_0"));
    package.record().earnedStarCount = 5;
    package.SaveContext();
    EXPECT_EQ(Stored("Package_0"), R"({"lastLevelIndex":0,"earnedStarCount":5,"isCleared":false,"isLocked":true,)"
                                   R"("hasEntered":false,"collectCount":[0,0,0,0],"hasRewardReceived":false})");
    // Called for its loading alone: without a loaded record SaveContext() writes nothing, as the
    // package shows above.
    Tree().character.record();
    Tree().character.SaveContext();
    EXPECT_EQ(Stored("Character"), R"({"isWearSetItem":false,"setItemIndex":-1,"headAcc":-1,"faceAcc":-1,)"
                                   R"("bodyCloth":-1,"bodyAcc":-1})");
}

TEST_F(RecordsTest, EveryStoreIsAsItWasAfterARestart) {
    Data::DataRoot& tree = Tree();
    auto& game = tree.gameData.record();
    game.setting.isSoundOn = false;
    game.SetTutorialCleared(2, true);
    game.lastPlayedTime = "2026/12/29";
    // An empty optional is written as null, which stays distinct from the empty text that a new
    // record has here.
    game.rateDate.reset();
    game.achievedQuestIndices = {3, 1};
    // Keys keep the order in which they were added, zeta before alpha; a sorted map would turn
    // them round and change the stored text.
    game.receivedGift["zeta"] = true;
    game.receivedGift["alpha"] = false;
    tree.packages[1].levels[2].record() = {true, 3, 41, 2, 1};
    tree.packages[1].record().SetCollectCount(3, 7);
    tree.dailyPacks[0].record().SetRewardReceived(1, true);
    tree.characterItems[1].record().isCollected = true;
    tree.character.SetCategoryItemIndex(2, 5);
    // make_tuple copies the records, so they can still be compared after Restart() has destroyed
    // the tree.
    const auto before =
        std::make_tuple(tree.gameData.record(), tree.packages[1].levels[2].record(), tree.packages[1].record(),
                        tree.dailyPacks[0].record(), tree.characterItems[1].record(), tree.character.record());
    ContextPool::SaveAllContext();
    DataHelper::Flush();
    const std::string gameText = Stored("GameData");
    EXPECT_NE(gameText.find(R"("rateDate":null)"), std::string::npos);
    EXPECT_NE(gameText.find(R"("receivedGift":{"zeta":true,"alpha":false})"), std::string::npos);

    Restart();
    Data::DataRoot& again = Tree();
    EXPECT_EQ(std::make_tuple(again.gameData.record(), again.packages[1].levels[2].record(), again.packages[1].record(),
                              again.dailyPacks[0].record(), again.characterItems[1].record(), again.character.record()),
              before);
    EXPECT_EQ(Stored("GameData"), gameText);
    again.gameData.SaveContext();
    EXPECT_EQ(Stored("GameData"), gameText);  // read and written again, byte for byte
}

TEST_F(RecordsTest, StoredTextOfTheWrongShapeOrTypesLoadsAsANewRecord) {
    const char* damaged[] = {
        R"({"isOpened":true,"earnedStar":)",  // truncated
        R"({"isOpened":1})",                  // an int for a bool
        R"({"earnedStar":"3"})",              // text for an int
        R"({"earnedStar":3.5})",
        R"([true])",
        "null",
    };
    for (const char* text : damaged) {
        Store("Level_0_0", text);
        Data::Level& level = Tree().packages[0].levels[0];
        // The tree stays the same through the loop, so an explicit load is needed to read the
        // newly stored text.
        EXPECT_FALSE(level.LoadContext()) << text;
        EXPECT_EQ(level.record(), Data::Level::Record{}) << text;
        EXPECT_EQ(Stored("Level_0_0"), text) << "kept until the next save";
    }
    // An unknown field is passed over and an absent one keeps its default, so a text with more or
    // fewer fields still loads.
    Store("Level_0_0", R"({"earnedStar":2,"addedLater":true})");
    EXPECT_TRUE(Tree().packages[0].levels[0].LoadContext());
    EXPECT_EQ(Tree().packages[0].levels[0].record().earnedStar, 2);
    EXPECT_EQ(Tree().packages[0].levels[0].record().clearCount, 0);

    // A holder built outside the tree has no key: loading answers true with a warning, and saving
    // leaves the store alone, so no record lands under the empty key.
    Data::GameData holderWithoutKey;
    EXPECT_TRUE(holderWithoutKey.LoadContext());
    EXPECT_EQ(log.Count(LogLevel::Warning, "ContextHolder key is null for Type : Data.GameData.Record"), 1);
    holderWithoutKey.SaveContext();
    EXPECT_FALSE(DataHelper::HasKey(""));
}

// Arrays stored shorter than their defaults keep their length and are never read or written past the end.
TEST_F(RecordsTest, ShortStoredArraysKeepTheirLengthAndAreNeverReachedPastTheirEnd) {
    // The stored lengths are 2, 3, 1 and 0, where new records have 7, 10 and 4 entries in the
    // first three.
    Store("GameData", R"({"dailyRewardReceived":[true,false],"tutorialCleared":[false,true,true]})");
    Store("Package_0", R"({"collectCount":[4]})");
    Store("DailyPack_2026_10", R"({"isRewardReceived":[]})");
    Data::DataRoot& tree = Tree();
    auto& game = tree.gameData.record();
    EXPECT_EQ(game.tutorialCleared.size(), 3u);
    EXPECT_TRUE(tree.gameData.IsItemUnlocked("hint"));
    EXPECT_TRUE(tree.gameData.IsItemUnlocked("shuffle"));
    EXPECT_FALSE(tree.gameData.IsItemUnlocked("bomb"));   // entry 3 is past the end
    EXPECT_FALSE(tree.gameData.IsItemUnlocked("timer"));  // entry 8 too
    // The setters answer an index past the end with false and do not lengthen the array.
    EXPECT_FALSE(game.SetTutorialCleared(8, true));
    EXPECT_FALSE(game.SetDailyRewardReceived(6, true));
    EXPECT_TRUE(game.IsDailyRewardReceived(0));
    EXPECT_FALSE(game.IsDailyRewardReceived(-1));

    auto& package = tree.packages[0].record();
    EXPECT_EQ(package.CollectCount(0), 4);
    EXPECT_EQ(package.CollectCount(3), 0);
    EXPECT_FALSE(package.SetCollectCount(3, 1));
    EXPECT_FALSE(tree.dailyPacks[0].record().SetRewardReceived(0, true));

    ContextPool::SaveAllContext();
    EXPECT_NE(Stored("GameData").find(R"("dailyRewardReceived":[true,false],"tutorialCleared":[false,true,true])"),
              std::string::npos);
    EXPECT_NE(Stored("Package_0").find(R"("collectCount":[4])"), std::string::npos);
    EXPECT_NE(Stored("DailyPack_2026_10").find(R"("isRewardReceived":[])"), std::string::npos);
}

TEST_F(RecordsTest, QueriesOverTheTree) {
    Data::DataRoot& tree = Tree();
    EXPECT_FALSE(tree.gameData.IsItemUnlocked("coin"));
    // The stars are 3, 2 and 1, in all 6. The fourth value decides what counts as cleared: 1, 0
    // and 4 make two levels, so having stars is not enough.
    tree.packages[0].levels[0].record() = {true, 3, 10, 1, 0};
    tree.packages[1].levels[1].record() = {true, 2, 10, 0, 0};
    tree.packages[1].levels[2].record() = {true, 1, 10, 4, 0};
    EXPECT_EQ(tree.TotalEarnedStarCount(), 6);
    EXPECT_EQ(tree.TotalClearedCount(), 2);
    EXPECT_EQ(tree.packages[1].TotalStarCount(), 9);
    EXPECT_EQ(tree.packages[1].EarnedStarCount(), 3);
    EXPECT_EQ(tree.packages[1].ClearedLevelCount(), 1);

    EXPECT_EQ(tree.GetPackageIndex(tree.packages[1].levels[2]), 1);
    EXPECT_EQ(tree.GetTotalIndex(tree.packages[1].levels[2]), 4);
    // Levels are matched by identity, not by content. An unmatched one gives 0, the same answer as
    // a level of package 0, so callers have to pass the level from the tree itself and not a copy.
    const Data::Level copy = tree.packages[1].levels[2];  // equal strings, another array
    EXPECT_EQ(tree.GetPackageIndex(copy), 0);

    EXPECT_EQ(tree.character.GetCategoryItemIndex(4), -1);
    tree.character.SetCategoryItemIndex(4, 9);  // changes nothing, still saves
    EXPECT_TRUE(DataHelper::HasKey("Character"));
    tree.character.SetCategoryItemIndex(1, 9);
    EXPECT_EQ(tree.character.GetCategoryItemIndex(1), 9);

    EXPECT_EQ(tree.GetCharacterItemWithName("band")->number, 1);
    EXPECT_EQ(tree.GetCharacterItemWithNumber(0, 0)->name, "hat");
    EXPECT_EQ(tree.GetCharacterItemWithNumber(1, 0), nullptr);
    EXPECT_EQ(tree.GetCharacterItemWithName("none"), nullptr);

    tree.characterItems[0].CopyTo("Snapshot", {"key", "name", "price"});
    EXPECT_EQ(log.Count(LogLevel::Warning, "Copy from Data.CharacterItem to Snapshot."), 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "ERROR from Data.CharacterItem to Snapshot."), 3);
}

TEST_F(RecordsTest, WardrobeOrderTotalIndexAndAReloadedTree) {
    Data::DataRoot& tree = Tree();
    auto item = [](const char* name, int price, int type) {
        Data::CharacterItem one;
        one.name = name;
        one.price = price;
        one.type = type;
        return one;
    };
    // The asked category comes first by rising price, c at 100 before a at 300. The others follow,
    // d of type 1 before b of type 2, against their order in the list.
    tree.characterItems = {item("a", 300, 0), item("b", 0, 2), item("c", 100, 0), item("d", 0, 1)};
    std::vector<std::string> names;
    for (auto* one : tree.GetCharacterItemsWithCategory(0)) names.push_back(one->name);
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "d", "b"}));

    tree.packages.resize(3);
    tree.packages[0].levels.resize(40);
    tree.packages[1].levels.resize(60);
    tree.packages[2].levels.resize(6);
    // resize() makes levels without an index from the asset, so it is set by hand; 40 + 60 + 5
    // gives 105.
    tree.packages[2].levels[5].index = 5;
    EXPECT_EQ(tree.GetTotalIndex(tree.packages[2].levels[5]), 105);

    // A tree destroyed by the engine: the registry empties and a fresh tree reloads its records.
    DataHelper::SetString("Level_0_0", R"({"earnedStar":3})");
    // tree and what was reached through it are gone after this call, so fresh is used below. The
    // text stored just before shows that the new holder reads the store again.
    DataContainer::Unload();
    EXPECT_TRUE(ContextPool::list().empty());
    Data::DataRoot& fresh = Tree();
    EXPECT_EQ(ContextPool::list().size(), 1u + 2 + 5 + 1 + 2 + 1 + 2);
    EXPECT_EQ(ContextPool::list()[1]->GetKey(), "Package_0");
    EXPECT_EQ(ContextPool::list()[2]->GetKey(), "Level_0_0");
    EXPECT_EQ(fresh.packages[0].levels[0].record().earnedStar, 3);
}

TEST_F(RecordsTest, AModelAssetThatDoesNotReadIsRefusedAndTriedAgain) {
    // Text in place of a number refuses the whole model. The failure is not remembered: the next
    // Root() reads the asset again and succeeds once the file is good.
    PutContent("Config/Data.json", R"({"packages":[{"levels":[{"index":"zero"}]}]})");
    EXPECT_EQ(DataContainer::Root(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "data model"), 1);
    PutContent("Config/Data.json", data_test::DATA_MODEL);
    ASSERT_NE(DataContainer::Root(), nullptr);
    EXPECT_EQ(DataContainer::Root()->packages[0].levels[0].tiles.size(), 2u);
    EXPECT_EQ(DataContainer::Root()->packages[0].display, "Grove");
}

// The model the content build ships, when it has been built beside the tests.
TEST(ShippedModel, LoadsWithEveryPackageAndDailyPack) {
    if (!std::filesystem::exists(data_test::BuiltContent() / DataContainer::ASSET))
        GTEST_SKIP() << "the content build has no data model yet";
    testing_support::TestWorld test;
    Data::DataRoot* root = DataContainer::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->packages.empty());
    for (auto& package : root->packages) {
        EXPECT_FALSE(package.key.empty());
        for (auto& level : package.levels) EXPECT_FALSE(level.tiles.empty()) << level.key;
    }
    // Registry and tree must agree in number: a holder registered twice or left from an older tree
    // would make ContextPool the longer.
    EXPECT_EQ(ContextPool::list().size(), root->Holders().size());

    // The shipped tables read whole, with a clock for every package level.
    data_test::LogLines log;
    // log was created after the model had loaded, so the error count below covers the tables
    // alone.
    test.World().CreateObject("DataConfig").Add<DataConfig>();
    test.Frame();
    DataConfig& config = *DataConfig::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_GE(config.listPowerUp.size(), 2u);
    EXPECT_GT(config.pu_hint_default, 0);
    for (size_t p = 0; p < root->packages.size(); ++p)
        for (auto& level : root->packages[p].levels)
            EXPECT_NE(config.GetLevelConfig(static_cast<int>(p), level.index), nullptr) << level.key;
    // The month index takes the place of the package number, so daily levels share the rows of the
    // packages: month 0 reads the same clocks as package 0.
    for (size_t m = 0; m < root->dailyPacks.size(); ++m)
        for (auto& level : root->dailyPacks[m].levels)
            EXPECT_NE(config.GetLevelConfig(static_cast<int>(m), level.index), nullptr) << level.key;
}
