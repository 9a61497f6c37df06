/*
 * Checks the rules for single tiles and pairs: when a tile is free, which faces match, what a tile
 * reports to its listener, and how layers, points and tile lists are searched. The free rule gets
 * the most attention. It is tested on hand-made cases and then on random boards, where TileUtil on
 * a tile list and FreeIndex on bare slots must both agree with a slow cell-by-cell version written
 * here.
 */
#include "board/deal/FreeIndex.h"
#include "board/tiles/TileUtil.h"
#include "board/testing/BoardFixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace board;
using namespace board_testing;

namespace {

// Init has to come first, since a tile that was never initialised ignores SetMatchable. The state
// is forced by the caller and not worked out from neighbours.
TilePtr MakeTile(int face, int x, int y, int layer, Tile::TileState state = Tile::TileState::UNMATCHABLE) {
    auto tile = std::make_shared<Tile>();
    tile->Init(face, Point(x, y), layer, nullptr);
    if (state == Tile::TileState::MATCHED) tile->ForceMatched();
    if (state == Tile::TileState::MATCHABLE) tile->SetMatchable(true);
    return tile;
}

struct FreeCase {
    const char* name;
    std::vector<std::tuple<int, int, int, Tile::TileState>> others;  // x, y, layer, state
    int x, y, layer, face;
    bool free;
};

}  // namespace

TEST(FreeRule, CasesOfCoverEdgeAndSides) {
    using S = Tile::TileState;
    // An ordinary tile covers 2 x 2 cells from its ground point. The tile at (4,4) and the cover
    // at (5,5) thus share cell (5,5), and a neighbour at (2,1) still touches row 1 of a tile at
    // (4,0). Face 95 is six cells wide: at (4,4) it reaches (9,9), while face 98 ends at (5,5) and
    // is missed by a cover at (7,7).
    const std::vector<FreeCase> cases = {
        {"covered two layers up with the layer between empty", {{5, 5, 4, S::UNMATCHABLE}}, 4, 4, 2, 1, false},
        {"matched cover does not block", {{5, 5, 3, S::MATCHED}}, 4, 4, 2, 1, true},
        {"free cover blocks", {{5, 5, 3, S::MATCHABLE}}, 4, 4, 2, 1, false},
        {"left edge is open whatever lies beside", {{3, 0, 0, S::UNMATCHABLE}}, 1, 0, 0, 1, true},
        {"blocked left, open right", {{2, 0, 0, S::UNMATCHABLE}}, 4, 0, 0, 1, true},
        {"blocked on both sides", {{2, 0, 0, S::UNMATCHABLE}, {6, 0, 0, S::UNMATCHABLE}}, 4, 0, 0, 1, false},
        {"a half-offset neighbour on the left still blocks",
         {{2, 1, 0, S::UNMATCHABLE}, {6, 0, 0, S::UNMATCHABLE}},
         4,
         0,
         0,
         1,
         false},
        {"a matched neighbour is an empty place", {{2, 0, 0, S::MATCHED}, {6, 0, 0, S::UNMATCHABLE}}, 4, 0, 0, 1, true},
        {"penguin 95 checks six cells on each side",
         {{2, 5, 0, S::UNMATCHABLE}, {10, 0, 0, S::UNMATCHABLE}},
         4,
         0,
         0,
         95,
         false},
        {"penguin 95 is covered across its six cells", {{9, 9, 1, S::UNMATCHABLE}}, 4, 4, 0, 95, false},
        {"penguin 98 covers two cells only", {{7, 7, 1, S::UNMATCHABLE}}, 4, 4, 0, 98, true},
    };
    for (const auto& c : cases) {
        TileList list;
        for (auto [x, y, layer, state] : c.others) list.push_back(MakeTile(1, x, y, layer, state));
        // The list holds an empty entry and the tile itself: the rule must skip the first and not
        // let the second block itself.
        list.push_back(nullptr);
        const TilePtr tile = MakeTile(c.face, c.x, c.y, c.layer);
        list.push_back(tile);
        EXPECT_EQ(TileUtil::IsTileMatchable(list, *tile), c.free) << c.name;
    }
}

// The rule as a person would state it, straight from the geometry.
namespace {

struct PlainTile {
    int x, y, layer, side;
    bool matched;
};

// The far edge is exclusive: a tile at x = 4 with side 2 covers columns 4 and 5, not 6.
bool PlainCovers(const PlainTile& t, int cx, int cy) {
    return cx >= t.x && cx < t.x + t.side && cy >= t.y && cy < t.y + t.side;
}

// A tile is free when no unmatched tile on a higher layer, however far up, covers one of its
// cells, and when at least one of its sides is open along its full height.
bool PlainFree(const std::vector<PlainTile>& board, size_t index) {
    const PlainTile& t = board[index];
    for (const auto& other : board) {
        if (other.layer <= t.layer || other.matched) continue;
        for (int dy = 0; dy < t.side; ++dy)
            for (int dx = 0; dx < t.side; ++dx)
                if (PlainCovers(other, t.x + dx, t.y + dy)) return false;
    }
    // Columns 0 and 1 count as the left edge, which opens the tile even with a neighbour on its
    // right. There is no matching rule for a right edge.
    if (t.x < 2) return true;
    auto sideOpen = [&](int column) {
        for (int i = 0; i < t.side; ++i)
            for (const auto& other : board)
                if (other.layer == t.layer && PlainCovers(other, column, t.y + i)) {
                    if (!other.matched) return false;
                    // The first tile in the list that covers the cell decides for it. This matters
                    // just on overlapping boards: a matched tile listed before an unmatched one
                    // makes the cell count as empty, so list order is part of the rule.
                    break;
                }
        return true;
    };
    return sideOpen(t.x - 1) || sideOpen(t.x + t.side);
}

}  // namespace

