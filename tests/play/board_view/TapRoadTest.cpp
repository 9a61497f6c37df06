#include "play/board_view/BoardViewFixture.h"

#include "play/board_view/TapRoad.h"

#include <algorithm>

namespace board_view_test {
namespace {

// Free pairs of faces 1 and 3, and a 4 held between two neighbours on its row, its partner free.
const std::vector<Spot> ROW = {{1, 0, 0, 0}, {1, 4, 0, 0}, {3, 10, 0, 0}, {4, 12, 0, 0}, {3, 14, 0, 0}, {4, 20, 0, 0}};

class TapRoadTest : public BoardViewTest {};

TEST_F(TapRoadTest, SelectsRefusesAndMatchesIntoTheTray) {
    StartMade(ROW);
    ASSERT_EQ(ViewsOnBoard(), 6);
    // A blocked tile shakes with its neighbours and is not selected.
    Tap(12, 0, 0);
    test.Frames(3);
    for (int x : {10, 12, 14}) EXPECT_NE(View(x, 0, 0)->GetObject().LocalRotation().z, 0) << x;
    EXPECT_EQ(View(0, 0, 0)->GetObject().LocalRotation().z, 0);
    EXPECT_FALSE(View(12, 0, 0)->IsSelected());
    test.Advance(0.5s);

    Tap(0, 0, 0);
    TileUI* first = View(0, 0, 0);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->HasSelectMarker());
    EXPECT_EQ(first->Tint(), TileUI::SELECT_COLOR);

