/*
 * Runs the hint, shuffle, bomb and extra time boosters and the end sweep on small hand-made
 * levels, through the controller, and checks the model's counters and the tile views afterwards.
 * StartMade lays out a level and returns once its entrance is over, so a booster can be called at
 * once. Its effects play out over frames, which is why test.Advance stands between a call and the
 * checks on its outcome.
 */
#include "play/board_view/BoardViewFixture.h"

namespace board_view_test {
namespace {

// A tile is two units wide, so the 4 at x 12 is shut in between the 3s at 10 and 14 until one of
// them goes.
const std::vector<Spot> ROW = {{1, 0, 0, 0}, {1, 4, 0, 0}, {3, 10, 0, 0}, {4, 12, 0, 0}, {3, 14, 0, 0}, {4, 20, 0, 0}};
// Free tiles of four faces over their partners: no free pair.
const std::vector<Spot> NO_PAIR = {{1, 0, 0, 1}, {2, 0, 0, 0}, {2, 4, 0, 1}, {1, 4, 0, 0}};

class BoardBoostersTest : public BoardViewTest {};

TEST_F(BoardBoostersTest, AHintShowsAFreePairAndSaysWhenItCannot) {
    StartMade(NO_PAIR);
    // With no free pair the board is already reshuffling itself when StartMade returns, and the
    // refusals are checked while that runs.
    EXPECT_FALSE(controller->CanHint());
    EXPECT_FALSE(controller->Hint(true));
    EXPECT_FALSE(controller->FocusHint());
    EXPECT_EQ(model->HintUsed, 0);

    StartMade({{1, 0, 0, 0}, {1, 4, 0, 0}, {5, 10, 0, 0}, {6, 14, 0, 0}});
    EXPECT_TRUE(controller->CanHint());
    EXPECT_TRUE(controller->Hint(true));
    EXPECT_EQ(model->HintUsed, 1);
    // The marker comes when the wobble has ended.
    test.Advance(0.8s);
    for (int x : {0, 4}) {
        EXPECT_TRUE(View(x, 0, 0)->IsHintOn());
        EXPECT_TRUE(View(x, 0, 0)->HasHintMarker());
    }
    // With its one pair shown, a bought hint is refused; the free one shows it again.
    EXPECT_FALSE(controller->CanHint());
    EXPECT_FALSE(controller->Hint(true));
    EXPECT_EQ(model->HintUsed, 1);
    EXPECT_TRUE(controller->FocusHint());
    // Selecting a hinted tile twice puts the hint away.
    Tap(0, 0, 0);
    Tap(0, 0, 0);
    EXPECT_FALSE(model->IsHintOn);
    // The tile at x 4 was never tapped: putting the hint away has to clear both tiles of the pair.
    EXPECT_FALSE(View(4, 0, 0)->IsHintOn());
}

TEST_F(BoardBoostersTest, AShuffleSlidesTheLayersOutDealsAndBringsThemBack) {
    // Two stacks of four layers, and a free pair beside them.
    StartMade({{1, 0, 0, 3},
               {2, 0, 0, 2},
               {3, 0, 0, 1},
               {4, 0, 0, 0},
               {4, 4, 0, 3},
               {3, 4, 0, 2},
               {2, 4, 0, 1},
               {1, 4, 0, 0},
               {5, 10, 0, 0},
               {5, 14, 0, 0}});
    EXPECT_TRUE(controller->CanShuffle());
    EXPECT_TRUE(controller->Shuffle(true));
    EXPECT_EQ(model->ShuffleUsed, 1);
    // A second call during the run is refused and not counted, so ShuffleUsed stays at 1.
    EXPECT_FALSE(controller->Shuffle(true));
    EXPECT_FALSE(controller->CanShuffle());
    EXPECT_EQ(model->ShuffleUsed, 1);
    // Layer 3 leaves first, layer 0 a little later.
    test.Advance(0.1s);
    EXPECT_NE(View(0, 0, 3)->GetObject().LocalPosition().x, View(0, 0, 3)->OriginLocalPos().x);
    EXPECT_EQ(View(0, 0, 0)->GetObject().LocalPosition().x, View(0, 0, 0)->OriginLocalPos().x);
    // A tap while it runs is ignored.
    View(10, 0, 0)->OnClickTile();
    // OnClickTile was called directly, so the refusal cannot come from a touch that missed the
    // tile.
    EXPECT_FALSE(View(10, 0, 0)->IsSelected());
    test.Advance(2s);
    EXPECT_FALSE(model->IsShuffleOn);
    EXPECT_GE(model->GetMatchablePairCount(), 1);
    for (int layer = 0; layer < 4; ++layer)
        EXPECT_LT(glm::distance(View(0, 0, layer)->GetObject().LocalPosition(), View(0, 0, layer)->OriginLocalPos()),
                  1e-4f);
}

TEST_F(BoardBoostersTest, AStuckPairSpreadsSideBySide) {
    // Once the 1s are matched, the 3 lies on the 2 at x 10. Two tiles in one stack are never free
    // together, so dealing faces in place cannot help: the shuffle has to move them to x 0 and 2
    // on layer 0.
    StartMade({{1, 0, 0, 0}, {1, 4, 0, 0}, {2, 10, 0, 0}, {3, 10, 0, 1}});
    Tap(0, 0, 0);
    Tap(4, 0, 0);
    test.Advance(2s);
    ASSERT_EQ(model->State(), GameState::STUCK);
    EXPECT_TRUE(controller->Shuffle(false));
    test.Advance(1.5s);
    for (int x : {0, 2}) {
        const board::TilePtr tile = model->Item(x, 0, 0);
        ASSERT_TRUE(tile) << x;
        EXPECT_EQ(tile->State(), TState::MATCHABLE);
        EXPECT_NE(View(x, 0, 0), nullptr);
    }
    EXPECT_EQ(model->RemainTileCount(), 2);
}

TEST_F(BoardBoostersTest, ABombTakesUpToThreePairsAndTheGameEndsOnceTheBoardIsClear) {
    // Two pairs are fewer than the bomb's three, so one bomb clears the board, and the single WIN
    // shows that the pairs do not each report an ending.
    StartMade({{1, 0, 0, 0}, {1, 4, 0, 0}, {2, 8, 0, 0}, {2, 12, 0, 1}});
    EXPECT_TRUE(controller->Bomb(true));
    EXPECT_FALSE(controller->Bomb(true));
    test.Advance(3s);
    EXPECT_EQ(model->BombUsed, 1);
    EXPECT_TRUE(model->IsAllTileMatched());
    EXPECT_FALSE(model->IsBombOn);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::WIN}));
    // Bomb pairs record no undo step.
    EXPECT_TRUE(controller->State().steps.empty());
}

