/*
 * Drives the purchase manager against the platform's local store, answering its purchase sheet in
 * place of a player and checking which callback reports back. Start puts a manager into the world
 * and runs frames until the store is up; Buy and Restore then each carry one request through to
 * its outcome. After a restart the cloud and the manager are set up again, in that order. A second
 * fixture builds a shop configuration and follows its wallet through a pause and a restart.
 */
#include "core/platform/Context.h"
#include "data/wallet/Wallet.h"
#include "engine/storage/Files.h"
#include "services/purchases/IAPConfig.h"
#include "services/purchases/IAPManager.h"
#include "services/testing/ServicesFixture.h"

using namespace std::chrono_literals;

namespace {

class Purchases : public services_testing::ServicesFixture {
protected:
    Purchases() { Start(); }

    // Also called after a restart, to point iap at a manager in the restarted world. After the two
    // frames the manager reports itself initialized.
    void Start() {
        iap = &Carry<IAPManager>("IAP");
        test.Frames(2);
    }
    platform::LocalStore& Store() { return *platform::Store::Get().Local(); }

    // Buys `item` and answers the sheet; "bought", "failed" or "" for no callback.
    std::string Buy(IAPItem item, bool confirm) {
        // The callbacks write to this local by reference, so they have to run before Buy returns.
        // The frames below give them the time.
        std::string outcome;
        iap->Purchase(
            item, [&] { outcome = "bought"; }, [&] { outcome = "failed"; });
        test.Frames(1);
        // An item without a product opens no sheet. There is then nothing to answer, and Buy
        // returns an empty outcome.
        if (Store().Sheet()) Store().Answer(confirm);
        test.Frames(2);
        return outcome;
    }

    struct Restored {
        std::string outcome;
        std::vector<IAPItem> items;
    };
    Restored Restore() {
        Restored result;
        iap->Restore(
            [&](std::vector<IAPItem> items) {
                result.outcome = "restored";
                result.items = std::move(items);
            },
            [&] { result.outcome = "failed"; }, [&] { result.outcome = "nothing"; });
        // Deliveries are gathered for a quarter of a second before they are reported, so half a
        // second is enough for the outcome to arrive.
        test.Advance(0.5s);
        return result;
    }

