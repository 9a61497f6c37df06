/*
 * Turns store requests into listener calls that arrive a frame later: each request queues a
 * closure, and a hook at the start of the frame runs the queue. A purchase goes from
 * InitiatePurchase, which puts up the one sheet, to Answer, which takes it down, records what was
 * bought for good and queues the result. The owned ids are read from the ledger on construction,
 * grow in Answer and feed the restore. Initialize has to come first, because purchases and
 * restores look their products up in the list it builds.
 */
#include "platform/store/Store.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {

const char* NameOf(ProductKind kind) {
    switch (kind) {
        case ProductKind::Consumable: return "Consumable";
        case ProductKind::NonConsumable: return "NonConsumable";
        case ProductKind::Subscription: break;
    }
    // Subscription leaves the switch through its break, so every path ends in a return without a
    // default case.
    return "Subscription";
}

const char* NameOf(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailure::Unknown: break;
    }
    return "Unknown";
}

LocalStore::LocalStore(engine::World& world) : world(world) {
    // The hook captures this, so the destructor has to remove it before the store is gone.
    hook = world.AddHook(engine::Phase::BeginFrame, [this] { Deliver(); });
    LoadLedger();
}

LocalStore::~LocalStore() { world.RemoveHook(hook); }

void LocalStore::Later(std::function<void()> action) { waiting.push_back(std::move(action)); }

void LocalStore::Deliver() {
    if (waiting.empty()) return;
    // The queue is emptied before the actions run. A listener that starts a purchase or restore
    // from its callback then adds to a fresh queue, which runs next frame, instead of growing the
    // vector being looped over.
    auto due = std::move(waiting);
    waiting.clear();
    for (auto& action : due) action();
}

void LocalStore::LoadLedger() {
    const auto text = world.Service<engine::Files>().Read(LEDGER_FILE);
    if (!text) return;
    const auto parsed = engine::ParseJson(*text);
    // The order of the tests matters: the parsed value is const, and indexing a const json object
    // by a key it lacks is undefined, so contains has to pass before the index.
    if (!parsed.is_object() || !parsed.contains("owned") || !parsed["owned"].is_array()) {
        // Kept aside, so that the next purchase's ledger does not write over what was owned.
        std::string error;
        const auto aside = world.Service<engine::Files>().SetAside(LEDGER_FILE, error);
        engine::Log::Errorf("The store ledger does not read; nothing counts as owned, and it is {}",
                            aside ? "kept as " + aside->filename().string() : "still in place (" + error + ")");
        return;
    }
    for (const auto& id : parsed["owned"])
        if (id.is_string()) owned.insert(id.get<std::string>());
}

void LocalStore::SaveLedger() {
    nlohmann::json ledger = {{"owned", owned}};
    world.Service<engine::Files>().Write(LEDGER_FILE, ledger.dump());
}

// The pointer leads into products and holds only until the next Initialize, so whatever outlives
// the call copies the product.
const Product* LocalStore::Find(const std::string& id) const {
    for (const auto& product : products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, IStoreListener* value) {
    listener = value;
    products.clear();
    for (auto& definition : definitions) {
        Product product;
        // The id and price are read before the definition is moved away below. A default price of
        // 0.99 becomes "$0.99".
        product.storeSpecificId = definition.id;
        product.localizedPrice = fmt::format("${}", definition.defaultPrice);
        product.definition = std::move(definition);
        products.push_back(std::move(product));
    }
    // Whether the store can be reached is settled at the time of the call; the listener is looked
    // up only on delivery.
    const bool failed = unavailable;
    Later([this, failed] {
        if (!listener) return;
        if (failed)
            listener->OnInitializeFailed("PurchasingUnavailable");
        else
            listener->OnInitialized();
    });
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    const Product* product = Find(productId);
    // An open sheet refuses a second purchase, even of a known product, with the same reason as an
    // unknown id. An unknown id is reported through a made-up product that carries just that id
    // and cannot be bought.
    if (!product || sheet) {
        const Product missing{{productId}, productId, "", false};
        const Product reported = product ? *product : missing;
        Later([this, reported] {
            if (listener) listener->OnPurchaseFailed(reported, PurchaseFailure::ProductUnavailable);
        });
        return;
    }
    sheet = PurchaseSheet{productId, product->localizedPrice};
    engine::Log::Infof("Purchase sheet for {} at {}: nothing is charged", productId, product->localizedPrice);
}

void LocalStore::Answer(bool confirm) {
    if (!sheet) return;
    // Copied because the reset destroys the sheet that holds it.
    const std::string id = sheet->productId;
    sheet.reset();
    const Product* found = Find(id);
    if (!found) return;
    // A copy, since the product list may be rebuilt before the queued call runs.
    const Product product = *found;
    // Consumables are never recorded, so a restore does not bring them back. The rest are saved
    // before the listener hears of the purchase.
    if (confirm && product.definition.kind != ProductKind::Consumable) {
        owned.insert(id);
        SaveLedger();
    }
    Later([this, product, confirm] {
        if (!listener) return;
        if (confirm)
            listener->ProcessPurchase(product);
        else
            listener->OnPurchaseFailed(product, PurchaseFailure::UserCancelled);
    });
}

void LocalStore::RestoreTransactions() {
    const bool failed = unavailable;
    Later([this, failed] {
        if (!listener) return;
        if (failed) {
            listener->OnRestoreFinished(false, 0);
            return;
        }
        // Owned ids that the current product list lacks are skipped and not counted: with a, b and
        // c owned and only a and c listed, the listener gets two purchases and then a count of 2.
        int delivered = 0;
        for (const auto& id : owned)
            if (const Product* product = Find(id)) {
                listener->ProcessPurchase(*product);
                ++delivered;
            }
        listener->OnRestoreFinished(true, delivered);
    });
}

IStore& Store::Service() {
    return slot.Get([] { return std::make_unique<LocalStore>(engine::World::Current()); });
}

LocalStore* Store::Local() {
    // Asking for the service first gives the slot its chance to build the local store.
    Service();
    return slot.Local();
}

void Store::SetService(std::unique_ptr<IStore> value) { slot.Set(std::move(value)); }

Store& Store::Get() { return engine::World::Current().Service<Store>(); }

}  // namespace platform
