/*
 * Fills the store configuration with the wallet items the game knows and the shop products that
 * grant them. MakeStoreConfig creates the component on an inactive object, Stock writes the
 * catalogue into it, and activation then lets it start. Stock adds the counted items, the ad
 * removal and one unlock for each package of the data model, and StockOffers adds coin gifts, the
 * starter pack and the premium sets. A product's rewards refer to wallet items by id, so an id
 * used as a reward needs an inventory item as well.
 */
#include "app/Catalogue.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/purchases/IAPConfig.h"
#include "services/purchases/IAPManager.h"

#include <array>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr const char* AD_FREE = "adfree";
constexpr const char* PACKAGE_PREFIX = "package_";

struct Counted {
    const char* id;
    const char* name;
};
constexpr std::array<Counted, 5> COUNTED = {{
    {CoinManager::COIN, "Coins"},
    {"hint", "Hint"},
    {"shuffle", "Shuffle"},
    {"bomb", "Bomb"},
    {"timer", "Extra time"},
}};

// Builds one wallet item. Visibility follows from the kind: a consumable is shown, while a
// permanent unlock such as the ad removal is hidden.
Korvane::InventoryItem Item(std::string id, std::string name, bool consumable) {
    Korvane::InventoryItem item;
    item.id = std::move(id);
    item.name = std::move(name);
    item.consumable = consumable;
    item.hidden = !consumable;
    return item;
}

// Coin packs a pushed gift may name: id and coins.
struct CoinGift {
    const char* id;
    int coins;
};
constexpr std::array<CoinGift, 5> COIN_GIFTS = {
    {{"coins_200", 200}, {"coins_625", 625}, {"coins_1350", 1350}, {"coins_2900", 2900}, {"coins_7750", 7750}}};

// The offers: the starter pack, and the two premium sets under their own and their weekend names. A set
// grants itself (the mark that it was bought) and its three packages.
constexpr const char* STARTER_PACK = "starterpack";
constexpr int STARTER_COINS = 500, STARTER_BOOSTERS = 3;
constexpr const char* STARTER_PRICE = "$1.99";  // shown on the offer; the local store charges nothing
struct PremiumSet {
    const char* id;
    const char* name;
    std::array<const char*, 3> packages;
};
constexpr std::array<PremiumSet, 4> PREMIUM_SETS = {{
    {"packagebundle", "Premium Set 1", {"lake", "fire", "mountain"}},
    {"weekendbundle", "Premium Set 1", {"lake", "fire", "mountain"}},
    {"packagebundle2", "Premium Set 2", {"balance", "harmony", "life"}},
    {"weekendbundle2", "Premium Set 2", {"balance", "harmony", "life"}},
}};
constexpr const char* PREMIUM_ENDING = "_package";

// Leaves price and product id at their defaults; a caller that needs either sets it on the item
// afterwards, as the starter pack does.
Korvane::ShopItem Sold(std::string id, std::string name, std::vector<Korvane::ShopItem::Package> rewards) {
    Korvane::ShopItem item;
    item.id = std::move(id);
    item.name = std::move(name);
    item.rewards = std::move(rewards);
    return item;
}

// Coin gifts add shop items only, since their one reward, the coin, is already stocked with the
// counted items. The entry with 625 coins becomes the product coins_625 named "625 Coin".
void StockOffers(IAPConfig& config) {
    for (const CoinGift& gift : COIN_GIFTS)
        config.shopItems.push_back(
            Sold(gift.id, std::to_string(gift.coins) + " Coin", {{CoinManager::COIN, gift.coins}}));
    config.inventoryItems.push_back(Item(STARTER_PACK, "Starter Pack", false));
    config.shopItems.push_back(Sold(STARTER_PACK, "Starter Pack",
                                    {{STARTER_PACK, 1},
                                     {CoinManager::COIN, STARTER_COINS},
                                     {"hint", STARTER_BOOSTERS},
                                     {"shuffle", STARTER_BOOSTERS},
                                     {"bomb", STARTER_BOOSTERS},
                                     {"timer", STARTER_BOOSTERS}}));
    // Relies on the starter pack being the last item pushed, so nothing may be added between the
    // two statements.
    config.shopItems.back().price = STARTER_PRICE;
    for (const PremiumSet& set : PREMIUM_SETS) {
        config.inventoryItems.push_back(Item(set.id, set.name, false));
        // The set's own id is the first reward. For packagebundle the list becomes packagebundle,
        // lake_package, fire_package and mountain_package, one of each. The weekend variant grants
        // its own id instead, so the two purchases are marked separately although the packages are
        // the same.
        std::vector<Korvane::ShopItem::Package> rewards = {{set.id, 1}};
        for (const char* package : set.packages) rewards.push_back({std::string(package) + PREMIUM_ENDING, 1});
        config.shopItems.push_back(Sold(set.id, set.name, std::move(rewards)));
    }
    // Sets 0 and 1 hold the same three packages, and so do 2 and 3. Taking only sets 0 and 2 puts
    // each of the six package items in the inventory once; looping over all four would add them
    // twice. A reordering of PREMIUM_SETS has to keep these indices in step.
    for (const char* package : PREMIUM_SETS[0].packages)
        config.inventoryItems.push_back(Item(std::string(package) + PREMIUM_ENDING, package, false));
    for (const char* package : PREMIUM_SETS[2].packages)
        config.inventoryItems.push_back(Item(std::string(package) + PREMIUM_ENDING, package, false));
}

void Stock(IAPConfig& config) {
    for (const Counted& one : COUNTED) config.inventoryItems.push_back(Item(one.id, one.name, true));
    config.inventoryItems.push_back(Item(AD_FREE, "No ads", false));
    // Without a data root the package unlocks are left out and the rest of the catalogue is still
    // stocked.
    if (const Data::DataRoot* root = DataContainer::Root())
        for (const Data::Package& package : root->packages)
            config.inventoryItems.push_back(Item(PACKAGE_PREFIX + package.id, package.display, false));

    Korvane::ShopItem adFree;
    adFree.id = AD_FREE;
    adFree.name = "No ads";
    // The main scene makes this configuration before it adds its IAPManager, so there may be no
    // instance to ask; the fixed id stands in then.
    adFree.productId = IAPManager::Instance() ? IAPManager::Instance()->GetID(IAPItem::removead)
                                              : std::string("iap.vrx.mahjong.removeads");
    adFree.rewards = {{AD_FREE, 1}};
    config.shopItems.push_back(adFree);
    StockOffers(config);
}

}  // namespace

IAPConfig& MakeStoreConfig(engine::World& world) {
    engine::Object& object = world.CreateObject("IAPConfig");
    // While the object is inactive the component's start-up waits. Activating it before Stock has
    // run would let it load the wallet against an empty catalogue.
    object.SetActive(false);
    IAPConfig& config = object.Add<IAPConfig>();
    Stock(config);
    object.SetActive(true);
    return config;
}

}  // namespace app
