/*
 * Runs the rules of a board in play: it takes pairs off, recomputes which tiles are free, feeds
 * the missions and decides when the game ends. Match and Bomb both go through OnMatchTile, which
 * ends in CheckGameState. Tiles report back through the OnChange methods while the board is being
 * recomputed, so these calls nest. The same tiles stand in `layers` and in the flat list `tiles`,
 * and whatever adds or removes one must keep both in step. A tile's layer index plus layerAdd is
 * its layer's position in `layers`.
 */
#include "board/game/Mahjong.h"

#include "board/level/TileString.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace board {

namespace {

constexpr int PAIR_AMOUNT = 2;

// The state of a stalled board, by its free tiles, whether one of them is gold, and the tiles left; the
// first row that fits decides.
enum class Gold { EITHER, YES, NO };
struct StallRow {
    int minFree;
    int maxFree;
    Gold gold;
    int minLeft;
    GameState state;
};
// The row that asks for 3 tiles left must stand before the last one, which has the same free
// range. With 1 free tile that is not gold, 4 tiles left give FAIL, while 2 left fall through to
// STUCK.
constexpr StallRow STALL_TABLE[] = {
    {3, INT_MAX, Gold::EITHER, 0, GameState::LOSE}, {2, 2, Gold::YES, 0, GameState::FAIL},
    {2, 2, Gold::NO, 0, GameState::LOSE},           {0, 1, Gold::YES, 0, GameState::FAIL},
    {0, 1, Gold::NO, 3, GameState::FAIL},           {0, 1, Gold::NO, 0, GameState::STUCK},
};

bool IsSpecialKind(const Tile& tile) { return tile.Type() == TileType::GOLD || tile.Type() == TileType::PENGUIN; }

}  // namespace

// The kind of the first tile picks the test: ordinary tiles need the same face, while for other
// kinds the same kind is enough, whatever the faces. A tile is alike to itself, so code that looks
// for a partner must rule that out.
bool IsAlike(const Tile& a, const Tile& b) {
    if (a.Type() == TileType::NORMAL) return a.ImageIndex() == b.ImageIndex();
    return a.Type() == b.Type();
}

Mahjong::Mahjong(int packNum, int levelNum, IMahjongInterface* listener, bool isDaily, bool sameScene, bool isContinue)
    : Mahjong(packNum, levelNum, listener, isDaily, sameScene, isContinue, BoardLinks::Get()) {}

Mahjong::Mahjong(int packNum, int levelNum, IMahjongInterface* gameListener, bool isDaily, bool sameScene,
                 bool isContinue, const BoardLinks& boardLinks)
    : listener(gameListener), links(boardLinks) {
    // The level must exist before SetupGame, which reads its layers. It is handed `this` while the
    // board is still without tiles.
    currentLevel = std::make_unique<Level>(packNum, levelNum, this, isDaily, isContinue, links);
    IsDailyGame = isDaily;
    SetupGame(sameScene);
}

void Mahjong::SetupGame(bool sameScene) {
    layers.clear();
    tiles.clear();
    Score = HasContinue = 0;
    HintUsed = ShuffleUsed = BombUsed = TimerUsed = 0;
    IsHintOn = IsShuffleOn = IsBombOn = false;
    // The top index is included, and a layer without tiles still gets its entry, because layers
    // are later found by position.
    for (int layer = 0; layer <= currentLevel->TopLayerIndex(); ++layer) {
        TileLayer tileLayer;
        tileLayer.Init(layer, currentLevel->GetTilesWithLayerIndex(layer));
        layers.push_back(std::move(tileLayer));
    }
    for (const auto& layer : layers) tiles.insert(tiles.end(), layer.Tiles().begin(), layer.Tiles().end());
    // This waits until the flat list is complete, since whether a tile is free depends on the
    // tiles around and above it.
    for (const auto& tile : tiles) tile->SetMatchable(TileUtil::IsTileMatchable(tiles, *tile));
    if (!listener) {
        state = GameState::PLAY;
        return;
    }
    // Play starts when the listener answers true, which may be after this method has returned. As
    // long as the state is not PLAY, CheckGameState decides nothing.
    listener->OnSetup(*this, sameScene, [this](bool start) {
        if (start) state = GameState::PLAY;
    });
}

