// The data model: the tree of the asset "Config/Data" (packages with their levels and level strings,
// the daily packs, the wardrobe) whose nodes carry the player's progress as records (ContextHolder).
// Each record's JSON lists its fields in the order declared here, for example the level record
//   {"isOpened":true,"earnedStar":3,"bestScore":41,"clearCount":2,"continueCount":0}
#pragma once

#include "data/config/ConfigRows.h"
#include "data/model/ContextHolder.h"
#include "data/storage/JsonFields.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Data {

using Json = nlohmann::ordered_json;
using json_fields::NullableString;

struct Setting {
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isNotificationOn = true;
    bool isAutoZoomOn = true;  // re-fit the board after each match
    bool isHighLight = true;

    bool operator==(const Setting&) const = default;
};

struct GameDataRecord {
    static constexpr const char* TYPE_NAME = "Data.GameData.Record";
    static constexpr int DAILY_REWARD_DAYS = 7;
    static constexpr int TUTORIALS = 10;

    Setting setting;
    std::vector<bool> dailyRewardReceived = std::vector<bool>(DAILY_REWARD_DAYS, false);
    std::vector<bool> tutorialCleared = std::vector<bool>(TUTORIALS, false);
    bool isRated = false;
    bool IsSecondGame = false;
    bool isFirstCollectionScene = true;
    bool isFirstDailyScene = true;
    NullableString lastUpdateVersion = "Installed";
    NullableString lastPlayedTime = "";  // "yyyy/MM/dd"
    NullableString rateDate = "";
    int lastPlayedPack = 0;
    bool lastIsDaily = false;
    int lastPlayedLevel = 0;
    int themeId = 0;
    int highestEndless = 0;
    std::vector<int> achievedQuestIndices;
    std::vector<int> receivedQuestReward;
    json_fields::OrderedMap<bool> receivedGift;

    // Past the end of a stored array: false, and a write changes nothing (answering false).
    bool IsTutorialCleared(int index) const { return RecordAt(tutorialCleared, index, false); }
    bool SetTutorialCleared(int index, bool on) { return RecordPut(tutorialCleared, index, on); }
    bool IsDailyRewardReceived(int day) const { return RecordAt(dailyRewardReceived, day, false); }
    bool SetDailyRewardReceived(int day, bool on) { return RecordPut(dailyRewardReceived, day, on); }

    bool operator==(const GameDataRecord&) const = default;
    Json ToJson() const;
    static std::optional<GameDataRecord> FromJson(const Json& json);
};

class GameData : public ContextHolder<GameDataRecord> {
public:
    const char* TypeName() const override;
    std::vector<std::string> FieldNames() const override;
    using Record = GameDataRecord;
    // Tutorial flags that unlock the boosters: 2 hint, 1 shuffle, 3 bomb, 8 timer; false for other ids.
    bool IsItemUnlocked(const std::string& id);
};

struct LevelRecord {
    static constexpr const char* TYPE_NAME = "Data.Level.Record";
    bool isOpened = false;
    int earnedStar = 0;
    int bestScore = 0;  // the time left on the clock at the best clear
    int clearCount = 0;
    int continueCount = 0;

    bool operator==(const LevelRecord&) const = default;
    Json ToJson() const;
    static std::optional<LevelRecord> FromJson(const Json& json);
};

class Level : public ContextHolder<LevelRecord> {
public:
    const char* TypeName() const override;
    std::vector<std::string> FieldNames() const override;
    using Record = LevelRecord;
    int index = 0;
    int time = 0;
    std::vector<int> missionTypes;
    std::vector<int> missionAmounts;
    std::vector<int> starScores;
    std::vector<int> tileSet;
    std::vector<bool> spTileSet;
    std::vector<std::string> tiles;  // the level strings
};

struct Collection {
    std::vector<int> collection;
    std::string key;
};

struct PackageRecord {
    static constexpr const char* TYPE_NAME = "Data.Package.Record";
    static constexpr int COLLECTIONS = 4;
    int lastLevelIndex = 0;
    int earnedStarCount = 0;
    bool isCleared = false;
    bool isLocked = true;
    bool hasEntered = false;
    std::vector<int> collectCount = std::vector<int>(COLLECTIONS, 0);
    bool hasRewardReceived = false;

    int CollectCount(int index) const { return RecordAt(collectCount, index, 0); }
    bool SetCollectCount(int index, int count) { return RecordPut(collectCount, index, count); }

    bool operator==(const PackageRecord&) const = default;
    Json ToJson() const;
    static std::optional<PackageRecord> FromJson(const Json& json);
};

