// Hint, shuffle and bomb in the model, and the automatic solver.
#include "board/game/Mahjong.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <random>

namespace board {

namespace {

// The faces of the tiles in play, grouped into pairs that match: equal ordinary faces, or two of one
// family. Faces left over (a board that was never in pairs) are paired as they come; an odd one out is
// `unpaired`.
std::vector<Deal::FacePair> PairFaces(const std::vector<int>& faceList, std::optional<int>& unpaired) {
    std::map<int, std::vector<int>> groups;
    for (int face : faceList) {
        const TileType kind = faces::KindOf(face);
        const int key = kind == TileType::NORMAL ? face : -static_cast<int>(kind);
        groups[key].push_back(face);
    }
    std::vector<Deal::FacePair> pairs;
    std::vector<int> leftovers;
    for (auto& [key, group] : groups) {
        for (size_t i = 0; i + 1 < group.size(); i += 2) pairs.push_back({group[i], group[i + 1]});
        if (group.size() % 2) leftovers.push_back(group.back());
    }
    for (size_t i = 0; i + 1 < leftovers.size(); i += 2) pairs.push_back({leftovers[i], leftovers[i + 1]});
    if (leftovers.size() % 2) unpaired = leftovers.back();
    return pairs;
}

}  // namespace

int Mahjong::GetMatchablePairCount() const {
    const TileList free = GetMatchableTiles();
    int sum = 0;
    for (const auto& tile : free) {
        const auto alike =
            std::count_if(free.begin(), free.end(), [&](const TilePtr& t) { return IsAlike(*tile, *t); });
        sum += static_cast<int>(alike / 2);
    }
    return sum / 2;
}

TilePair Mahjong::PickAlikePair(const TileList& candidates) const {
    if (candidates.size() < 2) return {nullptr, nullptr};
    std::mt19937 generator(static_cast<uint32_t>(links.Random().Range(INT_MAX)));
    std::vector<std::pair<uint32_t, size_t>> order;
    for (size_t i = 0; i < candidates.size(); ++i) order.emplace_back(generator(), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, position] : order) {
        const TilePtr& tile = candidates[position];
        for (size_t other = 0; other < candidates.size(); ++other)
            if (other != position && IsAlike(*tile, *candidates[other])) return {tile, candidates[other]};
    }
    return {nullptr, nullptr};
}

TilePair Mahjong::GetMatchablePair() const { return PickAlikePair(GetMatchableTiles()); }

void Mahjong::Hint() {
    const TilePair pair = GetMatchablePair();
    if (pair[0] && listener) listener->OnUseHint(GetTilePos(*pair[0]), GetTilePos(*pair[1]));
}

TilePair Mahjong::GetRandomPair() const {
    TileList candidates;
    for (const auto& tile : tiles)
        if (!tile->IsMatched() && tile->Type() != TileType::PENGUIN) candidates.push_back(tile);
    const bool anyOther =
        std::any_of(candidates.begin(), candidates.end(), [](const TilePtr& t) { return t->Type() != TileType::GOLD; });
    if (HasMissionType(Mission::MType::GOLD) && anyOther)
        std::erase_if(candidates, [](const TilePtr& t) { return t->Type() == TileType::GOLD; });
    return PickAlikePair(candidates);
}

