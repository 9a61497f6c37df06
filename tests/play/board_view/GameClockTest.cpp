#include "play/board_view/BoardViewFixture.h"

#include "engine/storage/Settings.h"

namespace board_view_test {
namespace {

const std::vector<Spot> ROW = {{1, 0, 0, 0}, {1, 4, 0, 0}, {3, 10, 0, 0}, {4, 12, 0, 0}, {3, 14, 0, 0}, {4, 20, 0, 0}};

class GameClockTest : public BoardViewTest {};

TEST_F(GameClockTest, TheClockRunsFromTheFirstTapAndStopsWhilePopupsAreOpen) {
    StartMade(ROW);
    test.Advance(3s);
    EXPECT_EQ(TimeGoalPlayed(), 0);
    // Even a refused tap starts it.
    Tap(12, 0, 0);
    test.Advance(2.05s);
    EXPECT_EQ(TimeGoalPlayed(), 2);

    ASSERT_TRUE(Korvane::Scene::ShowPopup("SomePopup"));
    test.Advance(3s);
    EXPECT_EQ(TimeGoalPlayed(), 2);
    // A tap while a popup is open does nothing.
    TileUI* free = View(0, 0, 0);
    free->OnClickTile();
    EXPECT_FALSE(free->IsSelected());
    ASSERT_TRUE(Korvane::Scene::ClosePopup("SomePopup"));
    test.Advance(2.05s);
    EXPECT_GE(TimeGoalPlayed(), 3);

    // Paused, the clock holds.
    const int before = TimeGoalPlayed();
    controller->Pause();
    test.Advance(2s);
    EXPECT_EQ(TimeGoalPlayed(), before);
    controller->Resume();
    test.Advance(1.05s);
    EXPECT_EQ(TimeGoalPlayed(), before + 1);
}

TEST_F(GameClockTest, APopupOverAnUntouchedBoardLeavesTheClockStopped) {
    StartMade(ROW);
    ASSERT_TRUE(Korvane::Scene::ShowPopup("SomePopup"));
    test.Advance(1s);
    ASSERT_TRUE(Korvane::Scene::ClosePopup("SomePopup"));
    test.Advance(3s);
    EXPECT_EQ(TimeGoalPlayed(), 0);
}

TEST_F(GameClockTest, ThePlayTimeCountStartsWithTheFirstDecisiveTap) {
    StartMade(ROW);
    Tap(0, 0, 0);  // a first selection is not decisive
    test.Advance(1s);
    EXPECT_FALSE(UIController::isFirstTileClick());
    Tap(10, 0, 0);
    test.Advance(1s);
    EXPECT_TRUE(UIController::isFirstTileClick());
    EXPECT_NEAR(UIController::oneGamePlayingTime(), 1.0f, 0.05f);
    UIController::isTimePuased() = true;
    test.Advance(1s);
    EXPECT_NEAR(UIController::oneGamePlayingTime(), 1.0f, 0.05f);
}

TEST_F(GameClockTest, TheIdleNoticeComesOnceAfterEightAndAHalfSecondsUntilNewInput) {
    StartMade(ROW);
    int notices = 0;
    auto heard = UIController::onNoInputOverEightSeconds().Connect([&notices] { ++notices; });
    Tap(0, 0, 0);
    test.Advance(8s);
    EXPECT_EQ(notices, 0);
    test.Advance(1s);
    EXPECT_EQ(notices, 1);
    test.Advance(10s);
    EXPECT_EQ(notices, 1);
    Tap(0, 0, 0);
    test.Advance(9s);
    EXPECT_EQ(notices, 2);
    // Silenced by the stored flag.
    test.World().Service<engine::Settings>().SetInt("Q_NoInputAchievement", 1);
    Tap(0, 0, 0);
    test.Advance(9s);
    EXPECT_EQ(notices, 2);
}

TEST_F(GameClockTest, AGameEndsOnceHoweverManyReportsItBrings) {
    StartMade(ROW);
    Tap(0, 0, 0);
    controller->OnGameOver(GameState::STUCK);
    controller->OnGameOver(GameState::STUCK);
    test.Advance(0.5s);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::STUCK}));
    // A stall hands the board back; a win after it is raised once, whatever echoes it.
    controller->OnGameOver(GameState::WIN);
    controller->OnGameOver(GameState::WIN);
    controller->OnGameOver(GameState::FAIL);
    test.Advance(0.5s);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::STUCK, GameState::WIN}));
    controller->OnGameOver(GameState::WIN);
    test.Advance(0.5s);
    EXPECT_EQ(endings.size(), 2u);
    // The clocks stop for good.
    const int played = TimeGoalPlayed();
    test.Advance(2s);
    EXPECT_EQ(TimeGoalPlayed(), played);
}

// A stall reported twice for one board is one decision; once the board has changed, even back to as many
// tiles as before, it is a new one.
TEST_F(GameClockTest, AStallIsDecidedOnceForEachStateOfTheBoard) {
    StartMade(ROW);
    controller->OnGameOver(GameState::LOSE);
    controller->OnGameOver(GameState::LOSE);
    test.Advance(0.5s);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::LOSE}));
    Tap(0, 0, 0);
    Tap(4, 0, 0);
    test.Advance(1.5s);
    controller->Undo();
    test.Advance(1.5s);
    ASSERT_EQ(ViewsOnBoard(), static_cast<int>(ROW.size()));
    controller->OnGameOver(GameState::LOSE);
    test.Advance(0.5s);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::LOSE, GameState::LOSE}));
}

}  // namespace
}  // namespace board_view_test
