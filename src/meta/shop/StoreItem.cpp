/*
 * Turns a tap on a buy button into a purchase and its grant. OnBuy sorts by kind: boosters are
 * paid for in coins on the spot, while the other selling kinds go through Purchase, which hands a
 * grant callback to IAPManager. Those callbacks capture plain values or a handle instead of the
 * item itself, so a grant does not depend on the popup still being there. Grants go through the
 * wallet and are then saved, and ad removal is written to the profile.
 */
#include "meta/shop/StoreItem.h"

#include "meta/shop/StorePopupHandler.h"

#include "core/GameStatics.h"
#include "data/config/DataConfig.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/purchases/IAPManager.h"
#include "ui/messages/Toast.h"

#include <array>
#include <string>

namespace {

constexpr const char* SOURCE = "iap";
// The amount is appended to this text, so it ends with the coin sprite and a space.
constexpr const char* COIN_TOAST = "You got +  <sprite=\"coin\" index=0> ";
// Item numbers that report their clicks and purchases.
constexpr int FIRST_TRACKED_COIN = 1;
constexpr int LAST_TRACKED_COIN = 3;

// BoosterOf picks entries by their position here, so the two must change together. The middle
// number is a different thing: the row in the item table's Power-Up list, as in bomb at position 0
// but row 2.
const std::array<StoreItem::Booster, 4> BOOSTERS = {{
    {"bomb", 2, " <sprite=\"bomb\" index=0> "},
    {"shuffle", 3, " <sprite=\"shuffle\" index=0> "},
    {"timer", 1, " <sprite=\"timer\" index=0> "},
    {"hint", 0, " <sprite=\"hint\" index=0> "},
}};

// Indexed by bundle row and used when the item table has no such row.
const std::array<DataBundle, 2> BUNDLE_DEFAULTS = {{
    {1, 1, 1, 1, 500, 0},
    {10, 10, 10, 10, 3000, 0},
}};

// With no analytics manager the event is dropped and the purchase goes on.
void Track(const std::string& name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking(name);
}

bool TrackedCoin(int number) { return number >= FIRST_TRACKED_COIN && number <= LAST_TRACKED_COIN; }

// Starts a real-money purchase; failures change nothing.
void Purchase(int itemNumber, std::function<void()> success) {
    IAPManager* iap = IAPManager::Instance();
    if (!iap) {
        engine::Log::Warning("The shop has no purchase manager; nothing is bought.");
        return;
    }
    // The number is cast straight to IAPItem, so the numbers given to the buttons must match that
    // enum.
    iap->Purchase(static_cast<IAPItem>(itemNumber), std::move(success), [] {});
}

// The coins of coin row `row`, or 0 when the table has no such row.
int CoinRow(int row) {
    // A missing table and a row out of range are treated alike: a warning and 0.
    DataConfig* config = DataConfig::Instance();
    if (!config || row < 0 || row >= static_cast<int>(config->listShopCoin.size())) {
        engine::Log::Warningf("The item table has no coin row {}.", row);
        return 0;
    }
    return config->listShopCoin[row].amount;
}

void GrantCoins(int amount) {
    Korvane::Wallet::Gain(CoinManager::COIN, amount, SOURCE);
    Korvane::Wallet::Save();
    Toast::Show(COIN_TOAST + std::to_string(amount));
}

}  // namespace

// Null means the kind is not a booster, which is how OnBuy tells the two groups apart.
const StoreItem::Booster* StoreItem::BoosterOf(Type kind) {
    switch (kind) {
        case Type::BOMB: return &BOOSTERS[0];
        case Type::SHUFFLE: return &BOOSTERS[1];
        case Type::TIMER: return &BOOSTERS[2];
        case Type::HINT: return &BOOSTERS[3];
        default: return nullptr;
    }
}

DataBundle StoreItem::Bundle(int row) {
    if (DataConfig* config = DataConfig::Instance(); config && row < static_cast<int>(config->listBundle.size()))
        return config->listBundle[row];
    // Only rows 0 and 1 have defaults; at() throws for a higher row that the table lacks too.
    return BUNDLE_DEFAULTS.at(row);
}

