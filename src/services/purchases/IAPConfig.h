// The store configuration: the shop catalogue and the wallet item definitions, set on the component where
// its object is built. It registers itself as the store configuration of the core context, owns the
// wallet (made over this catalogue, made current and loaded when the component wakes) and saves it when
// the app pauses and when it quits.
#pragma once

#include "core/platform/PlatformContext.h"
#include "data/wallet/InventoryItem.h"
#include "data/wallet/ShopItem.h"
#include "engine/core/Component.h"

#include <vector>

class IAPConfig : public engine::Component, public Korvane::IStoreCatalogue {
public:
    std::vector<Korvane::InventoryItem> inventoryItems;
    std::vector<Korvane::ShopItem> shopItems;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    const std::vector<Korvane::InventoryItem>& InventoryItems() const override { return inventoryItems; }
    const std::vector<Korvane::ShopItem>& ShopItems() const override { return shopItems; }
    // The first shop item sold under the store product id, or none.
    const Korvane::ShopItem* GetShopItemByPriceID(const std::string& productId) const;
    static PlatformContext::StoreType storeType();

private:
    static void SaveWallet();
};