TilePtr Mahjong::Item(int x, int y, int z) const {
    // Layers put in by AddLayer have negative indices. After one such call, z -1 is position 0 and
    // z 0 is position 1.
    const int position = z + layerAdd;
    if (position < 0 || position >= static_cast<int>(layers.size())) {
        engine::Log::Errorf("Mahjong.Item: the board has no layer {}", z);
        return nullptr;
    }
    return layers[position].Item(x, y);
}

TilePtr Mahjong::GetTileWithPos(int layerIndex, Point pt) const {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers.size())) return nullptr;
    return TileUtil::GetTileWithPos(layers[layerIndex].Tiles(), pt);
}

TileList Mahjong::GetMatchableTiles() const {
    TileList free;
    for (const auto& layer : layers)
        for (const auto& tile : layer.Tiles())
            if (tile->State() == Tile::TileState::MATCHABLE) free.push_back(tile);
    return free;
}

int Mahjong::RemainTileCount() const {
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](const TilePtr& t) { return !t->IsMatched(); }));
}

bool Mahjong::IsAllTileMatched() const {
    // Also true for a board with no layers at all, which CheckGameState then takes as won.
    return std::all_of(layers.begin(), layers.end(), [](const TileLayer& layer) { return layer.IsAllTileMatched(); });
}

void Mahjong::UpdateBoardState() {
    // A copy: a freed penguin recomputes the board from inside this loop.
    const TileList board = tiles;
    // IsMatched is asked when a tile's turn comes, so a penguin that a nested pass has already
    // taken off is skipped and not freed a second time.
    for (const auto& tile : board)
        if (!tile->IsMatched()) tile->SetMatchable(TileUtil::IsTileMatchable(tiles, *tile));
}

// Both tiles go before OnMatchTile recomputes the board, so that neither still blocks a neighbour
// in that pass. Whether the two are alike is not tested here; that is up to the caller.
void Mahjong::Match(const TilePtr& t1, const TilePtr& t2) {
    t1->Match();
    t2->Match();
    OnMatchTile(t1, t2);
}

void Mahjong::Bomb(const TilePtr& t1, const TilePtr& t2) {
    t1->ForceMatched();
    t2->ForceMatched();
    OnMatchTile(t1, t2);
}

// The kind of the first tile stands for the pair. The board is recomputed before the listener is
// called, so the listener already finds the new free tiles.
void Mahjong::OnMatchTile(const TilePtr& tile, const TilePtr& other) {
    ++changes;
    UpdateBoardState();
    if (listener) listener->OnMatchTile(GetTilePos(*tile), GetTilePos(*other), tile->Type());
    if (HasMissionType(Mission::MType::GOLD) && tile->Type() == TileType::GOLD)
        UpdateMission(Mission::MType::GOLD, PAIR_AMOUNT);
    if (HasMissionType(Mission::MType::CLEAR) && !IsSpecialKind(*tile))
        UpdateMission(Mission::MType::CLEAR, PAIR_AMOUNT);
    // UpdateMission may have won the game just above; the state is then no longer PLAY, and this
    // call does not report the end again.
    CheckGameState();
}

void Mahjong::SetState(GameState next) {
    // Set before the listener is told, so that a call nested in OnGameOver already sees the game
    // as ended.
    state = next;
    if (listener) listener->OnGameOver(next);
}

void Mahjong::CheckGameState() {
    if (state != GameState::PLAY) return;
    const bool specialGoals = HasMissionType(Mission::MType::GOLD) || HasMissionType(Mission::MType::BABYBIRD);
    // With a gold or baby bird mission, meeting the targets wins even with tiles left. Otherwise
    // the board has to be cleared.
    if (IsAllTileMatched() || (specialGoals && IsAllTargetMissionCleared())) {
        SetState(GameState::WIN);
        return;
    }
    // While the bomb is on, a board without a free pair is not judged as stalled.
    if (IsBombOn || GetMatchablePairCount() != 0) return;
    const TileList free = GetMatchableTiles();
    const int freeCount = static_cast<int>(free.size());
    // Only free gold counts; a gold tile that is still blocked does not change the row chosen.
    const bool gold =
        std::any_of(free.begin(), free.end(), [](const TilePtr& t) { return t->Type() == TileType::GOLD; });
    const int left = RemainTileCount();
    for (const StallRow& row : STALL_TABLE)
        if (freeCount >= row.minFree && freeCount <= row.maxFree &&
            (row.gold == Gold::EITHER || (row.gold == Gold::YES) == gold) && left >= row.minLeft) {
            SetState(row.state);
            return;
        }
}