TEST(FreeRule, AgreesWithAPlainStatementOnRandomBoards) {
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        // Every fourth board lets tiles of one layer overlap, as no valid layout does.
        const bool overlapping = round % 4 == 3;
        std::vector<PlainTile> plain;
        const int count = 4 + static_cast<int>(random() % 40);
        while (static_cast<int>(plain.size()) < count) {
            // About one tile in ten is large, with a side of 4, 5 or 6 cells. Layers run from -1
            // to 2, so a negative layer is covered as well, and about a third of the tiles are
            // already matched.
            const int side = random() % 10 == 0 ? 4 + static_cast<int>(random() % 3) : 2;
            PlainTile t{static_cast<int>(random() % 14), static_cast<int>(random() % 10),
                        static_cast<int>(random() % 4) - 1, side, random() % 3 == 0};
            bool clash = false;
            // Two tiles of one layer clash when their spans overlap in both x and y; tiles that
            // merely touch do not. A clashing tile is drawn again unless the round allows
            // overlaps.
            for (const auto& o : plain)
                if (o.layer == t.layer && o.x < t.x + t.side && t.x < o.x + o.side && o.y < t.y + t.side &&
                    t.y < o.y + o.side)
                    clash = true;
            if (!clash || overlapping) plain.push_back(t);
        }
        // These three lists run parallel to plain: index i must mean the same tile in all of them,
        // as the comparison below goes by index.
        TileList list;
        std::vector<Slot> slots;
        std::vector<char> matched;
        for (const auto& t : plain) {
            // Large sides are reached through the penguin faces: side 6 is face 95, side 5 is 96
            // and side 4 is 97.
            const int face = t.side == 2 ? 5 : 95 + (6 - t.side);
            auto tile =
                MakeTile(face, t.x, t.y, t.layer, t.matched ? Tile::TileState::MATCHED : Tile::TileState::UNMATCHABLE);
            // Without this check a changed face size would show up as a disagreement about the
            // free rule.
            ASSERT_EQ(tile->BoundScale, t.side);
            list.push_back(tile);
            slots.push_back({Point(t.x, t.y), t.layer, t.side});
            matched.push_back(t.matched);
        }
        const FreeIndex index(slots);
        for (size_t i = 0; i < plain.size(); ++i) {
            const bool expected = PlainFree(plain, i);
            ASSERT_EQ(TileUtil::IsTileMatchable(list, *list[i]), expected) << "round " << round << " tile " << i;
            ASSERT_EQ(index.IsFree(i, matched), expected) << "round " << round << " tile " << i;
        }
    }
}

TEST(MatchRule, FacesAndKinds) {
    struct Case {
        int a, b;
        bool match;
    };
    // Ordinary tiles need equal faces, but seasons (35, 37), flowers (39, 42) and penguins (95,
    // 97) match within their kind. Kinds do not mix, so 35 and 39 fail although both are special.
    const std::vector<Case> cases = {{35, 37, true}, {35, 39, false}, {39, 42, true}, {4, 4, true},
                                     {4, 5, false},  {99, 99, true},  {95, 97, true}, {37, 4, false}};
    for (const auto& c : cases) {
        auto a = MakeTile(c.a, 0, 0, 0, Tile::TileState::MATCHABLE);
        auto b = MakeTile(c.b, 4, 0, 0, Tile::TileState::MATCHABLE);
        EXPECT_EQ(TileUtil::IsTwoTileMatchable(*a, *b), c.match) << c.a << " " << c.b;
    }
    // Equal faces are not enough: a blocked tile refuses the match.
    auto a = MakeTile(4, 0, 0, 0, Tile::TileState::MATCHABLE);
    auto blocked = MakeTile(4, 4, 0, 0);
    EXPECT_FALSE(TileUtil::IsTwoTileMatchable(*a, *blocked));
}

namespace {

struct Recorder : ITileListener {
    std::vector<std::string> calls;
    void OnChangeState(Tile&, bool free) override { calls.push_back(free ? "free" : "blocked"); }
    void OnChangeBabyBirdState(Tile&) override { calls.push_back("penguin"); }
    void OnShuffle(Tile&, int face) override { calls.push_back("face " + std::to_string(face)); }
};

}  // namespace

