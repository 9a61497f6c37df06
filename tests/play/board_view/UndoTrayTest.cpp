/*
 * Plays pairs on small made boards through taps and checks that undo brings them back from the
 * tray to their cells. The tests start a board, tap pairs, let time run until the flight is over,
 * then undo and compare the views, the controller's steps and the save. One played pair is a
 * single step in the controller's state but two entries in the save's undo_steps, one per tile.
 */
#include "play/board_view/BoardViewFixture.h"

#include "core/GameStatics.h"

namespace board_view_test {
namespace {

// A free pair of 1s, a face-down 2 over a 3 at x 10, and their partners free.
const std::vector<Spot> BOARD = {{1, 0, 0, 0},  {1, 4, 0, 0},  {2, 10, 0, 1, true},
                                 {3, 10, 0, 0}, {2, 14, 0, 0}, {3, 18, 0, 0}};

class UndoTrayTest : public BoardViewTest {};

TEST_F(UndoTrayTest, UndoPutsThePairBackInItsCellsFreeOrBlockedAndFaceUp) {
    StartMade(BOARD);
    Tap(14, 0, 0);
    Tap(10, 0, 1);
    test.Advance(2s);
    ASSERT_EQ(ViewsInTray(), 2);
    // With its cover gone to the tray, the 3 below has become playable; the undo must take that
    // back.
    EXPECT_EQ(View(10, 0, 0)->_tileState(), TState::MATCHABLE);

    controller->Undo();
    test.Advance(1s);
    EXPECT_EQ(ViewsInTray(), 0);
    EXPECT_EQ(ViewsOnBoard(), 6);
    TileUI* back = View(10, 0, 1);
    EXPECT_EQ(back->_tileState(), TState::MATCHABLE);
    // The returned 2 covers the 3 again.
    EXPECT_EQ(View(10, 0, 0)->_tileState(), TState::UNMATCHABLE);
    EXPECT_FALSE(back->IsMemorialTile());
    // The tile started face down, but the undo leaves it showing its face, 2.
    EXPECT_EQ(back->ShownSprite(), TileUI::SpriteName(controller->Collection(), 2));
    EXPECT_LT(glm::distance(back->GetObject().LocalPosition(), back->OriginLocalPos()), 1e-4f);
    EXPECT_EQ(back->GetObject().Parent(), controller->scene.board.Get());
    EXPECT_TRUE(Save().undo_steps.empty());
    EXPECT_EQ(Save().tiles.size(), 6u);
    // The pair plays again, and nothing is left to undo afterwards.
    Tap(14, 0, 0);
    Tap(10, 0, 1);
    test.Advance(2s);
    EXPECT_EQ(ViewsInTray(), 2);
    controller->Undo();
    // The second call finds no step left and must change nothing, so the count stays at 6.
    controller->Undo();
    test.Advance(1s);
    EXPECT_EQ(ViewsOnBoard(), 6);
}

TEST_F(UndoTrayTest, AnUndoPressedWhileAPairFliesWaitsForIt) {
    StartMade(BOARD);
    Tap(0, 0, 0);
    Tap(4, 0, 0);
    // Two frames leave the pair in flight when undo is pressed; the press must be kept and run
    // after the landing, not lost.
    test.Frames(2);
    controller->Undo();
    test.Advance(2s);
    EXPECT_EQ(ViewsInTray(), 0);
    EXPECT_EQ(ViewsOnBoard(), 6);
    EXPECT_EQ(model->RemainTileCount(), 6);
    EXPECT_TRUE(controller->State().steps.empty());
}

TEST_F(UndoTrayTest, AContinuedGameGetsItsTrayBackAndCanUndoIt) {
    StartMade(BOARD);
    Tap(0, 0, 0);
    Tap(4, 0, 0);
    test.Advance(1.5s);
    Tap(14, 0, 0);
    Tap(10, 0, 1);
    test.Advance(2s);
    ASSERT_EQ(Save().undo_steps.size(), 4u);

    KillAndRestart();
    Start(MADE_PACK, MADE_LEVEL, true);
    ASSERT_TRUE(model->CurrentLevel().Continued());
    EXPECT_EQ(ViewsInTray(), 4);
    EXPECT_EQ(ViewsOnBoard(), 2);
    EXPECT_EQ(controller->State().steps.size(), 2u);
    // The newest pair lies nearest the camera.
    const glm::vec3 newest = View(14, 0, 0)->GetObject().LocalPosition();
    const glm::vec3 oldest = View(4, 0, 0)->GetObject().LocalPosition();
    // x 14 belongs to the second pair and x 4 to the first, so a smaller z means nearer.
    EXPECT_LT(newest.z, oldest.z);
    EXPECT_EQ(Save().undo_steps.size(), 4u);

    controller->Undo();
    test.Advance(1s);
    controller->Undo();
    test.Advance(1s);
    EXPECT_EQ(ViewsOnBoard(), 6);
    EXPECT_EQ(ViewsInTray(), 0);
    TapFreePair();
    test.Advance(1.5s);
    EXPECT_EQ(ViewsOnBoard(), 4);
}

TEST_F(UndoTrayTest, TheEndlessTrayKeepsTheLastTenPairs) {
    GameStatics::Get().IsTimeGame = true;
    std::vector<Spot> grid;
    // Faces run from 1 (i = 0, 1) to 12 (i = 22, 23), four tiles a row and all on layer 0, so no
    // tile covers another.
    for (int i = 0; i < 24; ++i) grid.push_back({1 + i / 2, 4 * (i % 4), 4 * (i / 4), 0});
    StartMade(grid);
    // One pair more than the tray keeps, so the oldest step has to drop out.
    for (int pair = 0; pair < 11; ++pair) {
        TapFreePair();
        test.Advance(1.5s);
    }
    EXPECT_EQ(controller->State().steps.size(), 10u);
    EXPECT_EQ(ViewsInTray(), 20);
    EXPECT_EQ(Save().undo_steps.size(), 20u);
    const int score = controller->EndlessScore();
    const int onBoard = ViewsOnBoard();
    // Eleven presses meet ten steps: ten give back 20 tiles and cost 20 points, the last does
    // nothing.
    for (int undo = 0; undo < 11; ++undo) {
        controller->Undo();
        test.Advance(0.6s);
    }
    EXPECT_EQ(ViewsOnBoard(), onBoard + 20);
    EXPECT_EQ(ViewsInTray(), 0);
    // Each undo takes 2 off the score; the coins stay.
    EXPECT_EQ(controller->EndlessScore(), score - 20);
}

}  // namespace
}  // namespace board_view_test
