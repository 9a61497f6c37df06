/*
 * Carries the player's progress between the live records, a UserData value and JSON. Capture reads
 * the data root, the wallet and two stored settings, and ToJson writes out the parts that are set.
 * FromText parses and hands over to FromJson, which gives out a value only when the parts it found
 * have passed their checks. Restore then copies the set parts back, by position for packages,
 * levels, daily packs and wardrobe items and by id for wallet items, and flushes the settings
 * last. An empty optional means that a part is absent, while an empty list is a part that is
 * present with nothing in it.
 */
#include "data/snapshot/UserData.h"

#include "core/helpers/Dates.h"
#include "data/model/DataContainer.h"
#include "data/storage/DataHelper.h"
#include "data/storage/JsonFields.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <ctime>

namespace {

using Json = UserData::Json;
using json_fields::Take;

// A field that must be there and hold its type.
template <class T>
bool Need(const Json& object, const char* key, T& out) {
    // A missing key and a value that Take refuses both give false, so callers can chain these
    // calls with && and stop at the first bad field.
    const auto found = object.find(key);
    return found != object.end() && Take(*found, out);
}

// The && chain fills the fields first and tests the ranges last, so the range tests look at values
// already read. With MAX_STARS at 3, an EarnedStar of 3 passes while 4 or -1 refuses the level. On
// false the level may be partly filled and must be dropped.
bool ReadLevel(const Json& json, UserData::LevelResult& level) {
    return json.is_object() && Need(json, "EarnedStar", level.EarnedStar) && Need(json, "BestScore", level.BestScore) &&
           Need(json, "IsOpened", level.IsOpened) && Need(json, "ClearCount", level.ClearCount) &&
           Need(json, "ContinueCount", level.ContinueCount) && level.EarnedStar >= 0 &&
           level.EarnedStar <= UserData::MAX_STARS && level.BestScore >= 0 && level.ClearCount >= 0 &&
           level.ContinueCount >= 0;
}

// Appends, so the caller passes an empty vector. On false the levels read before the bad one stay
// in it; both callers keep it in a local that dies with the failure. An empty array is accepted.
bool ReadLevels(const Json& json, std::vector<UserData::LevelResult>& levels) {
    if (!json.is_array()) return false;
    for (const Json& one : json) {
        UserData::LevelResult level;
        if (!ReadLevel(one, level)) return false;
        levels.push_back(level);
    }
    return true;
}

// These are the five keys ReadLevel demands. A key renamed on one side alone would make each
// snapshot that holds a level unreadable. The JSON type keeps insertion order, so this is also the
// order in the text.
Json LevelJson(const UserData::LevelResult& level) {
    return Json{{"EarnedStar", level.EarnedStar},
                {"BestScore", level.BestScore},
                {"IsOpened", level.IsOpened},
                {"ClearCount", level.ClearCount},
                {"ContinueCount", level.ContinueCount}};
}

// The result is filled by position, so this order must follow the declaration order of
// LevelResult. Two of its int fields swapped here would still compile.
UserData::LevelResult ResultOf(Data::Level& level) {
    const auto& r = level.record();
    return {r.earnedStar, r.bestScore, r.isOpened, r.clearCount, r.continueCount};
}

// The four values a restore takes; the continue count stays the player's.
void TakeResult(Data::Level& level, const UserData::LevelResult& result) {
    // Starts from a copy of the present record, because SetRecord replaces the whole record and a
    // field not copied here would otherwise lose its value.
    Data::LevelRecord record = level.record();
    record.earnedStar = result.EarnedStar;
    record.clearCount = result.ClearCount;
    record.bestScore = result.BestScore;
    record.isOpened = result.IsOpened;
    level.SetRecord(record);
    level.SaveContext();
}

// A missing key is a success: read is not called and the part's optional stays empty. A null or
// other value that is not an array, and an element refused by read, give the same message, such as
// "items is damaged".
template <class Read>
bool ReadArray(const Json& json, const char* key, Read read, std::string& error) {
    const auto found = json.find(key);
    if (found == json.end()) return true;
    if (!found->is_array() || !read(*found)) {
        error = fmt::format("{} is damaged", key);
        return false;
    }
    return true;
}

}  // namespace

