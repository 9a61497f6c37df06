// One product of the shop and what a purchase of it grants. For an in-game action (Action2Item) the
// productId is an action address: "<button>@<object>.<message>".
#pragma once

#include "data/wallet/InventoryItem.h"

#include <string>
#include <vector>

namespace Korvane {

enum class ItemType { Cash2Item = 0, Action2Item = 1 };
enum class PriceType { Cash = 0, Action = 1 };

struct Price {
    std::string name;
    std::string priceID;
};

struct ShopItem {
    enum class Category { Item = 0, Reward = 1 };

    struct Package {
        std::string itemId;
        int count = 0;  // unlimited as for items

        bool IsInfinite() const { return count == UNLIMITED || count < 0; }
        // The wallet's item of itemId, or none.
        InventoryItem* GetItem() const;
    };

    std::string id;
    ItemType type = ItemType::Cash2Item;
    bool consumable = false;
    std::string name;
    std::string description;
    bool enabled = true;
    std::vector<Package> rewards;
    std::string price;
    std::string serverPrice;
    std::string productId;

    bool IsInfinite() const;
    bool IsSellable() const;
    bool IsCashPrice() const { return type == ItemType::Cash2Item; }
    bool IsTangibleItem() const { return type == ItemType::Cash2Item; }
    bool IsActionPrice() const { return type == ItemType::Action2Item; }
    PriceType GetPriceType() const { return IsCashPrice() ? PriceType::Cash : PriceType::Action; }
    const std::string& GetPrice() const { return price; }
    const std::string& GetPriceID() const { return productId; }
    const std::string& GetServerPrice() const { return serverPrice.empty() ? price : serverPrice; }
    void SetServerPrice(std::string value) { serverPrice = std::move(value); }

    // The parts of the action address; "buy" for a Cash2Item; the empty text, with an error, when the
    // address does not have the form.
    std::string GetBuyButtonName() const;
    std::string GetActionTarget() const;
    std::string GetActionMethod() const;
};

}  // namespace Korvane
