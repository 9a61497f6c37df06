// The content of one level: its tiles with faces, cells and layers, its goals, its star thresholds and the
// pool random tiles are dealt from. Built from the level record (package or daily), from the saved board
// when a game is continued, or from layer images for a level number beyond its pack.
//
// Random tiles (face 0, and the season, flower, penguin and gold faces of a level string) are dealt so that
// they can be cleared in pairs; the deal's order of placement is kept (DealOrder).
// A saved board that cannot be a board is logged and the level starts fresh (Continued() is false).
#pragma once

#include "board/deal/Deal.h"
#include "board/goals/Mission.h"
#include "board/level/LevelSource.h"
#include "board/tiles/TileUtil.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace board {

class Level {
public:
    static constexpr int DEFAULT_MISSION_SECONDS = 300;
    static constexpr int DEFAULT_CLOCK_SECONDS = 240;
    static constexpr std::array<int, 3> DEFAULT_STAR_SCORES = {10, 20, 60};
    // A saved board's cells and layers lie within these.
    static constexpr int MAX_SAVED_CELL = 63;
    static constexpr int MAX_SAVED_LAYER = 255;

    // Reads the levels, the save and the random draw from the running world's BoardLinks.
    Level(int packNum, int levelNum, ITileListener* listener, bool isDaily, bool isContinue);
    Level(int packNum, int levelNum, ITileListener* listener, bool isDaily, bool isContinue, const BoardLinks& links);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    TileList GetTilesWithLayerIndex(int index) const;
    void SetDefaultMission();
    void SetMissions(const std::vector<int>& types, const std::vector<int>& amounts);

    // The three tile sources; strings may be absent (image levels).
    TileList GetTileFromData(const std::vector<std::string>* strings, ITileListener* listener, bool isContinue,
                             const std::filesystem::path* imagePath = nullptr);
    TileList CreateTileSaveState(const SavedBoard& saved, ITileListener* listener);
    TileList CreateTileFromImage(const std::filesystem::path& path);

    // The deal.
    std::vector<int> GetRandomTileIndices(std::vector<int> pool, int randomCount);
    TileList GenerateRandomTileSet(const TileList& source, const std::vector<int>& pool, int randomTileCount);
    static void UpdateTileList(TileList& tempList);
    static bool IsSpecialIndex(int index) { return faces::IsSpecialIndex(index); }
    static std::vector<int> DefaultPool();

    // Why a saved board cannot be continued on this level, or none.
    static std::optional<std::string> SavedBoardFault(const SavedBoard& saved, int packNum, int levelNum, bool isDaily,
                                                      const ILevelSource* levels);

    const TileList& TileData() const { return tiles; }
    int TopLayerIndex() const { return topLayerIndex; }
    int PackNumber() const { return packNum; }
    int LevelNumber() const { return levelNum; }
    int TotalTileCount() const { return totalTileCount; }
    int StarCount() const { return starCount; }
    void SetStarCount(int count) { starCount = count; }
    std::vector<std::unique_ptr<Mission>>& Missions() { return missions; }
    const std::vector<std::unique_ptr<Mission>>& Missions() const { return missions; }
    const std::vector<int>& StarScores() const { return starScores; }
    const std::vector<int>& TilePool() const { return tilePool; }
    const std::array<bool, 2>& SpTileEnables() const { return spTileEnables; }
    void SetSpTileEnables(bool flowers, bool seasons) { spTileEnables = {flowers, seasons}; }
    bool IsDailyLevel() const { return isDailyLevel; }
    // The board continues a saved game.
    bool Continued() const { return continued; }
    // The pairs of the last deal, in the order placed: an order in which they can be cleared.
    const std::vector<std::pair<TilePos, TilePos>>& DealOrder() const { return dealOrder; }
    // The last deal found no full deal and gave some faces in any order.
    bool DealFellBack() const { return dealFellBack; }
    // How often the last deal started afresh.
    int DealFreshStarts() const { return dealFreshStarts; }

    const std::vector<int> bambooTiles = {1, 2, 3, 4, 5, 6, 6, 7, 8, 9};
    const std::vector<int> numberTiles = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    const std::vector<int> circleTiles = {19, 20, 21, 22, 23, 24, 25, 26, 27};
    const std::vector<int> directionTiles = {28, 29, 30, 31};
    const std::vector<int> dragonTiles = {32, 33, 34};
    const std::vector<int> seasonTiles = {35, 36, 37, 38};
    const std::vector<int> flowerTiles = {39, 40, 41, 42};

private:
    void BuildFromRecord(const LevelRecord& record, ITileListener* listener, bool isContinue);
    void BuildFromImages(ITileListener* listener);
    void ApplyRow();
    // The face-0 tiles of a decoded level, dealt.
    void DealRandomTiles(TileList& source, ITileListener* listener);

    TileList tiles;
    int topLayerIndex = 0;
    int packNum = 0;
    int levelNum = 0;
    int totalTileCount = 0;
    int starCount = 3;
    std::vector<std::unique_ptr<Mission>> missions;
    std::vector<int> starScores;
    std::vector<int> tilePool;
    std::array<bool, 2> spTileEnables = {true, true};
    bool isDailyLevel = false;
    bool continued = false;
    std::vector<std::pair<TilePos, TilePos>> dealOrder;
    bool dealFellBack = false;
    int dealFreshStarts = 0;
    BoardLinks links;
    std::optional<SavedBoard> saved;
    int clockSeconds = DEFAULT_CLOCK_SECONDS;
};

}  // namespace board
