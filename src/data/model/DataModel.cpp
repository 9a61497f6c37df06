/*
 * Turns the JSON asset into a tree of nodes, converts the nodes' progress records to and from
 * their stored JSON, and answers questions over both. Reading the asset goes down through the Take
 * overloads, and one bad value fails the whole tree. Records stay out of that path: the star,
 * clear and worn item queries reach them through record(), which loads from the stored settings on
 * first use, so even a query that looks read-only may touch storage.
 */
#include "data/model/DataModel.h"

#include "data/config/DataConfig.h"

#include <algorithm>

namespace Data {

using json_fields::Field;
using json_fields::Put;
using json_fields::Take;

namespace {

// Copying each element into a plain bool turns the packed bits of the vector into JSON booleans.
// Starting from Json::array() makes an empty list come out as [] and not as null.
Json Flags(const std::vector<bool>& flags) {
    Json list = Json::array();
    for (const bool flag : flags) list.push_back(flag);
    return list;
}

}  // namespace

// Found by argument lookup from the readers of json_fields.
bool Take(const Json& value, Setting& out) {
    if (!value.is_object()) return false;
    Setting read;
    if (!(Field(value, "isMusicOn", read.isMusicOn) && Field(value, "isSoundOn", read.isSoundOn) &&
          Field(value, "isNotificationOn", read.isNotificationOn) && Field(value, "isAutoZoomOn", read.isAutoZoomOn) &&
          Field(value, "isHighLight", read.isHighLight)))
        return false;
    // The output is assigned only once all five switches have been read, so a failed read leaves
    // the caller's setting as it was.
    out = read;
    return true;
}

// ---------------------------------------------------------------------------------------------- records

Json GameDataRecord::ToJson() const {
    // Starting from an explicit object makes a player without gifts store {} here; a default Json
    // would be null, which is not an object.
    Json gifts = Json::object();
    for (const auto& [name, received] : receivedGift) gifts[name] = received;
    // The braces become a JSON object because each element is a pair that starts with a string.
    // The ordered Json type keeps the pairs in the order written here, which fixes the field order
    // of the stored text. These names are the storage format and have to match those in FromJson
    // below.
    return Json{{"setting",
                 {{"isMusicOn", setting.isMusicOn},
                  {"isSoundOn", setting.isSoundOn},
                  {"isNotificationOn", setting.isNotificationOn},
                  {"isAutoZoomOn", setting.isAutoZoomOn},
                  {"isHighLight", setting.isHighLight}}},
                {"dailyRewardReceived", Flags(dailyRewardReceived)},
                {"tutorialCleared", Flags(tutorialCleared)},
                {"isRated", isRated},
                {"IsSecondGame", IsSecondGame},
                {"isFirstCollectionScene", isFirstCollectionScene},
                {"isFirstDailyScene", isFirstDailyScene},
                {"lastUpdateVersion", Put(lastUpdateVersion)},
                {"lastPlayedTime", Put(lastPlayedTime)},
                {"rateDate", Put(rateDate)},
                {"lastPlayedPack", lastPlayedPack},
                {"lastIsDaily", lastIsDaily},
                {"lastPlayedLevel", lastPlayedLevel},
                {"themeId", themeId},
                {"highestEndless", highestEndless},
                {"achievedQuestIndices", achievedQuestIndices},
                {"receivedQuestReward", receivedQuestReward},
                {"receivedGift", gifts}};
}

std::optional<GameDataRecord> GameDataRecord::FromJson(const Json& json) {
    // Starts from the default values and is filled field by field. The chain stops at the first
    // field that fails, and the half-filled record is then dropped, so one bad field costs the
    // whole record and the holder goes on with a default one.
    GameDataRecord r;
    const bool ok =
        Field(json, "setting", r.setting) && Field(json, "dailyRewardReceived", r.dailyRewardReceived) &&
        Field(json, "tutorialCleared", r.tutorialCleared) && Field(json, "isRated", r.isRated) &&
        Field(json, "IsSecondGame", r.IsSecondGame) &&
        Field(json, "isFirstCollectionScene", r.isFirstCollectionScene) &&
        Field(json, "isFirstDailyScene", r.isFirstDailyScene) &&
        Field(json, "lastUpdateVersion", r.lastUpdateVersion) && Field(json, "lastPlayedTime", r.lastPlayedTime) &&
        Field(json, "rateDate", r.rateDate) && Field(json, "lastPlayedPack", r.lastPlayedPack) &&
        Field(json, "lastIsDaily", r.lastIsDaily) && Field(json, "lastPlayedLevel", r.lastPlayedLevel) &&
        Field(json, "themeId", r.themeId) && Field(json, "highestEndless", r.highestEndless) &&
        Field(json, "achievedQuestIndices", r.achievedQuestIndices) &&
        Field(json, "receivedQuestReward", r.receivedQuestReward) && Field(json, "receivedGift", r.receivedGift);
    if (!ok) return std::nullopt;
    return r;
}

// The names written here are what FromJson reads back, so a field that is added or renamed has to
// change in both places. Texts already stored on devices still carry the old names.
Json LevelRecord::ToJson() const {
    return Json{{"isOpened", isOpened},
                {"earnedStar", earnedStar},
                {"bestScore", bestScore},
                {"clearCount", clearCount},
                {"continueCount", continueCount}};
}

std::optional<LevelRecord> LevelRecord::FromJson(const Json& json) {
    LevelRecord r;
    if (!(Field(json, "isOpened", r.isOpened) && Field(json, "earnedStar", r.earnedStar) &&
          Field(json, "bestScore", r.bestScore) && Field(json, "clearCount", r.clearCount) &&
          Field(json, "continueCount", r.continueCount)))
        return std::nullopt;
    return r;
}

// The earnedStarCount stored here is the record's own field. Package::EarnedStarCount does not
// read it but sums the records of the levels, so changing one does not change the other.
Json PackageRecord::ToJson() const {
    return Json{{"lastLevelIndex", lastLevelIndex},
                {"earnedStarCount", earnedStarCount},
                {"isCleared", isCleared},
                {"isLocked", isLocked},
                {"hasEntered", hasEntered},
                {"collectCount", collectCount},
                {"hasRewardReceived", hasRewardReceived}};
}

std::optional<PackageRecord> PackageRecord::FromJson(const Json& json) {
    PackageRecord r;
    if (!(Field(json, "lastLevelIndex", r.lastLevelIndex) && Field(json, "earnedStarCount", r.earnedStarCount) &&
          Field(json, "isCleared", r.isCleared) && Field(json, "isLocked", r.isLocked) &&
          Field(json, "hasEntered", r.hasEntered) && Field(json, "collectCount", r.collectCount) &&
          Field(json, "hasRewardReceived", r.hasRewardReceived)))
        return std::nullopt;
    return r;
}

// The reward flags go through Flags with whatever length the vector has; nothing pads or cuts them
// to REWARDS.
Json DailyPackRecord::ToJson() const {
    return Json{{"isCompleted", isCompleted}, {"isRewardReceived", Flags(isRewardReceived)}};
}

std::optional<DailyPackRecord> DailyPackRecord::FromJson(const Json& json) {
    DailyPackRecord r;
    if (!(Field(json, "isCompleted", r.isCompleted) && Field(json, "isRewardReceived", r.isRewardReceived)))
        return std::nullopt;
    return r;
}

// An index of -1, the default of the five item fields, is written like any other number, so an
// empty slot survives a save and a load.
Json CharacterRecord::ToJson() const {
    return Json{{"isWearSetItem", isWearSetItem},
                {"setItemIndex", setItemIndex},
                {"headAcc", headAcc},
                {"faceAcc", faceAcc},
                {"bodyCloth", bodyCloth},
                {"bodyAcc", bodyAcc}};
}

std::optional<CharacterRecord> CharacterRecord::FromJson(const Json& json) {
    CharacterRecord r;
    if (!(Field(json, "isWearSetItem", r.isWearSetItem) && Field(json, "setItemIndex", r.setItemIndex) &&
          Field(json, "headAcc", r.headAcc) && Field(json, "faceAcc", r.faceAcc) &&
          Field(json, "bodyCloth", r.bodyCloth) && Field(json, "bodyAcc", r.bodyAcc)))
        return std::nullopt;
    return r;
}

Json CharacterItemRecord::ToJson() const { return Json{{"isCollected", isCollected}}; }

std::optional<CharacterItemRecord> CharacterItemRecord::FromJson(const Json& json) {
    CharacterItemRecord r;
    if (!Field(json, "isCollected", r.isCollected)) return std::nullopt;
    return r;
}

// ---------------------------------------------------------------------------------------------- the asset

bool Take(const Json& value, Collection& out) {
    // Like Setting, a collection is read into a local first and moved out only when complete.
    if (!value.is_object()) return false;
    Collection read;
    if (!(Field(value, "collection", read.collection) && Field(value, "key", read.key))) return false;
    out = std::move(read);
    return true;
}

// Fills the node in place, so a failure can leave it half filled. That does no harm in
// DataRoot::FromJson, which drops the whole tree when any part fails, but another caller must not
// use the node after false. The key is the inherited holder key; the progress record is not
// touched here.
bool Take(const Json& value, Level& out) {
    if (!value.is_object()) return false;
    return Field(value, "key", out.key) && Field(value, "index", out.index) && Field(value, "time", out.time) &&
           Field(value, "missionTypes", out.missionTypes) && Field(value, "missionAmounts", out.missionAmounts) &&
           Field(value, "starScores", out.starScores) && Field(value, "tileSet", out.tileSet) &&
           Field(value, "spTileSet", out.spTileSet) && Field(value, "tiles", out.tiles);
}

// The nested levels and collections are read with the Take overloads above, so a single bad level
// makes its package fail, and with it the tree.
bool Take(const Json& value, Package& out) {
    if (!value.is_object()) return false;
    return Field(value, "key", out.key) && Field(value, "display", out.display) &&
           Field(value, "needStarCount", out.needStarCount) && Field(value, "maxBoardSize", out.maxBoardSize) &&
           Field(value, "isPublished", out.isPublished) && Field(value, "isPremiumPack", out.isPremiumPack) &&
           Field(value, "id", out.id) && Field(value, "levels", out.levels) &&
           Field(value, "collections", out.collections);
}

// The keys read here, the pack's and its levels', last only until DateDailyPacks replaces them
// with dated ones.
bool Take(const Json& value, DailyPack& out) {
    if (!value.is_object()) return false;
    return Field(value, "key", out.key) && Field(value, "rewardTypes", out.rewardTypes) &&
           Field(value, "rewardAmounts", out.rewardAmounts) && Field(value, "levels", out.levels);
}

bool Take(const Json& value, CharacterItem& out) {
    if (!value.is_object()) return false;
    return Field(value, "key", out.key) && Field(value, "name", out.name) && Field(value, "category", out.category) &&
           Field(value, "number", out.number) && Field(value, "price", out.price) && Field(value, "type", out.type);
}

// The asset gives this node nothing but its key; all the rest of it is the record kept in the
// stored settings under that key. The same holds for Character below.
bool Take(const Json& value, GameData& out) { return value.is_object() && Field(value, "key", out.key); }

bool Take(const Json& value, Character& out) { return value.is_object() && Field(value, "key", out.key); }

// On failure the partly built tree is discarded and the reason is left in the error text; on
// success the error text is not touched.
std::optional<DataRoot> DataRoot::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the data model is not a JSON object";
        return std::nullopt;
    }
    DataRoot root;
    // The parts are read in this order and the first failure ends the loop, so the message names
    // the earliest bad part. A part added to the tree needs its name in this list and a matching
    // line below: a name without a line would pass unread, as ok starts out true.
    for (const char* name : {"gameData", "packages", "character", "characterItems", "dailyPacks"}) {
        bool ok = true;
        const std::string field = name;
        if (field == "gameData") ok = Field(json, name, root.gameData);
        if (field == "packages") ok = Field(json, name, root.packages);
        if (field == "character") ok = Field(json, name, root.character);
        if (field == "characterItems") ok = Field(json, name, root.characterItems);
        if (field == "dailyPacks") ok = Field(json, name, root.dailyPacks);
        if (!ok) {
            error = "the data model's " + field + " has the wrong shape or types";
            return std::nullopt;
        }
    }
    return root;
}

