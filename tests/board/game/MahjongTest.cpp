/*
 * Plays small boards and checks what the game reports, the state it ends in and what it saves. The
 * fixture's journal keeps the reports as lines of text in the order they came, so tests can
 * compare order as well as content, and its save holds the board last written. Tiles are addressed
 * by x, y and layer through At. Most tests follow one path: lay out spots, match a pair, then read
 * the journal, the state or the save.
 */
#include "board/game/Mahjong.h"
#include "board/testing/BoardFixture.h"

#include <gtest/gtest.h>

using namespace board;
using namespace board_testing;

namespace {

constexpr int GOLD = 99;

// Searches from the end, so the latest report counts. The number starts after the five characters
// of the prefix: over 3 gives 3. Without such a line the result is -1.
int LastOver(const Journal& journal) {
    for (auto line = journal.lines.rbegin(); line != journal.lines.rend(); ++line)
        if (line->rfind("over ", 0) == 0) return std::stoi(line->substr(5));
    return -1;
}

}  // namespace

TEST(MahjongTest, SetupReportsFreeTilesThenSetupAndPlays) {
    Board board;
    auto game = board.Play({{3, 0, 0, 0}, {3, 4, 0, 0}, {5, 0, 0, 1}, {5, 8, 0, 0}});
    EXPECT_EQ(game->State(), GameState::PLAY);
    EXPECT_EQ(board.journal.lines.back(), "setup false");
    EXPECT_TRUE(board.journal.Has("state (0,0,1) true"));
    // Only freed tiles are reported at setup; the 3 at (0,0,0) lies under a 5 and gets no line.
    EXPECT_FALSE(board.journal.Has("state (0,0,0)"));
    EXPECT_EQ(game->LayerCount(), 2);

    // With startPlay off the game waits in READY, unless Play is given false, which starts it all
    // the same. A board without tiles still counts one layer.
    board.journal.startPlay = false;
    auto waiting = board.Play({});
    EXPECT_EQ(waiting->State(), GameState::READY);
    EXPECT_EQ(waiting->LayerCount(), 1);
    EXPECT_EQ(board.Play({}, false)->State(), GameState::PLAY);
}

TEST(MahjongTest, MatchingTheLastPairReportsTheMatchThenTheWin) {
    Board board;
    auto game = board.Play({{3, 0, 0, 0}, {3, 4, 0, 0}, {5, 0, 0, 1}, {5, 8, 0, 0}});
    // Drops the lines from setup, so the comparison below covers the match alone.
    board.journal.lines.clear();
    game->Match(At(*game, 0, 0, 1), At(*game, 8, 0, 0));
    // The tile uncovered by the match is reported free before the match itself. The second match
    // uncovers nothing and adds just its own line and the result.
    EXPECT_EQ(board.journal.lines, (std::vector<std::string>{"state (0,0,0) true", "match (0,0,1) (8,0,0) 1"}));
    game->Match(At(*game, 0, 0, 0), At(*game, 4, 0, 0));
    ASSERT_EQ(board.journal.lines.size(), 4u);
    EXPECT_EQ(board.journal.lines[2], "match (0,0,0) (4,0,0) 1");
    EXPECT_EQ(board.journal.lines[3], "over 3");
    EXPECT_EQ(game->State(), GameState::WIN);
}

TEST(MahjongTest, AStalledBoardDecidesItsState) {
    struct Case {
        const char* name;
        std::vector<Spot> rest;  // what is left once the pair on the far right goes
        GameState state;
    };
    // Tiles at x 0, 4, 8 ... are all free; stacks leave one free tile.
    const std::vector<Case> cases = {
        {"four free faces differ", {{1, 0, 0, 0}, {2, 4, 0, 0}, {3, 8, 0, 0}, {4, 12, 0, 0}}, GameState::LOSE},
        {"two free that do not match", {{1, 0, 0, 0}, {2, 4, 0, 0}}, GameState::LOSE},
        {"two free, one gold", {{1, 0, 0, 0}, {GOLD, 4, 0, 0}}, GameState::FAIL},
        {"one free on one other", {{1, 0, 0, 0}, {2, 0, 0, 1}}, GameState::STUCK},
        {"one free on two others", {{1, 0, 0, 0}, {2, 0, 0, 1}, {3, 0, 0, 2}}, GameState::FAIL},
        {"one free gold on one other", {{1, 0, 0, 0}, {GOLD, 0, 0, 1}}, GameState::FAIL},
        {"three free, one gold", {{1, 0, 0, 0}, {2, 4, 0, 0}, {GOLD, 8, 0, 0}}, GameState::LOSE},
    };
    for (const auto& c : cases) {
        Board board;
        auto spots = c.rest;
        // A pair to spend: matching it makes the game look at what is left, so the stall comes
        // during play and not at setup. It lies far to the right, where it blocks nothing.
        spots.push_back({20, 40, 0, 0});
        spots.push_back({20, 44, 0, 0});
        auto game = board.Play(spots);
        game->Match(At(*game, 40, 0, 0), At(*game, 44, 0, 0));
        EXPECT_EQ(LastOver(board.journal), static_cast<int>(c.state)) << c.name;
        EXPECT_EQ(game->State(), c.state) << c.name;
    }
}