    Tap(4, 0, 0);
    test.Advance(1.3s);
    EXPECT_EQ(ViewsOnBoard(), 4);
    EXPECT_EQ(ViewsInTray(), 2);
    EXPECT_EQ(model->RemainTileCount(), 4);
    EXPECT_EQ(Save().tiles.size(), 4u);
    ASSERT_EQ(Save().undo_steps.size(), 2u);
    EXPECT_EQ(Save().undo_steps[0].x, 4);
    EXPECT_EQ(Save().undo_steps[1].x, 0);
    EXPECT_EQ(model->Score, 10);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(first->GetObject().LocalScale().x, TapRoad::TRAY_SCALE);
    EXPECT_TRUE(endings.empty());
}

TEST_F(TapRoadTest, SecondTapsReselectOrDropTheSelection) {
    StartMade(ROW);
    Tap(0, 0, 0);
    Tap(10, 0, 0);
    EXPECT_FALSE(View(0, 0, 0)->IsSelected());
    EXPECT_TRUE(View(10, 0, 0)->IsSelected());
    Tap(10, 0, 0);
    EXPECT_FALSE(View(10, 0, 0)->IsSelected());
    EXPECT_FALSE(controller->State().selectedTile);
    Tap(20, 0, 0);
    TapBackground();
    EXPECT_FALSE(View(20, 0, 0)->IsSelected());
    EXPECT_FALSE(controller->State().selectedTile);
}

// The last pair of the board's end: the board, and what is raised.
TEST_F(TapRoadTest, TheLastPairEndsTheGameOnceAsTheRulesSay) {
    struct Case {
        const char* name;
        std::vector<Spot> spots;
        std::vector<GameState> endings;
    };
    const std::vector<Case> cases = {
        // Two stacked tiles left: one free, a cleared level; the model's stall report is the same ending.
        {"two stacked", {{1, 0, 0, 0}, {1, 4, 0, 0}, {2, 10, 0, 0}, {3, 10, 0, 1}}, {GameState::WIN}},
        // Four stacked tiles left: the model fails the level, and no win follows.
        {"four stacked",
         {{1, 0, 0, 0}, {1, 4, 0, 0}, {2, 10, 0, 0}, {3, 10, 0, 1}, {4, 10, 0, 2}, {5, 10, 0, 3}},
         {GameState::FAIL}},
        // The board cleared.
        {"cleared", {{1, 0, 0, 0}, {1, 4, 0, 0}}, {GameState::WIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endings.clear();
        StartMade(c.spots);
        Tap(0, 0, 0);
        Tap(4, 0, 0);
        test.Advance(2s);
        EXPECT_EQ(endings, c.endings);
        EXPECT_FALSE(controller->scene.blocker->ActiveSelf());
    }
}

TEST_F(TapRoadTest, FreeTilesWithoutAPairAreReshuffledForFree) {
    // After the pair, a 2 and a 3 lie free, each over the other's partner; a free season over a season
    // of another face is the same case for the play shuffle.
    for (const auto& spots : std::vector<std::vector<Spot>>{
             {{1, 0, 0, 0}, {1, 4, 0, 0}, {2, 10, 0, 1}, {3, 10, 0, 0}, {3, 14, 0, 1}, {2, 14, 0, 0}},
             {{1, 0, 0, 0}, {1, 4, 0, 0}, {35, 10, 0, 1}, {7, 10, 0, 0}, {7, 14, 0, 1}, {36, 14, 0, 0}}}) {
        StartMade(spots);
        Tap(0, 0, 0);
        Tap(4, 0, 0);
        test.Advance(3s);
        EXPECT_GE(model->GetMatchablePairCount(), 1);
        EXPECT_EQ(model->ShuffleUsed, 0);
        EXPECT_FALSE(model->IsShuffleOn);
        for (int x : {10, 14})
            for (int layer : {0, 1}) {
                TileUI* view = View(x, 0, layer);
                EXPECT_EQ(view->ShownSprite(),
                          TileUI::SpriteName(controller->Collection(), view->GetTile()->ImageIndex()));
                EXPECT_LT(glm::distance(view->GetObject().LocalPosition(), view->OriginLocalPos()), 1e-4f);
            }
        // The board plays on.
        TapFreePair();
        test.Advance(1.5s);
        EXPECT_EQ(ViewsOnBoard(), 2);
    }
}

TEST_F(TapRoadTest, AFaceDownTileShowsItsFaceOnlyWhileSelected) {
    StartMade({{1, 0, 0, 0, true}, {1, 4, 0, 0}, {2, 8, 0, 0, true}, {2, 12, 0, 0}});
    TileUI* hidden = View(0, 0, 0);
    const std::string back = TileUI::SpriteName(controller->Collection(), TileUI::BACK_FACE);
    EXPECT_EQ(hidden->ShownSprite(), back);
    Tap(hidden);
    test.Advance(0.4s);
    EXPECT_TRUE(hidden->IsFlip());
    EXPECT_EQ(hidden->ShownSprite(), TileUI::SpriteName(controller->Collection(), 1));
    // A second tap before it has turned keeps it; once turned it drops the selection and turns it back.
    Tap(hidden);
    test.Advance(0.4s);
    EXPECT_FALSE(hidden->IsSelected());
    EXPECT_EQ(hidden->ShownSprite(), back);
    // A mismatch turns every other face-up tile back.
    Tap(hidden);
    test.Advance(0.4s);
    Tap(View(8, 0, 0));
    test.Advance(0.4s);
    EXPECT_FALSE(hidden->IsFlip());
    EXPECT_EQ(hidden->ShownSprite(), back);
    // Face down as the first of a pair, then as the second: each turns up and goes.
    Tap(View(12, 0, 0));
    test.Advance(0.6s);
    EXPECT_EQ(ViewsInTray(), 2);
    Tap(View(4, 0, 0));
    Tap(hidden);
    test.Advance(2s);
    EXPECT_EQ(ViewsInTray(), 4);
    EXPECT_TRUE(hidden->GetTile()->IsMatched());
    EXPECT_EQ(hidden->ShownSprite(), TileUI::SpriteName(controller->Collection(), 1));
}

TEST_F(TapRoadTest, ASelectionMadeJustAfterAMatchIsDroppedWithIt) {
    StartMade(ROW);
    Tap(0, 0, 0);
    Tap(4, 0, 0);
    Tap(20, 0, 0);
    EXPECT_TRUE(View(20, 0, 0)->IsSelected());
    test.Advance(0.4s);
    EXPECT_FALSE(View(20, 0, 0)->IsSelected());
    EXPECT_FALSE(controller->State().selectedTile);
}

TEST_F(TapRoadTest, TheFirstLevelIsClearedPairByPairThroughRealTaps) {
    Start(0, 0);
    // As the play scene does, a stall hands the board back to play; the board reshuffles it.
    auto handBack = controller->onGameOver.Connect([this](GameState state) {
        if (state == GameState::STUCK || state == GameState::LOSE) model->ResumeGame();
    });
    auto over = [this] {
        return std::find(endings.begin(), endings.end(), GameState::WIN) != endings.end() ||
               std::find(endings.begin(), endings.end(), GameState::FAIL) != endings.end();
    };
    for (int turn = 0; turn < 60 && !over(); ++turn) {
        if (model->GetMatchablePairCount() > 0) TapFreePair();
        test.Advance(1.3s);
    }
    EXPECT_EQ(endings.back(), GameState::WIN);
    EXPECT_EQ(std::count(endings.begin(), endings.end(), GameState::WIN), 1);
    EXPECT_TRUE(model->IsAllTileMatched());
    EXPECT_EQ(ViewsInTray(), model->CurrentLevel().TotalTileCount());
}

}  // namespace
}  // namespace board_view_test
