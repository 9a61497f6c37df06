/*
 * Checks the aids a player can call on: pair count, hint, random pair, the two shuffles and the
 * automatic clearing. Boards are laid out by hand or from fixed seeds, so the free tiles are known
 * beforehand. A shuffle is judged by what must stay the same, the faces or kinds still in play,
 * and by what must hold afterwards: a free pair for NewShuffle, a board that can be cleared for
 * Shuffle. Clearable settles the latter by searching on the game itself and undoing each trial.
 */
#include "board/game/Mahjong.h"
#include "board/testing/BoardFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace board;
using namespace board_testing;

namespace {

// Free tiles side by side, four cells apart, with these faces.
std::vector<Spot> FreeRow(const std::vector<int>& faces) {
    std::vector<Spot> spots;
    for (size_t i = 0; i < faces.size(); ++i) spots.push_back({faces[i], static_cast<int>(4 * i), 0, 0});
    return spots;
}

std::map<int, int> FacesInPlay(const Mahjong& game) {
    std::map<int, int> counts;
    for (const auto& tile : game.Tiles())
        if (!tile->IsMatched()) ++counts[tile->ImageIndex()];
    return counts;
}

// Faces counted by what they match: ordinary faces by face, seasons and flowers by family.
std::map<int, int> KindsInPlay(const Mahjong& game) {
    // Seasons 35 and 36 give one negative key with a count of 2, so a shuffle may swap one season
    // for another and the counts still agree.
    std::map<int, int> counts;
    for (const auto& [face, n] : FacesInPlay(game)) {
        const TileType kind = faces::KindOf(face);
        counts[kind == TileType::NORMAL ? face : -static_cast<int>(kind)] += n;
    }
    return counts;
}

// Whether the board can be cleared, trying every free pair (small boards only).
bool Clearable(Mahjong& game, std::map<std::vector<char>, bool>& seen) {
    // The matched flags alone identify a position, because faces do not change during the search.
    // The same map must therefore not be used for another game or after a shuffle.
    std::vector<char> key;
    for (const auto& tile : game.Tiles()) key.push_back(tile->IsMatched());
    if (auto found = seen.find(key); found != seen.end()) return found->second;
    bool result = game.RemainTileCount() == 0;
    // Taken once per call. It stays valid through both loops because each trial is put back before
    // the next pair is tried.
    const TileList free = game.GetMatchableTiles();
    for (size_t i = 0; i < free.size() && !result; ++i)
        for (size_t j = i + 1; j < free.size() && !result; ++j) {
            if (!TileUtil::IsTwoTileMatchable(*free[i], *free[j])) continue;
            free[i]->ForceMatched();
            free[j]->ForceMatched();
            game.UpdateBoardState();
            result = Clearable(game, seen);
            // Puts the pair back even after a success, so the caller gets its board as it was. The
            // face is read before Reset and handed back through Shuffle.
            for (const auto& tile : {free[i], free[j]}) {
                const int face = tile->ImageIndex();
                tile->Reset();
                tile->Shuffle(face);
            }
            // Without this the free states would still be those of the position after the removal,
            // and the next trial would start from the wrong board.
            game.UpdateBoardState();
        }
    seen[key] = result;
    return result;
}

}  // namespace

TEST(BoostersTest, PairCountsOfFreeFaces) {
    struct Case {
        std::vector<int> faces;
        int count;
    };
    // The count is not the number of combinations: three alike count 1, not 3, and four alike
    // count 4, not 6. Seasons 35 and 36 pair up, while 35 and 39 belong to different families.
    const std::vector<Case> cases = {{{3, 3, 7}, 1}, {{3, 3, 3, 3}, 4}, {{35, 36}, 1}, {{3, 3, 7, 7}, 2},
                                     {{3, 3, 3}, 1}, {{35, 39}, 0},     {{5}, 0},      {{99, 99, 1}, 1}};
    for (const auto& c : cases) {
        Board board;
        auto game = board.Play(FreeRow(c.faces));
        EXPECT_EQ(game->GetMatchablePairCount(), c.count) << ::testing::PrintToString(c.faces);
    }
}

