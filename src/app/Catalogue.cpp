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

Korvane::InventoryItem Item(std::string id, std::string name, bool consumable) {
    Korvane::InventoryItem item;
    item.id = std::move(id);
    item.name = std::move(name);
    item.consumable = consumable;
    item.hidden = !consumable;
    return item;
}

void Stock(IAPConfig& config) {
    for (const Counted& one : COUNTED) config.inventoryItems.push_back(Item(one.id, one.name, true));
    config.inventoryItems.push_back(Item(AD_FREE, "No ads", false));
    if (const Data::DataRoot* root = DataContainer::Root())
        for (const Data::Package& package : root->packages)
            config.inventoryItems.push_back(Item(PACKAGE_PREFIX + package.id, package.display, false));

    Korvane::ShopItem adFree;
    adFree.id = AD_FREE;
    adFree.name = "No ads";
    adFree.productId = IAPManager::Instance() ? IAPManager::Instance()->GetID(IAPItem::removead)
                                              : std::string("iap.vrx.mahjong.removeads");
    adFree.rewards = {{AD_FREE, 1}};
    config.shopItems.push_back(adFree);
}

}  // namespace

IAPConfig& MakeStoreConfig(engine::World& world) {
    engine::Object& object = world.CreateObject("IAPConfig");
    object.SetActive(false);
    IAPConfig& config = object.Add<IAPConfig>();
    Stock(config);
    object.SetActive(true);
    return config;
}

}  // namespace app