TEST(MahjongTest, NoStateWhileABombRunsOrTheGameIsPaused) {
    for (bool bomb : {true, false}) {
        Board board;
        auto game = board.Play({{1, 0, 0, 0}, {2, 4, 0, 0}, {20, 40, 0, 0}, {20, 44, 0, 0}});
        if (bomb)
            game->IsBombOn = true;
        else
            game->PauseGame();
        // Leaves 1 and 2, which do not match and would mean LOSE, but no result may be reported
        // yet.
        game->Match(At(*game, 40, 0, 0), At(*game, 44, 0, 0));
        EXPECT_FALSE(board.journal.Has("over")) << bomb;
        // Both conditions are lifted whichever was set. The check made afterwards must then find
        // the LOSE, so the result was held back and not lost.
        game->IsBombOn = false;
        game->ResumeGame();
        game->CheckGameState();
        EXPECT_EQ(game->State(), GameState::LOSE);
    }
}

TEST(MahjongTest, BombRemovesABlockedPair) {
    Board board;
    auto game = board.Play({{7, 0, 0, 0}, {7, 0, 0, 1}, {5, 8, 0, 0}, {5, 12, 0, 0}});
    // The first tile is covered by the second, so a bomb does not ask for free tiles. It is still
    // reported as a match.
    game->Bomb(At(*game, 0, 0, 0), At(*game, 0, 0, 1));
    EXPECT_EQ(game->RemainTileCount(), 2);
    EXPECT_TRUE(board.journal.Has("match (0,0,0) (0,0,1) 1"));
}

TEST(MahjongTest, AddedLayersGoUnderTheBoardAndSaveFromZero) {
    Board board;
    auto game = board.Play({{3, 0, 0, 0}, {3, 4, 0, 0}});
    for (int n = 0; n < 2; ++n) {
        // Each tile is made for layer 0 and gets its real place from AddLayer: the first goes to
        // -1 and the second below it to -2.
        auto tile = std::make_shared<Tile>();
        tile->Init(8 + n, Point(0, 0), 0, game.get());
        TileLayer layer;
        layer.Init(n, {tile});
        game->AddLayer(layer);
    }
    EXPECT_EQ(game->LayerAdd(), 2);
    ASSERT_TRUE(At(*game, 0, 0, -2));
    EXPECT_EQ(At(*game, 0, 0, -2)->ImageIndex(), 9);
    EXPECT_EQ(At(*game, 0, 0, -1)->ImageIndex(), 8);
    game->OnChangeListTile();
    // Layers are shifted so that the lowest is saved as 0: -2 becomes 0, -1 becomes 1, and the
    // original layer 0 becomes 2.
    EXPECT_EQ(board.save.board.tiles,
              (std::vector<TileState>{{3, 0, 0, 2, 0}, {3, 4, 0, 2, 0}, {8, 0, 0, 1, 0}, {9, 0, 0, 0, 0}}));
    LogCapture log;
    // Asking for a layer that does not exist gives a null tile and a line in the log.
    EXPECT_FALSE(At(*game, 0, 0, 5));
    EXPECT_TRUE(log.Contains("no layer"));
}

// With two pairs in the air the matched tiles are still on the board list; they belong to the tray now.
TEST(MahjongTest, TheSavedBoardHoldsEachTileInPlayOnce) {
    Board board;
    auto game =
        board.Play({{3, 0, 0, 0, true}, {3, 4, 0, 0}, {5, 8, 0, 0}, {5, 12, 0, 0}, {6, 16, 0, 0}, {6, 20, 0, 0}});
    game->Match(At(*game, 0, 0, 0), At(*game, 4, 0, 0));
    game->Match(At(*game, 8, 0, 0), At(*game, 12, 0, 0));
    game->AddTile(At(*game, 16, 0, 0));  // the view adds a tile it already had
    game->OnChangeListTile();
    EXPECT_EQ(board.save.board.tiles, (std::vector<TileState>{{6, 16, 0, 0, 0}, {6, 20, 0, 0, 0}}));
    // One write after two matches and one OnChangeListTile, so a match alone does not save.
    EXPECT_EQ(board.save.writes, 1);
    // Undo brings a pair back as new tiles.
    for (int x : {0, 4}) {
        auto tile = std::make_shared<Tile>();
        tile->Init(3, Point(x, 0), 0, game.get());
        // The matched tile at this position goes first, so that two tiles do not share one place
        // on the list.
        game->RemoveTile(At(*game, x, 0, 0), false);
        game->AddTile(tile);
    }
    game->UpdateBoardState();
    game->OnChangeListTile();
    // The two restored 3s and the two 6s; the matched 5s stay out.
    EXPECT_EQ(board.save.board.tiles.size(), 4u);
}

