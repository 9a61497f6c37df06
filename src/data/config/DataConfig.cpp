/*
 * Turns the item, level and general tables into typed lists and numbers, answers lookups on them,
 * and keeps the saved board. RefreshDictionary takes each table from its downloaded copy if the
 * reader accepts it whole, otherwise from the shipped one, and stops at the first table that
 * fails. The readers fill caller-owned containers, which lets a downloaded table be tested before
 * it replaces anything. The board is loaded on the first call of Save, kept in memory, and written
 * back when focus is lost or the app quits.
 */
#include "data/config/DataConfig.h"

#include "core/GameStatics.h"
#include "data/model/DataContainer.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/FileHelper.h"
#include "data/wallet/CoinManager.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/JsonText.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

// Item rows: key, id, kind, name, then the numbers of the kind.
constexpr size_t ID_CELL = 1;
constexpr size_t KIND_CELL = 2;
constexpr size_t NAME_CELL = 3;
constexpr size_t FIRST_NUMBER_CELL = 4;

// Level rows: index, key, tiles, clock, three thresholds, three rewards, gift.
constexpr size_t LEVEL_KEY_CELL = 1;
constexpr size_t LEVEL_CLOCK_CELL = 3;
constexpr size_t LEVEL_GIFT_CELL = 10;
constexpr size_t LEVEL_ROW_CELLS = 11;

// The cells each kind of item row needs.
constexpr size_t POWER_UP_CELLS = 5;
// These are the least cell counts, so cells beyond them are read as optional. A ShopCoin row of 5
// cells ends with the amount in cell 4, and its discount in cell 5 then reads as 0.
constexpr size_t SHOP_COIN_CELLS = 5;
constexpr size_t SPIN_CELLS = 4;
constexpr size_t CATEGORY_CELLS = 5;
constexpr size_t BUNDLE_CELLS = 9;

// The general numbers in the order they are read.
constexpr std::array<const char*, 8> GENERAL_NAMES = {
    "coin_watch_video_to_claim", "pu_hint_default",  "pu_shuffle_default", "endless_time_item_timer",
    "coin_endless_pairoftiles",  "coin_daily_1star", "coin_daily_2star",   "coin_daily_3star"};
constexpr size_t GENERAL_VALUE_CELL = 3;
// Positions in GENERAL_NAMES, also used for the targets array in General. All of them must change
// together when a name is moved or inserted.
constexpr size_t HINT_DEFAULT = 1;
constexpr size_t SHUFFLE_DEFAULT = 2;

// Returns a view into the caller's text, which must outlive it. The cast to unsigned char is
// needed because isspace is undefined for negative char values, such as UTF-8 bytes where char is
// signed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Reads the numbers of an item row, remembering the first cell that fails.
class RowReader {
public:
    // Holds references to the key and the row, so a reader must not outlive the table entry it was
    // made from.
    RowReader(const std::string& key, const MyCSV::Row& row) : key(key), row(row) {}

    // Returns 0 for a bad cell so that the caller can finish building its struct, which makes the
    // value meaningful only once Ok has returned true. The index is not checked here; the caller
    // has to confirm the row's length first.
    int Int(size_t cell) {
        if (auto value = DataConfig::ParseInt(row[cell])) return *value;
        Fail(cell);
        return 0;
    }
    // A cell the table may leave out: 0 when absent or empty.
    int OptionalInt(size_t cell) {
        if (cell >= row.size() || Trim(row[cell]).empty()) return 0;
        return Int(cell);
    }
    float OptionalFloat(size_t cell) {
        if (cell >= row.size() || Trim(row[cell]).empty()) return 0;
        // strtof needs a terminated string, hence the copy. Comparing end with the end of the text
        // refuses trailing characters such as "0.5x", and isfinite refuses overflow, "inf" and
        // "nan".
        const std::string text(Trim(row[cell]));
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        if (end != text.c_str() + text.size() || !std::isfinite(value)) Fail(cell);
        return value;
    }
    bool Ok(std::string& error) const {
        if (failed) error = fmt::format("row {}: cell {} \"{}\" is not a number", key, badCell, row[badCell]);
        return !failed;
    }

private:
    void Fail(size_t cell) {
        // Later failures are ignored, so the message names the first bad cell. The braced
        // initialisers in ReadItems are evaluated left to right, which makes that the first in the
        // order written.
        if (failed) return;
        failed = true;
        badCell = cell;
    }
    const std::string& key;
    const MyCSV::Row& row;
    bool failed = false;
    size_t badCell = 0;
};

}  // namespace

