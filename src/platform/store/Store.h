// The in-app purchase service: products registered by id and kind, purchases answered later through a
// listener, and the restore of what the player owns. One interface, and one local store that needs no
// set-up and charges nothing: every purchase waits on a confirmation sheet that says so (confirm or
// cancel), and what was bought for good is kept in a ledger of its own in the writable folder, so that
// a restore brings it back after a reinstall of the profile.
//
// The local store answers on the main thread, never inside the call that asked: initialisation on the
// next frame, a confirmed or cancelled sheet on the frame after the answer, a restore one frame later.
// A world service, `platform::Store::Get()`; the app hands in another implementation with SetService.
#pragma once

#include "engine/core/World.h"
#include "platform/ServiceSlot.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };
const char* NameOf(ProductKind kind);

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    double defaultPrice = 0;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    std::string localizedPrice;
    bool availableToPurchase = true;
};

enum class PurchaseFailure { PurchasingUnavailable, ProductUnavailable, UserCancelled, DuplicateTransaction, Unknown };
const char* NameOf(PurchaseFailure reason);

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    // After a restore: whether the store could be asked, and how many purchases it delivered.
    virtual void OnRestoreFinished(bool ok, int delivered) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void RestoreTransactions() = 0;
};

// The confirmation sheet of a local purchase.
struct PurchaseSheet {
    static constexpr const char* TITLE = "Test purchase";
    static constexpr const char* NOTICE = "This store is a stand-in. Nothing is charged.";
    static constexpr const char* CONFIRM = "Buy";
    static constexpr const char* CANCEL = "Cancel";
    std::string productId;
    std::string price;
};

class LocalStore final : public IStore {
public:
    static constexpr const char* LEDGER_FILE = "store-ledger.json";

    explicit LocalStore(engine::World& world);
    ~LocalStore() override;

    void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) override;
    const std::vector<Product>& Products() const override { return products; }
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions() override;

    // The sheet on screen, and the player's answer to it.
    const std::optional<PurchaseSheet>& Sheet() const { return sheet; }
    void Answer(bool confirm);
    const std::set<std::string>& Owned() const { return owned; }

    // For tests: the store cannot be reached (initialisation and restore fail).
    void SetUnavailable(bool value) { unavailable = value; }

private:
    void Later(std::function<void()> action);
    void Deliver();
    void LoadLedger();
    void SaveLedger();
    const Product* Find(const std::string& id) const;

    engine::World& world;
    IStoreListener* listener = nullptr;
    std::vector<Product> products;
    std::set<std::string> owned;
    std::optional<PurchaseSheet> sheet;
    bool unavailable = false;
    std::vector<std::function<void()>> waiting;
    uint64_t hook = 0;
};

class Store {
public:
    IStore& Service();
    LocalStore* Local();
    void SetService(std::unique_ptr<IStore> value);
    static Store& Get();

private:
    ServiceSlot<IStore, LocalStore> slot;
};

}  // namespace platform