void StoreItem::OnBuy(int itemNumber) {
    if (const Booster* booster = BoosterOf(type)) {
        BuyBooster(*booster);
        return;
    }
    switch (type) {
        case Type::REMOVE_ADS: BuyRemoveAds(); break;
        case Type::COIN:
        case Type::COINKITTENPACKAGE:
        case Type::COINSUPERPACKAGE: BuyCoins(itemNumber); break;
        case Type::ITEMKITTENPACKAGE: BuyBundle(0, "\n<color=#50FE14>All item +1</color>"); break;
        case Type::ITEMSUPERPACKAGE: BuyBundle(1, "\n<color=#50FE14>All item +10</color>"); break;
        default: break;
    }
}

void StoreItem::OnHackCoin() {
    Korvane::Wallet::Gain(CoinManager::COIN, HACK_COINS, SOURCE);
    Toast::Show("Hack OK");
}

void StoreItem::BuyRemoveAds() {
    Track(AnalyticsManager::IAP_CLICK_REMOVEADS);
    // The store answers later, when the popup may be gone, so the callback keeps a handle and
    // checks it.
    engine::Handle<StorePopupHandler> shop = manager;
    Purchase(static_cast<int>(IAPItem::removead), [shop] {
        Track(AnalyticsManager::IAP_PURCHASED_REMOVEADS);
        // Tells StorePopupHandler::OnLeavePopup not to offer coins for a video on the way out.
        GameStatics::Get().IsPurchase = true;
        if (DataGameModel* profile = DataGameSave::data()) {
            profile->isRemoveAds = true;
            DataGameSave::SaveToLocal();
        }
        // CheckRemoveAds reads the profile, so it has to come after the flag is set.
        if (StorePopupHandler* handler = shop.Get()) handler->CheckRemoveAds();
        if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
        Toast::Show("Purchased!");
    });
}

void StoreItem::BuyCoins(int itemNumber) {
    // Worked out now and captured by value, so the callback needs nothing from this item.
    const bool counted = type == Type::COIN;
    if (counted && TrackedCoin(itemNumber)) Track("iap_click_gem" + std::to_string(itemNumber));
    Purchase(itemNumber, [counted, itemNumber] {
        if (counted) {
            if (TrackedCoin(itemNumber)) Track("iap_purchased_gem" + std::to_string(itemNumber));
            GameStatics::Get().IsPurchase = true;
        }
        // Purchase items count from 1 and coin rows from 0: item 3 grants the amount of row 2,
        // read when the purchase succeeds.
        GrantCoins(CoinRow(itemNumber - 1));
    });
}

void StoreItem::BuyBundle(int row, const std::string& ending) {
    const int itemNumber = static_cast<int>(row == 0 ? IAPItem::bundlekitten : IAPItem::bundlesuper);
    Purchase(itemNumber, [row, ending] {
        // Read on success, not at the tap, so the grant and the coin number in the toast come from
        // the same copy.
        const DataBundle bundle = Bundle(row);
        const std::array<std::pair<const char*, int>, 5> gains = {{{CoinManager::COIN, bundle.coin},
                                                                   {"bomb", bundle.bomb},
                                                                   {"hint", bundle.hint},
                                                                   {"shuffle", bundle.shuffle},
                                                                   {"timer", bundle.timer}}};
        for (const auto& [id, count] : gains) Korvane::Wallet::Gain(id, count, SOURCE);
        Korvane::Wallet::Save();
        Toast::Show(COIN_TOAST + std::to_string(bundle.coin) + ending);
    });
}

void StoreItem::BuyBooster(const Booster& booster) {
    DataConfig* config = DataConfig::Instance();
    if (!config || booster.row >= static_cast<int>(config->listPowerUp.size())) {
        engine::Log::Warningf("The item table has no Power-Up row {}.", booster.row);
        return;
    }
    const DataPowerUp& row = config->listPowerUp[booster.row];
    // Both ways out, no row and too few coins, come before Use, so a refused purchase takes
    // nothing.
    if (!CoinManager::HasEnoughCoin(row.price)) {
        Toast::Show("Not Enough Coin");
        return;
    }
    // A row with a qtyGift of 3 grants 3; one with 0 grants BOOSTER_GIFT, which is 1.
    const int quantity = row.qtyGift > 0 ? row.qtyGift : BOOSTER_GIFT;
    CoinManager::Use(row.price, "");
    Korvane::Wallet::Gain(booster.id, quantity, SOURCE);
    // One save after both the payment and the gain.
    Korvane::Wallet::Save();
    Toast::Show("You got + " + std::to_string(quantity) + booster.sprite);
}