std::optional<int> DataConfig::ParseInt(std::string_view cell) {
    std::string_view text = Trim(cell);
    // from_chars does not accept a leading plus, so one is removed: "+5" gives 5, while "++5"
    // gives nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be used up and fit an int, so "12a", "3.0" and "2147483648" all give
    // nothing.
    if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------------------------------------- readers

bool DataConfig::ReadItems(const Table& table, ItemLists& into, std::string& error) {
    // Rows are appended in table order, and CheckCoinHint and CheckCoinShuffle depend on that
    // order. The first bad row ends the read and leaves the earlier rows in the lists; a row of an
    // unlisted kind is passed over without an error.
    for (const auto& [key, row] : table) {
        if (row.size() <= KIND_CELL) {
            error = fmt::format("row \"{}\" has fewer than three cells", key);
            return false;
        }
        const std::string& kind = row[KIND_CELL];
        // Has to pass before the cells are read, because RowReader::Int and row[NAME_CELL] index
        // the row without a check of their own.
        auto need = [&](size_t cells) {
            if (row.size() >= cells) return true;
            error = fmt::format("row {}: a {} row needs {} cells, it has {}", key, kind, cells, row.size());
            return false;
        };
        RowReader read(key, row);
        if (kind == "Power-Up") {
            if (!need(POWER_UP_CELLS)) return false;
            DataPowerUp one{read.Int(ID_CELL), row[NAME_CELL], read.Int(FIRST_NUMBER_CELL),
                            read.OptionalInt(FIRST_NUMBER_CELL + 1), read.OptionalFloat(FIRST_NUMBER_CELL + 2)};
            if (!read.Ok(error)) return false;
            into.powerUps.push_back(std::move(one));
        } else if (kind == "ShopCoin") {
            if (!need(SHOP_COIN_CELLS)) return false;
            DataShopCoin one{read.Int(ID_CELL), row[NAME_CELL], read.Int(FIRST_NUMBER_CELL),
                             read.OptionalInt(FIRST_NUMBER_CELL + 1)};
            if (!read.Ok(error)) return false;
            into.shopCoins.push_back(std::move(one));
        } else if (kind == "SpinWheel") {
            if (!need(SPIN_CELLS)) return false;
            DataSpin one{read.Int(ID_CELL), row[NAME_CELL], read.OptionalInt(FIRST_NUMBER_CELL),
                         read.OptionalInt(FIRST_NUMBER_CELL + 1)};
            if (!read.Ok(error)) return false;
            // Slots are keyed by name, so a second row of the same name would silently replace the
            // first.
            if (into.spins.count(one.name) > 0) {
                error = fmt::format("row {}: a second spin slot named {}", key, one.name);
                return false;
            }
            into.spins[one.name] = one;
        } else if (kind == "Category") {
            if (!need(CATEGORY_CELLS)) return false;
            DataPackage one{read.Int(ID_CELL), row[NAME_CELL], read.Int(FIRST_NUMBER_CELL)};
            if (!read.Ok(error)) return false;
            into.packages.push_back(std::move(one));
        } else if (kind == "Bundle") {
            if (!need(BUNDLE_CELLS)) return false;
            // Cells 4 to 8 hold hint, bomb, shuffle, timer and coin and are required. Cell 9, the
            // discount, may be left out.
            const size_t at = FIRST_NUMBER_CELL;
            DataBundle one{read.Int(at),     read.Int(at + 1), read.Int(at + 2),
                           read.Int(at + 3), read.Int(at + 4), read.OptionalInt(at + 5)};
            if (!read.Ok(error)) return false;
            into.bundles.push_back(one);
        }
    }
    return true;
}

bool DataConfig::ReadLevels(const Table& table, nlohmann::ordered_map<std::string, LevelConfig>& into, bool strict,
                            std::string& error) {
    // Strict and lenient reading differ only in whether a skipped row is reported. In strict mode
    // the first skipped row sets the error and makes the result false, though the loop runs on; in
    // lenient mode the error stays empty and the result is true. The caller must pass in an empty
    // error, since the result is judged by it.
    for (const auto& [key, row] : table) {
        auto skip = [&](std::string why) {
            if (strict && error.empty()) error = fmt::format("row \"{}\": {}", key, why);
        };
        if (row.size() < LEVEL_ROW_CELLS) {
            skip(fmt::format("{} cells of {}", row.size(), LEVEL_ROW_CELLS));
            continue;
        }
        // Cells 3 to 9 in order: with 90, 60, 40, 20, 1, 2, 3 the clock is 90 seconds, the
        // thresholds are 60, 40 and 20 percent, and the coins are 1, 2 and 3.
        std::array<std::optional<int>, 7> numbers;
        bool parsed = true;
        for (size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = ParseInt(row[LEVEL_CLOCK_CELL + i]);
            parsed = parsed && numbers[i].has_value();
        }
        // An empty gift cell counts as 0. A number other than 1 is accepted but gives no gift.
        std::optional<int> gift = row[LEVEL_GIFT_CELL].empty() ? std::optional<int>(0) : ParseInt(row[LEVEL_GIFT_CELL]);
        if (!parsed || !gift) {
            skip("a number does not parse");
            continue;
        }
        // The first row of a level wins; a repeat is skipped, or refused in strict mode.
        if (into.count(row[LEVEL_KEY_CELL]) > 0) {
            skip(fmt::format("the level {} again", row[LEVEL_KEY_CELL]));
            continue;
        }
        LevelConfig config;
        config.Time = *numbers[0];
        config.StarConditions = {*numbers[1], *numbers[2], *numbers[3]};
        config.Coins = {*numbers[4], *numbers[5], *numbers[6]};
        config.Gift = *gift == 1;
        into[row[LEVEL_KEY_CELL]] = config;
    }
    if (strict && error.empty() && into.empty()) error = "no level rows";
    return error.empty();
}

// With commit false this is a dry run that checks each row and changes nothing. With commit true
// the values are stored one by one, so a failure midway leaves the earlier ones already changed;
// RefreshGeneral therefore does the dry run first for a downloaded table.
bool DataConfig::General(const Table& table, bool commit, std::string& error) {
    std::array<int*, GENERAL_NAMES.size()> targets = {
        &coin_watch_video_to_claim, &pu_hint_default,  &pu_shuffle_default, &endless_time_item_timer,
        &coin_endless_pairoftiles,  &coin_daily_1star, &coin_daily_2star,   &coin_daily_3star};
    for (size_t i = 0; i < GENERAL_NAMES.size(); ++i) {
        auto row = table.find(GENERAL_NAMES[i]);
        if (row == table.end()) {
            error = fmt::format("no row for {}", GENERAL_NAMES[i]);
            return false;
        }
        const auto value =
            row->second.size() > GENERAL_VALUE_CELL ? ParseInt(row->second[GENERAL_VALUE_CELL]) : std::nullopt;
        if (!value) {
            error = fmt::format("the row {} has no whole number in cell 3", GENERAL_NAMES[i]);
            return false;
        }
        if (!commit) continue;
        *targets[i] = *value;
        // A new profile (negative counts) takes its first boosters from the table.
        DataGameModel* profile = DataGameSave::data();
        // Only a count still below zero is filled, so a later refresh does not overwrite a
        // player's boosters once the count is zero or more.
        if (profile && i == HINT_DEFAULT && profile->countHint < 0) profile->SetCountHint(*value);
        if (profile && i == SHUFFLE_DEFAULT && profile->countShuffle < 0) profile->SetCountShuffle(*value);
    }
    return true;
}

// Replaces all five lists together, so a kind without rows in the new table ends up empty rather
// than keeping its old rows.
void DataConfig::TakeItems(ItemLists lists) {
    listBundle = std::move(lists.bundles);
    listPowerUp = std::move(lists.powerUps);
    listShopCoin = std::move(lists.shopCoins);
    listPackage = std::move(lists.packages);
    listSpin = std::move(lists.spins);
}

bool DataConfig::ReadFile_ItemConfig() {
    ItemLists lists;
    std::string error;
    const bool ok = ReadItems(_dictItemConfig, lists, error);
    // Runs even after a failure, so the rows before the bad one come into force although the
    // result is false. RefreshItems avoids this for a downloaded table by calling ReadItems
    // itself.
    TakeItems(std::move(lists));
    if (!ok) engine::Log::Errorf("The item table fails: {}", error);
    return ok;
}

void DataConfig::ReadFile_LevelConfig() {
    nlohmann::ordered_map<std::string, LevelConfig> levels;
    std::string error;
    ReadLevels(_dictLevelConfig, levels, false, error);
    listLevel = std::move(levels);
    // Set even when no row was usable; lookups then search an empty map and find nothing.
    levelTableRead = true;
}

bool DataConfig::ReadFile_General() {
    std::string error;
    const bool ok = General(_dictGeneral, true, error);
    if (!ok) engine::Log::Errorf("The general table fails: {}", error);
    return ok;
}

void DataConfig::ReadFile_ClothingConfig() {
    std::vector<DataClothing> clothings;
    for (const auto& [key, row] : _dictClothingConfig) {
        // Cells 1 to 5 are id, type, category, name and price. A row that is too short or has a
        // bad number is dropped without a message. RefreshDictionary does not run this reader.
        if (row.size() < 6) continue;
        auto id = ParseInt(row[1]), type = ParseInt(row[2]), category = ParseInt(row[3]), price = ParseInt(row[5]);
        if (id && type && category && price) clothings.push_back({*id, *type, *category, row[4], *price});
    }
    listClothings = std::move(clothings);
}

// ---------------------------------------------------------------------------------------------- refresh

std::string DataConfig::StripByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// A downloaded table comes from the file helper and a shipped one from the content service. Both
// lose a leading byte order mark, which would otherwise stand in front of the first cell's text.
std::optional<std::string> DataConfig::FindTable(std::string_view name, bool downloaded) {
    std::optional<std::string> text = downloaded
                                          ? FileHelper::LoadFile(fmt::format("{}/{}.csv", DOWNLOAD_FOLDER, name), false)
                                          : engine::World::Current().Service<engine::Content>().TryReadText(
                                                fmt::format("{}/{}.csv", SHIPPED_FOLDER, name));
    if (text) *text = StripByteOrderMark(std::move(*text));
    return text;
}

namespace {

void PassOver(std::string_view name, const std::string& error) {
    engine::Log::Warningf("The downloaded table {} fails its reader ({}); the shipped one is read instead", name,
                          error);
}

bool Missing(std::string_view name) {
    engine::Log::Errorf("The table {} is neither downloaded nor shipped", name);
    return false;
}

}  // namespace

// The && stops at the first failure: if the items fail, the levels and general numbers are not
// refreshed and keep what they held.
bool DataConfig::RefreshDictionary() { return RefreshItems() && RefreshLevels() && RefreshGeneral(); }

// Each step takes a downloaded copy only once its reader has passed it whole.
bool DataConfig::RefreshItems() {
    if (auto downloaded = FindTable(ITEM_TABLE, true)) {
        Table table = MyCSV::ReadTable(*downloaded);
        ItemLists lists;
        // ReadItems accepts a table without rows, so emptiness is tested here to keep an empty
        // download from clearing the item lists.
        std::string error = table.empty() ? "no rows" : "";
        if (error.empty() && ReadItems(table, lists, error)) {
            _dictItemConfig = std::move(table);
            TakeItems(std::move(lists));
            return true;
        }
        PassOver(ITEM_TABLE, error);
    }
    auto shipped = FindTable(ITEM_TABLE, false);
    if (!shipped) return Missing(ITEM_TABLE);
    _dictItemConfig = MyCSV::ReadTable(*shipped);
    return ReadFile_ItemConfig();
}

bool DataConfig::RefreshLevels() {
    if (auto downloaded = FindTable(LEVEL_TABLE, true)) {
        Table table = MyCSV::ReadTable(*downloaded);
        nlohmann::ordered_map<std::string, LevelConfig> levels;
        std::string error;
        // Strict for a download, so a single bad row sends the whole table back to the shipped
        // copy. The shipped table is read leniently and loses only its bad rows.
        if (ReadLevels(table, levels, true, error)) {
            _dictLevelConfig = std::move(table);
            listLevel = std::move(levels);
            levelTableRead = true;
            return true;
        }
        PassOver(LEVEL_TABLE, error);
    }
    auto shipped = FindTable(LEVEL_TABLE, false);
    if (!shipped) return Missing(LEVEL_TABLE);
    _dictLevelConfig = MyCSV::ReadTable(*shipped);
    ReadFile_LevelConfig();
    return true;
}

bool DataConfig::RefreshGeneral() {
    if (auto downloaded = FindTable(GENERAL_TABLE, true)) {
        Table table = MyCSV::ReadTable(*downloaded);
        std::string error;
        if (General(table, false, error)) {
            _dictGeneral = std::move(table);
            // Reads the same rows a second time, now storing them, after the dry run has shown
            // that each one parses.
            return ReadFile_General();
        }
        PassOver(GENERAL_TABLE, error);
    }
    auto shipped = FindTable(GENERAL_TABLE, false);
    if (!shipped) return Missing(GENERAL_TABLE);
    _dictGeneral = MyCSV::ReadTable(*shipped);
    return ReadFile_General();
}

// ---------------------------------------------------------------------------------------------- lookups

const LevelConfig* DataConfig::GetLevelConfig(int pack, int level) const {
    if (!levelTableRead) return nullptr;
    // Pack 2, level 15 is looked up as "2_15", which must match the row's key cell exactly. The
    // returned pointer leads into listLevel and must not be kept across a refresh, which replaces
    // the map.
    auto found = listLevel.find(fmt::format("{}_{}", pack, level));
    return found == listLevel.end() ? nullptr : &found->second;
}

// The hint's price is that of the first Power-Up row in the table and the shuffle's that of the
// second, so reordering those rows changes what each check compares. A missing row answers false.
bool DataConfig::CheckCoinHint() const { return !listPowerUp.empty() && CoinManager::Amount() >= listPowerUp[0].price; }

bool DataConfig::CheckCoinShuffle() const {
    return listPowerUp.size() > 1 && CoinManager::Amount() >= listPowerUp[1].price;
}

// True only for a level that carries a gift and has no stars earned yet. The same two numbers form
// the table key and serve as zero-based positions in the player's data, so the signs are checked
// before the casts to size_t.
bool DataConfig::CheckGift(int pack, int level) const {
    const LevelConfig* config = GetLevelConfig(pack, level);
    if (!config || !config->Gift) return false;
    Data::DataRoot* root = DataContainer::Root();
    if (!root || pack < 0 || static_cast<size_t>(pack) >= root->packages.size()) return false;
    auto& levels = root->packages[static_cast<size_t>(pack)].levels;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return false;
    return levels[static_cast<size_t>(level)].record().earnedStar == 0;
}

// ---------------------------------------------------------------------------------------------- saved board

void DataConfig::Start() { RefreshDictionary(); }

void DataConfig::OnApplicationFocus(bool focused) {
    if (!focused) SaveState();
}

void DataConfig::OnApplicationQuit() { SaveState(); }

std::string DataConfig::GetLocalPath() { return FileHelper::GetWritablePath(SAVE_FILE); }

::SaveState& DataConfig::Save() {
    // The file is read once; later calls return the same object, and changes to it stay in memory
    // until SaveState.
    if (_save) return *_save;
    const std::string path = GetLocalPath();
    const bool exists = FileHelper::Exists(path, true);
    auto bytes = exists ? FileHelper::LoadFile(path, true) : std::nullopt;
    if (!exists) {
        _save.emplace();
        // Writes the empty board at once, so the file exists from the first run on.
        SaveState();
        return *_save;
    }
    if (!bytes) {
        // It exists but cannot be opened: nothing to copy, and it stays until a write can replace it.
        engine::Log::Error("The saved board cannot be opened; an empty board is used");
        _save.emplace();
        return *_save;
    }
    const std::string text = StripByteOrderMark(*bytes);
    // Empty text becomes a JSON null, so an empty file and one holding just null both take the
    // branch below and start a new board, with no copy kept.
    const Json parsed = text.empty() ? Json() : engine::ParseJson<Json>(text);
    if (parsed.is_null()) {
        _save.emplace();
        SaveState();
        return *_save;
    }
    auto read = parsed.is_discarded() ? std::nullopt : ::SaveState::FromJson(parsed);
    if (!read) {
        // Reached for text that is not JSON and for JSON that FromJson refuses. The copy must be
        // made before the empty board comes into use, because the next SaveState writes to this
        // same path.
        FileHelper::KeepUnreadableCopy(path, std::move(*bytes));
        _save.emplace();
        return *_save;
    }
    _save = std::move(*read);
    return *_save;
}

void DataConfig::SaveState() {
    // Until Save has loaded the board there is nothing to write. Without this test, losing focus
    // early could not be told from having a board to store.
    if (!_save) return;
    // The two marks exclude each other, so a time game clears the daily one. Outside a time game
    // both are written as they stand.
    if (GameStatics::Get().IsTimeGame) {
        _save->isTimeGame = 1;
        _save->isDaily = 0;
    }
    FileHelper::SaveFile(_save->ToJson(), GetLocalPath(), true);
}

// Goes through Save, so an existing file is loaded before it is cleared. Nothing is written here;
// the cleared board reaches the file with the next SaveState.
void DataConfig::ClearData() {
    ::SaveState& save = Save();
    save.tiles.clear();
    save.undo_steps.clear();
    // The level last played stays named whole: a daily level's month and day with its daily mark, which
    // a package of that number would not be.
    save.isTimeGame = 0;
    save.tileMatcheds = 0;
}
