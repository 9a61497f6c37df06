// The configuration tables ("itemconfig", "level", "general") read into typed lists and numbers, and the
// saved board. A single-instance component of the main scene; it reads the tables when it starts, and
// remote content asks for a refresh after it has downloaded newer copies.
//
// A table is read from "config/<name>.csv" in the writable folder when that downloaded copy exists, else
// from the shipped content "Config/<name>.csv". A downloaded copy is checked in full by its reader
// first (the level reader refusing any row it would skip); when it fails it is logged and passed over
// for the shipped one, so a damaged download never leaves the game without prices or clocks. A shipped
// table that fails ends the refresh there, keeping what was read.
//
// Item table rows: key, id, kind, name, then by kind
//   Power-Up: price [, qtyGift [, ratio]]      ShopCoin: amount [, discount]
//   SpinWheel: [amount [, ratio]]              Category: price
//   Bundle: hint, bomb, shuffle, timer, coin [, discount]
// Level table rows: index, "<package>_<level>", tiles, clock, three star thresholds, three coin
// rewards, gift (1). General rows: name, note, unit, value.
//
// The saved board: `Save()` loads the file "save" on first use; a missing, empty or null file gives an
// empty board written at once; a file that does not read as a board (not JSON, or of the wrong shape or
// types) gives an empty board in memory, and its bytes are kept beside it before anything can
// overwrite it. `SaveState()` writes the held board whole; in the endless time mode it first marks the
// board as such and not daily. The board is also written when the app loses focus and when it quits.
#pragma once

#include "core/singleton/Singleton.h"
#include "data/config/ConfigRows.h"
#include "data/config/MyCSV.h"
#include "data/config/SaveState.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataConfig : public Singleton<DataConfig> {
public:
    static constexpr const char* ITEM_TABLE = "itemconfig";
    static constexpr const char* LEVEL_TABLE = "level";
    static constexpr const char* GENERAL_TABLE = "general";
    static constexpr const char* DOWNLOAD_FOLDER = "config";
    static constexpr const char* SHIPPED_FOLDER = "Config";
    static constexpr const char* SAVE_FILE = "save";

    using Table = MyCSV::KeyedRows;

    std::vector<DataBundle> listBundle;
    std::vector<DataPowerUp> listPowerUp;
    std::vector<DataShopCoin> listShopCoin;
    std::vector<DataPackage> listPackage;
    std::vector<DataClothing> listClothings;
    nlohmann::ordered_map<std::string, DataSpin> listSpin;
    nlohmann::ordered_map<std::string, LevelConfig> listLevel;

    int coin_watch_video_to_claim = 0;
    int pu_hint_default = 0;
    int pu_shuffle_default = 0;
    int endless_time_item_timer = 0;
    int coin_endless_pairoftiles = 0;
    int coin_daily_1star = 0;
    int coin_daily_2star = 0;
    int coin_daily_3star = 0;

    Table _dictGeneral;
    Table _dictItemConfig;
    Table _dictLevelConfig;
    Table _dictClothingConfig;  // no table feeds it

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Reads the three tables again; false when a table ended the refresh.
    bool RefreshDictionary();
    bool ReadFile_ItemConfig();
    void ReadFile_LevelConfig();
    bool ReadFile_General();
    void ReadFile_ClothingConfig();

    // The row under "<pack>_<level>", or none.
    const LevelConfig* GetLevelConfig(int pack, int level) const;
    bool CheckCoinHint() const;
    bool CheckCoinShuffle() const;
    bool CheckGift(int pack, int level) const;

    // The saved board, loaded on first use.
    ::SaveState& Save();
    // Writes the held board; nothing when none is held.
    void SaveState();
    // Empties the board for a new level (the level, package, daily mark and clock stay); does not write.
    void ClearData();
    bool HasSave() const { return _save.has_value(); }
    static std::string GetLocalPath();

    // The reader steps over a parsed table, for the refresh and its tests: each fills `into` and answers
    // false with the reason in `error` when the table fails.
    struct ItemLists {
        std::vector<DataBundle> bundles;
        std::vector<DataPowerUp> powerUps;
        std::vector<DataShopCoin> shopCoins;
        std::vector<DataPackage> packages;
        nlohmann::ordered_map<std::string, DataSpin> spins;
    };
    static bool ReadItems(const Table& table, ItemLists& into, std::string& error);
    // Strict: a row the reader would skip fails the table, and so does a table without rows.
    static bool ReadLevels(const Table& table, nlohmann::ordered_map<std::string, LevelConfig>& into, bool strict,
                           std::string& error);

    // A decimal 32-bit integer with white space around it and an optional sign.
    static std::optional<int> ParseInt(std::string_view cell);

private:
    // The text of a table, downloaded or shipped; none when there is no such copy.
    static std::optional<std::string> FindTable(std::string_view name, bool downloaded);
    bool RefreshItems();
    bool RefreshLevels();
    bool RefreshGeneral();
    static std::string StripByteOrderMark(std::string text);
    bool General(const Table& table, bool commit, std::string& error);
    void TakeItems(ItemLists lists);

    std::optional<::SaveState> _save;
    bool levelTableRead = false;
};
