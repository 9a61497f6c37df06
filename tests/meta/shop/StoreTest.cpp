// The shop through real presses: coin packs on the local store's sheet, the ad removal and its restore,
// boosters and bundles for the catalogues that list them, and leaving the shop.
#include "meta/testing/ShopFixture.h"

#include "meta/shop/StorePopupHandler.h"

#include "core/GameStatics.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "platform/ads/Ads.h"
#include "platform/store/Store.h"
#include "services/ads/AdManager.h"
#include "ui/messages/Toast.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* SHOP = StorePopupHandler::NAME;
// Ends with a space because each test appends the amount; the whole line then goes through
// Toast::WithIcons before it is compared.
const std::string COIN_TOAST = "You got +  <sprite=\"coin\" index=0> ";

class Store : public meta_testing::ShopFixture {};

TEST_F(Store, ACoinPackIsBoughtOnConfirmAndNothingHappensOnCancel) {
    Open(SHOP);
    EXPECT_EQ(TextOf("BuyCoin1"), "$0.99");
    EXPECT_EQ(TextOf("BuyCoin4"), "$9.99");
    EXPECT_EQ(TextOf("BuyRemoveAds"), "$1.99");
    EXPECT_EQ(TextOf("Coins"), "0");

    // Passing false presses Cancel on the sheet. The fixture's Toast() gives an empty string when
    // there is nothing to read, so the two checks cover both the coins and the message.
    BuyThroughSheet("BuyCoin2", false);
    EXPECT_EQ(Count("coin"), 0);
    EXPECT_EQ(Toast(), "");

    BuyThroughSheet("BuyCoin2", true);
    EXPECT_EQ(Count("coin"), 1000);
    EXPECT_EQ(TextOf("Coins"), "1000");
    EXPECT_EQ(Toast(), Toast::WithIcons(COIN_TOAST + "1000"));
    const auto names = EventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "iap_purchased_gem2"), names.end());

    // The largest pack is sold as a package: the same grant, and it does not count as a shop purchase.
    WaitOutToast();
    BuyThroughSheet("BuyCoin5", true);
    // The 1000 coins of the earlier pack are still there, so this one grants 10000: 1000 + 10000 =
    // 11000.
    EXPECT_EQ(Count("coin"), 11000);

    // A real-money purchase was made, so leaving offers no video.
    ASSERT_TRUE(driver.Press("Close"));
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(SHOP));
    // The fixture puts a counting popup under the name of the coin offer, so zero openings means
    // that closing the shop did not ask for it.
    EXPECT_EQ(needCoinOpenings, 0);
}

TEST_F(Store, TheAdRemovalIsWrittenAtOnceAndARestoreBringsItBack) {
    // The banner has to be up first; otherwise the later check that buying hides it would hold
    // without a purchase.
    AdManager::Instance()->ShowBanner();
    test.Advance(1s);
    ASSERT_TRUE(platform::Ads::Get().Local()->BannerVisible());
    Open(SHOP);
    BuyThroughSheet("BuyRemoveAds", true);
    EXPECT_TRUE(Profile().isRemoveAds);
    EXPECT_FALSE(platform::Ads::Get().Local()->BannerVisible());
    EXPECT_FALSE(Interactable("BuyRemoveAds"));
    EXPECT_NE(Find("Owned"), nullptr);
    EXPECT_EQ(Toast(), Toast::WithIcons("Purchased!"));

    // Restart saves the settings and builds a new world, so the flag read next comes from storage
    // and not from the object the purchase changed.
    Restart();
    EXPECT_TRUE(Profile().isRemoveAds);
    Open(SHOP);
    EXPECT_FALSE(Interactable("BuyRemoveAds"));

    // A new profile forgets it; the store still knows, and restore brings it back for good.
    DataGameSave::ClearData();
    Restart();
    EXPECT_FALSE(Profile().isRemoveAds);
    Open(SHOP);
    EXPECT_TRUE(Interactable("BuyRemoveAds"));
    ASSERT_TRUE(driver.Press("Restore"));
    test.Advance(1s);
    EXPECT_TRUE(Profile().isRemoveAds);
    EXPECT_EQ(Toast(), Toast::WithIcons("RestoreSucess"));
    EXPECT_EQ(Find("Restore"), nullptr);
    EXPECT_FALSE(Interactable("BuyRemoveAds"));
    EXPECT_EQ(Stored().GetInt("Restore"), 1);
    Restart();
    EXPECT_TRUE(Profile().isRemoveAds);
}

