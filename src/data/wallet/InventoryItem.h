// One counted item of the wallet, and the catalogue the wallet is made from (the store configuration).
// A count of 2147483647 or any negative count is unlimited; a limited count stays within 0 and
// LIMITED_MAX, whatever is gained or spent.
#pragma once

#include "data/storage/JsonFields.h"

#include <string>
#include <vector>

namespace Korvane {

constexpr int UNLIMITED = 2147483647;
constexpr int LIMITED_MAX = 2147483646;

class IStoreCatalogue;

struct InventoryItem {
    std::string id;
    json_fields::NullableString name = "";
    int count = 0;
    bool consumable = false;  // false for a permanent item (a package unlock, ad removal)
    bool hidden = true;       // not shown in lists

    InventoryItem() = default;
    // From the catalogue's entry for the id (a negative catalogue count becomes unlimited); for an id
    // the catalogue does not know, only the id is set.
    InventoryItem(std::string id, const IStoreCatalogue* catalogue);

    bool IsInfinite() const { return count == UNLIMITED || count < 0; }
};

// A limited count moved by `change`, kept within 0 and LIMITED_MAX.
int MovedCount(int count, long long change);

struct ShopItem;

// What the wallet needs of the store configuration.
class IStoreCatalogue {
public:
    virtual ~IStoreCatalogue() = default;
    // The catalogue of wallet items, with their starting counts.
    virtual const std::vector<InventoryItem>& InventoryItems() const = 0;
    // The first entry with that id, or none.
    virtual const InventoryItem* GetInventoryItemByID(const std::string& id) const;
    // The shop products.
    virtual const std::vector<ShopItem>& ShopItems() const = 0;
    virtual const ShopItem* GetShopItemByID(const std::string& id) const;
};

}  // namespace Korvane