// Builds a fresh list of addresses inside this tree. Moving the tree, or adding or removing
// packages, levels, items or daily packs, can leave the pointers dangling, so call it when the
// tree is in its final place and shape. For one package with two levels the list begins with the
// game data, the package, then its two levels. The order is also the one in which ContextPool
// loads and saves.
std::vector<IContextHolder*> DataRoot::Holders() {
    std::vector<IContextHolder*> holders{&gameData};
    for (Package& package : packages) {
        holders.push_back(&package);
        for (Level& level : package.levels) holders.push_back(&level);
    }
    holders.push_back(&character);
    for (CharacterItem& item : characterItems) holders.push_back(&item);
    for (DailyPack& pack : dailyPacks) {
        holders.push_back(&pack);
        for (Level& level : pack.levels) holders.push_back(&level);
    }
    return holders;
}

// ---------------------------------------------------------------------------------------------- diagnostics

const char* GameData::TypeName() const { return "Data.GameData"; }
const char* Level::TypeName() const { return "Data.Level"; }
const char* Package::TypeName() const { return "Data.Package"; }
const char* DailyPack::TypeName() const { return "Data.DailyPack"; }
const char* Character::TypeName() const { return "Data.Character"; }
const char* CharacterItem::TypeName() const { return "Data.CharacterItem"; }