TEST(BoostersTest, HintShowsAFreePairOrNothing) {
    for (const auto& [faces, hint] : std::vector<std::pair<std::vector<int>, bool>>{
             {{4}, false}, {{4, 5, 6}, false}, {{35, 38}, true}, {{9, 2, 9}, true}}) {
        Board board;
        auto game = board.Play(FreeRow(faces));
        game->Hint();
        EXPECT_EQ(board.journal.Has("hint"), hint);
        // With nothing to offer the pair comes back with a null first tile, so callers must test
        // it before use.
        const TilePair pair = game->GetMatchablePair();
        EXPECT_EQ(pair[0] != nullptr, hint);
        if (hint) {
            EXPECT_TRUE(TileUtil::IsTwoTileMatchable(*pair[0], *pair[1]));
        }
    }
}

TEST(BoostersTest, RandomPairNeverOffersAPenguinAndGoldOnlyWhenNothingElseIsLeft) {
    Board board;
    // Penguins under a gold pair, and an ordinary pair, one on the other.
    auto game =
        board.Play({{96, 0, 0, 0}, {99, 0, 0, 1}, {96, 12, 0, 0}, {99, 12, 0, 1}, {7, 28, 0, 0}, {7, 28, 0, 1}});
    auto& missions = game->CurrentLevel().Missions();
    missions.push_back(std::make_unique<Mission>(Mission::MType::GOLD, 2));
    // The choice is random, so it is repeated to keep one lucky draw from passing. The 7s lie one
    // on the other, which shows that a random pair may include a blocked tile.
    for (int i = 0; i < 20; ++i) {
        const TilePair pair = game->GetRandomPair();
        ASSERT_TRUE(pair[0]);
        EXPECT_EQ(pair[0]->ImageIndex(), 7);
    }
    // Bomb takes the 7s although the lower one is covered. That leaves the gold pair and the
    // penguins under it, and the offer must be gold.
    game->Bomb(At(*game, 28, 0, 0), At(*game, 28, 0, 1));
    EXPECT_EQ(game->GetRandomPair()[0]->Type(), TileType::GOLD);
}

TEST(BoostersTest, PlayShuffleMakesFreePairsAndKeepsTheFaces) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Board board(seed);
        // Four free tiles of different faces; their partners lie blocked under them.
        auto game = board.Play({{1, 0, 0, 0},
                                {2, 4, 0, 0},
                                {3, 8, 0, 0},
                                {4, 12, 0, 0},
                                {2, 0, 0, 1},
                                {1, 4, 0, 1},
                                {4, 8, 0, 1},
                                {3, 12, 0, 1}});
        const auto before = FacesInPlay(*game);
        // Makes sure the board starts without a pair; otherwise the count after the shuffle would
        // prove nothing.
        ASSERT_EQ(game->GetMatchablePairCount(), 0);
        game->NewShuffle();
        EXPECT_EQ(FacesInPlay(*game), before);
        // Four free tiles can form two pairs at most. With the face counts unchanged, the partners
        // must have come up from below in exchange for other faces.
        EXPECT_EQ(game->GetMatchablePairCount(), 2);
    }
    // Three stacks of two: three free tiles, their faces under them.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Board board(seed);
        auto game = board.Play({{1, 0, 0, 0}, {2, 0, 0, 1}, {2, 4, 0, 0}, {3, 4, 0, 1}, {3, 8, 0, 0}, {1, 8, 0, 1}});
        game->NewShuffle();
        int changed = 0;
        // The faces on top before the shuffle. One change is enough for a pair: the 2 at x 0 can
        // become 3 to match x 4, while the 2 goes to where a blocked 3 lay. More than one change
        // fails.
        for (const auto& [x, face] : std::vector<std::pair<int, int>>{{0, 2}, {4, 3}, {8, 1}})
            changed += At(*game, x, 0, 1)->ImageIndex() != face;
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(game->GetMatchablePairCount(), 1);
        EXPECT_EQ(FacesInPlay(*game), (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
    }
}

