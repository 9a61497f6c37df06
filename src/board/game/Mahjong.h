// One game on one level, without a screen: it builds the level, keeps every tile's free state current,
// carries out matches, counts the goals, keeps the score and the booster use counters, decides after each
// match whether the game is won or stalled, stacks extra layers under the board in the endless time mode,
// writes the board into the saved board, and reports all of it to its listener (the board view).
//
// Who calls what: the play scene makes the game and reads its state, level, score and counters; the board
// view calls Match, Bomb, the boosters (hint, shuffle), AddLayer, AddTile, RemoveTile and OnChangeListTile.
// Only PLAY runs the state decision, so a match while paused or over reports no new state.
#pragma once

#include "board/game/IMahjongInterface.h"
#include "board/level/Level.h"

#include <memory>
#include <vector>

namespace board {

enum class GameState { READY = 0, PLAY = 1, PAUSE = 2, WIN = 3, STUCK = 4, TIMEOVER = 5, LOSE = 6, FAIL = 7 };

class Mahjong : public ITileListener {
public:
    using GameState = board::GameState;
    static constexpr float MATCH_SCORE = 10;

    // Orders tiles by layer, lower first.
    struct TileComparer {
        bool operator()(const TilePtr& a, const TilePtr& b) const { return a->LayerIndex() < b->LayerIndex(); }
    };

    Mahjong(int packNum, int levelNum, IMahjongInterface* listener, bool isDaily, bool sameScene, bool isContinue);
    Mahjong(int packNum, int levelNum, IMahjongInterface* listener, bool isDaily, bool sameScene, bool isContinue,
            const BoardLinks& links);
    Mahjong(const Mahjong&) = delete;
    Mahjong& operator=(const Mahjong&) = delete;

    void SetupGame(bool sameScene);
    IMahjongInterface* GetListener() const { return listener; }

    // Board access.
    // The tile whose ground cell is (x, y) on layer z, or none (logged for a layer the board does not have).
    TilePtr Item(int x, int y, int z) const;
    TileLayer& GetLayer(int index) { return layers.at(index); }
    int LayerCount() const { return static_cast<int>(layers.size()); }
    TilePtr GetTileWithPos(int layerIndex, Point pt) const;
    TilePos GetTilePos(const Tile& tile) const { return TileUtil::GetTilePos(tile); }
    TileList GetMatchableTiles() const;
    int RemainTileCount() const;
    bool IsAllTileMatched() const;
    void UpdateBoardState();

    // Play.
    void Match(const TilePtr& t1, const TilePtr& t2);
    // Removes the pair whatever its state.
    void Bomb(const TilePtr& t1, const TilePtr& t2);
    void OnMatchTile(const TilePtr& tile, const TilePtr& other);
    void CheckGameState();
    void UpdateScore(int amount);
    void PauseGame() { state = GameState::PAUSE; }
    void ResumeGame() { state = GameState::PLAY; }
    void TimeOver();
    void ForceGameOver();
    void ResetGame();

    // Goals.
    bool HasMissionType(Mission::MType type) const;
    void UpdateMission(Mission::MType type, int amount);
    void AddExtraTime(int amount);
    bool IsTimeMissionFailed() const;
    bool IsAllTargetMissionCleared() const;
    bool isTimeCountGame() const { return HasMissionType(Mission::MType::TIME); }
    int GetTotalMissionNumber() const;
    int GetUnclearedMissionNumber() const;
    // -1 for a level with neither gold nor penguin goals.
    int GetTargetMissionNumberBirdOrGold() const;
    int GetUnclearedMissionNumberBirdOrGold() const;

    // Endless layers and undo.
    void AddLayer(TileLayer layer);
    void AddTile(const TilePtr& tile);
    void RemoveTile(const TilePtr& tile, bool isChange);

    // Rewrites the saved board's tile list with the tiles still in play, each once, and writes the save.
    void OnChangeListTile();
    // Counts the changes of the board: matches, tiles added or taken, shuffles. Two reports of one
    // state with no change between are the same decision.
    int Changes() const { return changes; }
    std::vector<TileState> SavedTiles() const;

    // Hint, shuffle and bomb.
    // 0 exactly when no two free tiles match.
    int GetMatchablePairCount() const;
    TilePair GetMatchablePair() const;
    void Hint();
    // A random pair of alike tiles still on the board, free or not; never a penguin.
    TilePair GetRandomPair() const;
    // The play shuffle: free tiles are made into free pairs by swapping faces with blocked tiles. With two or
    // more free tiles it leaves a pair whenever a free tile has an alike blocked tile.
    void NewShuffle();
    // The solvable shuffle: new faces on every tile in play, such that the board can be cleared.
    void Shuffle();
    // Clears the board automatically; the pairs in removal order, as new tiles.
    static TileList AntiStuck(Mahjong& mahjong);

    // Writes the given tiles and the game's goals back into the level record; a development aid.
    static void OverrideLevel(int package, int level, Mahjong& mahjong, const TileList& tiles);

    // ITileListener
    void OnChangeState(Tile& tile, bool isMatchable) override;
    void OnChangeBabyBirdState(Tile& tile) override;
    void OnShuffle(Tile& tile, int imgIndex) override;

    GameState State() const { return state; }
    const TileList& Tiles() const { return tiles; }
    Level& CurrentLevel() { return *currentLevel; }
    const Level& CurrentLevel() const { return *currentLevel; }
    int LayerAdd() const { return layerAdd; }

    int HintUsed = 0;
    int ShuffleUsed = 0;
    int BombUsed = 0;
    int TimerUsed = 0;
    bool IsHintOn = false;
    bool IsShuffleOn = false;
    bool IsBombOn = false;
    int Score = 0;
    int HasContinue = 0;
    bool IsDailyGame = false;

private:
    // The pair of `order` whose first has an alike partner, from a generator made for this call.
    TilePair PickAlikePair(const TileList& candidates) const;
    void SetState(GameState next);

    GameState state = GameState::READY;
    IMahjongInterface* listener = nullptr;
    std::vector<TileLayer> layers;
    TileList tiles;
    std::unique_ptr<Level> currentLevel;
    int layerAdd = 0;
    int changes = 0;
    BoardLinks links;
};

// Alike tiles: equal faces for ordinary tiles, equal kinds for the rest; the match rule without its state test.
bool IsAlike(const Tile& a, const Tile& b);

}  // namespace board
