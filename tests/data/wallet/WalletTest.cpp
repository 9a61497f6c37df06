/*
 * Runs the wallet, the coin manager and the shop items against the fixture's catalogue and stored
 * settings, and checks counts, saved text, log lines and analytics. Most tests set up the
 * catalogue or the stored text first and then call OpenWallet, because loading is what combines
 * the two. Calls then go through the static Wallet and CoinManager functions, which act on one
 * current wallet shared by the whole process. The fixture records analytics signals as strings in
 * the order they fire, so one vector comparison checks content, order and the absence of extra
 * events.
 */
#include "../DataFixture.h"
#include "core/CoreSignals.h"
#include "data/DataSignals.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

using data_test::DataTest;
using engine::LogLevel;
using Korvane::Wallet;
using Korvane::WalletInstance;

namespace {

// Every analytics call of the wallet and the coin manager, as "event id count total where".
class WalletTest : public DataTest {
protected:
    WalletTest() { Listen(); }
    // May be called again after a restart, as the restart test does. The old handles are cleared
    // before new ones are stored, so they do not pile up.
    void Listen() {
        // Builds one recorder per signal. The event name is kept as a bare pointer, which is fine
        // for the string literals passed below but would dangle for a temporary string's text. An
        // empty where leaves a trailing space, as in "Earn coin 0 0 ".
        auto note = [this](const char* event) {
            return [this, event](const std::string& id, int count, int total, const std::string& where) {
                events.push_back(fmt::format("{} {} {} {} {}", event, id, count, total, where));
            };
        };
        DataSignals& signals = DataSignals::Get();
        subscriptions.clear();
        subscriptions.push_back(signals.itemBought.Connect(note("Buy")));
        subscriptions.push_back(signals.itemEarned.Connect(note("Earn")));
        subscriptions.push_back(signals.itemUsed.Connect(note("Use")));
        subscriptions.push_back(CoreSignals::Get().analyticsEvent.Connect(
            [this](const std::string& name, const std::vector<std::string>& values) {
                events.push_back(fmt::format("{} {}", name, fmt::join(values, " ")));
            }));
    }
    std::string Stored() { return DataHelper::GetString(WalletInstance::STORE_KEY); }
    // Fills in the id and the rewards and leaves the other fields at their defaults. A reward is
    // an item id with a count, and a negative count stands for unlimited.
    static Korvane::ShopItem Product(std::string id, std::vector<Korvane::ShopItem::Package> rewards) {
        Korvane::ShopItem item;
        item.id = std::move(id);
        item.rewards = std::move(rewards);
        return item;
    }