TEST(MahjongTest, GoalsAndScore) {
    Board board;
    auto game = board.Play({{3, 0, 0, 0}, {3, 4, 0, 0}, {5, 8, 0, 0}, {5, 12, 0, 0}});
    EXPECT_TRUE(game->isTimeCountGame());
    EXPECT_EQ(game->GetTotalMissionNumber(), 240);
    // The goal is 240, so 240 steps of 1 use up the time exactly. Adding 30 raises the goal, and
    // 270 - 240 leaves the 30 checked below.
    for (int i = 0; i < 240; ++i) game->UpdateMission(Mission::MType::TIME, 1);
    EXPECT_TRUE(game->IsTimeMissionFailed());
    EXPECT_EQ(game->State(), GameState::PLAY);  // the clock does not end the game here
    game->AddExtraTime(30);
    EXPECT_FALSE(game->IsTimeMissionFailed());
    EXPECT_EQ(game->GetUnclearedMissionNumber(), 30);
    // There is no bird or gold goal on this board, which is answered with -1 and not 0.
    EXPECT_EQ(game->GetTargetMissionNumberBirdOrGold(), -1);
    game->UpdateScore(25);
    EXPECT_EQ(game->Score, 25);
    EXPECT_FALSE(board.journal.Has("score"));
}

TEST(MahjongTest, AGoldGoalWinsWhenItsTargetIsReached) {
    Board board;
    auto game = board.Play({{GOLD, 0, 0, 0}, {GOLD, 4, 0, 0}, {5, 8, 0, 0}, {5, 12, 0, 0}});
    auto& missions = game->CurrentLevel().Missions();
    // Removes the goals set at setup, so that gold alone decides the win.
    missions.clear();
    missions.push_back(std::make_unique<Mission>(Mission::MType::GOLD, 2));
    EXPECT_EQ(game->GetTargetMissionNumberBirdOrGold(), 2);
    game->Match(At(*game, 0, 0, 0), At(*game, 4, 0, 0));
    EXPECT_EQ(game->State(), GameState::WIN);
    // The two 5s are still there: reaching the goal ends the game without an empty board.
    EXPECT_EQ(game->RemainTileCount(), 2);
}

TEST(MahjongTest, AFreedPenguinLeavesByItself) {
    Board board;
    // The penguin (98, 2 x 2) sits under a pair; it leaves once the pair goes.
    auto game = board.Play({{98, 0, 0, 0}, {4, 0, 0, 1}, {4, 8, 0, 0}, {6, 12, 0, 0}, {6, 16, 0, 0}});
    EXPECT_EQ(game->Tiles()[0]->Type(), TileType::PENGUIN);
    game->Match(At(*game, 0, 0, 1), At(*game, 8, 0, 0));
    EXPECT_TRUE(board.journal.Has("penguin (0,0,0)"));
    // A matched tile stays on the list, so At still finds it after the penguin has left.
    EXPECT_TRUE(At(*game, 0, 0, 0)->IsMatched());
}

TEST(MahjongTest, ASavedBoardContinuesAsItWasLeft) {
    Board board(9);
    board.levels.Put(0, 0, Block(4, 3, 3));
    auto game = board.Start();
    // The first pair of the deal's own order is sure to be free and alike, whatever the seed. 36
    // tiles less this pair make the 34 expected.
    const auto [a, b] = game->CurrentLevel().DealOrder().front();
    game->Match(At(*game, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.layer)),
                At(*game, static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.layer)));
    game->OnChangeListTile();
    const auto before = game->SavedTiles();
    ASSERT_EQ(before.size(), 34u);
    // Set in the save by hand, so the 42 read back can come only from there and not from play.
    board.save.board.timeAmount = 42;
    auto continued = board.Start(0, 0, false, true);
    EXPECT_TRUE(continued->CurrentLevel().Continued());
    EXPECT_EQ(continued->SavedTiles(), before);
    EXPECT_EQ(continued->CurrentLevel().Missions().front()->CurrentAmount(), 42);
    // Which tiles are free has to be worked out anew from the saved ones, so equal counts show
    // that the layers came back right.
    EXPECT_EQ(continued->GetMatchablePairCount(), game->GetMatchablePairCount());
}
