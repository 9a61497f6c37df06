/*
 * Checks how faces are dealt onto a layout: which faces are drawn and how often, whether the
 * recorded order really clears the board, and when the deal falls back. Most tests build a
 * DealLevel, whose Level has already dealt when the constructor returns, and then read its tiles,
 * DealOrder or DealFellBack. ExpectOrderClears replays the order step by step, and HasDeal gives a
 * second opinion on whether a random layout can be dealt at all. Seeds are fixed, so a failure
 * repeats.
 */
#include "board/deal/Deal.h"
#include "board/level/Level.h"
#include "board/testing/BoardFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace board;
using namespace board_testing;

namespace {

// A level built on its own layout, to reach the deal's operations.
struct DealLevel {
    // links holds the addresses of levels and random, so a DealLevel must not be copied or moved.
    // Members are destroyed in reverse order, which lets level go before the objects it was linked
    // to.
    FakeLevels levels;
    SeededRandom random;
    BoardLinks links;
    std::unique_ptr<Level> level;

    explicit DealLevel(const std::vector<Spot>& spots, uint64_t seed = 1, bool ownFaces = false) : random(seed) {
        auto& record = levels.Put(0, 0, spots);
        if (ownFaces) record.tileSet = std::vector<int>{1, 2, 3, 4, 5};
        links.levels = &levels;
        links.random = &random;
        level = std::make_unique<Level>(0, 0, nullptr, false, false, links);
    }
};

std::map<int, int> Count(const std::vector<int>& faces) {
    std::map<int, int> counts;
    for (int face : faces) ++counts[face];
    return counts;
}

// Replays the deal's order on the level's own tiles with the plain free rule: each pair must be free and
// match, and at the end nothing is left.
void ExpectOrderClears(const Level& level) {
    // The replay leaves the tiles matched, so it comes after the other checks on a level. A failed
    // ASSERT returns from this function only; the calling test runs on.
    TileList board = level.TileData();
    for (const auto& tile : board) tile->SetMatchable(TileUtil::IsTileMatchable(board, *tile));
    // Matched tiles are skipped, so an order that names one position twice finds nothing the
    // second time and fails the assert below.
    auto find = [&](TilePos p) {
        for (const auto& tile : board)
            if (!tile->IsMatched() && TileUtil::GetTilePos(*tile) == p) return tile;
        return TilePtr();
    };
    for (const auto& [a, b] : level.DealOrder()) {
        const TilePtr first = find(a), second = find(b);
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(TileUtil::IsTwoTileMatchable(*first, *second));
        first->Match();
        second->Match();
        for (const auto& tile : board)
            if (!tile->IsMatched()) tile->SetMatchable(TileUtil::IsTileMatchable(board, *tile));
    }
    for (const auto& tile : board) ASSERT_TRUE(tile->IsMatched());
}

}  // namespace

TEST(DealFaces, CountsOfOrdinaryAndSpecialPairs) {
    struct Case {
        int tiles;
        bool flowers, seasons;
        int special;
    };
    // The number of special pairs grows with the board: 98 tiles give 1 and 100 give 2, 144 still
    // give 2 and 150 give 3. Even a single pair is special when the families are on, and none is
    // when both are off.
    const std::vector<Case> cases = {{144, true, true, 2}, {20, true, true, 1},  {2, true, true, 1},
                                     {2, false, false, 0}, {100, true, true, 2}, {150, true, true, 3},
                                     {98, true, true, 1}};
    for (const auto& c : cases) {
        // The two-tile level only hosts the call; the size of the deal comes from the argument.
        // The result holds one face per pair, so 144 tiles give 72 entries.
        DealLevel deal({{1, 0, 0, 0}, {1, 4, 0, 0}});
        deal.level->SetSpTileEnables(c.flowers, c.seasons);
        const auto faces = deal.level->GetRandomTileIndices(Level::DefaultPool(), c.tiles);
        ASSERT_EQ(static_cast<int>(faces.size()), c.tiles / 2) << c.tiles;
        EXPECT_EQ(std::count_if(faces.begin(), faces.end(), Level::IsSpecialIndex), c.special) << c.tiles;
    }
}

TEST(DealFaces, A144TileBoardTakesThePoolTwiceAndOneFlowerAndOneSeasonPair) {
    DealLevel deal({{1, 0, 0, 0}, {1, 4, 0, 0}});
    const auto counts = Count(deal.level->GetRandomTileIndices(Level::DefaultPool(), 144));
    // Face 6 comes up four times and the other 33 twice, which makes 70 ordinary pairs; with one
    // season and one flower pair that is the 72 pairs of 144 tiles. Both families are on here
    // without a call to SetSpTileEnables.
    for (int face = 1; face <= 34; ++face) EXPECT_EQ(counts.at(face), face == 6 ? 4 : 2) << face;
    int seasons = 0, flowers = 0;
    for (auto [face, n] : counts) {
        if (faces::IsSeason(face)) seasons += n;
        if (faces::IsFlower(face)) flowers += n;
    }
    EXPECT_EQ(seasons, 1);
    EXPECT_EQ(flowers, 1);
}

