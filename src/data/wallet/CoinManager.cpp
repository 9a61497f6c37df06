/*
 * Runs the coin operations on the current wallet and tells the screen and the analytics about
 * them. Each change follows one order: wallet, save, then signals, so listeners read the new
 * count. The signal, purchaser and catalogue live in a world service, which lets the static calls
 * work without the component. Once started, the component also passes on coin changes made
 * elsewhere.
 */
#include "data/wallet/CoinManager.h"

#include "core/CoreSignals.h"
#include "data/DataSignals.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct CoinState {
    engine::Signal<> updateCoin;
    CoinManager::Purchaser purchaser;
    const Korvane::IStoreCatalogue* catalogue = nullptr;
};

CoinState& State() { return engine::World::Current().Service<CoinState>(); }

void Report(const char* event, int amount, const std::string& where) {
    if (amount >= 1 && !where.empty())
        CoreSignals::Get().analyticsEvent(event, {"Coin", std::to_string(amount), where});
}

}  // namespace

// Answers 0 when there is no current wallet, as for a wallet without coins.
int CoinManager::Amount() { return Korvane::Wallet::GetItemCount(COIN); }

bool CoinManager::HasEnoughCoin(int amount) { return Amount() >= amount; }

void CoinManager::Add(int amount, const std::string& where) {
    Korvane::Wallet::Gain(COIN, amount, "");
    Korvane::Wallet::Save();
    Report("Buy_Item", amount, where);
    // With the component started, the wallet's own event has already raised this signal, so
    // listeners must bear being called twice for one change.
    State().updateCoin();
}

void CoinManager::Use(int amount, const std::string& where) {
    Korvane::Wallet::Use(COIN, amount, "");
    Korvane::Wallet::Save();
    Report("Use_Item", amount, where);
    State().updateCoin();
    // Wallet::Use does not refresh the labels, while the Wallet::Gain that Add calls does.
    DataSignals::Get().RefreshBoosterLabels();
}

void CoinManager::SetPurchaser(Purchaser purchaser) { State().purchaser = std::move(purchaser); }

// Only the pointer is kept, so the catalogue must outlive its use here.
void CoinManager::SetCatalogue(const Korvane::IStoreCatalogue* catalogue) { State().catalogue = catalogue; }
const Korvane::IStoreCatalogue* CoinManager::Catalogue() { return State().catalogue; }

void CoinManager::BuyCoinItem(const std::string& id, std::function<void(bool)> callback) {
    // Wraps the callback so that an empty one can be passed.
    auto answer = [callback](bool paid) {
        if (callback) callback(paid);
    };
    CoinState& state = State();
    const Korvane::ShopItem* item = state.catalogue ? state.catalogue->GetShopItemByID(id) : nullptr;
    if (!item || !state.purchaser) {
        engine::Log::Warningf("CoinManager.BuyCoinItem: {} cannot be bought here", id);
        answer(false);
        return;
    }
    // The store answers later; the product is copied so that the answer does not depend on the catalogue.
    const Korvane::ShopItem product = *item;
    // The state is looked up again when the store answers, and the grant is saved before the
    // caller hears true. The "iap" tag makes the wallet report a purchase.
    state.purchaser(product, [product, answer](bool paid) {
        if (paid) {
            Korvane::Wallet::Gain(product, "iap");
            Korvane::Wallet::Save();
            State().updateCoin();
            DataSignals::Get().RefreshBoosterLabels();
        }
        answer(paid);
    });
}

engine::Signal<>& CoinManager::onUpdateCoin() { return State().updateCoin; }

void CoinManager::Start() {
    itemChanged = Korvane::Wallet::itemChangedCallback().Connect(
        [this](const Korvane::InventoryItem& item, int count) { OnMsgItemChange(item, count); });
}

void CoinManager::OnMsgItemChange(const Korvane::InventoryItem& item, int /*count*/) {
    if (item.id == COIN) State().updateCoin();
}