void Mahjong::UpdateScore(int amount) {
    Score += amount;
    const auto& missions = currentLevel->Missions();
    // Only the first mission is looked at: if it is a time mission, or there is none, the score
    // still grows but the listener is not told.
    if (listener && !missions.empty() && missions.front()->Type() != Mission::MType::TIME)
        listener->OnUpdateScore(amount);
}

void Mahjong::TimeOver() { SetState(GameState::TIMEOVER); }

void Mahjong::ForceGameOver() { SetState(GameState::LOSE); }

void Mahjong::ResetGame() {
    for (auto& layer : layers) layer.Reset();
}

bool Mahjong::HasMissionType(Mission::MType type) const {
    const auto& missions = currentLevel->Missions();
    return std::any_of(missions.begin(), missions.end(), [type](const auto& m) { return m->Type() == type; });
}

void Mahjong::UpdateMission(Mission::MType type, int amount) {
    for (const auto& mission : currentLevel->Missions())
        if (mission->Type() == type) mission->UpdateMission(amount);
    // Missions can be updated outside a match, so the win is tested here as well. The test for
    // PLAY keeps it from being reported twice.
    const bool specialGoals = HasMissionType(Mission::MType::GOLD) || HasMissionType(Mission::MType::BABYBIRD);
    if (state == GameState::PLAY && specialGoals && IsAllTargetMissionCleared()) SetState(GameState::WIN);
}

void Mahjong::AddExtraTime(int amount) {
    for (const auto& mission : currentLevel->Missions())
        if (mission->Type() == Mission::MType::TIME) mission->AddExtraTime(amount);
}

bool Mahjong::IsTimeMissionFailed() const {
    for (const auto& mission : currentLevel->Missions())
        if (mission->Type() == Mission::MType::TIME) return mission->State() == Mission::MState::FAILED;
    return false;
}

bool Mahjong::IsAllTargetMissionCleared() const {
    const auto& missions = currentLevel->Missions();
    // True when there are no missions, which is why CheckGameState and UpdateMission first ask for
    // a gold or baby bird mission.
    return std::all_of(missions.begin(), missions.end(),
                       [](const auto& m) { return m->State() == Mission::MState::SUCCESS; });
}

int Mahjong::GetTotalMissionNumber() const {
    int total = 0;
    for (const auto& mission : currentLevel->Missions()) total += mission->TargetAmount();
    return total;
}

int Mahjong::GetUnclearedMissionNumber() const {
    int total = 0;
    for (const auto& mission : currentLevel->Missions()) total += mission->GetRemainAmount();
    return total;
}

int Mahjong::GetTargetMissionNumberBirdOrGold() const {
    // -1 says that the level has no such mission, as distinct from 0 for a total of nothing.
    if (!HasMissionType(Mission::MType::GOLD) && !HasMissionType(Mission::MType::BABYBIRD)) return -1;
    int total = 0;
    for (const auto& mission : currentLevel->Missions())
        if (mission->Type() == Mission::MType::GOLD || mission->Type() == Mission::MType::BABYBIRD)
            total += mission->TargetAmount();
    return total;
}

int Mahjong::GetUnclearedMissionNumberBirdOrGold() const {
    if (!HasMissionType(Mission::MType::GOLD) && !HasMissionType(Mission::MType::BABYBIRD)) return -1;
    int total = 0;
    for (const auto& mission : currentLevel->Missions())
        if (mission->Type() == Mission::MType::GOLD || mission->Type() == Mission::MType::BABYBIRD)
            total += std::max(0, mission->GetRemainAmount());
    return total;
}

