// Coins: the wallet's item "coin", with the game's own analytics events and a coin-changed event for the
// counters on screen. Add and Use save the wallet at once. A single-instance component; the static
// operations work on the current wallet whether or not the component exists, and the component raises
// onUpdateCoin whenever the wallet reports a change of "coin".
#pragma once

#include "core/singleton/Singleton.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>

class CoinManager : public Singleton<CoinManager> {
public:
    static constexpr const char* COIN = "coin";

    // Charges for a shop item through the store and answers whether it was paid for.
    using Purchaser = std::function<void(const Korvane::ShopItem&, std::function<void(bool)>)>;

    static int Amount();
    int CoinAmount() const { return Amount(); }
    static bool HasEnoughCoin(int amount);
    bool HasCoin(int amount) const { return HasEnoughCoin(amount); }

    // Grants coins (logged by the wallet as earned), saves; "Buy_Item" for 1 or more with a where-tag.
    static void Add(int amount, const std::string& where);
    // Spends down to 0 at most, saves; "Use_Item" for 1 or more with a where-tag; refreshes the bottom
    // bar's labels.
    static void Use(int amount, const std::string& where);
    // Buys the shop item `id` through the purchaser the app set: once paid, its rewards are granted as a
    // purchase and saved, and the callback hears true. An unknown item, no purchaser or a refusal
    // answers false and grants nothing.
    static void BuyCoinItem(const std::string& id, std::function<void(bool)> callback);
    static void SetPurchaser(Purchaser purchaser);
    // The catalogue BuyCoinItem looks products up in (the store configuration's).
    static void SetCatalogue(const Korvane::IStoreCatalogue* catalogue);
    static const Korvane::IStoreCatalogue* Catalogue();

    static engine::Signal<>& onUpdateCoin();

    void Start() override;
    void OnMsgItemChange(const Korvane::InventoryItem& item, int count);

private:
    engine::Subscription itemChanged;
};