std::string UserData::FormatUpdatedTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so tm_year 124, tm_mon 0 and tm_mday 5 at
    // 9:03:07 give "2024-01-05", a line feed and "09:03:07".
    return fmt::format("{:04}-{:02}-{:02}\n{:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

UserData UserData::Capture() {
    UserData data;
    data.updatedTime = FormatUpdatedTime(Dates::Now());
    // The four lists exist even with no data root or no wallet, so ToJson writes them as empty
    // arrays and Restore copies nothing from them. Only gameData stays absent without a root.
    data.packages.emplace();
    data.dailyPackages.emplace();
    data.characterItems.emplace();
    data.items.emplace();
    if (Data::DataRoot* root = DataContainer::Root()) {
        data.gameData.emplace(root->gameData.record());
        // Number of levels in the packages before this one. Packages of 10, 20 and 5 levels get 0,
        // 10 and 30, which is why the sum grows only after the package has taken its value.
        int baseIndex = 0;
        for (auto& package : root->packages) {
            Package one;
            one.IsCleared = package.record().isCleared;
            one.IsLocked = package.record().isLocked;
            one.baseIndex = baseIndex;
            for (auto& level : package.levels) one.levels.push_back(ResultOf(level));
            baseIndex += static_cast<int>(package.levels.size());
            data.packages->push_back(std::move(one));
        }
        for (auto& pack : root->dailyPacks) {
            DailyPack one;
            one.IsRewardReceived = pack.record().isRewardReceived;
            for (auto& level : pack.levels) one.levels.push_back(ResultOf(level));
            data.dailyPackages->push_back(std::move(one));
        }
        for (auto& item : root->characterItems) data.characterItems->push_back({item.record().isCollected});
    }
    // The wallet does not hang on the data root, so its items are read even when there is no root.
    // With a null inventory the list stays empty.
    if (auto* inventory = Korvane::Wallet::inventory())
        for (const auto& item : *inventory) data.items->push_back({item.id, item.count});
    // A setting that was never stored reads as the default, empty text or 0. Both parts are
    // therefore present in a captured snapshot, and restoring it writes those defaults too.
    data.dailyRewardDate = DataHelper::GetString(KEY_DAILY_REWARD_DATE);
    data.dailyRewardIndex = DataHelper::GetInt(KEY_DAILY_REWARD_INDEX);
    return data;
}

// An absent part leaves its key out instead of writing null. FromJson accepts a missing key but
// refuses a null list or a null gameData.
UserData::Json UserData::ToJson() const {
    Json json;
    json["updatedTime"] = updatedTime;
    if (gameData) json["gameData"] = gameData->ToJson();
    if (packages) {
        // A default Json is null, not an empty list. Starting from array() makes a list without
        // elements come out as [], which ReadArray accepts.
        Json list = Json::array();
        for (const auto& package : *packages) {
            Json levels = Json::array();
            for (const auto& level : package.levels) levels.push_back(LevelJson(level));
            list.push_back(Json{{"GainedReward", package.GainedReward},
                                {"IsCleared", package.IsCleared},
                                {"IsLocked", package.IsLocked},
                                {"baseIndex", package.baseIndex},
                                {"levels", levels}});
        }
        json["packages"] = list;
    }
    if (dailyPackages) {
        Json list = Json::array();
        for (const auto& pack : *dailyPackages) {
            Json levels = Json::array();
            for (const auto& level : pack.levels) levels.push_back(LevelJson(level));
            Json flags = Json::array();
            // The elements of a vector<bool> are packed bits reached through a proxy; the copy
            // into a plain bool makes each one a JSON boolean.
            for (const bool flag : pack.IsRewardReceived) flags.push_back(flag);
            list.push_back(Json{{"IsRewardReceived", flags}, {"levels", levels}});
        }
        json["dailyPackages"] = list;
    }
    if (characterItems) {
        Json list = Json::array();
        for (const auto& item : *characterItems) list.push_back(Json{{"IsCollected", item.IsCollected}});
        json["characterItems"] = list;
    }
    if (items) {
        Json list = Json::array();
        for (const auto& item : *items) list.push_back(Json{{"id", item.id}, {"count", item.count}});
        json["items"] = list;
    }
    if (dailyRewardDate) json["dailyRewardDate"] = *dailyRewardDate;
    if (dailyRewardIndex) json["dailyRewardIndex"] = *dailyRewardIndex;
    return json;
}

std::optional<UserData> UserData::FromText(const std::string& text, std::string& error) {
    const auto json = json_fields::ParseObject(text, error);
    // Text that does not parse ends here, with error already handed to ParseObject for the reason.
    if (!json) return std::nullopt;
    return FromJson(*json, error);
}

// Fills a local value, so a refusal at any step drops all that was read before it. The checks stop
// at the first failure, and top-level keys not looked up here are ignored.
std::optional<UserData> UserData::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    UserData data;
    if (!json_fields::Field(json, "updatedTime", data.updatedTime)) {
        error = "updatedTime is not text";
        return std::nullopt;
    }
    if (const auto found = json.find("gameData"); found != json.end()) {
        // A gameData that is not an object becomes nullopt without a call to the record's parser,
        // so it meets the same refusal as a record that does not parse.
        auto record = found->is_object() ? Data::GameDataRecord::FromJson(*found) : std::nullopt;
        // Restore relies on the pack and level being at least 0. It tests the pack only against
        // the upper bound before casting it to size_t, and -1 would pass that test and turn into a
        // huge index.
        if (!record || record->lastPlayedPack < 0 || record->lastPlayedLevel < 0 || record->themeId < 0 ||
            record->highestEndless < 0) {
            error = "gameData is damaged";
            return std::nullopt;
        }
        data.gameData = std::move(*record);
    }
    // The chain stops at the first damaged list, so error keeps the message of that list and the
    // later ones are not read.
    const bool ok =
        ReadArray(
            json, "packages",
            [&](const Json& list) {
                // Created before the loop so that an empty array still counts as a present part.
                auto& out = data.packages.emplace();
                for (const Json& one : list) {
                    Package package;
                    // Only an object is searched for levels. For any other element end() fills the
                    // place, and the condition below returns before the iterator is dereferenced.
                    const auto levels = one.is_object() ? one.find("levels") : one.end();
                    if (!one.is_object() || !Need(one, "GainedReward", package.GainedReward) ||
                        !Need(one, "IsCleared", package.IsCleared) || !Need(one, "IsLocked", package.IsLocked) ||
                        !Need(one, "baseIndex", package.baseIndex) || package.baseIndex < 0 || levels == one.end() ||
                        !ReadLevels(*levels, package.levels))
                        return false;
                    out.push_back(std::move(package));
                }
                return true;
            },
            error) &&
        ReadArray(
            json, "dailyPackages",
            [&](const Json& list) {
                auto& out = data.dailyPackages.emplace();
                for (const Json& one : list) {
                    DailyPack pack;
                    // As for packages, the search is made only on an object, and a pack without
                    // levels refuses the whole snapshot.
                    const auto levels = one.is_object() ? one.find("levels") : one.end();
                    if (!one.is_object() || !Need(one, "IsRewardReceived", pack.IsRewardReceived) ||
                        levels == one.end() || !ReadLevels(*levels, pack.levels))
                        return false;
                    out.push_back(std::move(pack));
                }
                return true;
            },
            error) &&
        ReadArray(
            json, "characterItems",
            [&](const Json& list) {
                auto& out = data.characterItems.emplace();
                for (const Json& one : list) {
                    CharacterItem item;
                    if (!one.is_object() || !Need(one, "IsCollected", item.IsCollected)) return false;
                    out.push_back(item);
                }
                return true;
            },
            error) &&
        ReadArray(
            json, "items",
            [&](const Json& list) {
                auto& out = data.items.emplace();
                for (const Json& one : list) {
                    Item item;
                    // A count of 0 is accepted. Ids are not compared with one another, so an id
                    // that occurs twice stays in the list twice.
                    if (!one.is_object() || !Need(one, "id", item.id) || !Need(one, "count", item.count) ||
                        item.count < 0)
                        return false;
                    out.push_back(std::move(item));
                }
                return true;
            },
            error);
    if (!ok) return std::nullopt;
    if (const auto found = json.find("dailyRewardDate"); found != json.end()) {
        std::string date;
        if (!Take(*found, date)) {
            error = "dailyRewardDate is not text";
            return std::nullopt;
        }
        data.dailyRewardDate = std::move(date);
    }
    if (const auto found = json.find("dailyRewardIndex"); found != json.end()) {
        // Read into a plain int first, so the optional is set only once the value has passed; 0 is
        // accepted and -1 refused.
        int index = 0;
        if (!Take(*found, index) || index < 0) {
            error = "dailyRewardIndex is damaged";
            return std::nullopt;
        }
        data.dailyRewardIndex = index;
    }
    return data;
}