TEST_F(Store, ARestoreWithNothingToBringBackOrNoStoreSaysSo) {
    Open(SHOP);
    ASSERT_TRUE(driver.Press("Restore"));
    test.Advance(1s);
    EXPECT_EQ(Toast(), Toast::WithIcons("NothingToRestore"));
    WaitOutToast();

    // A restore that found nothing leaves the button in place, so it can be pressed again. The
    // first toast was waited out, so the text below comes from this second attempt.
    platform::Store::Get().Local()->SetUnavailable(true);
    ASSERT_TRUE(driver.Press("Restore"));
    test.Advance(1s);
    EXPECT_EQ(Toast(), Toast::WithIcons("RestoreFailed"));
    EXPECT_FALSE(Profile().isRemoveAds);
}

TEST_F(Store, BoostersCostTheirRowsPriceAndGiveOne) {
    // The shop's rows depend on the catalogue given to Start, so the world made by the constructor
    // is replaced by one that lists boosters and bundles.
    Restart({.boosters = true, .bundles = true});
    Open(SHOP);
    ASSERT_TRUE(driver.Press("TabItems"));
    test.Advance(0.2s);
    struct Case {
        const char* button;
        const char* item;
        int price;  // of the Power-Up row the kind reads
        const char* sprite;
    };
    const Case cases[] = {
        {"BuyHint", "hint", 30, "hint"},
        {"BuyTimer", "timer", 40, "timer"},
        {"BuyBomb", "bomb", 60, "bomb"},
        {"BuyShuffle", "shuffle", 50, "shuffle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The row's price plus five: for the hint 30 + 5 = 35 coins, of which 5 remain after the
        // first press. Five is below the lowest price, 30, so the second press must be refused.
        CoinManager::Add(c.price + 5, "");
        const int before = Count(c.item);
        ASSERT_TRUE(driver.Press(c.button));
        EXPECT_EQ(Count("coin"), 5);
        EXPECT_EQ(Count(c.item), before + 1);
        EXPECT_EQ(Toast(), Toast::WithIcons("You got + 1 <sprite=\"" + std::string(c.sprite) + "\" index=0> "));
        WaitOutToast();
        // Five coins buy nothing and spend nothing.
        ASSERT_TRUE(driver.Press(c.button));
        EXPECT_EQ(Count("coin"), 5);
        EXPECT_EQ(Count(c.item), before + 1);
        EXPECT_EQ(Toast(), Toast::WithIcons("Not Enough Coin"));
        WaitOutToast();
        // Empties the wallet, so that the next row again starts from zero and its check for
        // exactly 5 coins holds.
        CoinManager::Use(5, "");
    }
}

TEST_F(Store, BundlesGiveTheCoinsAndTheBoostersTheirToastsName) {
    Restart({.bundles = true});
    Open(SHOP);
    ASSERT_TRUE(driver.Press("TabItems"));
    test.Advance(0.2s);
    BuyThroughSheet("BuyBundle1", true);
    for (const char* item : {"hint", "shuffle", "bomb", "timer"}) EXPECT_EQ(Count(item), 1) << item;
    EXPECT_EQ(Count("coin"), 500);
    EXPECT_EQ(Toast(), Toast::WithIcons(COIN_TOAST + "500\n<color=#50FE14>All item +1</color>"));
    WaitOutToast();
    BuyThroughSheet("BuyBundle2", true);
    // Counts add up over both bundles: 1 + 10 = 11 of each booster, and 500 + 3000 = 3500 coins
    // below.
    for (const char* item : {"hint", "shuffle", "bomb", "timer"}) EXPECT_EQ(Count(item), 11) << item;
    EXPECT_EQ(Count("coin"), 3500);
}

TEST_F(Store, LeavingWithNeitherAPurchaseNorABrowsedThemeOffersCoinsForAVideo) {
    Open(SHOP);
    driver.Back();
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(SHOP));
    EXPECT_EQ(needCoinOpenings, 1);
    // The shop is already gone, so this Close belongs to the coin offer's popup and clears the
    // screen for the second visit.
    ASSERT_TRUE(driver.Press("Close"));
    test.Advance(1s);

    Open(SHOP);
    ASSERT_TRUE(driver.Press("TabThemes"));
    ASSERT_TRUE(driver.Press("NextTheme"));
    ASSERT_TRUE(driver.Press("Close"));
    test.Advance(1s);
    // Still 1 from the first visit: moving one theme on was enough to hold back the offer, though
    // no purchase was made, as the next check shows.
    EXPECT_EQ(needCoinOpenings, 1);
    EXPECT_FALSE(GameStatics::Get().IsPurchase);
}

}  // namespace