// These lists name the fields of the asset nodes, with the inherited key first, and leave out the
// fields of the records. They are typed by hand, so a new field has to be added here too for
// CopyTo to report it.
std::vector<std::string> GameData::FieldNames() const { return {"key"}; }
std::vector<std::string> Level::FieldNames() const {
    return {"key", "index", "time", "missionTypes", "missionAmounts", "starScores", "tileSet", "spTileSet", "tiles"};
}
std::vector<std::string> Package::FieldNames() const {
    return {"key",           "display", "needStarCount", "maxBoardSize", "isPublished",
            "isPremiumPack", "id",      "levels",        "collections"};
}
std::vector<std::string> DailyPack::FieldNames() const { return {"key", "rewardTypes", "rewardAmounts", "levels"}; }
std::vector<std::string> Character::FieldNames() const { return {"key"}; }
std::vector<std::string> CharacterItem::FieldNames() const {
    return {"key", "name", "category", "number", "price", "type"};
}

// ---------------------------------------------------------------------------------------------- queries

namespace {

// The tutorial whose completion unlocks each booster.
constexpr struct {
    const char* id;
    // A position in tutorialCleared. If the stored array is too short to hold it, the booster
    // counts as locked.
    int tutorial;
} BOOSTER_TUTORIALS[] = {{"hint", 2}, {"shuffle", 1}, {"bomb", 3}, {"timer", 8}};

}  // namespace