// Each part is written and saved in turn, with no way back once the first is done. The counts
// gather in a local, so the caller's report is left alone when false is returned.
bool UserData::Restore(Restored* report) const {
    Data::DataRoot* root = DataContainer::Root();
    if (!root) {
        engine::Log::Error("The snapshot is not restored: there is no data model");
        return false;
    }
    Restored done;
    if (gameData) {
        // A copy, because the snapshot is const and the position in it may have to be changed
        // below.
        Data::GameDataRecord record = *gameData;
        // Where the player last was must be a level this game has.
        const auto levelsOf = [&](int pack) -> int {
            // lastIsDaily decides which list the pack number points into. A pack past the end of
            // that list counts as having 0 levels, so even level 0 fails the test below.
            if (record.lastIsDaily)
                return pack < static_cast<int>(root->dailyPacks.size())
                           ? static_cast<int>(root->dailyPacks[static_cast<size_t>(pack)].levels.size())
                           : 0;
            return pack < static_cast<int>(root->packages.size())
                       ? static_cast<int>(root->packages[static_cast<size_t>(pack)].levels.size())
                       : 0;
        };
        // Levels count from 0: in a pack of 20, level 19 is kept and level 20 sends the player to
        // the first level of the first regular package. The three fields change together, since
        // the pack number has a meaning only along with lastIsDaily.
        if (record.lastPlayedLevel >= levelsOf(record.lastPlayedPack)) {
            record.lastPlayedPack = 0;
            record.lastPlayedLevel = 0;
            record.lastIsDaily = false;
        }
        root->gameData.SetRecord(std::move(record));
        root->gameData.SaveContext();
        done.gameData = true;
    }
    if (packages) {
        // The shorter list sets the count. With 5 packages in the snapshot and 3 here, 3 are
        // copied; with 2 in the snapshot, the third one here keeps its record.
        const size_t count = std::min(packages->size(), root->packages.size());
        for (size_t i = 0; i < count; ++i) {
            const Package& from = (*packages)[i];
            Data::Package& local = root->packages[i];
            // Read, changed and set back whole, so the fields of the record other than these two
            // flags keep their local values.
            Data::PackageRecord record = local.record();
            record.isCleared = from.IsCleared;
            record.isLocked = from.IsLocked;
            local.SetRecord(record);
            local.SaveContext();
            // The same rule one step down: levels pair up by index, and local levels beyond the
            // snapshot's are not touched.
            const size_t levels = std::min(from.levels.size(), local.levels.size());
            for (size_t j = 0; j < levels; ++j) TakeResult(local.levels[j], from.levels[j]);
            done.levels += static_cast<int>(levels);
        }
        done.packages = static_cast<int>(count);
    }
    if (dailyPackages) {
        const size_t count = std::min(dailyPackages->size(), root->dailyPacks.size());
        for (size_t i = 0; i < count; ++i) {
            const DailyPack& from = (*dailyPackages)[i];
            Data::DailyPack& local = root->dailyPacks[i];
            const size_t levels = std::min(from.levels.size(), local.levels.size());
            for (size_t j = 0; j < levels; ++j) TakeResult(local.levels[j], from.levels[j]);
            // Summed over the packs: two packs with 3 and 4 paired levels report 7.
            done.dailyLevels += static_cast<int>(levels);
        }
    }
    if (characterItems) {
        // Wardrobe items carry no id in a snapshot, so position is the only link. A changed order
        // of the local list would give a collected flag to another item.
        const size_t count = std::min(characterItems->size(), root->characterItems.size());
        for (size_t i = 0; i < count; ++i) {
            Data::CharacterItem& local = root->characterItems[i];
            Data::CharacterItemRecord record = local.record();
            record.isCollected = (*characterItems)[i].IsCollected;
            local.SetRecord(record);
            local.SaveContext();
        }
        done.characterItems = static_cast<int>(count);
    }
    // The use of current() further down rests on this test. Without a valid wallet the items are
    // skipped and reported as 0, and the rest of the restore goes on.
    if (items && Korvane::Wallet::IsValid()) {
        bool adFree = false;
        for (const Item& item : *items) {
            Korvane::InventoryItem* local = Korvane::Wallet::Get(item.id);
            if (!local) continue;  // an item this game's catalogue does not know
            // The starting count handed to MovedCount is 0, not the local one, so the snapshot
            // replaces what the player holds instead of adding to it. UNLIMITED is a marker and is
            // stored as it is. For an id listed twice, the later count stands.
            local->count = item.count == Korvane::UNLIMITED ? item.count : Korvane::MovedCount(0, item.count);
            ++done.items;
            adFree = adFree || (item.id == AD_FREE_ITEM && item.count > 0);
        }
        const Korvane::WalletInstance* wallet = Korvane::Wallet::current();
        // Null unless the snapshot holds a positive count of the ad-free item, the wallet knows
        // that item and the catalogue lists it for sale.
        const Korvane::ShopItem* shopItem =
            adFree && wallet->Catalogue() ? wallet->Catalogue()->GetShopItemByID(AD_FREE_ITEM) : nullptr;
        // Done after the loop, so the item is gained once however many entries name it, and before
        // Save, so the saved wallet includes it.
        if (shopItem) Korvane::Wallet::Gain(*shopItem, "iap");
        Korvane::Wallet::Save();
    }
    if (dailyRewardDate) DataHelper::SetString(KEY_DAILY_REWARD_DATE, *dailyRewardDate);
    if (dailyRewardIndex) DataHelper::SetInt(KEY_DAILY_REWARD_INDEX, *dailyRewardIndex);
    // The setters do not flush, so one call after the last of them hands the whole restore to the
    // file writer.
    DataHelper::Flush();
    if (report) *report = done;
    return true;
}
