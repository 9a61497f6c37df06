/*
 * Sells the game's products through the platform store and reports each result through callbacks
 * kept from the latest request. Start hands over the product list, and the store answers later
 * through the On... methods and ProcessPurchase. Purchases and restores deliver through the same
 * ProcessPurchase, so the _IsRestore flag decides whether a delivery runs the purchase callback or
 * joins a list. Restored items are gathered for a short delay and reported together.
 */
#include "services/purchases/IAPManager.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <string>

namespace {
// A price as written (0.99), not as the nearest float reads in double precision.
double Exact(float price) { return std::stod(fmt::format("{}", price)); }
}  // namespace

void IAPManager::Start() {
    // Ignores repeated calls while a request is running or after it succeeded; a failed one clears
    // the initializing flag, so Start can then be called again.
    if (initialized || initializing) return;
    initializing = true;
    std::vector<platform::ProductDefinition> products;
    // Ids and prices are paired by position, so both lists must keep the same order and the price
    // list must not be shorter.
    for (size_t i = 0; i < IDs_Consumable.size(); ++i)
        products.push_back({IDs_Consumable[i], platform::ProductKind::Consumable, Exact(Prices_Comsumable[i])});
    products.push_back({IDs_NonComsumable[0], platform::ProductKind::NonConsumable, Exact(Prices_NonConsumable[0])});
    products.push_back({IDs_Subcription[0], platform::ProductKind::Subscription, Exact(Prices_Subcription[0])});
    _RestoreIDs.clear();
    Store().Initialize(std::move(products), this);
}

std::string IAPManager::GetID(IAPItem item) const {
    const int index = static_cast<int>(item);
    if (index == 0) return IDs_NonComsumable[0];
    // Values 1 to 9 are consumables, shifted by one because 0 is the non-consumable: 3 reads
    // IDs_Consumable[2]. The same mapping in GetDefaultPrice must stay in step.
    if (index >= 1 && index <= 9) return IDs_Consumable[index - 1];
    return {};
}

float IAPManager::GetDefaultPrice(IAPItem item) const {
    const int index = static_cast<int>(item);
    if (index == 0) return Prices_NonConsumable[0];
    if (index >= 1 && index <= 9) return Prices_Comsumable[index - 1];
    return DEFAULT_PRICE;
}

std::string IAPManager::GetPrice(IAPItem item) const {
    // The store's localized price is used once it is known; until then, or for an id the store
    // does not list, the default is shown, so 0.99 reads "$0.99".
    if (IsInitialized()) {
        const std::string id = GetID(item);
        for (const auto& product : Store().Products())
            if (product.definition.id == id) return product.localizedPrice;
    }
    return fmt::format("${}", GetDefaultPrice(item));
}

IAPItem IAPManager::GetType(const std::string&) { return IAPItem::removead; }

bool IAPManager::IsInitialized() const { return initialized; }

void IAPManager::Purchase(IAPItem item, std::function<void()> success, std::function<void()> fail) {
    // Makes the next delivery count as a purchase and not as part of a restore.
    _IsRestore = false;
    const std::string id = GetID(item);
    if (id.empty()) {
        engine::Log::Error("IAPManager: Fail Development Here");
        return;
    }
    _PurchaseSuccess = std::move(success);
    _PurchaseFail = std::move(fail);
    if (!IsInitialized()) {
        engine::Log::Error("IAPManager: FAIL. Not initialized.");
        return;
    }
    const platform::Product* product = nullptr;
    for (const auto& candidate : Store().Products())
        if (candidate.definition.id == id) product = &candidate;
    if (!product || !product->availableToPurchase) {
        engine::Log::Error(
            "IAPManager: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    if (IsDebug) engine::Log::Infof("IAPManager: Purchasing product asychronously: '{}'", id);
    Store().InitiatePurchase(id);
}

void IAPManager::Restore(std::function<void(std::vector<IAPItem>)> success, std::function<void()> fail,
                         std::function<void()> nothing) {
    _RestoreSuccess = std::move(success);
    _RestoreFail = std::move(fail);
    _RestoreNothing = std::move(nothing);
    // Set before the store is asked, because ProcessPurchase reads it for each delivery.
    _IsRestore = true;
    if (!IsInitialized()) {
        _IsRestore = false;
        if (_RestoreFail) _RestoreFail();
        return;
    }
    Store().RestoreTransactions();
}

void IAPManager::OnInitialized() {
    if (IsDebug) engine::Log::Error("IAPManager: OnInitialized");
    initialized = true;
    initializing = false;
    for (const auto& product : Store().Products())
        engine::Log::Infof("id: {}\nstore-specific id: {}\ntype: {}\nenabled: {}\n", product.definition.id,
                           product.storeSpecificId, platform::NameOf(product.definition.kind),
                           product.availableToPurchase ? "enabled" : "disabled");
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    initializing = false;
    if (IsDebug) engine::Log::Errorf("IAPManager: OnInitializeFailed InitializationFailureReason:{}", reason);
}

void IAPManager::ProcessPurchase(const platform::Product& product) {
    if (_IsRestore) {
        _RestoreIDs.push_back(GetType(product.definition.id));
        // Only the first delivery starts the delayed report. Three deliveries within the delay
        // give one routine and one success call with three items.
        if (!_IsRunRestoreCoroutine) {
            _IsRunRestoreCoroutine = true;
            StartRoutine(CoRestoreReport(Id()));
        }
        return;
    }
    if (IsDebug) engine::Log::Error("IAPManager: Purchase Success -> args.purchasedProduct.definition.id");
    if (_PurchaseSuccess) _PurchaseSuccess();
}

// Takes the component's serial and looks it up after the wait, so a manager that is gone by then
// is skipped and not reached through a stale pointer.
engine::Routine IAPManager::CoRestoreReport(engine::Serial self) {
    co_await engine::Seconds(RESTORE_REPORT_DELAY);
    if (auto* manager = dynamic_cast<IAPManager*>(engine::ResolveComponent(self))) manager->RestoreReport();
}

void IAPManager::RestoreReport() {
    _IsRestore = false;
    _IsRunRestoreCoroutine = false;
    // The list is taken and the flags are reset before the callback runs, so the callback can
    // begin another purchase or restore from a clean state.
    auto items = std::move(_RestoreIDs);
    _RestoreIDs.clear();
    if (_RestoreSuccess) _RestoreSuccess(std::move(items));
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) {
    // A player who changed their mind is no fault of the game's.
    const auto level =
        reason == platform::PurchaseFailure::UserCancelled ? engine::LogLevel::Info : engine::LogLevel::Error;
    engine::Log::Write(level, fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                                          product.storeSpecificId, platform::NameOf(reason)));
    if (_PurchaseFail) _PurchaseFail();
}

void IAPManager::OnRestoreFinished(bool ok, int delivered) {
    if (!_IsRestore || _IsRunRestoreCoroutine) return;  // the report of the deliveries follows
    // Only a restore with no deliveries ends here: success with 0 delivered runs the nothing
    // callback, and failure with 0 runs the fail callback.
    if (delivered > 0) return;
    _IsRestore = false;
    if (ok) {
        if (_RestoreNothing) _RestoreNothing();
    } else if (_RestoreFail) {
        _RestoreFail();
    }
}

void IAPManager::OnDeferred(const platform::Product& product) {
    // A deferred purchase is only logged; neither purchase callback runs here, and both stay
    // stored.
    engine::Log::Infof("Purchase deferred: {}", product.definition.id);
}
