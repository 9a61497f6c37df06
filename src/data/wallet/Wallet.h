// The wallet: everything the player owns as counted items ("coin", the boosters, "package_<id>", ad
// removal ...), made from the store configuration's catalogue and kept in the stored setting
// "wallet_inventory" as a JSON array alternating id and count, in wallet order, zero counts included,
// elements separated by a comma and a space: ["coin", 120, "hint", 3, "adfree", 0].
//
// Korvane::Wallet is the static facade over the current WalletInstance (which the store configuration
// makes, loads and saves); with no current instance its readers answer none, 0 or false and its writers
// do nothing, each logging "Wallet.current is null". Gains and uses raise itemChangedCallback at once
// and report to analytics through DataSignals; they do not save (callers save right after, as
// CoinManager does). A stored wallet is read pair by pair: pairs of the wrong types, an odd last
// element and ids the catalogue does not know are passed over with a warning, the good pairs kept.
#pragma once

#include "data/wallet/InventoryItem.h"
#include "data/wallet/ShopItem.h"
#include "engine/core/Signal.h"

#include <deque>
#include <memory>
#include <string>

namespace Korvane {

class WalletInstance {
public:
    static constexpr const char* STORE_KEY = "wallet_inventory";
    static constexpr const char* LEGACY_BALANCE_KEY = "wallet_balance";

    explicit WalletInstance(const IStoreCatalogue* cntx);

    bool Load();
    // The parse step of Load.
    void loadInternal(const std::string& stored);
    bool loaded() const { return _loaded; }
    bool Save();

    // Items keep their place, so a reference to one stays good while the wallet lives.
    std::deque<InventoryItem>& inventory();
    bool hasNonConsumable();
    InventoryItem* Get(const std::string& id);
    int GetItemCount(const std::string& id);
    void Gain(const ShopItem& newItem, const std::string& where);
    void Gain(const std::string& inventoryItemId, int count, const std::string& where);
    bool Use(const std::string& id, int count, const std::string& where);
    void Refund(const ShopItem& newItem);
    void MigrationFromBalanceToInventory(const std::string& inventoryItemId);

    // The stored form of the wallet as it stands.
    std::string StoredForm() const;
    const IStoreCatalogue* Catalogue() const { return _cntx; }

private:
    InventoryItem& FindOrAdd(const std::string& id);
    void CheckLoaded() const;

    const IStoreCatalogue* _cntx;
    std::deque<InventoryItem> _items;
    bool _loaded = false;
};

class Wallet {
public:
    using ItemChanged = engine::Signal<const InventoryItem&, int>;

    static WalletInstance* current();
    // Replaces the current instance, first saving the previous one if it is loaded.
    static void SetCurrent(std::shared_ptr<WalletInstance> instance);

    static ItemChanged& itemChangedCallback();
    static engine::Signal<>& loadingDoneCallback();
    static bool IsValid();
    static void FireItemChangedEvent(const InventoryItem& item, int count);
    static void FireLoadingDoneEvent();

    static std::deque<InventoryItem>* inventory();
    static bool hasNonConsumable();
    static bool Save();
    static InventoryItem* Get(const std::string& id);
    static int GetItemCount(const std::string& id);
    static void Gain(const ShopItem& newItem, const std::string& where);
    // Afterwards the bottom bar's hint and shuffle labels are refreshed.
    static void Gain(const std::string& inventoryItemId, int count, const std::string& where);
    static bool Use(const std::string& id, int count, const std::string& where);
    static void Refund(const ShopItem& newItem);
    static void MigrationFromBalanceToInventory(const std::string& inventoryItemId);

private:
    static WalletInstance* Checked();
};

}  // namespace Korvane
