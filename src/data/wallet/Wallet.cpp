/*
 * Keeps the player's counted items and moves them through gains, uses, refunds and storage. The
 * static Wallet calls forward to the current WalletInstance and answer false, zero or null when
 * there is none; the instance changes its item list and reports back through the signals held in
 * the world's WalletState. An instance is made from the catalogue, which gives the starting
 * counts, and is then loaded, which lays the stored counts over them. Gains, uses and refunds
 * change memory only, so the caller saves afterwards.
 */
#include "data/wallet/Wallet.h"

#include "data/DataSignals.h"
#include "data/storage/DataHelper.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane {

namespace {

using Json = nlohmann::ordered_json;

// The signals sit beside the instance, not in it, so listeners stay connected when SetCurrent
// changes the wallet.
struct WalletState {
    std::shared_ptr<WalletInstance> current;
    Wallet::ItemChanged itemChanged;
    engine::Signal<> loadingDone;
};

WalletState& State() { return engine::World::Current().Service<WalletState>(); }

void LogNoWallet() { engine::Log::Error("Wallet.current is null"); }

// A stored count as an int; none for a value that is not a number within the 32-bit range.
std::optional<int> StoredCount(const Json& value) {
    if (json_fields::IsInt32(value)) return value.get<int>();
    if (!value.is_number_float()) return std::nullopt;
    // A count stored as a float is rounded, in the default mode with halves to even: 2.5 gives 2
    // and 3.5 gives 4.
    const double number = std::nearbyint(value.get<double>());
    // Tested before the cast, because casting a double outside the int range is undefined.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// A "restore" grant is not reported as earned, but a purchase is reported whatever its tag.
void ReportGain(const std::string& id, int count, int total, const std::string& where, bool purchase) {
    DataSignals& signals = DataSignals::Get();
    if (purchase)
        signals.itemBought(id, count, total, where);
    else if (where != "restore")
        signals.itemEarned(id, count, total, where);
}

// Minus a count, saturating where the negative end has no positive twin.
int Negated(int count) { return count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -count; }

}  // namespace

// The sum is made in 64 bits, so it cannot overflow before it is clamped. 2147483646 plus 1 stays
// 2147483646, which keeps a limited count from turning into UNLIMITED; 5 minus 8 gives 0.
int MovedCount(int count, long long change) {
    return static_cast<int>(
        std::clamp(static_cast<long long>(count) + change, 0LL, static_cast<long long>(LIMITED_MAX)));
}

// ---------------------------------------------------------------------------------------------- items

const InventoryItem* IStoreCatalogue::GetInventoryItemByID(const std::string& id) const {
    for (const InventoryItem& item : InventoryItems())
        if (item.id == id) return &item;
    return nullptr;
}

// The pointer leads into the catalogue's own list and lasts only as long as that element does.
const ShopItem* IStoreCatalogue::GetShopItemByID(const std::string& id) const {
    for (const ShopItem& item : ShopItems())
        if (item.id == id) return &item;
    return nullptr;
}

InventoryItem::InventoryItem(std::string itemId, const IStoreCatalogue* catalogue) : id(std::move(itemId)) {
    // Looks up by the member id, since itemId has been moved from by now.
    const InventoryItem* entry = catalogue ? catalogue->GetInventoryItemByID(id) : nullptr;
    // An unknown id differs from a default-made item: its name is null, not empty, and it is not
    // hidden. Its count stays 0.
    if (!entry) {
        name.reset();
        hidden = false;
        return;
    }
    name = entry->name;
    consumable = entry->consumable;
    hidden = entry->hidden;
    count = entry->count < 0 ? UNLIMITED : entry->count;
}

InventoryItem* ShopItem::Package::GetItem() const { return Wallet::Get(itemId); }

// The first reward speaks for the whole product.
bool ShopItem::IsInfinite() const {
    if (rewards.empty()) {
        engine::Log::Error("ShopItem \"" + id + "\" rewards is not set");
        return false;
    }
    return rewards.front().IsInfinite();
}

// Judges the first reward against what the wallet holds. An item not held can be sold and an
// unlimited one cannot; a consumable can be sold again at any limited count, a permanent one only
// while its count is 0.
bool ShopItem::IsSellable() const {
    if (!enabled) return false;
    if (rewards.empty()) {
        engine::Log::Error("ShopItem \"" + id + "\" rewards is not set");
        return false;
    }
    const InventoryItem* item = rewards.front().GetItem();
    if (!item) return true;
    if (item->IsInfinite()) return false;
    return item->consumable || item->count <= 0;
}

namespace {

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is added too. Empty pieces are
    // kept: "a@" gives "a" and an empty text, so two parts mean exactly one separator.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Returns the empty text so that callers can log and answer in one expression.
std::string Malformed(const ShopItem& item) {
    engine::Log::Error("Action ShopItem \"" + item.id + "\" PriceID is mal formrmed \n" +
                       "the form is [ButtonName]@[ObjectName].[MessageName]");
    return {};
}

}  // namespace

std::string ShopItem::GetBuyButtonName() const {
    if (IsCashPrice()) return "buy";
    const auto parts = Split(productId, '@');
    return parts.size() == 2 ? parts[0] : Malformed(*this);
}

std::string ShopItem::GetActionTarget() const {
    if (IsCashPrice()) return "buy";
    const auto parts = Split(productId, '@');
    if (parts.size() != 2) return Malformed(*this);
    const auto address = Split(parts[1], '.');
    return address.size() == 2 ? address[0] : Malformed(*this);
}

std::string ShopItem::GetActionMethod() const {
    if (IsCashPrice()) return "buy";
    const auto parts = Split(productId, '.');
    return parts.size() == 2 ? parts[1] : Malformed(*this);
}

// ---------------------------------------------------------------------------------------------- instance

WalletInstance::WalletInstance(const IStoreCatalogue* cntx) : _cntx(cntx) {
    // Without a catalogue the wallet starts empty; otherwise its items follow the catalogue's
    // order, which is also the order they are saved in.
    if (!_cntx) return;
    for (const InventoryItem& entry : _cntx->InventoryItems()) _items.emplace_back(entry.id, _cntx);
}

// Only logs; the caller goes on with whatever counts the list holds.
void WalletInstance::CheckLoaded() const {
    if (!_loaded) engine::Log::Error("Accessing Unloaded Wallet");
}

bool WalletInstance::Load() {
    // Set before the counts are read, because loadInternal fires item events and a listener that
    // reads the wallet would otherwise be logged as too early.
    _loaded = true;
    loadInternal(DataHelper::GetString(STORE_KEY));
    Wallet::FireLoadingDoneEvent();
    // True even when the stored text could not be used; the starting counts then stand.
    return true;
}

// The stored form is one flat array of ids and counts in turn, such as ["coin", 120, "gem", 3].
// Items it does not mention keep their catalogue counts.
void WalletInstance::loadInternal(const std::string& stored) {
    const Json parsed = engine::ParseJson<Json>(stored);
    if (!parsed.is_array()) {
        engine::Log::Warning("Error loading wallet_inventory");
        return;
    }
    for (size_t i = 0; i < parsed.size(); i += 2) {
        // With three elements the last round has i = 2 and no element 3, so the lone id is dropped
        // and the pairs before it stand.
        if (i + 1 >= parsed.size()) {
            engine::Log::Warning("Wallet.Load: the stored wallet ends with an id without a count; passed over");
            break;
        }
        const auto count = StoredCount(parsed[i + 1]);
        if (!parsed[i].is_string() || !count) {
            engine::Log::Warningf("Wallet.Load: the pair at {} is not an id and a count; passed over", i);
            // The loop still moves on by two, so one bad pair does not shift the ones after it.
            continue;
        }
        const std::string id = parsed[i].get<std::string>();
        InventoryItem* item = nullptr;
        for (InventoryItem& one : _items)
            if (one.id == id) item = &one;
        // Reached when the catalogue has gained an entry since this instance was made.
        if (!item && _cntx && _cntx->GetInventoryItemByID(id)) item = &_items.emplace_back(id, _cntx);
        // An id the catalogue does not know stays out of the list, so the next Save writes the
        // wallet without it.
        if (!item) {
            engine::Log::Warning("Wallet.Load ItemID Not Found : " + id);
            continue;
        }
        // The count is taken without clamping, so a stored negative one stays negative and counts
        // as unlimited.
        item->count = *count;
        // While loading, the event carries the whole count; gains, uses and refunds send the
        // change instead.
        Wallet::FireItemChangedEvent(*item, *count);
    }
}

std::string WalletInstance::StoredForm() const {
    std::string text = "[";
    for (const InventoryItem& item : _items) {
        // A length above 1 means that something already follows the bracket, so no comma comes
        // before the first pair. An empty wallet gives "[]".
        if (text.size() > 1) text += ", ";
        // The JSON dump puts the quotes around the id and escapes what needs it.
        text += Json(item.id).dump() + ", " + std::to_string(item.count);
    }
    return text + "]";
}

bool WalletInstance::Save() {
    // Before Load the list holds only starting counts, and writing them would replace the player's
    // stored ones.
    if (!_loaded) {
        engine::Log::Error("Can't Save non initialized Wallet");
        return false;
    }
    DataHelper::SetString(STORE_KEY, StoredForm());
    DataHelper::Flush();
    return true;
}

// Hands out the live list; changes made through it fire no events.
std::deque<InventoryItem>& WalletInstance::inventory() {
    CheckLoaded();
    return _items;
}

bool WalletInstance::hasNonConsumable() {
    return std::any_of(_items.begin(), _items.end(),
                       [](const InventoryItem& item) { return !item.consumable && item.count >= 1; });
}

// The pointer stays valid while items are added, because a deque does not move its elements when
// it grows at the end. It ends with the instance.
InventoryItem* WalletInstance::Get(const std::string& id) {
    CheckLoaded();
    for (InventoryItem& item : _items)
        if (item.id == id) return &item;
    return nullptr;
}

int WalletInstance::GetItemCount(const std::string& id) {
    const InventoryItem* item = Get(id);
    return item ? item->count : 0;
}

// Adds an item even for an id the catalogue does not know, with a count of 0 to start from.
InventoryItem& WalletInstance::FindOrAdd(const std::string& id) {
    for (InventoryItem& item : _items)
        if (item.id == id) return item;
    return _items.emplace_back(id, _cntx);
}

void WalletInstance::Gain(const std::string& inventoryItemId, int count, const std::string& where) {
    engine::Log::Info("wallet.Gain : " + inventoryItemId + "  count:" + std::to_string(count));
    CheckLoaded();
    InventoryItem& item = FindOrAdd(inventoryItemId);
    // An unlimited item keeps its count, but the event and the report below still go out.
    if (!item.IsInfinite()) item.count = MovedCount(item.count, count);
    // Sends the amount asked for, not what fitted: gaining 10 at 2147483640 sends 10 with the
    // count at 2147483646.
    Wallet::FireItemChangedEvent(item, count);
    ReportGain(item.id, count, item.count, where, where == "iap");
}

void WalletInstance::Gain(const ShopItem& newItem, const std::string& where) {
    engine::Log::Info("wallet.Gain : " + newItem.id);
    CheckLoaded();
    for (const ShopItem::Package& reward : newItem.rewards) {
        InventoryItem& item = FindOrAdd(reward.itemId);
        // An unlimited reward replaces the count, while a limited one is added and never turns an
        // unlimited item back into a limited one.
        if (reward.IsInfinite())
            item.count = reward.count;
        else if (!item.IsInfinite())
            item.count = MovedCount(item.count, reward.count);
        Wallet::FireItemChangedEvent(item, reward.count);
        // Here "recovery" is reported as a purchase as well; in the form that takes an id only
        // "iap" is.
        ReportGain(item.id, reward.count, item.count, where, where == "iap" || where == "recovery");
    }
}

// Succeeds whenever something was held, even less than asked: with 3 held, using 5 leaves 0 and
// answers true, and the signals carry -5 and 5. Callers that need the full amount check the count
// first.
bool WalletInstance::Use(const std::string& id, int count, const std::string& where) {
    InventoryItem* item = Get(id);
    if (!item) {
        engine::Log::Error("Wallet Error : Use of non-existing item [" + id + "]");
        return false;
    }
    if (item->count == 0) return false;
    // Using an unlimited item succeeds without an event or a report, since nothing changes.
    if (item->IsInfinite()) return true;
    // Widened before the minus, because the lowest int has no positive counterpart.
    item->count = MovedCount(item->count, -static_cast<long long>(count));
    Wallet::FireItemChangedEvent(*item, Negated(count));
    DataSignals::Get().itemUsed(item->id, count, item->count, where);
    return true;
}

void WalletInstance::Refund(const ShopItem& newItem) {
    engine::Log::Info("wallet.Refund : " + newItem.id);
    CheckLoaded();
    for (const ShopItem::Package& reward : newItem.rewards) {
        InventoryItem* item = nullptr;
        for (InventoryItem& one : _items)
            if (one.id == reward.itemId) item = &one;
        // An item the wallet does not hold is passed over, not added as Gain would.
        if (!item) continue;
        // An unlimited grant cannot be subtracted, so the item goes back to its catalogue starting
        // count; one the catalogue does not know keeps the count it has.
        if (reward.IsInfinite()) {
            if (const InventoryItem* entry = _cntx ? _cntx->GetInventoryItemByID(item->id) : nullptr)
                item->count = entry->count < 0 ? UNLIMITED : entry->count;
        } else if (!item->IsInfinite()) {
            item->count = MovedCount(item->count, -static_cast<long long>(reward.count));
        }
        Wallet::FireItemChangedEvent(*item, Negated(reward.count));
    }
}

void WalletInstance::MigrationFromBalanceToInventory(const std::string& inventoryItemId) {
    InventoryItem* item = Get(inventoryItemId);
    if (!item) {
        engine::Log::Error("Wallet Error : Use of non-existing item [" + inventoryItemId + "]");
        return;
    }
    // The old balance is taken over only into an item at 0, so an existing count is not
    // overwritten.
    if (item->count != 0) {
        engine::Log::Write(engine::LogLevel::Debug,
                           "MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : " +
                               std::to_string(item->count));
        return;
    }
    // Starting from 0, the clamp turns a negative balance into 0 and caps one of 2147483647 at
    // 2147483646. No event is fired and nothing is saved here.
    item->count = MovedCount(0, DataHelper::GetInt(LEGACY_BALANCE_KEY, 0));
}

// ---------------------------------------------------------------------------------------------- facade

WalletInstance* Wallet::current() {
    WalletInstance* instance = State().current.get();
    if (!instance) LogNoWallet();
    return instance;
}

void Wallet::SetCurrent(std::shared_ptr<WalletInstance> instance) {
    WalletState& state = State();
    // The outgoing wallet is saved while it is still the current one. One that was never loaded is
    // skipped, as Save would refuse it with an error.
    if (state.current && state.current->loaded()) state.current->Save();
    // The new wallet is not loaded here, and a null one leaves no current wallet.
    state.current = std::move(instance);
}

Wallet::ItemChanged& Wallet::itemChangedCallback() { return State().itemChanged; }
engine::Signal<>& Wallet::loadingDoneCallback() { return State().loadingDone; }

bool Wallet::IsValid() {
    // Reads the state directly instead of through current(), so asking whether there is a wallet
    // logs no error.
    const WalletInstance* instance = State().current.get();
    return instance && instance->loaded();
}

void Wallet::FireItemChangedEvent(const InventoryItem& item, int count) {
    // Quiet when no wallet is current, so an instance loaded before any SetCurrent announces
    // nothing.
    if (State().current) State().itemChanged(item, count);
}

void Wallet::FireLoadingDoneEvent() {
    if (State().current) State().loadingDone();
}

WalletInstance* Wallet::Checked() { return current(); }

std::deque<InventoryItem>* Wallet::inventory() {
    WalletInstance* wallet = Checked();
    return wallet ? &wallet->inventory() : nullptr;
}

bool Wallet::hasNonConsumable() {
    WalletInstance* wallet = Checked();
    return wallet && wallet->hasNonConsumable();
}

bool Wallet::Save() {
    WalletInstance* wallet = Checked();
    return wallet && wallet->Save();
}

InventoryItem* Wallet::Get(const std::string& id) {
    WalletInstance* wallet = Checked();
    return wallet ? wallet->Get(id) : nullptr;
}

int Wallet::GetItemCount(const std::string& id) {
    WalletInstance* wallet = Checked();
    // No wallet and an item not held both answer 0; only the first logs an error.
    return wallet ? wallet->GetItemCount(id) : 0;
}

// Leaves the booster labels alone, unlike the form below, so callers refresh them themselves, as
// CoinManager does after a purchase.
void Wallet::Gain(const ShopItem& newItem, const std::string& where) {
    if (WalletInstance* wallet = Checked()) wallet->Gain(newItem, where);
}

void Wallet::Gain(const std::string& inventoryItemId, int count, const std::string& where) {
    WalletInstance* wallet = Checked();
    if (!wallet) return;
    wallet->Gain(inventoryItemId, count, where);
    // Comes after the gain, so the labels are asked to refresh once the count has changed.
    DataSignals::Get().RefreshBoosterLabels();
}

bool Wallet::Use(const std::string& id, int count, const std::string& where) {
    WalletInstance* wallet = Checked();
    return wallet && wallet->Use(id, count, where);
}

void Wallet::Refund(const ShopItem& newItem) {
    if (WalletInstance* wallet = Checked()) wallet->Refund(newItem);
}

void Wallet::MigrationFromBalanceToInventory(const std::string& inventoryItemId) {
    if (WalletInstance* wallet = Checked()) wallet->MigrationFromBalanceToInventory(inventoryItemId);
}

}  // namespace Korvane