// The first entry with a matching id decides, and asking may load the game data record.
bool GameData::IsItemUnlocked(const std::string& id) {
    for (const auto& [booster, tutorial] : BOOSTER_TUTORIALS)
        if (id == booster) return record().IsTutorialCleared(tutorial);
    return false;
}

namespace {

// The first call loads the record of each level that is not in memory yet, which is why the list
// cannot be const. A level with no stored record counts with the default of 0 stars.
int EarnedStars(std::vector<Level>& levels) {
    int stars = 0;
    for (Level& level : levels) stars += level.record().earnedStar;
    return stars;
}

// Counts levels, not clears: clear counts of 0, 1 and 5 give 2.
int Cleared(std::vector<Level>& levels) {
    int cleared = 0;
    for (Level& level : levels) cleared += level.record().clearCount > 0 ? 1 : 0;
    return cleared;
}

}  // namespace

int Package::EarnedStarCount() { return EarnedStars(levels); }
int Package::ClearedLevelCount() { return Cleared(levels); }
int DailyPack::EarnedStarCount() { return EarnedStars(levels); }
int DailyPack::ClearedLevelCount() { return Cleared(levels); }

// An answer of -1 has two meanings: an unknown category, or a slot that still holds its default.
int Character::GetCategoryItemIndex(int category) {
    const Record& r = record();
    switch (category) {
        case 0: return r.headAcc;
        case 1: return r.faceAcc;
        case 2: return r.bodyCloth;
        case 3: return r.bodyAcc;
        default: return -1;
    }
}

