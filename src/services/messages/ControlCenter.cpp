/*
 * Routes a gift message either to subscribers or to an alert, and on confirmation turns it into a
 * wallet grant plus a stored used mark. Display and granting are separate steps: the alert text is
 * built without changing anything, and UseMessage makes its own checks before it grants. The
 * signal, the data and the started flag share one world service, and the first use of the signal
 * starts a single routine that waits for the cloud check.
 */
#include "services/messages/ControlCenter.h"

#include "core/diagnostics/Debugger.h"
#include "core/platform/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/platform/Profile.h"
#include "core/tasks/TaskManager.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/Wallet.h"
#include "engine/core/World.h"

#include <charconv>

namespace Korvane {

namespace {

using Korvane::Diagnostics::Debugger;

ControlCenterState& State() { return engine::World::Current().Service<ControlCenterState>(); }

// The catalogue entry of a gift item; none for an id the catalogue does not know.
const InventoryItem* CatalogueItem(const std::string& id) {
    // Without a current wallet or a catalogue the result is null, the same as for an unknown id,
    // so callers have one case to handle.
    const WalletInstance* wallet = Wallet::current();
    const IStoreCatalogue* catalogue = wallet ? wallet->Catalogue() : nullptr;
    return catalogue ? catalogue->GetInventoryItemByID(id) : nullptr;
}

}  // namespace

engine::Signal<const ControlCenter::Msg&>& ControlCenter::OnMessageArrived() {
    EnsureStarted();
    return State().arrived;
}

ControlCenter::Data& ControlCenter::data() { return State().data; }

void ControlCenter::EnsureStarted() {
    ControlCenterState& state = State();
    if (state.started) return;
    // Set before the routine starts, so further calls do not start a second one.
    state.started = true;
    TaskManager::StartRoutine(CoRegisterCloudMessageReceived());
}

engine::Routine ControlCenter::CoRegisterCloudMessageReceived() {
    while (!Platform::FinishedCheckCloud()) co_await engine::NextFrame();
    if (!Platform::CheckAndFixedCloud()) Debugger::Log("ControlCenter: the cloud service is not usable");
}

void ControlCenter::GetControlCenterInfo() { EnsureStarted(); }

void ControlCenter::InvokeMessageCallback(const Msg& msg) {
    EnsureStarted();
    if (!State().arrived.Empty())
        State().arrived(msg);
    else
        ShowAlert(msg);
}

std::optional<int> ControlCenter::ParseAmount(const std::string& amount) {
    int value = 0;
    const char* end = amount.data() + amount.size();
    const auto [at, error] = std::from_chars(amount.data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12a", " 5", "+5" and a value too
    // large for int give none. "-3" does parse, so the sign is tested where the amount is granted.
    if (amount.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<std::string> ControlCenter::AlertText(const Msg& msg) {
    if (msg.item.empty() && msg.desc.empty()) return std::nullopt;
    std::string text = Profile::UrlUnescape(msg.desc);
    if (msg.item.empty()) return text;
    const auto amount = ParseAmount(msg.amount);
    if (!amount) {
        Debugger::LogError("ControlCenter: the amount of message " + msg.idx + " is not a number: " + msg.amount);
        return std::nullopt;
    }
    std::string name;
    if (msg.item == GAME_MONEY) {
        name = GAME_MONEY_NAME;
    } else {
        const InventoryItem* item = CatalogueItem(msg.item);
        if (!item) return std::nullopt;
        name = item->name && !item->name->empty() ? *item->name : item->id;
    }
    // The line break is added only after a description: "Thanks" with 50 of the game money reads
    // "Thanks", then "coin x 50" on the next line; without a description only the second part is
    // shown.
    if (!msg.desc.empty()) text += "\n";
    return text + name + " x " + std::to_string(*amount);
}

void ControlCenter::ShowAlert(const Msg& msg) {
    const auto text = AlertText(msg);
    if (!text) return;
    Debugger::Log("ControlCenter.ShowAlert : " + msg.idx);
    // The message is captured by copy, so the callback does not depend on the caller's object
    // still existing.
    NativeInterface::ShowAlert(Profile::UrlUnescape(msg.title), *text, OK, [msg](bool confirmed) {
        if (confirmed) UseMessage(msg);
    });
}

std::string ControlCenter::UsedKey(const std::string& idx) { return idx.empty() ? std::string() : USED_PREFIX + idx; }

bool ControlCenter::IsUsed(const std::string& idx) {
    const std::string key = UsedKey(idx);
    return !key.empty() && DataHelper::GetInt(key) == 1;
}

bool ControlCenter::UseMessage(const Msg& msg) {
    Debugger::Log("ControlCenter.UseMessage : " + msg.idx);
    if (msg.item.empty() && msg.desc.empty()) return false;
    const std::string key = UsedKey(msg.idx);
    if (key.empty()) {
        Debugger::LogError("ControlCenter: a message without an id is not used");
        return false;
    }
    if (IsUsed(msg.idx)) return false;
    if (!msg.item.empty()) {
        // An unknown item, or an amount of zero or less, returns before the mark is written, so
        // the message does not count as used.
        if (!CatalogueItem(msg.item)) return false;
        const auto amount = ParseAmount(msg.amount);
        if (!amount) {
            Debugger::LogError("ControlCenter: the amount of message " + msg.idx + " is not a number: " + msg.amount);
        } else if (*amount <= 0) {
            return false;
        } else {
            // The wallet is saved before the mark is written further down, so the mark does not
            // reach the store ahead of its grant.
            Wallet::Gain(msg.item, *amount, GRANT_REASON + msg.idx);
            Wallet::Save();
        }
    }
    DataHelper::SetInt(key, 1);
    DataHelper::Flush();
    return true;
}

}  // namespace Korvane