TEST_F(BoardBoostersTest, ExtraTimeArrivesInSixStepsWhileTheClockHolds) {
    StartMade(ROW);
    Tap(0, 0, 0);
    // The extra 0.05s keeps the reading clear of the tick at one second.
    test.Advance(1.05s);
    const int played = TimeGoalPlayed();
    const int target = model->CurrentLevel().Missions().front()->TargetAmount();
    EXPECT_TRUE(controller->AddExtraTime(true));
    EXPECT_EQ(model->TimerUsed, 1);
    test.Advance(0.25s);
    const int partway = model->CurrentLevel().Missions().front()->TargetAmount() - target;
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 30);
    test.Advance(0.5s);
    EXPECT_EQ(model->CurrentLevel().Missions().front()->TargetAmount(), target + 30);
    // The bonus raises the goal's target and leaves the played amount as it was.
    EXPECT_EQ(TimeGoalPlayed(), played);
    EXPECT_FALSE(controller->State().onPauseTime);
}

TEST_F(BoardBoostersTest, TheEndSweepScoresEveryTileLeft) {
    StartMade(ROW);
    bool done = false;
    controller->MatchRemainTiles([&done] { done = true; });
    test.Advance(2s);
    EXPECT_TRUE(done);
    EXPECT_TRUE(model->IsAllTileMatched());
    // All six tiles score 25 each, 150 in total, including the 4 at x 12 that no tap could have
    // taken at the start.
    EXPECT_EQ(model->Score, 6 * 25);
    EXPECT_EQ(ViewsOnBoard(), 0);
}

}  // namespace
}  // namespace board_view_test
