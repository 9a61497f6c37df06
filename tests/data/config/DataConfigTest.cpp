/*
 * Runs DataConfig in a test world against CSV tables and checks the lists, numbers and log lines
 * that result. A test first lays down its tables, with PutContent() for shipped ones and PutFile()
 * for downloaded ones, then calls Started(), whose frame makes the component read;
 * RefreshDictionary() reads again in the same world. The item table is read first, then the level
 * table, then the general one, and a table with no readable source ends the refresh, so this order
 * decides what stays at its defaults.
 */
#include "../DataFixture.h"
#include "data/DataSignals.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

using data_test::DataTest;
using engine::LogLevel;

namespace {

class DataConfigTest : public DataTest {
protected:
    // Creates the component when none lives and returns the living one otherwise. No frame runs
    // here, so the lists stay empty until Started() or the test itself runs one.
    DataConfig& Config() {
        if (!DataConfig::Instance()) test.World().CreateObject("DataConfig").Add<DataConfig>();
        return *DataConfig::Instance();
    }
    // The component reads its tables on its first frame.
    DataConfig& Started() {
        DataConfig& config = Config();
        test.Frame();
        return config;
    }
};

}  // namespace

TEST_F(DataConfigTest, ReadsTheShippedTablesWhenItStarts) {
    DataConfig& config = Started();
    ASSERT_EQ(config.listPowerUp.size(), 2u);
    EXPECT_EQ(config.listPowerUp[1].name, "shuffle");
    EXPECT_EQ(config.listPowerUp[1].price, 40);
    ASSERT_EQ(config.listShopCoin.size(), 1u);
    EXPECT_EQ(config.listShopCoin[0].amount, 400);
    EXPECT_EQ(config.listSpin.at("coin_20").id, 0);
    ASSERT_EQ(config.listPackage.size(), 1u);
    EXPECT_EQ(config.listPackage[0].price, 1500);
    EXPECT_EQ(config.coin_watch_video_to_claim, 40);
    EXPECT_EQ(config.coin_daily_3star, 40);
    EXPECT_EQ(config.endless_time_item_timer, 15);

    // The pair forms the row's key: 3 and 12 ask for row 3_12. A pair without a row gives null, so
    // the pointer is asserted before use.
    const LevelConfig* level = config.GetLevelConfig(3, 12);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Time, 240);
    EXPECT_EQ(level->StarConditions, (std::array<int, 3>{5, 11, 28}));
    EXPECT_EQ(level->Coins, (std::array<int, 3>{11, 17, 24}));
    EXPECT_FALSE(level->Gift);  // an empty gift cell
    EXPECT_TRUE(config.GetLevelConfig(0, 1)->Gift);
    EXPECT_EQ(config.GetLevelConfig(0, 9), nullptr);
}

TEST_F(DataConfigTest, LevelTableSkipsBadRowsAndReadsGiftCells) {
    PutContent("Config/level.csv",
               "header\n"
               "0,0_0,20,80,5,10,25,9,14,20,01\n"  // 01 is a gift
               "1,0_1,20,80,5,10,25,9,14,20,2\n"   // 2 is none
               "2,0_2,20,80,5,10,25,9,14,20,x\n"   // a letter skips the row
               "3,0_3,20,80,5,10,25,9,14,20\n"     // too short
               "\n"                                // empty: skipped
               "5,0_0,20,99,5,10,25,9,14,20,0\n"   // a repeated key keeps the first
               "6,0_4, 20 , +90 ,5,10,25,9,14,20,1\n");
    DataConfig& config = Started();
    // Rows 0_0, 0_1 and 0_4 are left of the seven lines; the second 0_0 would have set Time to 99.
    EXPECT_EQ(config.listLevel.size(), 3u);
    EXPECT_TRUE(config.GetLevelConfig(0, 0)->Gift);
    EXPECT_EQ(config.GetLevelConfig(0, 0)->Time, 80);
    EXPECT_FALSE(config.GetLevelConfig(0, 1)->Gift);
    EXPECT_EQ(config.GetLevelConfig(0, 2), nullptr);
    EXPECT_EQ(config.GetLevelConfig(0, 3), nullptr);
    // Blanks around a number and a leading plus are accepted, so " +90 " reads as 90.
    EXPECT_EQ(config.GetLevelConfig(0, 4)->Time, 90);
}

