/*
 * Builds the tiles, star scores and clock goal of one level from a level record, a saved board or
 * a set of layer pictures. The constructor picks the source; each path sets the face pool and the
 * special pair switches, then makes the tiles through GetTileFromData, which hands those without a
 * face to the deal. The deal runs on working copies: GetRandomTileIndices chooses a face for each
 * pair, Deal::Run places them, and DealRandomTiles copies the faces back by list order. A save
 * must pass SavedBoardFault before it is used.
 */
#include "board/level/Level.h"

#include "board/import/Picture.h"
#include "board/level/TileString.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <unordered_set>

namespace board {

namespace {

// Level strings name these faces, but the deal places them.
bool IsDealtFace(int face) {
    return face == faces::RANDOM || faces::IsSpecialIndex(face) || face >= faces::FIRST_PENGUIN;
}

// Share of the random pairs that are season or flower pairs, at least one.
constexpr float SPECIAL_PAIR_SHARE = 0.02f;
constexpr int FAMILY_SIZE = 4;
// A pixel of a level image makes a tile above this alpha.
constexpr double IMAGE_ALPHA_THRESHOLD = 0.8;

int RandomMemberOf(int familyStart, RandomSource& random) { return familyStart + random.Range(FAMILY_SIZE); }

}  // namespace

Level::Level(int packNum, int levelNum, ITileListener* listener, bool isDaily, bool isContinue)
    : Level(packNum, levelNum, listener, isDaily, isContinue, BoardLinks::Get()) {}

Level::Level(int pack, int level, ITileListener* listener, bool isDaily, bool isContinue, const BoardLinks& boardLinks)
    : packNum(pack), levelNum(level), isDailyLevel(isDaily), links(boardLinks) {
    const int count = links.levels ? links.levels->LevelCount(packNum, isDailyLevel) : -1;
    if (count < 0) engine::Log::Errorf("Level: there is no {} {}", isDailyLevel ? "daily pack" : "package", packNum);
    if (isContinue) {
        if (links.save) saved = links.save->Load();
        const auto fault = saved ? SavedBoardFault(*saved, packNum, levelNum, isDailyLevel, links.levels)
                                 : std::optional<std::string>("there is no saved board");
        if (fault) {
            engine::Log::Errorf("Level: the saved board of {} {} level {} cannot be continued ({}); it starts fresh",
                                isDailyLevel ? "daily pack" : "package", packNum, levelNum, *fault);
            isContinue = false;
        }
    }
    if (levelNum >= 0 && levelNum < count)
        BuildFromRecord(links.levels->Record(packNum, levelNum, isDailyLevel), listener, isContinue);
    else
        BuildFromImages(listener);
}

void Level::BuildFromRecord(const LevelRecord& record, ITileListener* listener, bool isContinue) {
    if (record.tileSet && !record.tileSet->empty()) {
        tilePool = *record.tileSet;
        spTileEnables = {false, false};
    } else {
        tilePool = DefaultPool();
    }
    SetDefaultMission();
    tiles = GetTileFromData(&record.tiles, listener, isContinue);
    ApplyRow();
    // Must follow the calls above: ApplyRow supplies the seconds, and GetTileFromData sets
    // `continued` and may switch on the endless game. SetDefaultMission has made the entry that is
    // replaced here.
    missions.front() = std::make_unique<Mission>(Mission::MType::TIME, clockSeconds);
    // An endless save holds seconds left, so 45 becomes a target of 45 counted from 0; otherwise
    // 45 is the seconds already played.
    if (continued) missions.front()->LoadBySave(saved->timeAmount, IsTimeGame() || saved->isTimeGame > 0);
    totalTileCount = static_cast<int>(tiles.size());
}

void Level::BuildFromImages(ITileListener* listener) {
    tilePool = DefaultPool();
    SetDefaultMission();
    ApplyRow();
    spTileEnables = {false, false};
    // The pictures of a level: "<pack>_<level>_<layer>.png" under the data folder.
    constexpr const char* LEVEL_TEXTURE_PATH = "{0}/_Game/LevelTexture/{1}_{2}";
    const std::filesystem::path path(fmt::format(LEVEL_TEXTURE_PATH, links.dataFolder.string(), packNum, levelNum));
    tiles = GetTileFromData(nullptr, listener, false, &path);
    totalTileCount = static_cast<int>(tiles.size());
}

void Level::ApplyRow() {
    const auto row = links.levels ? links.levels->Row(packNum, levelNum) : std::nullopt;
    if (row) {
        starScores.assign(row->starConditions.begin(), row->starConditions.end());
        clockSeconds = row->time;
    } else {
        starScores.assign(DEFAULT_STAR_SCORES.begin(), DEFAULT_STAR_SCORES.end());
        clockSeconds = DEFAULT_CLOCK_SECONDS;
    }
}

std::vector<int> Level::DefaultPool() {
    std::vector<int> pool = {1, 2, 3, 4, 5, 6, 6, 7, 8, 9};
    for (int face = 10; face <= faces::LAST_ORDINARY; ++face) pool.push_back(face);
    return pool;
}

TileList Level::GetTilesWithLayerIndex(int index) const {
    TileList layer;
    for (const auto& tile : tiles)
        if (tile->LayerIndex() == index) layer.push_back(tile);
    return layer;
}

void Level::SetDefaultMission() {
    missions.clear();
    missions.push_back(std::make_unique<Mission>(Mission::MType::TIME, DEFAULT_MISSION_SECONDS));
}

void Level::SetMissions(const std::vector<int>& types, const std::vector<int>&) {
    missions.clear();
    for (size_t i = 0; i < types.size(); ++i)
        missions.push_back(std::make_unique<Mission>(Mission::MType::TIME, DEFAULT_MISSION_SECONDS));
}

// A save comes before pictures, and pictures before strings. Whatever the source, tiles with the
// face RANDOM are dealt at the end.
TileList Level::GetTileFromData(const std::vector<std::string>* strings, ITileListener* listener, bool isContinue,
                                const std::filesystem::path* imagePath) {
    TileList source;
    if (isContinue && saved) {
        if (saved->isTimeGame > 0) SetTimeGame();
        source = CreateTileSaveState(*saved, listener);
        continued = true;
    } else if (imagePath) {
        source = CreateTileFromImage(*imagePath);
        for (const auto& tile : source) tile->SetListener(listener);
    } else if (strings) {
        for (const std::string& text : *strings) {
            const auto decoded = TileString::Parse(text, isDailyLevel);
            if (!decoded) {
                engine::Log::Errorf("Level.GetTileFromData :: tile string \"{}\" is too short or not numeric; skipped",
                                    text);
                continue;
            }
            auto tile = std::make_shared<Tile>();
            const int face = IsDealtFace(decoded->face) ? faces::RANDOM : decoded->face;
            tile->Init(face, Point(decoded->x, decoded->y), decoded->layer, listener);
            tile->SetIsMemorialTile(!isDailyLevel && decoded->faceDown);
            topLayerIndex = std::max(topLayerIndex, decoded->layer);
            if (decoded->x == -1 || decoded->y == -1 || decoded->layer == -1)
                engine::Log::Error("Level.GetTileFromData :: x or y or layerIndex is -1.");
            source.push_back(std::move(tile));
        }
    }
    DealRandomTiles(source, listener);
    return source;
}

void Level::DealRandomTiles(TileList& source, ITileListener* listener) {
    auto isRandom = [](const TilePtr& tile) { return tile->ImageIndex() == faces::RANDOM; };
    int randomCount = static_cast<int>(std::count_if(source.begin(), source.end(), isRandom));
    if (randomCount == 0) return;
    // Faces are dealt in pairs, so the first open tile of an odd number is dropped: 7 leave 6, and
    // a single one leaves nothing to deal.
    if (randomCount % 2) {
        source.erase(std::find_if(source.begin(), source.end(), isRandom));
        --randomCount;
        if (randomCount == 0) return;
    }
    const TileList copy = GenerateRandomTileSet(source, tilePool, randomCount);
    // The copy holds the tiles of the deal in the level's order.
    size_t next = 0;
    // The test must stay the same as the one in GenerateRandomTileSet, which fills the copy;
    // otherwise `next` slips and faces land on the wrong tiles. Gold and penguin tiles use up an
    // entry but keep their face.
    for (const auto& tile : source) {
        if (tile->IsMatched() ||
            !(isRandom(tile) || tile->Type() == TileType::GOLD || tile->Type() == TileType::PENGUIN))
            continue;
        const TilePtr& dealt = copy[next++];
        if (isRandom(tile)) tile->Init(dealt->ImageIndex(), tile->Ground(), tile->LayerIndex(), listener);
    }
}

TileList Level::CreateTileSaveState(const SavedBoard& board, ITileListener* listener) {
    TileList made;
    for (const auto* list : {&board.tiles, &board.undoSteps})
        for (const TileState& record : *list) {
            auto tile = std::make_shared<Tile>();
            tile->Init(record.imgIndex, Point(record.x, record.y), record.layer, listener);
            tile->SetIsMemorialTile(record.is_memory == 1);
            topLayerIndex = std::max(topLayerIndex, record.layer);
            made.push_back(std::move(tile));
        }
    return made;
}

TileList Level::CreateTileFromImage(const std::filesystem::path& path) {
    TileList made;
    // Pictures are numbered from 0 without gaps: the first one that does not load ends the search.
    for (int n = 0;; ++n) {
        const std::filesystem::path file = path.string() + "_" + std::to_string(n) + ".png";
        const auto picture = LoadPicture(file);
        if (!picture) break;
        for (int i = 0; i < picture->height; ++i)
            for (int j = 0; j < picture->width; ++j) {
                const float alpha = picture->At(j, i)[3] / 255.0f;
                // Alpha 204 makes a tile and 203 does not: 204 / 255 as a float is slightly above
                // 0.8, whereas in double it would equal the threshold and be left out.
                if (static_cast<double>(alpha) <= IMAGE_ALPHA_THRESHOLD) continue;
                // Each picture fills two layers, even rows the lower and odd rows the upper.
                // Picture 1, column 3, row 5 gives layer 3 and cell (6, 5). Columns are doubled
                // and rows are not, so two-cell tiles of neighbouring rows overlap and need
                // different layers.
                const int layer = 2 * n + i % 2;
                auto tile = std::make_shared<Tile>();
                tile->Init(faces::RANDOM, Point(2 * j, i), layer, nullptr);
                topLayerIndex = std::max(topLayerIndex, layer);
                made.push_back(std::move(tile));
            }
    }
    return made;
}

// Returns one face for each pair, so 144 open tiles give 72 entries; the caller picks the partner.
// Fewer than two tiles give none.
std::vector<int> Level::GetRandomTileIndices(std::vector<int> pool, int randomCount) {
    std::vector<int> list;
    if (randomCount < 2) return list;
    RandomSource& random = links.Random();
    const bool anySpecial = spTileEnables[0] || spTileEnables[1];
    // The share is taken from the tile count: 144 gives 2.88, cut to 2, which leaves 70 ordinary
    // pairs, while 40 gives 0.8 and is raised to 1. With two tiles the only pair is special.
    const int special =
        anySpecial ? std::max(1, static_cast<int>(static_cast<float>(randomCount) * SPECIAL_PAIR_SHARE)) : 0;
    const int ordinary = randomCount / 2 - special;
    const size_t distinct = std::set<int>(pool.begin(), pool.end()).size();
    // The leftover pairs need different faces. A pool of {1, 1, 1, 2} asked for 7 pairs leaves 3
    // but has 2 different faces, so it is replaced; otherwise `choice` would run empty below.
    // Testing for an empty pool first avoids a division by zero.
    if (pool.empty() || distinct < static_cast<size_t>(ordinary) % pool.size()) {
        engine::Log::Errorf("Level: a pool of {} faces ({} different) cannot deal {} pairs; the default pool deals",
                            pool.size(), distinct, ordinary);
        pool = DefaultPool();
    }
    const size_t size = pool.size();
    for (size_t round = 0; round < static_cast<size_t>(ordinary) / size; ++round)
        list.insert(list.end(), pool.begin(), pool.end());
    std::vector<int> choice = pool;
    for (size_t left = static_cast<size_t>(ordinary) % size; left > 0; --left) {
        const int drawn = choice[random.Range(static_cast<int>(choice.size()))];
        list.push_back(drawn);
        std::erase(choice, drawn);
    }
    const int start = random.Range(2);
    for (int i = 0; i < special; ++i) {
        // Flowers and seasons take turns from a random start; a disabled kind yields to the other,
        // which must be enabled or `special` would be 0.
        bool flowers = (start + i) % 2 == 0;
        if (!spTileEnables[flowers ? 0 : 1]) flowers = !flowers;
        list.push_back(RandomMemberOf(flowers ? faces::FIRST_FLOWER : faces::FIRST_SEASON, random));
    }
    // Shuffles the list in place, drawing from the part not yet settled. The special pairs were
    // appended last and would otherwise reach the deal at the end of the list.
    for (size_t i = 0; i < list.size(); ++i) {
        const size_t j = i + random.Range(static_cast<int>(list.size() - i));
        std::swap(list[i], list[j]);
    }
    return list;
}

// `copy`, `slots` and `held` share one index, which the pairs from Deal::Run also use. The working
// tiles have no listener, so dealing and matching them does not reach the board view.
TileList Level::GenerateRandomTileSet(const TileList& source, const std::vector<int>& pool, int randomTileCount) {
    TileList copy;
    std::vector<Slot> slots;
    std::vector<int> held;
    for (const auto& tile : source) {
        const bool special = tile->Type() == TileType::GOLD || tile->Type() == TileType::PENGUIN;
        if (tile->IsMatched() || !(tile->ImageIndex() == faces::RANDOM || special)) continue;
        auto working = std::make_shared<Tile>();
        working->Init(tile->ImageIndex(), tile->Ground(), tile->LayerIndex(), nullptr);
        slots.push_back({working->Ground(), working->LayerIndex(), working->BoundScale});
        held.push_back(special ? tile->ImageIndex() : faces::RANDOM);
        copy.push_back(std::move(working));
    }
    RandomSource& random = links.Random();
    std::vector<Deal::FacePair> pairs;
    for (int face : GetRandomTileIndices(pool, randomTileCount)) {
        int partner = face;
        // Seasons match any season and flowers any flower, so the partner is drawn separately and
        // may be a different face.
        if (faces::IsSeason(face)) partner = RandomMemberOf(faces::FIRST_SEASON, random);
        if (faces::IsFlower(face)) partner = RandomMemberOf(faces::FIRST_FLOWER, random);
        pairs.push_back({face, partner});
    }
    const Deal::Result result = Deal::Run(std::move(slots), held, pairs, random);
    dealOrder.clear();
    for (auto [p, q] : result.order)
        dealOrder.emplace_back(TileUtil::GetTilePos(*copy[p]), TileUtil::GetTilePos(*copy[q]));
    dealFellBack = result.fellBack;
    dealFreshStarts = result.freshStarts;
    for (size_t i = 0; i < copy.size(); ++i) {
        if (held[i] == faces::RANDOM) copy[i]->Shuffle(result.faces[i]);
        copy[i]->ForceMatched();
    }
    return copy;
}

// Goes through the list once. A gold or penguin tile that has become free is matched at once, so
// tiles after it are tested against the changed board, while earlier ones are not tested again in
// this pass.
void Level::UpdateTileList(TileList& tempList) {
    for (const auto& tile : tempList) {
        tile->SetMatchable(TileUtil::IsTileMatchable(tempList, *tile));
        if (tile->State() == Tile::TileState::MATCHABLE &&
            (tile->Type() == TileType::GOLD || tile->Type() == TileType::PENGUIN))
            tile->ForceMatched();
    }
}

std::optional<std::string> Level::SavedBoardFault(const SavedBoard& board, int pack, int level, bool daily,
                                                  const ILevelSource* levels) {
    const int count = levels ? levels->LevelCount(pack, daily) : -1;
    if (count < 0) return "there is no such pack";
    if (level < 0 || level >= count) return "there is no such level";
    if (board.tiles.empty() && board.undoSteps.empty()) return "it holds no tiles";
    if (board.undoSteps.size() % 2) return "its undo tray holds an odd number of tiles";
    std::unordered_set<int64_t> cells;
    for (const auto* list : {&board.tiles, &board.undoSteps})
        for (const TileState& record : *list) {
            if (record.imgIndex < faces::FIRST_ORDINARY || record.imgIndex > faces::LAST_FACE)
                return "a face is out of range";
            const int scale = faces::BoundScaleOf(record.imgIndex);
            if (record.x < 0 || record.y < 0 || record.x + scale - 1 > MAX_SAVED_CELL ||
                record.y + scale - 1 > MAX_SAVED_CELL)
                return "a cell is out of range";
            if (record.layer < 0 || record.layer > MAX_SAVED_LAYER) return "a layer is out of range";
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    // Layer, column and row are packed into one number: layer 1, x 2, y 3 give
                    // 4295098371. The range tests above come first because a negative part would
                    // spill into the others. One set serves both lists, so an undo tray tile may
                    // not share a cell with a board tile either.
                    const int64_t key =
                        (static_cast<int64_t>(record.layer) << 32) | ((record.x + dx) << 16) | (record.y + dy);
                    if (!cells.insert(key).second) return "two tiles share a cell";
                }
        }
    return std::nullopt;
}

}  // namespace board
