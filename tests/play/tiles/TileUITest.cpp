/*
 * Drives a board through the fixture and checks what single tiles show and how they react. Each
 * test sets up the saved state or settings first and then starts the board. It then looks a tile
 * up by column, row and layer and reads its sprite, tint or state.
 */
#include "play/board_view/BoardViewFixture.h"

namespace board_view_test {
namespace {

class TileUITest : public BoardViewTest {};

TEST_F(TileUITest, APenguinShowsItsPictureTakesNoTapAndHopsOffWhenFreed) {
    // The penguin lies under a tile of a free pair; a saved board keeps its faces as they are.
    Make({{1, 0, 0, 0}, {1, 0, 0, 1}, {1, 4, 0, 0}, {2, 8, 0, 0}, {2, 12, 0, 0}});
    // Clearing comes before the saved fields are filled, because it empties the board held in the
    // save.
    DataConfig::Instance()->ClearData();
    Save().lastPackage = MADE_PACK;
    Save().lastLevel = MADE_LEVEL;
    // Same positions as the made board, but face 98 replaces face 1 under the upper tile at 0, 0.
    Save().tiles = {{98, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 4, 0, 0, 0}, {2, 8, 0, 0, 0}, {2, 12, 0, 0, 0}};
    Start(MADE_PACK, MADE_LEVEL, true);
    TileUI* penguin = View(0, 0, 0);
    ASSERT_NE(penguin, nullptr);
    EXPECT_EQ(penguin->ShownSprite(), TileUI::SpriteName(controller->Collection(), TileUI::PENGUIN_FACE));
    EXPECT_FALSE(penguin->TakesTaps());
    Tap(0, 0, 1);
    Tap(4, 0, 0);
    // After 0.2 seconds the pair has scored while its animation still counts as running; 2.5 more
    // seconds let the count fall to zero.
    test.Advance(0.2s);
    EXPECT_EQ(model->Score, 100);
    EXPECT_GT(controller->State().tileOnAnimation, 0);
    test.Advance(2.5s);
    EXPECT_EQ(controller->State().tileOnAnimation, 0);
    EXPECT_FALSE(penguin->GetObject().ActiveSelf());
}

TEST_F(TileUITest, WithTheHighlightOffBlockedTilesShowWhiteUntilTheirFaceIsRedrawn) {
    StartMade({{1, 0, 0, 0}, {3, 2, 0, 0}, {1, 4, 0, 0}});
    // The tile at column 2 has neighbours at 0 and 4, so it is blocked on both sides.
    TileUI* blocked = View(2, 0, 0);
    ASSERT_EQ(blocked->_tileState(), TState::UNMATCHABLE);
    EXPECT_EQ(blocked->Tint(), TileUI::DIM_COLOR);
    DataContainer::Root()->gameData.record().setting.isHighLight = false;
    controller->ToggleHighLight();
    EXPECT_EQ(blocked->Tint(), engine::Color(1, 1, 1, 1));
    // Redrawing the face dims the tile even with the highlight off; SetMatchable turns it white
    // again, and StopSelectAnim dims it once more.
    blocked->UpdateImage(3);
    EXPECT_EQ(blocked->Tint(), TileUI::DIM_COLOR);
    blocked->SetMatchable(false);
    EXPECT_EQ(blocked->Tint(), engine::Color(1, 1, 1, 1));
    blocked->StopSelectAnim();
    EXPECT_EQ(blocked->Tint(), TileUI::DIM_COLOR);
    DataContainer::Root()->gameData.record().setting.isHighLight = true;
}

TEST_F(TileUITest, ABrightThemeDimsMore) {
    // The theme is set before the board starts, so the tiles are built with it.
    DataContainer::Root()->gameData.record().themeId = TileUI::BRIGHT_THEME;
    StartMade({{1, 0, 0, 0}, {3, 2, 0, 0}, {1, 4, 0, 0}});
    EXPECT_EQ(View(2, 0, 0)->Tint(), TileUI::DIM_COLOR_BRIGHT_THEME);
    EXPECT_EQ(View(2, 0, 0)->ShownSprite(), "Tiles2/tile_3");
}

}  // namespace
}  // namespace board_view_test