TEST(DealFaces, TheRestOfThePoolIsDrawnWithoutRepeatsAndOneSwitchGivesOneFamily) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        DealLevel deal({{1, 0, 0, 0}, {1, 4, 0, 0}}, seed);
        auto faces = deal.level->GetRandomTileIndices(Level::DefaultPool(), 20);
        // 20 tiles need ten faces, one of them special. Nine ordinary ones remain, and nine
        // different keys in the count mean that none repeats.
        std::erase_if(faces, Level::IsSpecialIndex);
        EXPECT_EQ(faces.size(), 9u);
        EXPECT_EQ(Count(faces).size(), 9u);
        deal.level->SetSpTileEnables(false, true);
        // 300 tiles ask for 150 faces, enough to draw specials several times over, so a flower let
        // through by the switch would show.
        for (int face : deal.level->GetRandomTileIndices(Level::DefaultPool(), 300))
            EXPECT_FALSE(faces::IsFlower(face));
    }
}

TEST(DealFaces, AnEmptyOrTooSmallPoolFallsBackToTheDefaultPool) {
    LogCapture log;
    DealLevel deal({{1, 0, 0, 0}, {1, 4, 0, 0}});
    deal.level->SetSpTileEnables(false, false);
    // Ten tiles need five faces. Three copies of 7 cannot supply five different ones any more than
    // an empty pool can, and five different ones are expected back.
    for (const std::vector<int>& pool : {std::vector<int>{}, std::vector<int>{7, 7, 7}}) {
        const auto faces = deal.level->GetRandomTileIndices(pool, 10);
        EXPECT_EQ(faces.size(), 5u);
        EXPECT_EQ(Count(faces).size(), 5u);
    }
    EXPECT_TRUE(log.Contains("default pool"));
}

TEST(DealTest, ALevelsOwnFacesDealNoSeasonOrFlower) {
    // 24 tiles make 12 pairs from a set of five faces, so faces must repeat, and the order still
    // has to clear the board.
    DealLevel deal(Block(4, 3, 2), 3, true);
    for (const auto& tile : deal.level->TileData()) {
        EXPECT_GE(tile->ImageIndex(), 1);
        EXPECT_LE(tile->ImageIndex(), 5);
    }
    ExpectOrderClears(*deal.level);
}

// Layouts where taking back one pair at a time circles: a 3 x 3 block four deep, and stacks that leave
// four and two behind.
TEST(DealTest, TrapsTwoPairsDeepAreDealtWithoutTheFallback) {
    // Four stacks of 4, 2, 4 and 2 tiles, far enough apart not to touch, with just the top of each
    // free. Taking two pairs from the first and second and then two from the first and fourth
    // leaves four tiles in the third, where the top has no partner.
    std::vector<Spot> stacks;
    for (int layer = 0; layer < 4; ++layer) stacks.push_back({0, 0, 0, layer});
    for (int layer = 0; layer < 2; ++layer) stacks.push_back({0, 8, 0, layer});
    for (int layer = 0; layer < 4; ++layer) stacks.push_back({0, 16, 0, layer});
    for (int layer = 0; layer < 2; ++layer) stacks.push_back({0, 24, 0, layer});
    LogCapture log;
    for (const auto& layout : {Block(3, 3, 4), stacks})
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            DealLevel deal(layout, seed);
            ASSERT_FALSE(deal.level->DealFellBack()) << "seed " << seed;
            ExpectOrderClears(*deal.level);
        }
    EXPECT_TRUE(log.lines.empty());
}

// Small random layouts: the deal falls back exactly when no order of removal exists.
TEST(DealTest, RandomLayoutsDealWheneverADealExists) {
    std::mt19937 random(11);
    int dealt = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<Spot> spots;
        // Odd layers are shifted by one, half the spacing of a row, so a raised tile can rest on
        // two: x 3 in layer 1 lies over x 2 and x 4 in layer 0.
        const int w = 2 + random() % 4, h = 1 + random() % 3, depth = 1 + random() % 4;
        for (int layer = 0; layer < depth; ++layer)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (random() % 4) spots.push_back({0, 2 * x + layer % 2, 2 * y, layer});
        // Keep raised tiles only over tiles of the layer below, and an even count.
        std::erase_if(spots, [&](const Spot& s) {
            return s.layer > 0 && std::none_of(spots.begin(), spots.end(), [&](const Spot& b) {
                       return b.layer == s.layer - 1 && std::abs(b.x - s.x) <= 1 && b.y == s.y;
                   });
        });
        // Spots are listed layer by layer, so the last one is in the highest layer and nothing
        // rests on it.
        if (spots.size() % 2) spots.pop_back();
        if (spots.size() < 2 || spots.size() > 24) continue;
        LogCapture log;
        DealLevel deal(spots, round + 1);
        const bool exists = HasDeal(spots);
        // Checked in both directions: falling back on a layout that can be dealt fails, and so
        // does claiming a deal where none exists.
        ASSERT_EQ(deal.level->DealFellBack(), !exists) << "round " << round;
        if (!exists) continue;
        ExpectOrderClears(*deal.level);
        ++dealt;
    }
    // Guards against a generator whose layouts are mostly skipped, which would let the loop pass
    // while testing little.
    EXPECT_GT(dealt, 100);
}