TEST(BoostersTest, PlayShuffleAlwaysLeavesAPairWhenAFreeTileHasAnAlikeBlockedOne) {
    // A free season over a season of another face; a draw that sets aside the one free tile whose partner
    // is blocked.
    const std::vector<std::vector<Spot>> boards = {
        {{35, 0, 0, 1}, {36, 0, 0, 0}, {1, 4, 0, 1}, {2, 4, 0, 0}},
        {{1, 0, 0, 1}, {5, 0, 0, 0}, {2, 4, 0, 1}, {2, 4, 0, 0}, {3, 8, 0, 1}, {6, 8, 0, 0}},
    };
    // In the second board the 2 at x 4 lies on its own partner, and no other free face has a match
    // anywhere, so a pair can come only from bringing that blocked 2 up.
    for (size_t b = 0; b < boards.size(); ++b)
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            Board board(seed);
            auto game = board.Play(boards[b]);
            ASSERT_EQ(game->GetMatchablePairCount(), 0);
            const auto before = KindsInPlay(*game);
            game->NewShuffle();
            EXPECT_GE(game->GetMatchablePairCount(), 1) << "board " << b << " seed " << seed;
            EXPECT_EQ(KindsInPlay(*game), before);
        }
}

TEST(BoostersTest, SolvableShuffleLeavesABoardThatCanBeCleared) {
    std::mt19937 random(3);
    for (int round = 0; round < 60; ++round) {
        Board board(round + 1);
        std::vector<Spot> spots;
        std::vector<int> faces;
        // Three to seven pairs, so 6 to 14 tiles, which keeps the full search in Clearable small.
        const int pairs = 3 + random() % 5;
        for (int p = 0; p < pairs; ++p) {
            const int face = 1 + random() % 40;
            faces.push_back(face);
            // The partner of a season or flower is the next of its family, wrapping at the end:
            // offset 3 gives (3 + 1) % 4 = 0. These pairs match by family but not by face.
            faces.push_back(faces::IsSeason(face)   ? faces::FIRST_SEASON + (face - faces::FIRST_SEASON + 1) % 4
                            : faces::IsFlower(face) ? faces::FIRST_FLOWER + (face - faces::FIRST_FLOWER + 1) % 4
                                                    : face);
        }
        // Stacks and a row: boards on which a careless order gets stuck.
        for (size_t i = 0; i < faces.size(); ++i) {
            // The first three tiles form a stack at x 0, the next two a stack at x 8, and the rest
            // a closed row from x 12 on, where tiles in the middle are held in from both sides.
            const int n = static_cast<int>(i);
            if (n < 3)
                spots.push_back({faces[i], 0, 0, n});
            else if (n < 5)
                spots.push_back({faces[i], 8, 0, n - 3});
            else
                spots.push_back({faces[i], 12 + 2 * (n - 5), 0, 0});
        }
        // Where no order of removal exists, no arrangement of faces can help, so such layouts are
        // left out.
        if (!HasDeal(spots)) continue;
        auto game = board.Play(spots, false);
        const auto kinds = KindsInPlay(*game);
        game->Shuffle();
        EXPECT_EQ(KindsInPlay(*game), kinds);
        // A new map for each game, since its keys say nothing about faces.
        std::map<std::vector<char>, bool> seen;
        EXPECT_TRUE(Clearable(*game, seen)) << "round " << round;
    }
}

TEST(BoostersTest, AntiStuckClearsTheBoardPairByPair) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Board board(seed);
        board.levels.Put(0, 0, Block(3, 3, 4));
        auto game = board.Start(0, 0, false, false, false);
        const TileList removed = Mahjong::AntiStuck(*game);
        EXPECT_TRUE(game->IsAllTileMatched());
        ASSERT_EQ(removed.size(), 36u);
        // The list is flat: entries 0 and 1 are the first pair removed, 2 and 3 the second, up to
        // the 36 tiles of the block.
        for (size_t i = 0; i < removed.size(); i += 2) {
            const Tile& a = *removed[i];
            const Tile& b = *removed[i + 1];
            EXPECT_TRUE(a.Type() == TileType::NORMAL ? a.ImageIndex() == b.ImageIndex() : a.Type() == b.Type());
        }
    }
}