// The index is stored as given, without a check that such an item exists or has been collected,
// and passing -1 puts the slot back to its default.
void Character::SetCategoryItemIndex(int category, int index) {
    Record& r = record();
    switch (category) {
        case 0: r.headAcc = index; break;
        case 1: r.faceAcc = index; break;
        case 2: r.bodyCloth = index; break;
        case 3: r.bodyAcc = index; break;
        default: break;
    }
    // This runs for an unknown category as well, which writes the unchanged record again.
    SaveContext();
}

// Sums the regular packages only; stars earned in the daily packs are not part of the total.
int DataRoot::TotalEarnedStarCount() {
    int stars = 0;
    for (Package& package : packages) stars += package.EarnedStarCount();
    return stars;
}

// Daily levels are left out here too.
int DataRoot::TotalClearedCount() {
    int cleared = 0;
    for (Package& package : packages) cleared += package.ClearedLevelCount();
    return cleared;
}

// Levels are matched by the address of their tiles member, not by content. The argument therefore
// has to be a reference to the level inside this tree; a copy with equal tiles has another address
// and is not found. The 0 for a level not found, such as one from a daily pack, looks the same as
// a hit in the first package.
int DataRoot::GetPackageIndex(const Level& lv) const {
    for (size_t p = 0; p < packages.size(); ++p)
        for (const Level& level : packages[p].levels)
            if (&level.tiles == &lv.tiles) return static_cast<int>(p);
    return 0;
}

// With 20 levels in each package, the level with index 4 in the second package gives 20 + 4 = 24.
// For a level that is in no package the sum stays empty and the answer is its own index.
int DataRoot::GetTotalIndex(const Level& lv) const {
    const int found = GetPackageIndex(lv);
    int total = 0;
    for (int p = 0; p < found; ++p) total += static_cast<int>(packages[static_cast<size_t>(p)].levels.size());
    return total + lv.index;
}

// Names are compared exactly, and among equal names the first in asset order wins. The pointer
// leads into the tree, so it is valid only while the tree and its item list stay as they are.
CharacterItem* DataRoot::GetCharacterItemWithName(const std::string& name) {
    for (CharacterItem& item : characterItems)
        if (item.name == name) return &item;
    return nullptr;
}

// Needs both values because the search does not treat a number as unique across categories. The
// pointer has the same limits as the one above.
CharacterItem* DataRoot::GetCharacterItemWithNumber(int category, int number) {
    for (CharacterItem& item : characterItems)
        if (item.category == category && item.number == number) return &item;
    return nullptr;
}

std::vector<CharacterItem*> DataRoot::GetCharacterItemsWithCategory(int category) {
    std::vector<CharacterItem*> priced;
    std::vector<CharacterItem*> free;
    for (CharacterItem& item : characterItems) {
        if (item.category != category) continue;
        (item.price != 0 ? priced : free).push_back(&item);
    }
    // The stable sorts keep asset order among equals. Items with price 300, price 0 and type 2,
    // price 100, and price 0 and type 1 come out as 100, 300, type 1, type 2.
    std::stable_sort(priced.begin(), priced.end(), [](auto* a, auto* b) { return a->price < b->price; });
    std::stable_sort(free.begin(), free.end(), [](auto* a, auto* b) { return a->type < b->type; });
    priced.insert(priced.end(), free.begin(), free.end());
    return priced;
}

// The rows come from the configuration and not from this tree, and are returned as copies in the
// configuration's order. Without a configuration the result is empty, the same as for a category
// without rows.
std::vector<DataClothing> DataRoot::GetCharacterItem(int category) const {
    std::vector<DataClothing> rows;
    if (DataConfig* config = DataConfig::Instance())
        for (const DataClothing& row : config->listClothings)
            if (row.category == category) rows.push_back(row);
    return rows;
}

std::vector<DataClothing> DataRoot::GetDailyCharacterItem(int category) const {
    std::vector<DataClothing> rows;
    // Type 2 is the value that CharacterItem::IsDailyReward tests, so the two have to change
    // together.
    for (const DataClothing& row : GetCharacterItem(category))
        if (row.type == 2) rows.push_back(row);
    return rows;
}

}  // namespace Data