TEST(DealTest, ALayoutWithNoDealEndsLoggedWithFacesStillInPairs) {
    LogCapture log;
    // One stack: never two free tiles at once.
    DealLevel deal(Block(1, 1, 6), 5);
    EXPECT_TRUE(deal.level->DealFellBack());
    EXPECT_TRUE(log.Contains("no deal"));
    std::map<int, int> kinds;
    for (const auto& tile : deal.level->TileData()) {
        const int face = tile->ImageIndex();
        // Specials are counted under a negative key by family, since two different seasons still
        // make a pair; the sign keeps them apart from ordinary faces.
        ++kinds[tile->Type() == TileType::NORMAL ? face : -static_cast<int>(tile->Type())];
    }
    for (auto [face, n] : kinds) EXPECT_EQ(n % 2, 0) << face;
}

TEST(DealTest, TilesThatAreAllFreeDealAtTheFirstStart) {
    std::vector<Slot> slots;
    // The step of 4 leaves a gap between neighbours, so all 12 slots are free at once. Six pairs
    // fill them exactly, and no choice of slots can block another.
    for (int x = 0; x < 12; ++x) slots.push_back({Point(4 * x, 0), 0, 2});
    const std::vector<Deal::FacePair> pairs(6, Deal::FacePair{3, 3});
    SeededRandom random(4);
    const auto result = Deal::Run(slots, std::vector<int>(12, 0), pairs, random);
    EXPECT_EQ(result.freshStarts, 0);
    EXPECT_FALSE(result.fellBack);
    EXPECT_EQ(result.order.size(), 6u);
    EXPECT_TRUE(Deal::Run({}, {}, {}, random).order.empty());
}

// Gold and penguin tiles take part in the deal only by leaving the moment they are free.
TEST(DealTest, GoldAndPenguinsInTheCopyAreNeverPairedAndKeepTheirFaces) {
    DealLevel deal({{1, 0, 0, 0}, {1, 4, 0, 0}});
    TileList source;
    // Four tiles of face 0 are to be dealt. Gold (99) covers the first and the penguin (98) the
    // second, so both must leave before the tiles under them can be paired. The copy keeps the
    // source order without the 7, which puts them at 4 and 5.
    for (auto [face, x, layer] : std::vector<std::tuple<int, int, int>>{
             {0, 0, 0}, {0, 4, 0}, {0, 8, 0}, {0, 8, 1}, {99, 0, 1}, {98, 4, 1}, {7, 12, 0}}) {
        auto tile = std::make_shared<Tile>();
        tile->Init(face, Point(x, 0), layer, nullptr);
        source.push_back(tile);
    }
    deal.level->SetSpTileEnables(false, false);
    const TileList copy = deal.level->GenerateRandomTileSet(source, Level::DefaultPool(), 4);
    ASSERT_EQ(copy.size(), 6u);  // the fixed face 7 takes no part
    EXPECT_EQ(copy[4]->ImageIndex(), 99);
    EXPECT_EQ(copy[5]->ImageIndex(), 98);
    EXPECT_FALSE(deal.level->DealFellBack());
    std::map<int, int> dealt;
    for (size_t i = 0; i < 4; ++i) ++dealt[copy[i]->ImageIndex()];
    for (auto [face, n] : dealt) EXPECT_EQ(n % 2, 0) << face;

    // The plain pass: a free gold tile leaves at once, and the tile under it is free after the next pass.
    TileList plain;
    for (auto [face, layer] : std::vector<std::pair<int, int>>{{5, 0}, {99, 1}}) {
        auto tile = std::make_shared<Tile>();
        tile->Init(face, Point(0, 0), layer, nullptr);
        plain.push_back(tile);
    }
    Level::UpdateTileList(plain);
    EXPECT_TRUE(plain[1]->IsMatched());
    EXPECT_EQ(plain[0]->State(), Tile::TileState::UNMATCHABLE);
    Level::UpdateTileList(plain);
    EXPECT_EQ(plain[0]->State(), Tile::TileState::MATCHABLE);
}
