// What the board takes from outside, as plain values: the level records and the level table (from the data
// model), the saved board, the folder of level images, and the shared random draw. The app fills BoardLinks,
// a world service, with its adapters; tests hand in their own.
#pragma once

#include "board/deal/Random.h"
#include "board/tiles/Tile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace board {

// One level of the data model.
struct LevelRecord {
    // One level string per tile.
    std::vector<std::string> tiles;
    // The faces ordinary pairs are dealt from; none (or an empty list) deals from the default pool.
    std::optional<std::vector<int>> tileSet;
};

// The level table's row of a level.
struct LevelRow {
    int time = 0;
    std::array<int, 3> starConditions{};
};

// The saved board in progress.
struct SavedBoard {
    std::vector<TileState> tiles;
    std::vector<TileState> undoSteps;
    int lastLevel = 0;
    int lastPackage = 0;
    bool isDaily = false;
    // Seconds played, or seconds left in the endless time game.
    int timeAmount = 0;
    int isTimeGame = 0;
};

class ILevelSource {
public:
    virtual ~ILevelSource() = default;
    // The number of levels of a package (or daily pack); -1 when there is no such pack.
    virtual int LevelCount(int pack, bool daily) const = 0;
    // The level's record; called only for a level below LevelCount.
    virtual const LevelRecord& Record(int pack, int level, bool daily) const = 0;
    // The row under "{pack}_{level}", daily levels too, or none.
    virtual std::optional<LevelRow> Row(int pack, int level) const = 0;
};

class IBoardSave {
public:
    virtual ~IBoardSave() = default;
    virtual SavedBoard Load() = 0;
    // Replaces the saved board's tile list and writes the save.
    virtual void WriteTiles(const std::vector<TileState>& tiles) = 0;
};

// Writes a level back into the data model and saves its records; a development aid.
class ILevelEditor {
public:
    virtual ~ILevelEditor() = default;
    virtual void WriteLevel(int pack, int level, const std::vector<std::string>& tiles,
                            const std::vector<int>& missionTypes, const std::vector<int>& missionAmounts) = 0;
};

struct BoardLinks {
    const ILevelSource* levels = nullptr;
    IBoardSave* save = nullptr;
    ILevelEditor* editor = nullptr;
    // The shared draw; the world's when none is set.
    RandomSource* random = nullptr;
    // The app's data folder, where levels beyond a pack's last are read from images.
    std::filesystem::path dataFolder;

    RandomSource& Random() const { return random ? *random : SharedRandom(); }

    // The links of the running world.
    static BoardLinks& Get();
};

// The shared flag of the endless time game (GameStatics), false without a world.
bool IsTimeGame();
void SetTimeGame();

}  // namespace board