    std::vector<std::string> events;
    // Declared after events, so it is destroyed first: the handlers write into events and must not
    // outlive it.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace

TEST_F(WalletTest, AFirstStartHasTheCatalogueCountsAndSavesThemAll) {
    catalogue.items[0].count = 120;
    catalogue.items[1].count = -1;  // unlimited in the catalogue
    WalletInstance& wallet = OpenWallet();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Error loading wallet_inventory"), 1);
    EXPECT_TRUE(Wallet::IsValid());
    EXPECT_EQ(Wallet::GetItemCount("coin"), 120);
    // The catalogue's -1 is turned into UNLIMITED when it is taken over, and the save below writes
    // that as 2147483647.
    EXPECT_EQ(Wallet::GetItemCount("hint"), Korvane::UNLIMITED);
    EXPECT_TRUE(wallet.Save());
    // The saved form is one flat array of id and count in turn, in catalogue order, and includes
    // items with a count of 0.
    EXPECT_EQ(Stored(), R"(["coin", 120, "hint", 2147483647, "shuffle", 0, "adfree", 0])");
    EXPECT_EQ(OnDisk("settings.json").find("wallet_inventory") != std::string::npos, true);  // flushed
}

TEST_F(WalletTest, TheWalletSurvivesARestart) {
    OpenWallet();
    Wallet::Gain("coin", 75, "game");
    Wallet::Gain("adfree", 1, "iap");
    Wallet::Gain("shuffle", 2, "game");
    Wallet::Save();
    const std::string stored = Stored();
    Restart();
    Listen();
    OpenWallet();
    EXPECT_EQ(Wallet::GetItemCount("coin"), 75);
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 1);
    EXPECT_TRUE(Wallet::hasNonConsumable());
    Wallet::Save();
    // Saving straight after loading must give the same text again, so repeated starts cannot
    // drift.
    EXPECT_EQ(Stored(), stored);
}

TEST_F(WalletTest, UnknownIdsAreDroppedAndBadPairsPassedOverKeepingTheGoodOnes) {
    // Pairs are read by position, two entries at a time, and a bad pair costs just itself. In the
    // fourth case 7 is no id and null is no id, so those pairs are skipped, while "hint" 4 and
    // "coin" 9.0 are taken, the latter as 9. Text that is not an array leaves the catalogue's
    // counts, here 0.
    const struct {
        const char* stored;
        int coins;
        int hints;
    } cases[] = {
        {R"(["coin", 50, "ghost", 3])", 50, 0},
        {R"(["coin", 50, "hint"])", 50, 0},      // odd length
        {R"(["coin", "50", "hint", 4])", 0, 4},  // a count of the wrong type
        {R"([7, 50, "hint", 4, null, null, "coin", 9.0])", 9, 4},
        {R"(["coin", 1e12, "hint", 4])", 0, 4},  // beyond 32 bits
        {R"(["coin", 5)", 0, 0},                 // truncated: not an array
        {R"({"coin": 5})", 0, 0},
    };
    for (const auto& [stored, coins, hints] : cases) {
        Wallet::SetCurrent(nullptr);  // replacing a wallet saves it; this one must not overwrite the case
        DataHelper::SetString(WalletInstance::STORE_KEY, stored);
        WalletInstance& wallet = OpenWallet();
        EXPECT_EQ(wallet.GetItemCount("coin"), coins) << stored;
        EXPECT_EQ(wallet.GetItemCount("hint"), hints) << stored;
        EXPECT_EQ(wallet.Get("ghost"), nullptr);
    }
    // One case in the table holds a ghost, so one warning is expected; the lookups of "ghost" in
    // the loop must not add to it. The count is taken before such text is loaded again below.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Wallet.Load ItemID Not Found : ghost"), 1);
    Wallet::SetCurrent(nullptr);
    DataHelper::SetString(WalletInstance::STORE_KEY, R"(["coin", 50, "ghost", 3])");
    OpenWallet();
    Wallet::Save();
    // The ghost is gone from the new text, and catalogue items that the old text lacked are
    // written with their catalogue counts.
    EXPECT_EQ(Stored(), R"(["coin", 50, "hint", 0, "shuffle", 0, "adfree", 0])");
}

// A limited count never overflows into the unlimited range nor falls below 0.
TEST_F(WalletTest, LimitedCountsStayWithinTheirRange) {
    OpenWallet();
    Wallet::Gain("coin", Korvane::LIMITED_MAX - 1, "");
    Wallet::Gain("coin", 5, "");
    EXPECT_EQ(Wallet::GetItemCount("coin"), Korvane::LIMITED_MAX);
    // Adding this to the count already held does not fit in an int, so the sum has to be clamped
    // without overflowing on the way.
    Wallet::Gain("coin", 2147483647, "");
    EXPECT_EQ(Wallet::GetItemCount("coin"), Korvane::LIMITED_MAX);
    EXPECT_FALSE(Wallet::Get("coin")->IsInfinite());

    Wallet::Gain("hint", 3, "");
    // 3 - 10 would be -7, and negative counts are read as unlimited, so the result has to stop at
    // 0.
    Wallet::Gain("hint", -10, "");
    EXPECT_EQ(Wallet::GetItemCount("hint"), 0);
    EXPECT_FALSE(Wallet::Get("hint")->IsInfinite());
    Wallet::Gain("hint", 3, "");
    // Using a negative amount adds to the count. This is the smallest int, written as a
    // subtraction because 2147483648 is not an int literal; 3 minus it exceeds the int range and
    // must end at LIMITED_MAX.
    EXPECT_TRUE(Wallet::Use("hint", -2147483647 - 1, ""));
    EXPECT_EQ(Wallet::GetItemCount("hint"), Korvane::LIMITED_MAX);

    // The same item appears twice in one product, so the limit must hold across packages as well:
    // 2147483646 and then 9 more.
    const auto pack = Product("pack", {{"shuffle", 2147483646}, {"shuffle", 9}});
    Wallet::Gain(pack, "iap");
    EXPECT_EQ(Wallet::GetItemCount("shuffle"), Korvane::LIMITED_MAX);
    Wallet::Refund(Product("back", {{"shuffle", -5}}));  // an unlimited refund resets to the catalogue
    EXPECT_EQ(Wallet::GetItemCount("shuffle"), 0);
}

TEST_F(WalletTest, UnlimitedItemsStayAndSpendingStopsAtZero) {
    // A stored -1 keeps its value on loading, unlike the catalogue's -1, and still counts as
    // unlimited.
    DataHelper::SetString(WalletInstance::STORE_KEY, R"(["hint", -1, "coin", 7])");
    OpenWallet();
    Wallet::Gain("hint", 5, "game");
    EXPECT_EQ(Wallet::GetItemCount("hint"), -1);
    EXPECT_TRUE(Wallet::Use("hint", 100, "Play_hint"));
    EXPECT_EQ(Wallet::GetItemCount("hint"), -1);

    // Asking for 10 with 7 held succeeds and leaves 0. A use is refused once the count is already
    // 0, as the next call shows.
    EXPECT_TRUE(Wallet::Use("coin", 10, "x"));
    EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
    EXPECT_FALSE(Wallet::Use("coin", 1, "x"));
    EXPECT_FALSE(Wallet::Use("ghost", 1, "x"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Wallet Error : Use of non-existing item [ghost]"), 1);
    // A gain on an unlimited item is reported with its unchanged total of -1, while using one is
    // not reported, nor are the refused uses. The coin event carries the 10 asked for, not the 7
    // that were there.
    EXPECT_EQ(events, (std::vector<std::string>{"Earn hint 5 -1 game", "Use coin 10 0 x"}));

    Wallet::Gain(Product("vip", {{"adfree", -1}}), "iap");
    EXPECT_TRUE(Wallet::Get("adfree")->IsInfinite());
    // Refunding an unlimited reward puts the item back to its catalogue count, which is 0 for
    // adfree.
    Wallet::Refund(Product("vip", {{"adfree", -1}}));
    EXPECT_EQ(Wallet::GetItemCount("adfree"), 0);
}

TEST_F(WalletTest, WhereTagsChooseTheAnalyticsEventAndEveryChangeIsAnnounced) {
    OpenWallet();
    std::vector<std::string> changes;
    auto listening = Wallet::itemChangedCallback().Connect(
        [&](const Korvane::InventoryItem& item, int count) { changes.push_back(item.id + std::to_string(count)); });
    int labelRefreshes = 0;
    auto bar = DataSignals::Get().hintLabelStale.Connect([&] { ++labelRefreshes; });
    Wallet::Gain("coin", 3, "recovery");
    Wallet::Gain("coin", 4, "restore");
    Wallet::Gain("coin", 5, "iap");
    Wallet::Gain(Product("p", {{"coin", 6}}), "recovery");
    Wallet::Gain(Product("p", {{"hint", 1}}), "restore");
    Wallet::Gain("starter", 1, "game");  // an id the catalogue does not know is added
    // By id, "iap" reports Buy, "restore" reports nothing and the other tags report Earn. A
    // product reports Buy even for "recovery", and nothing for "restore". The totals still include
    // the silent gain: 3 + 4 + 5 = 12.
    EXPECT_EQ(events, (std::vector<std::string>{"Earn coin 3 3 recovery", "Buy coin 5 12 iap", "Buy coin 6 18 recovery",
                                                "Earn starter 1 1 game"}));
    // Listeners get the amount gained, not the new total, and they hear of the restored items too.
    EXPECT_EQ(changes, (std::vector<std::string>{"coin3", "coin4", "coin5", "coin6", "hint1", "starter1"}));
    EXPECT_EQ(labelRefreshes, 4);  // the gains by id
    EXPECT_FALSE(Wallet::Get("starter")->name.has_value());
}

TEST_F(WalletTest, CoinManagerSavesReportsAndAnnounces) {
    OpenWallet();
    CoinManager& manager = test.World().CreateObject("CoinManager").Add<CoinManager>();
    // Runs a frame before the counter below is connected, so updates announced while the manager
    // starts are not counted.
    test.Frame();
    int updates = 0;
    auto listening = CoinManager::onUpdateCoin().Connect([&] { ++updates; });
    CoinManager::Add(0, "game");
    EXPECT_EQ(updates, 2);  // the wallet's change of "coin", then the manager's own
    // The test has not called Save: Add writes the wallet itself, even for an amount of 0.
    EXPECT_EQ(Stored(), R"(["coin", 0, "hint", 0, "shuffle", 0, "adfree", 0])");
    CoinManager::Add(50, "game");
    CoinManager::Use(20, "Play_hint");
    CoinManager::Use(5, "");
    EXPECT_EQ(CoinManager::Amount(), 25);
    EXPECT_TRUE(manager.HasCoin(25));
    EXPECT_FALSE(CoinManager::HasEnoughCoin(26));
    // The manager passes the wallet an empty tag and sends the tag in an event of its own. Adding
    // 0 and using with an empty tag send no such event.
    EXPECT_EQ(events, (std::vector<std::string>{"Earn coin 0 0 ", "Earn coin 50 50 ", "Buy_Item Coin 50 game",
                                                "Use coin 20 30 ", "Use_Item Coin 20 Play_hint", "Use coin 5 25 "}));
    Restart();
    OpenWallet();
    EXPECT_EQ(CoinManager::Amount(), 25);
}

TEST_F(WalletTest, BuyingACoinItemGrantsOnlyWhatThePurchaserCharged) {
    catalogue.shop.push_back(Product("iap.vrx.mahjong.coins1", {{"coin", 400}}));
    OpenWallet();
    CoinManager::SetCatalogue(&catalogue);
    std::vector<bool> answers;
    CoinManager::BuyCoinItem("iap.vrx.mahjong.coins1", [&](bool paid) { answers.push_back(paid); });
    CoinManager::SetPurchaser([](const Korvane::ShopItem&, std::function<void(bool)> done) { done(false); });
    CoinManager::BuyCoinItem("iap.vrx.mahjong.coins1", [&](bool paid) { answers.push_back(paid); });
    CoinManager::SetPurchaser([](const Korvane::ShopItem&, std::function<void(bool)> done) { done(true); });
    CoinManager::BuyCoinItem("unknown", [&](bool paid) { answers.push_back(paid); });
    CoinManager::BuyCoinItem("iap.vrx.mahjong.coins1", [&](bool paid) { answers.push_back(paid); });
    // In order: no purchaser set, a purchaser that declines, an id the catalogue lacks, and a paid
    // purchase. The last one grants the 400 coins.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(CoinManager::Amount(), 400);
    EXPECT_EQ(Stored().substr(0, 13), R"(["coin", 400,)");
}

TEST_F(WalletTest, NoWalletAndAnUnloadedWalletAreReportedNotFatal) {
    EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
    EXPECT_FALSE(Wallet::Use("coin", 1, ""));
    Wallet::Gain("coin", 1, "");
    EXPECT_FALSE(Wallet::Save());
    EXPECT_EQ(CoinManager::Amount(), 0);
    // Five calls were made without a wallet; the bound leaves room for one of them to stay quiet.
    EXPECT_GE(log.Count(LogLevel::Error, "Wallet.current is null"), 4);

    auto unloaded = std::make_shared<WalletInstance>(&catalogue);
    Wallet::SetCurrent(unloaded);
    EXPECT_FALSE(Wallet::IsValid());
    EXPECT_FALSE(unloaded->Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "Can't Save non initialized Wallet"), 1);
    // Called for its log line; the returned count does not matter here.
    unloaded->GetItemCount("coin");
    EXPECT_EQ(log.Count(LogLevel::Error, "Accessing Unloaded Wallet"), 1);

    // Replacing a loaded wallet saves it first.
    unloaded->Load();
    unloaded->Gain("coin", 8, "");
    // No Save is called before this; the stored 8 can come just from the replacement.
    Wallet::SetCurrent(std::make_shared<WalletInstance>(&catalogue));
    EXPECT_EQ(Stored().substr(0, 11), R"(["coin", 8,)");
}

TEST_F(WalletTest, ShopItemsReadTheirActionAddressAndSellability) {
    Korvane::ShopItem open = Product("open", {{"adfree", 1}});
    open.type = Korvane::ItemType::Action2Item;
    open.productId = "Open@Shop.OnBuy";
    EXPECT_EQ(open.GetBuyButtonName(), "Open");
    EXPECT_EQ(open.GetActionTarget(), "Shop");
    EXPECT_EQ(open.GetActionMethod(), "OnBuy");
    open.productId = "Open@Shop.Pop.Up";
    EXPECT_EQ(open.GetBuyButtonName(), "Open");
    EXPECT_EQ(open.GetActionTarget(), "");
    EXPECT_EQ(open.GetActionMethod(), "");
    // With a second dot the target and the method both come back empty and log one error apiece,
    // whereas the button name is still read without complaint.
    EXPECT_EQ(log.Count(LogLevel::Error, "PriceID is mal formrmed"), 2);
    open.type = Korvane::ItemType::Cash2Item;
    EXPECT_EQ(open.GetActionMethod(), "buy");
    EXPECT_EQ(open.GetServerPrice(), "");
    open.price = "$0.99";
    EXPECT_EQ(open.GetServerPrice(), "$0.99");

    OpenWallet();
    EXPECT_TRUE(open.IsSellable());  // a permanent item not yet owned
    Wallet::Gain("adfree", 1, "iap");
    EXPECT_FALSE(open.IsSellable());
    EXPECT_TRUE(Product("c", {{"coin", 10}}).IsSellable());
    // An id the wallet does not know counts as not owned, so it can be sold.
    EXPECT_TRUE(Product("new", {{"ghost", 1}}).IsSellable());
    EXPECT_FALSE(Product("none", {}).IsInfinite());
    EXPECT_TRUE(Product("inf", {{"coin", -1}}).IsInfinite());
}

TEST_F(WalletTest, MigrationTakesTheLegacyBalanceOnlyIntoAnEmptyItem) {
    DataHelper::SetInt(WalletInstance::LEGACY_BALANCE_KEY, 310);
    OpenWallet();
    Wallet::MigrationFromBalanceToInventory("coin");
    EXPECT_EQ(Wallet::GetItemCount("coin"), 310);
    // A different legacy balance is put in before the second run, so a migration that added or
    // overwrote would show as 1309 or 999.
    DataHelper::SetInt(WalletInstance::LEGACY_BALANCE_KEY, 999);
    Wallet::MigrationFromBalanceToInventory("coin");
    EXPECT_EQ(Wallet::GetItemCount("coin"), 310);
}
