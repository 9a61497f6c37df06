/*
 * Ties the wallet's life to this component, which serves as the catalogue the wallet is made over.
 */
#include "services/purchases/IAPConfig.h"

#include "core/platform/Context.h"
#include "data/wallet/Wallet.h"

void IAPConfig::Awake() {
    Korvane::Context::SetConfig(this);
    auto wallet = std::make_shared<Korvane::WalletInstance>(this);
    Korvane::Wallet::SetCurrent(wallet);
    wallet->Load();
}

void IAPConfig::OnDestroy() {
    // Clears the registration only when it is still this object, so a configuration registered
    // later is kept.
    if (Korvane::Context::Config<IAPConfig>() == this) Korvane::Context::SetConfig(nullptr);
}

void IAPConfig::OnApplicationPause(bool paused) {
    if (paused) SaveWallet();
}

void IAPConfig::OnApplicationQuit() { SaveWallet(); }

void IAPConfig::SaveWallet() {
    Korvane::WalletInstance* wallet = Korvane::Wallet::current();
    // A wallet that has not loaded is not saved, which keeps its unloaded state from replacing
    // stored data.
    if (wallet && wallet->loaded()) wallet->Save();
}

const Korvane::ShopItem* IAPConfig::GetShopItemByPriceID(const std::string& productId) const {
    for (const auto& item : shopItems)
        if (item.productId == productId) return &item;
    return nullptr;
}

PlatformContext::StoreType IAPConfig::storeType() {
    const PlatformContext* context = Korvane::Context::Platform();
    return context ? context->storeType : PlatformContext::StoreType::GoogleStore;
}