TEST_F(DataConfigTest, ABadShippedItemTableEndsTheRefreshThere) {
    // The empty line reads as a row with one empty cell. The level table skips such a row, but
    // here it is a fault, so the shuffle row after it is not reached.
    PutContent("Config/itemconfig.csv",
               "header\n"
               "powerup_hint,0,Power-Up,hint,30\n"
               "\n"
               "powerup_shuffle,1,Power-Up,shuffle,40\n");
    DataConfig& config = Started();
    EXPECT_EQ(config.listPowerUp.size(), 1u);  // the rows before the fault
    EXPECT_TRUE(config.listLevel.empty());     // the level and general tables are not read
    EXPECT_EQ(config.GetLevelConfig(0, 0), nullptr);
    EXPECT_EQ(config.coin_daily_1star, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "item table"), 1);

    // Three faults, one a table: an id that is no number, a Power-Up row without its price, and
    // two SpinWheel rows with the same name, which is their key in listSpin.
    for (const char* bad : {"k,x,Power-Up,hint,30\n", "k,0,Power-Up,hint\n", "a,0,SpinWheel,s\nb,1,SpinWheel,s\n"}) {
        DataConfig::ItemLists lists;
        std::string error;
        EXPECT_FALSE(DataConfig::ReadItems(MyCSV::ReadTable(std::string("h\n") + bad), lists, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(DataConfigTest, BundlesAndOptionalCellsAreRead) {
    // The sixth cell is qtyGift for a Power-Up, which may leave it out, and discount for a
    // ShopCoin. In the bundle row the ninth cell is the coins and the tenth the discount.
    PutContent("Config/itemconfig.csv",
               "header\n"
               "powerup_hint,0,Power-Up,hint,30,2\n"
               "coins,0,ShopCoin,pack,400,10\n"
               "spin,0,SpinWheel,coin_20,20,5\n"
               "bundle,0,Bundle,starter,3,1,3,1,500,20\n"
               "note,0,Comment\n");
    DataConfig& config = Started();
    EXPECT_EQ(config.listPowerUp[0].qtyGift, 2);
    EXPECT_EQ(config.listShopCoin[0].discount, 10);
    EXPECT_EQ(config.listSpin.at("coin_20").amount, 20);
    ASSERT_EQ(config.listBundle.size(), 1u);
    EXPECT_EQ(config.listBundle[0].coin, 500);
    EXPECT_EQ(config.listBundle[0].shuffle, 3);
    EXPECT_EQ(config.listBundle[0].discount, 20);
}

TEST_F(DataConfigTest, GeneralTableStopsAtAMissingNameAndSeedsOnlyANewProfile) {
    DataGameSave::CheckInit();
    DataGameSave::data()->countShuffle = 0;  // a player who used up their shuffles
    int hintRefreshes = 0;
    auto subscription = DataSignals::Get().hintLabelStale.Connect([&] { ++hintRefreshes; });
    DataConfig& config = Started();
    // The new profile takes its hints from pu_hint_default, 3, while a shuffle count of 0 is a
    // real value and is not filled up again.
    EXPECT_EQ(DataGameSave::data()->countHint, 3);
    EXPECT_EQ(DataGameSave::data()->countShuffle, 0);
    EXPECT_EQ(hintRefreshes, 1);

    PutContent("Config/general.csv",
               "h\ncoin_watch_video_to_claim,,,41\n\npu_hint_default,,,4\npu_shuffle_default,,,5\n"
               "endless_time_item_timer,,,x\ncoin_endless_pairoftiles,,,9\n");
    // A shipped table that fails partway returns false yet keeps what came before the fault: 41
    // and 5 are taken, then x is no number. A failing downloaded copy is treated otherwise, with
    // none of its values taken.
    EXPECT_FALSE(config.RefreshDictionary());
    EXPECT_EQ(config.coin_watch_video_to_claim, 41);
    EXPECT_EQ(config.pu_shuffle_default, 5);
    EXPECT_EQ(config.endless_time_item_timer, 15);  // the failing number and the rest keep their values
    EXPECT_EQ(config.coin_endless_pairoftiles, 1);
    EXPECT_EQ(DataGameSave::data()->countHint, 3);  // no longer new
}

// A damaged download must not leave the game without prices or clocks.
TEST_F(DataConfigTest, ADownloadedTableThatFailsItsReaderIsPassedOverForTheShippedOne) {
    PutFile("config/itemconfig.csv", "header\npowerup_hint,0,Power-Up,hint,3");
    // The cut second row is one that a shipped table would just skip. In a downloaded copy it is
    // enough to refuse the whole file.
    PutFile("config/level.csv", "header\n0,0_0,20,80,5,10,25,9,14,20,0\n1,0_1,20,8");
    PutFile("config/general.csv", "\xEF\xBB\xBFh\ncoin_watch_video_to_claim,,,99\n");
    DataConfig& config = Started();
    // The item copy reads: it is taken.
    ASSERT_EQ(config.listPowerUp.size(), 1u);
    EXPECT_EQ(config.listPowerUp[0].price, 3);
    // The truncated level copy would lose rows: the shipped clocks are read instead.
    EXPECT_EQ(config.GetLevelConfig(3, 12)->Time, 240);
    // The general copy lacks names: the shipped numbers are read instead.
    EXPECT_EQ(config.coin_watch_video_to_claim, 40);
    EXPECT_EQ(config.coin_daily_2star, 25);
    EXPECT_EQ(log.Count(LogLevel::Warning, "downloaded table level"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "downloaded table general"), 1);

    // An empty file, a line that passes for a header with no rows below it, and a row too short
    // for its type are each passed over, for both tables.
    for (const std::string damaged : {"", "garbage", "header\nkey,0,Power-Up\n"}) {
        PutFile("config/itemconfig.csv", damaged);
        PutFile("config/level.csv", damaged);
        EXPECT_TRUE(config.RefreshDictionary()) << damaged;
        EXPECT_EQ(config.listPowerUp.size(), 2u) << damaged;
        EXPECT_EQ(config.listLevel.size(), 3u) << damaged;
    }
    // A general copy whose first numbers read but a later one does not: none of it is taken.
    PutFile("config/general.csv", "h\ncoin_watch_video_to_claim,,,99\npu_hint_default,,,three\n");
    EXPECT_TRUE(config.RefreshDictionary());
    EXPECT_EQ(config.coin_watch_video_to_claim, 40);
    EXPECT_EQ(config.pu_hint_default, 3);
    // Every start again reads the good tables.
    Restart();
    // The damaged copies are still on disk after Restart(), so the new component has to pass them
    // over again.
    EXPECT_EQ(Started().listPowerUp.size(), 2u);
}

TEST_F(DataConfigTest, ATableNeitherDownloadedNorShippedEndsTheRefresh) {
    std::filesystem::remove(content.Path() / "Config/level.csv");
    DataConfig& config = Started();
    EXPECT_EQ(config.listPowerUp.size(), 2u);
    EXPECT_EQ(config.GetLevelConfig(0, 0), nullptr);
    EXPECT_EQ(config.coin_daily_1star, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "neither downloaded nor shipped"), 1);
}

TEST_F(DataConfigTest, CoinChecksAndGiftsAskTheWalletAndTheLevelRecords) {
    DataConfig& config = Config();
    EXPECT_FALSE(config.CheckCoinHint());  // no rows yet
    EXPECT_FALSE(config.CheckGift(0, 1));
    test.Frame();
    OpenWallet();
    // 35 coins fall short of the shuffle's price of 40; five more reach it exactly, and an equal
    // balance counts as enough.
    CoinManager::Add(35, "");
    EXPECT_TRUE(config.CheckCoinHint());
    EXPECT_FALSE(config.CheckCoinShuffle());
    CoinManager::Add(5, "");
    EXPECT_TRUE(config.CheckCoinShuffle());

    EXPECT_TRUE(config.CheckGift(0, 1));
    EXPECT_FALSE(config.CheckGift(0, 0));  // no gift on that row
    // A single star on the level's record ends its gift, even though the table row still has one.
    DataContainer::Root()->packages[0].levels[1].record().earnedStar = 1;
    EXPECT_FALSE(config.CheckGift(0, 1));
    EXPECT_FALSE(config.CheckGift(3, 12));  // a row, but no such package
}
