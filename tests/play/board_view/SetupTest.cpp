#include "play/board_view/BoardViewFixture.h"

#include "engine/device/Screen.h"

namespace board_view_test {
namespace {

class SetupTest : public BoardViewTest {};

TEST_F(SetupTest, FromTheFirstFrameTheSaveHoldsThisGamesClockScoreAndTray) {
    Make({{1, 0, 0, 0}, {1, 4, 0, 0}});
    DataConfig::Instance()->ClearData();
    // What the level before left behind.
    Save().timeAmount = 77;
    Save().tileMatcheds = 9;
    Save().undo_steps = {{3, 0, 0, 0, 0}, {3, 4, 0, 0, 0}};
    model = std::make_unique<board::Mahjong>(MADE_PACK, MADE_LEVEL, controller, false, false, false);
    test.Frame();
    EXPECT_EQ(Save().timeAmount, 0);
    EXPECT_EQ(Save().tileMatcheds, 0);
    EXPECT_TRUE(Save().undo_steps.empty());
    EXPECT_EQ(Save().tiles.size(), 2u);
}

TEST_F(SetupTest, AResumedBoardWithNoFreePairIsReshuffledAfterItsEntrance) {
    Make({{2, 10, 0, 1}, {3, 10, 0, 0}, {3, 14, 0, 1}, {2, 14, 0, 0}});
    DataConfig::Instance()->ClearData();
    Save().lastPackage = MADE_PACK;
    Save().lastLevel = MADE_LEVEL;
    Save().tiles = {{2, 10, 0, 1, 0}, {3, 10, 0, 0, 0}, {3, 14, 0, 1, 0}, {2, 14, 0, 0, 0}};
    Start(MADE_PACK, MADE_LEVEL, true);
    ASSERT_TRUE(model->CurrentLevel().Continued());
    test.Advance(2s);
    EXPECT_GE(model->GetMatchablePairCount(), 1);
    EXPECT_EQ(model->ShuffleUsed, 0);
}

TEST_F(SetupTest, AThemeWhoseFileIsGoneFallsBackToThemeZero) {
    DataContainer::Root()->gameData.record().themeId = 9;
    StartMade({{1, 0, 0, 0}, {1, 4, 0, 0}});
    ASSERT_NE(controller->Collection(), nullptr);
    EXPECT_EQ(controller->Collection()->theme, 0);
    EXPECT_EQ(View(0, 0, 0)->ShownSprite(), "Tiles0/tile_1");
}

TEST_F(SetupTest, TheBoardFitsTheUsableAreaWithinItsZoomLimits) {
    // The first level shows at full size; the largest levels shrink into the area.
    Start(0, 0);
    EXPECT_EQ(controller->scene.boardRoot->LocalScale().x, UIController::MAX_BOARD_ZOOM);
    EXPECT_EQ(controller->State().CAMERA_BOUNDS, glm::vec2(11.25f * 0.85f, 20 * 0.7f));
    Start(6, 48);
    const float scale = controller->scene.boardRoot->LocalScale().x;
    EXPECT_LT(scale, 1.0f);
    EXPECT_GE(scale, UIController::MIN_BOARD_ZOOM);
    const glm::vec2 extent = controller->State().BOARD_BOUNDS * scale;
    EXPECT_LE(extent.x, controller->State().CAMERA_BOUNDS.x + 1e-3f);
    EXPECT_LE(extent.y, controller->State().CAMERA_BOUNDS.y + 1e-3f);
    // It plays.
    for (int pair = 0; pair < 3; ++pair) {
        TapFreePair();
        test.Advance(1.5s);
    }
    EXPECT_EQ(ViewsInTray(), 6);
    EXPECT_EQ(ViewsOnBoard(), model->CurrentLevel().TotalTileCount() - 6);
}

TEST_F(SetupTest, ANarrowScreenFitsTheDesignArea) {
    test.World().Service<engine::Screen>().SetWindowSize(1080, 2340);
    Start(0, 0);
    EXPECT_EQ(controller->State().CAMERA_BOUNDS, glm::vec2(11.25f * 0.85f, 20 * 0.7f));
}

TEST_F(SetupTest, ZoomRefitsAsTheBoardShrinksAndLeavesASmallChangeAlone) {
    // Two far columns; once the right one is gone the board is narrower and moves.
    std::vector<Spot> spots;
    for (int y = 0; y < 5; ++y) {
        spots.push_back({1 + y, 0, 4 * y, 0});
        spots.push_back({1 + y, 4, 4 * y, 0});
        spots.push_back({10 + y, 24, 4 * y, 0});
        spots.push_back({10 + y, 28, 4 * y, 0});
    }
    StartMade(spots);
    const glm::vec3 before = controller->scene.boardRoot->LocalPosition();
    for (int y = 0; y < 5; ++y) {
        Tap(24, 4 * y, 0);
        Tap(28, 4 * y, 0);
        test.Advance(1.5s);
    }
    test.Advance(1s);
    EXPECT_FALSE(controller->State().isOnZooming);
    EXPECT_GT(glm::distance(controller->scene.boardRoot->LocalPosition(), before), 1.0f);
    EXPECT_EQ(controller->scene.boardRoot->LocalPosition(), controller->GetCurrentLevelCenter(-1));
}

// A pair matched while the board still glides to its last fit is fitted again once the glide ends: in the
// endless game a level added under the board would otherwise stay out of sight.
TEST_F(SetupTest, AZoomAskedForWhileOneRunsFollowsWhenItEnds) {
    std::vector<Spot> rows;
    for (int y = 0; y < 5; ++y) {
        rows.push_back({1 + y, 0, 4 * y, 0});
        rows.push_back({1 + y, 4, 4 * y, 0});
    }
    StartMade(rows);
    Tap(0, 16, 0);
    Tap(4, 16, 0);
    test.Advance(0.5s);
    ASSERT_TRUE(controller->State().isOnZooming);
    Tap(0, 12, 0);
    Tap(4, 12, 0);
    test.Advance(3s);
    EXPECT_FALSE(controller->State().isOnZooming);
    EXPECT_LT(glm::distance(controller->scene.boardRoot->LocalPosition(), controller->GetCurrentLevelCenter(-1)),
              1e-4f);
}

TEST_F(SetupTest, AGameForgottenMidShuffleLeavesTheNextOneAlone) {
    // No free pair: the board reshuffles itself after its entrance, and is forgotten at once.
    StartMade({{1, 0, 0, 1}, {2, 0, 0, 0}, {2, 4, 0, 1}, {1, 4, 0, 0}});
    ASSERT_TRUE(model->IsShuffleOn);
    StartMade({{3, 0, 0, 0}, {3, 4, 0, 0}, {5, 10, 0, 1}, {6, 10, 0, 0}});
    std::vector<int> faces;
    for (const auto& tile : model->Tiles()) faces.push_back(tile->ImageIndex());
    test.Advance(2s);
    std::vector<int> after;
    for (const auto& tile : model->Tiles()) after.push_back(tile->ImageIndex());
    EXPECT_EQ(after, faces);
    EXPECT_FALSE(model->IsShuffleOn);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(controller->State().tileOnAnimation, 0);
}

// Forgotten at each frame of its set-up, a game's model is gone: the set-up must not touch it again.
TEST_F(SetupTest, AGameForgottenAtAnyFrameOfItsSetupIsLeftAlone) {
    for (int frames = 0; frames < 8; ++frames) {
        controller->Reset();
        model = std::make_unique<board::Mahjong>(0, 1, controller, false, false, false);
        test.Frames(frames);
        controller->Reset();
        model.reset();
        test.Advance(1s);
    }
    Start(0, 2);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(ViewsOnBoard(), 0);
}

}  // namespace
}  // namespace board_view_test
