// A snapshot of the player's progress as the cloud data sync exchanges it: the game data record, the
// results of every level of every package and daily pack, the wardrobe items collected, the wallet's
// items and the daily reward state. Capture() takes one from the running game; ToJson/FromJson are its
// wire form (compact JSON, fields in declaration order); Restore() copies one into the local records.
//
// Nothing of a snapshot is trusted. FromJson checks the whole text first: a part of the wrong type, or
// a value out of its range (stars outside 0 to 3, a negative count), refuses the snapshot, and nothing
// is written. A part that is missing is left as the player has it. A snapshot from a game with more
// packages, levels, daily packs or wardrobe items than this one restores those this one has, and the
// wallet takes only the items its catalogue knows. Each local record is replaced whole, then saved.
#pragma once

#include "data/model/DataModel.h"
#include "data/wallet/InventoryItem.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include <optional>
#include <string>
#include <vector>

class UserData {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* KEY_DAILY_REWARD_DATE = "dailyRewardDate";
    static constexpr const char* KEY_DAILY_REWARD_INDEX = "dailyRewardIndex";
    static constexpr int MAX_STARS = 3;
    static constexpr const char* AD_FREE_ITEM = "adfree";

    struct LevelResult {
        int EarnedStar = 0;
        int BestScore = 0;
        bool IsOpened = false;
        int ClearCount = 0;
        int ContinueCount = 0;
        bool operator==(const LevelResult&) const = default;
    };
    struct Package {
        using Level = LevelResult;
        bool GainedReward = false;
        bool IsCleared = false;
        bool IsLocked = false;
        int baseIndex = 0;
        std::vector<Level> levels;
        bool operator==(const Package&) const = default;
    };
    struct DailyPack {
        using Level = LevelResult;
        std::vector<bool> IsRewardReceived = std::vector<bool>(Data::DailyPackRecord::REWARDS, false);
        std::vector<Level> levels;
        bool operator==(const DailyPack&) const = default;
    };
    struct CharacterItem {
        bool IsCollected = false;
        bool operator==(const CharacterItem&) const = default;
    };
    struct Item {
        std::string id;
        int count = 0;
        bool operator==(const Item&) const = default;
    };

    // "yyyy-MM-dd", a line feed, "HH:mm:ss", local time.
    std::string updatedTime;
    std::optional<Data::GameDataRecord> gameData;
    std::optional<std::vector<Package>> packages;
    std::optional<std::vector<DailyPack>> dailyPackages;
    std::optional<std::vector<CharacterItem>> characterItems;
    std::optional<std::vector<Item>> items;
    std::optional<std::string> dailyRewardDate;
    std::optional<int> dailyRewardIndex;

    bool operator==(const UserData&) const = default;

    // The progress of the running game; reading the records loads them.
    static UserData Capture();
    static std::string FormatUpdatedTime(std::chrono::system_clock::time_point moment);

    Json ToJson() const;
    // None, with the reason, for a snapshot that is damaged anywhere.
    static std::optional<UserData> FromJson(const Json& json, std::string& error);
    static std::optional<UserData> FromText(const std::string& text, std::string& error);

    // What a restore wrote, for the caller's report.
    struct Restored {
        int packages = 0;
        int levels = 0;
        int dailyLevels = 0;
        int characterItems = 0;
        int items = 0;
        bool gameData = false;
    };
    // Copies the snapshot into the local records and saves them; false, with nothing written, when
    // there is no data model.
    bool Restore(Restored* report = nullptr) const;
};