TEST(TileState, ReportsOnlyRealChanges) {
    Recorder recorder;
    Tile tile;
    tile.SetMatchable(true);  // never initialised: nothing
    tile.Init(7, Point(2, 4), 1, &recorder);
    EXPECT_EQ(tile.State(), Tile::TileState::UNMATCHABLE);
    tile.SetMatchable(true);
    // Repeating the current state reports nothing, and neither does Match nor the later attempt to
    // block a matched tile, so a single "free" is left in the journal.
    tile.SetMatchable(true);
    tile.Match();
    tile.SetMatchable(false);
    EXPECT_EQ(tile.State(), Tile::TileState::MATCHED);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"free"}));

    Tile penguin;
    penguin.Init(96, Point(0, 0), 0, &recorder);
    penguin.SetMatchable(true);
    // The two calls on the penguin add one entry between them, which brings the shared recorder to
    // two. Face 96 has side 5, hence 25 cells.
    penguin.SetMatchable(false);
    EXPECT_EQ(recorder.calls.back(), "penguin");
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(penguin.Bounds().size(), 25u);
}

TEST(TileState, ShuffleKeepsCellsAndInitialFaceAndResetBringsItBack) {
    Recorder recorder;
    Tile tile;
    tile.Init(36, Point(3, 5), 2, &recorder);
    tile.SetMatchable(true);
    // Face 12 changes the type from season to normal, but the first face stays stored, and Reset
    // uses it to restore face and type.
    tile.Shuffle(12);
    EXPECT_EQ(tile.Type(), TileType::NORMAL);
    EXPECT_EQ(tile.OriginImageIndex(), 36);
    EXPECT_EQ(tile.Ground(), Point(3, 5));
    EXPECT_EQ(tile.Bounds(), (std::vector<Point>{{3, 5}, {4, 5}, {3, 6}, {4, 6}}));
    EXPECT_EQ(recorder.calls.back(), "face 12");
    tile.Reset();
    EXPECT_EQ(tile.ImageIndex(), 36);
    EXPECT_EQ(tile.Type(), TileType::SEASON);
    EXPECT_EQ(tile.State(), Tile::TileState::UNMATCHABLE);
}

TEST(TileLayerTest, ItemFindsATileByItsGroundCellOnly) {
    TileLayer layer;
    layer.Init(0, {MakeTile(1, 2, 2, 0), MakeTile(2, 6, 2, 0, Tile::TileState::MATCHED)});
    EXPECT_TRUE(layer.Item(2, 2));
    // The tile at (2,2) also covers (3,3), yet Item answers to the ground cell alone.
    EXPECT_FALSE(layer.Item(3, 3));
    EXPECT_EQ(layer.GetRemainTiles().size(), 1u);
    EXPECT_FALSE(layer.IsAllTileMatched());
}

TEST(PointTest, ClampTextHashAndDirections) {
    EXPECT_EQ(Point(5, -3, 0, 4), Point(4, 0));
    EXPECT_EQ(Point(3, 12).ToString(), "[3,12]");
    EXPECT_EQ(Point(3, 12).GetHashCode(), 15);
    using D = Point::CardinalDirection;
    EXPECT_EQ(Point(5, 5).DirectionTo(Point(5, 5)), D::None);
    // North is towards larger y and east towards smaller x, which is why going from (0,0) to (3,3)
    // is north-west.
    EXPECT_EQ(Point(5, 5).DirectionTo(Point(5, 9)), D::N);
    EXPECT_EQ(Point(9, 5).DirectionTo(Point(5, 5)), D::E);
    EXPECT_EQ(Point(0, 0).DirectionTo(Point(3, 3)), D::NW);
    EXPECT_TRUE(Point(2, 3).Adjacent(Point(2, 4)));
    EXPECT_FALSE(Point(2, 3).Adjacent(Point(3, 4)));
    Point offset;
    // The differences 1 - 4 = -3 and 9 - 2 = 7 are each clamped to the range -1 to 1.
    offset.SetFromOffset(Point(1, 9), Point(4, 2), -1, 1);
    EXPECT_EQ(offset, Point(-1, 1));
}

TEST(TileUtilTest, BelowTilesAndPairLookup) {
    auto low = MakeTile(1, 0, 0, 0, Tile::TileState::MATCHED);
    auto high = MakeTile(1, 1, 1, 1);
    auto apart = MakeTile(1, 8, 8, 1);
    const TileList list = {low, high, apart};
    // Both tiles cover cell (1,1). The lower one counts although it is already matched.
    EXPECT_TRUE(TileUtil::HasBelowTiles(list, high, 0));
    EXPECT_FALSE(TileUtil::HasBelowTiles(list, apart, 0));
    EXPECT_FALSE(TileUtil::HasBelowTiles(list, high, 1));
    EXPECT_FALSE(TileUtil::HasBelowTiles(list, nullptr, 0));
    EXPECT_EQ(TileUtil::GetTilesWithPos(list, Point(1, 1)).size(), 2u);
    std::map<TilePtr, TilePtr> pairs = {{low, high}};
    // The lookup works from either side of the map: given the value, it returns the key. For a
    // tile in no pair the first element is null.
    EXPECT_EQ(TileUtil::FindTilePair(pairs, high)[0], low);
    EXPECT_EQ(TileUtil::FindTilePair(pairs, apart)[0], nullptr);
}