    IAPManager* iap = nullptr;
};

TEST_F(Purchases, IdsAndPricesBeforeAndAfterTheStoreIsUp) {
    {
        // No frame runs in this second world, so the manager is asked before its store is up and
        // answers with default prices.
        testing_support::TestWorld fresh;
        auto& early = fresh.World().CreateObject("IAP").Add<IAPManager>();
        EXPECT_FALSE(early.IsInitialized());
        EXPECT_EQ(early.GetPrice(IAPItem::coin3), "$4.99");
        EXPECT_EQ(early.GetPrice(IAPItem::package), "$19.99");
        // The value 10 stands for no product: its id is empty, yet it still gets a default price.
        EXPECT_EQ(early.GetID(static_cast<IAPItem>(10)), "");
        EXPECT_EQ(early.GetDefaultPrice(static_cast<IAPItem>(10)), 1.99f);
    }
    EXPECT_TRUE(iap->IsInitialized());
    EXPECT_EQ(iap->GetID(IAPItem::removead), "iap.vrx.mahjong.removeads");
    EXPECT_EQ(iap->GetID(IAPItem::coin1), "iap.vrx.mahjong.coin1");
    EXPECT_EQ(iap->GetPrice(IAPItem::coin1), "$0.99");
}

TEST_F(Purchases, ConfirmedSheetBuysCancelledSheetFailsAndBadItemCallsNothing) {
    // Empty callbacks are allowed, also when the sheet is cancelled. The sheet is open as soon as
    // Purchase returns, with no frame in between.
    iap->Purchase(IAPItem::coin2, {}, {});
    ASSERT_TRUE(Store().Sheet().has_value());
    EXPECT_EQ(Store().Sheet()->price, "$2.99");
    EXPECT_NE(std::string(platform::PurchaseSheet::NOTICE).find("Nothing is charged"), std::string::npos);
    Store().Answer(false);
    test.Frames(2);

    EXPECT_EQ(Buy(IAPItem::coin2, true), "bought");
    EXPECT_EQ(Buy(IAPItem::coin2, false), "failed");
    EXPECT_EQ(Buy(static_cast<IAPItem>(10), true), "");
    EXPECT_TRUE(Store().Owned().empty());  // coins are used up, not owned
}

TEST_F(Purchases, RestoreBringsTheAdRemovalBackAfterARestart) {
    EXPECT_EQ(Restore().outcome, "nothing");
    // A restore that finds nothing must also end the restoring state, or the purchase that follows
    // would be taken for a restored item.
    EXPECT_FALSE(iap->IsRestoring());
    ASSERT_EQ(Buy(IAPItem::removead, true), "bought");
    // Waiting file writes are finished before the restart, because what is owned has to be read
    // back from storage afterwards.
    test.World().Service<engine::Files>().Flush();
    test.Restart();
    UseLocalCloud();
    Start();

    const auto restored = Restore();
    EXPECT_EQ(restored.outcome, "restored");
    EXPECT_EQ(restored.items, std::vector<IAPItem>{IAPItem::removead});
    // Once reported, a later purchase is a purchase again.
    EXPECT_EQ(Buy(IAPItem::coin1, true), "bought");
}

TEST_F(Purchases, DeliveriesWithinAQuarterSecondMakeOneReport) {
    int reports = 0;
    std::vector<IAPItem> items;
    iap->Restore(
        [&](std::vector<IAPItem> got) {
            ++reports;
            items = std::move(got);
        },
        {}, {});
    const platform::Product product{{"iap.vrx.mahjong.removeads", platform::ProductKind::NonConsumable, 1.99}};
    iap->ProcessPurchase(product);
    // The deliveries come at 0 and 0.1 seconds and the clock ends at 0.4. That is more than a
    // quarter second after either one, so the single report must be out by then.
    test.Advance(0.1s);
    iap->ProcessPurchase(product);
    test.Advance(0.3s);
    EXPECT_EQ(reports, 1);
    // Both deliveries are listed: the same item delivered twice is not merged.
    EXPECT_EQ(items, (std::vector<IAPItem>{IAPItem::removead, IAPItem::removead}));
}

TEST_F(Purchases, PurchaseDuringRestoreEndsItAndUnavailableStoreFailsTheRestore) {
    std::string restoreOutcome;
    iap->Restore([&](auto) { restoreOutcome = "restored"; }, [&] { restoreOutcome = "failed"; }, {});
    EXPECT_EQ(Buy(IAPItem::coin4, true), "bought");
    // Waits past the gathering time, to show that the ended restore does not report late. Neither
    // of its two callbacks may run.
    test.Advance(0.5s);
    EXPECT_EQ(restoreOutcome, "");

    Store().SetUnavailable(true);
    EXPECT_EQ(Restore().outcome, "failed");
}

}  // namespace

namespace {

class StoreConfig : public services_testing::ServicesFixture {
protected:
    IAPConfig& Build() {
        auto& object = test.World().CreateObject("Config");
        // The object stays inactive while the lists are filled, so whatever the component does on
        // activation finds the complete shop.
        object.SetActive(false);
        auto& config = object.Add<IAPConfig>();
        Korvane::InventoryItem adfree;
        adfree.id = "adfree";
        config.inventoryItems = {adfree};
        Korvane::ShopItem item;
        item.id = "adfree";
        item.productId = "iap.vrx.mahjong.removeads";
        item.rewards = {{"adfree", 1}};
        config.shopItems = {item};
        object.SetActive(true);
        return config;
    }
};

TEST_F(StoreConfig, OwnsTheWalletAndKeepsItAcrossAPauseAndARestart) {
    auto& config = Build();
    ASSERT_NE(config.GetShopItemByPriceID("iap.vrx.mahjong.removeads"), nullptr);
    EXPECT_EQ(config.GetShopItemByPriceID("iap.vrx.mahjong.coin1"), nullptr);
    EXPECT_EQ(Korvane::Context::Config<IAPConfig>(), &config);
    Korvane::Wallet::Gain(*config.GetShopItemByPriceID("iap.vrx.mahjong.removeads"), "iap");
    // The test does not save the wallet itself. The pause and the flush have to get the gained
    // item into storage before the restart.
    test.World().NotifyPause(true);
    test.World().Service<engine::Files>().Flush();
    test.Restart();
    Build();
    // The second Build defines the item but gives none away, so the count of 1 can come from
    // storage alone.
    EXPECT_EQ(Korvane::Wallet::GetItemCount("adfree"), 1);
}

}  // namespace
