/*
 * Checks which levels carry a gift, how a gift is marked as received and what reaches the wallet.
 * The fixture prepares the data and builds the gift table before each test.
 */
#include "progress/gifts/GiftManager.h"

#include "core/platform/Context.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "services/purchases/IAPConfig.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class GiftManagerTest : public ::testing::Test {
protected:
    // The member world exists before this body runs. The table is built last, after the save data
    // and the purchase configuration have had two frames to start.
    GiftManagerTest() {
        Korvane::Module::RegisterContextTemplate();
        DataGameSave::CheckInit();
        test.World().CreateObject("IAP").Add<IAPConfig>();
        test.Frames(2);
        GiftManager::Initialize();
    }
    testing_support::TestWorld test;
};

TEST_F(GiftManagerTest, TheTableHoldsPackageZerosGiftsAndEveryPackagesLastLevel) {
    for (int level : {2, 8, 11, 15, 50, 59}) EXPECT_TRUE(GiftManager::IsGiftLevel(0, level)) << level;
    EXPECT_FALSE(GiftManager::IsGiftLevel(0, 3));
    // Levels count from zero, so 59 is the last of 60. Package 4 has a gift there but none at 15,
    // which belongs to package 0 alone.
    EXPECT_TRUE(GiftManager::IsGiftLevel(4, 59));
    EXPECT_FALSE(GiftManager::IsGiftLevel(4, 15));
    EXPECT_EQ(GiftManager::GetGiftInfo(0, 8), (std::pair<std::string, int>{"hint", 1}));
    // A level without a gift gives a count of 0 instead of failing.
    EXPECT_EQ(GiftManager::GetGiftInfo(0, 3), (std::pair<std::string, int>{"", 0}));
    EXPECT_FALSE(GiftManager::IsGiftReceived(0, 3));
}

TEST_F(GiftManagerTest, EitherMarkMakesAGiftReceivedAndAVideoDoublesTheGrant) {
    EXPECT_FALSE(GiftManager::IsGiftReceived(0, 8));
    // This mark is a stored number under package and level, and 7 serves as well as 1 would. The
    // other mark is the receivedGift entry in the game data.
    DataHelper::SetInt("CONFIG_GIFT_0_8", 7);
    EXPECT_TRUE(GiftManager::IsGiftReceived(0, 8));

    // Balances are read beforehand, so the checks measure the gain and not the starting amount.
    // The 200 coins are the doubled grant, twice 100.
    const int coins = CoinManager::Amount();
    GiftManager::GetAdGift(0, 15);
    EXPECT_EQ(CoinManager::Amount(), coins + 200);
    EXPECT_TRUE(GiftManager::IsGiftReceived(0, 15));
    // The received key writes the two numbers together: package 1 level 15 and package 11 level 5 share it.
    GiftManager::GetGift(1, 59);
    // Package 1 and level 59 give "159", with no separator.
    EXPECT_EQ(DataContainer::Root()->gameData.record().receivedGift.count("159"), 1u);
    const int shuffles = Korvane::Wallet::GetItemCount("shuffle");
    GiftManager::GetGift(0, 2);
    EXPECT_EQ(Korvane::Wallet::GetItemCount("shuffle"), shuffles + 1);
}

}  // namespace
