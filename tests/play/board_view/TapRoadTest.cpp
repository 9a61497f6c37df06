#include "play/board_view/BoardViewFixture.h"

#include "play/board_view/TapRoad.h"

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

}  // namespace
}  // namespace board_view_test
