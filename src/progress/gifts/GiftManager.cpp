/*
 * Keeps the table of level gifts for the running world and hands the gifts out. Queries and grants
 * by package and level go through Find, and a grant ends in GiftLevel::GetGift, which pays, shows
 * the toast and records the receipt in two places. Either record is enough for IsGiftReceived. The
 * granting functions do not consult it, so a caller that wants a gift given once must ask first.
 */
#include "progress/gifts/GiftManager.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/World.h"
#include "ui/messages/Toast.h"

#include <fmt/format.h>

#include <array>

namespace {

struct GiftTable {
    // Each world starts from its own copy, so what Initialize appends never reaches the shared
    // fixed list.
    std::vector<GiftManager::GiftLevel> giftLevelsForB = GiftManager::FixedGifts();
};

GiftTable& Table() { return engine::World::Current().Service<GiftTable>(); }

constexpr int AD_MULTIPLIER = 2;

// The inline icon of each kind of gift in a toast.
constexpr std::array<std::pair<const char*, const char*>, 5> TOAST_ICONS{{
    {"coin", " <sprite=\"coin\" index=0> "},
    {"shuffle", " <sprite=\"shuffle\" index=0> "},
    {"bomb", " <sprite=\"bomb\" index=0> "},
    {"timer", " <sprite=\"timer\" index=0> "},
    {"hint", " <sprite=\"hint\" index=0> "},
}};

}  // namespace

const std::vector<GiftManager::GiftLevel>& GiftManager::FixedGifts() {
    static const std::vector<GiftLevel> FIXED = {
        {0, 2, "shuffle", 1}, {0, 8, "hint", 1}, {0, 11, "bomb", 1}, {0, 15, "coin", 100}, {0, 50, "timer", 1},
    };
    return FIXED;
}

void GiftManager::Initialize() {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return;
    // With three packages the table grows from 5 entries to 8, and package 0 then has six gifts.
    for (size_t package = 0; package < root->packages.size(); ++package)
        Table().giftLevelsForB.push_back(
            {static_cast<int>(package), LAST_LEVEL_GIFT_INDEX, "coin", LAST_LEVEL_GIFT_COINS});
}

const std::vector<GiftManager::GiftLevel>& GiftManager::GiftLevels() { return Table().giftLevelsForB; }

// The result points into the table's vector. Appending to it may move the entries, so the pointer
// must not be kept across a call to Initialize.
const GiftManager::GiftLevel* GiftManager::Find(int package, int level) {
    for (const GiftLevel& gift : GiftLevels())
        if (gift.PackNum == package && gift.LvNum == level) return &gift;
    return nullptr;
}

std::string GiftManager::StoredKey(int package, int level) { return fmt::format("{}{}_{}", PREFIX, package, level); }

std::string GiftManager::ReceivedKey(int package, int level) { return fmt::format("{}{}", package, level); }

bool GiftManager::IsGiftLevel(int package, int level) { return Find(package, level) != nullptr; }

bool GiftManager::IsGiftReceived(int package, int level) {
    if (!Find(package, level)) return false;
    if (DataHelper::HasKey(StoredKey(package, level))) return true;
    Data::DataRoot* root = DataContainer::Root();
    if (!root) return false;
    const auto& received = root->gameData.record().receivedGift;
    const auto found = received.find(ReceivedKey(package, level));
    return found != received.end() && found->second;
}

void GiftManager::GetGift(int package, int level) {
    if (const GiftLevel* gift = Find(package, level)) gift->GetGift(false);
}

void GiftManager::GetAdGift(int package, int level) {
    if (const GiftLevel* gift = Find(package, level)) gift->GetGift(true);
}

std::pair<std::string, int> GiftManager::GetGiftInfo(int package, int level) {
    if (const GiftLevel* gift = Find(package, level)) return {gift->GiftType, gift->Amount};
    return {"", 0};
}

void GiftManager::GiftLevel::GetGift(bool isAd) const {
    // 100 coins become 200 after a video.
    const int amount = Amount * (isAd ? AD_MULTIPLIER : 1);
    if (GiftType == CoinManager::COIN) {
        CoinManager::Add(amount, "game");
    } else {
        Korvane::Wallet::Gain(GiftType, amount, "");
        Korvane::Wallet::Save();
    }
    // A kind without an icon in the list is still granted, but shows no toast.
    for (const auto& [item, icon] : TOAST_ICONS)
        if (GiftType == item) Toast::Show(fmt::format("You got + {}{}", amount, icon));
    if (Data::DataRoot* root = DataContainer::Root()) {
        auto& received = root->gameData.record().receivedGift;
        const std::string key = ReceivedKey(PackNum, LvNum);
        // An entry already present is neither changed nor saved again.
        if (received.find(key) == received.end()) {
            received[key] = true;
            root->gameData.SaveContext();
        }
    }
    // The 0 carries no meaning: IsGiftReceived asks only whether the key exists.
    DataHelper::SetInt(StoredKey(PackNum, LvNum), 0);
    DataHelper::Flush();
}