// Puts a layer under all the others. The first one added gets index -1 and the next -2, so index
// plus layerAdd still gives the position, and the indices of older tiles stay as they are. Free
// states are not recomputed here.
void Mahjong::AddLayer(TileLayer layer) {
    ++changes;
    ++layerAdd;
    for (const auto& tile : layer.Tiles()) tile->SetLayerIndex(-layerAdd);
    tiles.insert(tiles.end(), layer.Tiles().begin(), layer.Tiles().end());
    // The move comes last because the lines above still read the layer's tiles.
    layers.insert(layers.begin(), std::move(layer));
}

void Mahjong::AddTile(const TilePtr& tile) {
    ++changes;
    const int position = tile->LayerIndex() + layerAdd;
    // A tile whose layer does not exist joins neither list.
    if (position < 0 || position >= static_cast<int>(layers.size())) {
        engine::Log::Errorf("Mahjong.AddTile: the board has no layer {}", tile->LayerIndex());
        return;
    }
    layers[position].Tiles().push_back(tile);
    tiles.push_back(tile);
}

void Mahjong::RemoveTile(const TilePtr& tile, bool) {
    ++changes;
    const int position = tile->LayerIndex() + layerAdd;
    if (position >= 0 && position < static_cast<int>(layers.size())) std::erase(layers[position].Tiles(), tile);
    std::erase(tiles, tile);
}

std::vector<TileState> Mahjong::SavedTiles() const {
    std::vector<TileState> saved;
    // A tile that stands in the list twice is saved once.
    std::unordered_set<const Tile*> seen;
    for (const auto& tile : tiles) {
        // A matched tile has left the board, even while its view still flies to the tray.
        if (tile->IsMatched() || !seen.insert(tile.get()).second) continue;
        const Point ground = tile->Ground();
        // The layer is saved as a position, so the lowest is 0 even after AddLayer: with one layer
        // added, -1 is saved as 0 and 0 as 1.
        saved.push_back(
            {tile->ImageIndex(), ground.x, ground.y, tile->LayerIndex() + layerAdd, tile->IsMemorialTile() ? 1 : 0});
    }
    return saved;
}

void Mahjong::OnChangeListTile() {
    if (!links.save) {
        engine::Log::Error("Mahjong.OnChangeListTile: there is no saved board to write");
        return;
    }
    links.save->WriteTiles(SavedTiles());
}

void Mahjong::OnChangeState(Tile& tile, bool isMatchable) {
    if (listener) listener->OnChangeTileState(GetTilePos(tile), isMatchable);
}

void Mahjong::OnChangeBabyBirdState(Tile& tile) {
    // A penguin that becomes blocked needs nothing; only one that becomes free leaves.
    if (tile.State() != Tile::TileState::MATCHABLE) return;
    tile.ForceMatched();
    if (listener) listener->OnUpdateBabyBirdMission(GetTilePos(tile));
    // With the penguin gone its neighbours may be free, perhaps another penguin among them, which
    // brings the call back here. This ends because each round takes one more penguin off and
    // matched tiles are skipped.
    UpdateBoardState();
}

void Mahjong::OnShuffle(Tile& tile, int imgIndex) {
    if (listener) listener->OnShuffle(GetTilePos(tile), imgIndex);
}

void Mahjong::OverrideLevel(int package, int level, Mahjong& mahjong, const TileList& levelTiles) {
    std::vector<std::string> strings;
    const bool daily = mahjong.IsDailyGame;
    for (const auto& tile : levelTiles) {
        TileString text{tile->ImageIndex(), tile->IsMemorialTile(), tile->Ground().x, tile->Ground().y,
                        tile->LayerIndex()};
        strings.push_back(text.Format(daily));
    }
    // Entries at the same position in the two lists belong to the same mission.
    std::vector<int> types, amounts;
    for (const auto& mission : mahjong.CurrentLevel().Missions()) {
        types.push_back(static_cast<int>(mission->Type()));
        amounts.push_back(mission->TargetAmount());
    }
    if (!mahjong.links.editor) {
        engine::Log::Error("Mahjong.OverrideLevel: no level editor is connected");
        return;
    }
    mahjong.links.editor->WriteLevel(package, level, strings, types, amounts);
}

}  // namespace board