void Mahjong::NewShuffle() {
    ++changes;
    TileList free, blocked;
    for (const auto& tile : tiles) {
        // Penguins take no part: they leave by themselves when freed.
        if (tile->Type() == TileType::PENGUIN) continue;
        if (tile->State() == Tile::TileState::MATCHABLE) free.push_back(tile);
        if (tile->State() == Tile::TileState::UNMATCHABLE) blocked.push_back(tile);
    }
    const size_t freeCount = free.size();
    RandomSource& random = links.Random();
    auto draw = [&random](TileList& list) {
        const auto at = list.begin() + random.Range(static_cast<int>(list.size()));
        TilePtr tile = *at;
        list.erase(at);
        return tile;
    };
    // b takes the face of a blocked tile alike to a, and that tile takes b's: the faces stay, and a and b
    // pair up (a season or flower pairs with any of its family, whatever face it shows).
    auto exchange = [](const TilePtr& b, const TilePtr& partner) {
        const int face = b->ImageIndex();
        b->Shuffle(partner->ImageIndex());
        partner->Shuffle(face);
    };
    TileList freeLeft = free;
    while (freeLeft.size() > 1) {
        const TilePtr a = draw(freeLeft);
        const TilePtr b = draw(freeLeft);
        const auto c = std::find_if(blocked.begin(), blocked.end(), [&a](const TilePtr& t) { return IsAlike(*a, *t); });
        if (c == blocked.end()) continue;
        const TilePtr partner = *c;
        blocked.erase(c);
        exchange(b, partner);
    }
    if (freeCount < 2 || GetMatchablePairCount() > 0) return;
    // The draw left no pair: any free tile with an alike blocked tile gets a free partner from it.
    for (const auto& a : free) {
        const auto c = std::find_if(blocked.begin(), blocked.end(), [&a](const TilePtr& t) { return IsAlike(*a, *t); });
        if (c == blocked.end()) continue;
        const auto b = std::find_if(free.begin(), free.end(), [&a](const TilePtr& t) { return t != a; });
        exchange(*b, *c);
        return;
    }
}

void Mahjong::Shuffle() {
    ++changes;
    TileList inPlay;
    std::vector<Slot> slots;
    std::vector<int> held, faceList;
    for (const auto& tile : tiles) {
        if (tile->IsMatched()) continue;
        inPlay.push_back(tile);
        slots.push_back({tile->Ground(), tile->LayerIndex(), tile->BoundScale});
        const bool special = tile->Type() == TileType::GOLD || tile->Type() == TileType::PENGUIN;
        held.push_back(special ? tile->ImageIndex() : faces::RANDOM);
        if (!special) faceList.push_back(tile->ImageIndex());
    }
    std::optional<int> unpaired;
    std::vector<Deal::FacePair> pairs = PairFaces(faceList, unpaired);
    if (unpaired) {
        // The odd one out keeps its face and place, outside the deal.
        for (size_t i = 0; i < inPlay.size(); ++i)
            if (held[i] == faces::RANDOM && inPlay[i]->ImageIndex() == *unpaired) {
                held[i] = *unpaired;
                break;
            }
    }
    RandomSource& random = links.Random();
    // Which faces go first is random; the deal places them where they can be cleared.
    for (size_t i = 0; i < pairs.size(); ++i)
        std::swap(pairs[i], pairs[i + random.Range(static_cast<int>(pairs.size() - i))]);
    const Deal::Result result = Deal::Run(std::move(slots), held, pairs, random);
    for (size_t i = 0; i < inPlay.size(); ++i)
        if (result.faces[i] != faces::RANDOM && result.faces[i] != inPlay[i]->ImageIndex())
            inPlay[i]->Shuffle(result.faces[i]);
    UpdateBoardState();
}

TileList Mahjong::AntiStuck(Mahjong& mahjong) {
    TileList removed;
    while (!mahjong.IsAllTileMatched()) {
        TilePair pair = mahjong.GetMatchablePair();
        if (!pair[0]) {
            mahjong.Shuffle();
            pair = mahjong.GetMatchablePair();
        }
        if (!pair[0]) {
            engine::Log::Errorf("Mahjong.AntiStuck: {} tiles are left that cannot be paired",
                                mahjong.RemainTileCount());
            break;
        }
        for (const auto& tile : pair) {
            tile->ForceMatched();
            auto copy = std::make_shared<Tile>();
            copy->Init(tile->ImageIndex(), tile->Ground(), tile->LayerIndex(), &mahjong);
            removed.push_back(std::move(copy));
        }
        mahjong.UpdateBoardState();
    }
    return removed;
}

}  // namespace board