class Package : public ContextHolder<PackageRecord> {
public:
    const char* TypeName() const override;
    std::vector<std::string> FieldNames() const override;
    using Record = PackageRecord;
    std::string display;
    int needStarCount = 0;
    int maxBoardSize = 0;
    bool isPublished = false;
    bool isPremiumPack = false;
    std::string id;
    std::vector<Level> levels;
    std::vector<Collection> collections;

    int TotalStarCount() const { return 3 * static_cast<int>(levels.size()); }
    int EarnedStarCount();
    int ClearedLevelCount();
};

struct DailyPackRecord {
    static constexpr const char* TYPE_NAME = "Data.DailyPack.Record";
    static constexpr int REWARDS = 3;
    bool isCompleted = false;
    std::vector<bool> isRewardReceived = std::vector<bool>(REWARDS, false);

    bool IsRewardReceived(int index) const { return RecordAt(isRewardReceived, index, false); }
    bool SetRewardReceived(int index, bool on) { return RecordPut(isRewardReceived, index, on); }

    bool operator==(const DailyPackRecord&) const = default;
    Json ToJson() const;
    static std::optional<DailyPackRecord> FromJson(const Json& json);
};

class DailyPack : public ContextHolder<DailyPackRecord> {
public:
    const char* TypeName() const override;
    std::vector<std::string> FieldNames() const override;
    using Record = DailyPackRecord;
    std::vector<std::string> rewardTypes;
    std::vector<int> rewardAmounts;
    std::vector<Level> levels;  // one per day of the month

    int EarnedStarCount();
    int ClearedLevelCount();
};

struct CharacterRecord {
    static constexpr const char* TYPE_NAME = "Data.Character.Record";
    bool isWearSetItem = false;
    int setItemIndex = -1;
    int headAcc = -1;
    int faceAcc = -1;
    int bodyCloth = -1;
    int bodyAcc = -1;

    bool operator==(const CharacterRecord&) const = default;
    Json ToJson() const;
    static std::optional<CharacterRecord> FromJson(const Json& json);
};

class Character : public ContextHolder<CharacterRecord> {
public:
    const char* TypeName() const override;
    std::vector<std::string> FieldNames() const override;
    using Record = CharacterRecord;
    // Categories 0 head, 1 face, 2 body cloth, 3 body accessory; -1 for any other.
    int GetCategoryItemIndex(int category);
    // Sets the worn item of categories 0 to 3 (others change nothing), then saves the record.
    void SetCategoryItemIndex(int category, int index);
};

struct CharacterItemRecord {
    static constexpr const char* TYPE_NAME = "Data.CharacterItem.Record";
    bool isCollected = false;

    bool operator==(const CharacterItemRecord&) const = default;
    Json ToJson() const;
    static std::optional<CharacterItemRecord> FromJson(const Json& json);
};

class CharacterItem : public ContextHolder<CharacterItemRecord> {
public:
    const char* TypeName() const override;
    std::vector<std::string> FieldNames() const override;
    using Record = CharacterItemRecord;
    std::string name;
    int category = 0;
    int number = 0;
    int price = 0;
    int type = 0;

    bool IsBuyable() const { return type == 0; }
    bool IsCollection() const { return type == 1; }
    bool IsDailyReward() const { return type == 2; }
};

class DataRoot {
public:
    GameData gameData;
    std::vector<Package> packages;  // in play order; the package number is the position
    Character character;
    std::vector<CharacterItem> characterItems;
    std::vector<DailyPack> dailyPacks;

    int TotalEarnedStarCount();
    int TotalClearedCount();
    // The first package holding a level whose level strings are the very array of `lv`; 0 when none.
    int GetPackageIndex(const Level& lv) const;
    // The levels of the packages before that one, plus the index of `lv`.
    int GetTotalIndex(const Level& lv) const;
    CharacterItem* GetCharacterItemWithName(const std::string& name);
    CharacterItem* GetCharacterItemWithNumber(int category, int number);
    // Priced items by price, then the free ones by type.
    std::vector<CharacterItem*> GetCharacterItemsWithCategory(int category);
    std::vector<DataClothing> GetCharacterItem(int category) const;
    std::vector<DataClothing> GetDailyCharacterItem(int category) const;

    // The tree of the asset's JSON; none, with the reason, when any node has the wrong shape or types.
    static std::optional<DataRoot> FromJson(const Json& json, std::string& error);
    // Every holder of the tree, depth first in field order.
    std::vector<IContextHolder*> Holders();
};

}  // namespace Data
