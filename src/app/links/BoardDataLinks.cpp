/*
 * Lets the board read levels, level rules and the saved game without knowing the data layer.
 * Connect hands the board one object under two interfaces, one for levels and one for the save.
 * Level records are converted on first request and kept, while table rows and the saved board are
 * read afresh on each call. When the data or the configuration is absent, the methods answer with
 * an empty value or do nothing.
 */
#include "app/links/BoardDataLinks.h"

#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/World.h"

namespace app {
namespace {

// Finds the level list of a pack, or null when there is no data root or the number is out of
// range. Daily packs and ordinary packages are numbered separately, so pack 0 means a different
// list depending on the flag.
const std::vector<Data::Level>* LevelsOf(int pack, bool daily) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || pack < 0) return nullptr;
    if (daily) {
        if (pack >= static_cast<int>(root->dailyPacks.size())) return nullptr;
        return &root->dailyPacks[static_cast<size_t>(pack)].levels;
    }
    if (pack >= static_cast<int>(root->packages.size())) return nullptr;
    return &root->packages[static_cast<size_t>(pack)].levels;
}

// Both conversions fill their target by position, so a change to the field order of either tile
// struct has to be matched in both lines.
board::TileState ToBoard(const TileState& tile) { return {tile.imgIndex, tile.x, tile.y, tile.layer, tile.is_memory}; }
TileState ToData(const board::TileState& tile) { return {tile.imgIndex, tile.x, tile.y, tile.layer, tile.is_memory}; }

}  // namespace

// Returns -1 for a pack that does not exist, which keeps it apart from an existing pack with 0
// levels.
int BoardDataLinks::LevelCount(int pack, bool daily) const {
    const auto* levels = LevelsOf(pack, daily);
    return levels ? static_cast<int>(levels->size()) : -1;
}

// An unknown pack or level gives a record without tiles, and that answer is kept under its key
// like any other.
const board::LevelRecord& BoardDataLinks::Record(int pack, int level, bool daily) const {
    const auto key = std::make_tuple(pack, level, daily);
    if (auto found = records.find(key); found != records.end()) return found->second;
    board::LevelRecord record;
    if (const auto* levels = LevelsOf(pack, daily); levels && level >= 0 && level < static_cast<int>(levels->size())) {
        const Data::Level& source = (*levels)[static_cast<size_t>(level)];
        record.tiles = source.tiles;
        // An empty tile set is not copied, so the record keeps the default it was built with.
        if (!source.tileSet.empty()) record.tileSet = source.tileSet;
    }
    // A map does not move its entries when others are added, so references returned earlier stay
    // valid. Another container would have to promise the same.
    return records.emplace(key, std::move(record)).first->second;
}

std::optional<board::LevelRow> BoardDataLinks::Row(int pack, int level) const {
    const DataConfig* config = DataConfig::Instance();
    const LevelConfig* row = config ? config->GetLevelConfig(pack, level) : nullptr;
    if (!row) return std::nullopt;
    board::LevelRow result;
    result.time = row->Time;
    // Stops at the shorter of the two lists: with three places and two conditions in the row, the
    // third place keeps its default.
    for (size_t i = 0; i < result.starConditions.size() && i < row->StarConditions.size(); ++i)
        result.starConditions[i] = row->StarConditions[i];
    return result;
}

board::SavedBoard BoardDataLinks::Load() {
    board::SavedBoard saved;
    DataConfig* config = DataConfig::Instance();
    if (!config) return saved;
    const ::SaveState& save = config->Save();
    for (const TileState& tile : save.tiles) saved.tiles.push_back(ToBoard(tile));
    for (const TileState& tile : save.undo_steps) saved.undoSteps.push_back(ToBoard(tile));
    saved.lastLevel = save.lastLevel;
    saved.lastPackage = save.lastPackage;
    // The save holds a number here: 1 counts as daily, 0 and negative values do not.
    saved.isDaily = save.isDaily > 0;
    saved.timeAmount = save.timeAmount;
    saved.isTimeGame = save.isTimeGame;
    return saved;
}

void BoardDataLinks::WriteTiles(const std::vector<board::TileState>& tiles) {
    DataConfig* config = DataConfig::Instance();
    if (!config) return;
    ::SaveState& save = config->Save();
    // Replaces the tiles alone; undo steps, last level and time in the save stay as they were. The
    // save is then stored at once.
    save.tiles.clear();
    for (const board::TileState& tile : tiles) save.tiles.push_back(ToData(tile));
    config->SaveState();
}

void BoardDataLinks::Connect(engine::World& world) {
    auto& links = world.Service<BoardDataLinks>();
    board::BoardLinks& board = board::BoardLinks::Get();
    // The board keeps plain pointers to an object owned by the world, so they are valid only as
    // long as that world.
    board.levels = &links;
    board.save = &links;
    board.dataFolder = world.Config().writableFolder;
}

}  // namespace app
