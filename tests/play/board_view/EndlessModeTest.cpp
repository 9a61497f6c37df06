#include "play/board_view/BoardViewFixture.h"

#include "core/GameStatics.h"
#include "data/profile/DataGameSave.h"
#include "services/ads/AdManager.h"

namespace board_view_test {
namespace {

class EndlessModeTest : public BoardViewTest {
protected:
    void SetUp() override { GameStatics::Get().IsTimeGame = true; }

    // Free pairs in a grid four wide.
    static std::vector<Spot> Grid(int pairs) {
        std::vector<Spot> grid;
        for (int i = 0; i < 2 * pairs; ++i) grid.push_back({1 + i / 2, 4 * (i % 4), 4 * (i / 4), 0});
        return grid;
    }
    TileUI* BonusView() const {
        for (const auto& held : controller->State().tiles)
            if (TileUI* view = held.Get(); view && view->BonustimeGo) return view;
        return nullptr;
    }
    int TimeTarget() const { return model->CurrentLevel().Missions().front()->TargetAmount(); }
};

TEST_F(EndlessModeTest, ABonusPairAddsTimeAndFewTilesLeftBringANewLevelUnderTheBoard) {
    StartMade(Grid(2));
    TileUI* bonus = BonusView();
    ASSERT_NE(bonus, nullptr);
    const int target = TimeTarget();
    const int face = bonus->GetTile()->ImageIndex();
    TileUI* partner = nullptr;
    for (const auto& held : controller->State().tiles)
        if (TileUI* view = held.Get(); view && view != bonus && view->GetTile()->ImageIndex() == face) partner = view;
    Tap(bonus);
    Tap(partner);
    test.Frames(2);
    EXPECT_EQ(TimeTarget(), target + DataConfig::Instance()->endless_time_item_timer);
    EXPECT_FALSE(bonus->BonustimeGo);
    // Two tiles left: a level of package 0 drops in under them, with a bonus tile of its own.
    EXPECT_GT(controller->State().layerAdd, 0);
    EXPECT_GT(ViewsOnBoard(), 2);
    EXPECT_EQ(controller->scene.board->LocalPosition().z, -3.0f * controller->State().layerAdd);
    test.Advance(3s);
    EXPECT_NE(BonusView(), nullptr);
    EXPECT_EQ(controller->EndlessScore(), 2);
    EXPECT_EQ(Save().tileMatcheds, 2);
    for (const auto& held : controller->State().tiles) {
        TileUI* view = held.Get();
        if (view && !view->GetTile()->IsMatched()) {
            EXPECT_LT(glm::distance(view->GetObject().LocalPosition(), view->OriginLocalPos()), 1e-3f);
        }
    }
    // The added tiles play like any others.
    TapFreePair();
    test.Advance(1.5s);
    EXPECT_EQ(controller->EndlessScore(), 4);
}

// Level after level added under the board, a tap reaches each tile the game counts free: no view left
// high above is drawn over a tile it does not cover.
TEST_F(EndlessModeTest, EveryFreeTileCanBeTappedLevelAfterLevel) {
    constexpr int LEVELS = 30, PAIRS_AT_MOST = 1000;
    StartMade(Grid(2));
    int levels = 0, layers = 0;
    for (int pair = 0; pair < PAIRS_AT_MOST && levels < LEVELS; ++pair) {
        if (controller->GetRemainTime() < 30) controller->AddBonusTimer();
        for (int frame = 0; frame < 600 && controller->IsBoardAnimating(); ++frame) test.Frame();
        for (const auto& held : controller->State().tiles) {
            TileUI* view = held.Get();
            if (!view || !view->GetTile() || view->GetTile()->IsMatched() ||
                view->GetTile()->State() != board::Tile::TileState::MATCHABLE)
                continue;
            ASSERT_TRUE(driver.TouchPoint(view->GetObject()))
                << "after " << pair << " pairs and " << levels << " levels added, the free tile at " << view->X() << ","
                << view->Y() << "," << view->Z() << " is out of reach";
        }
        auto [a, b] = FreePair();
        if (!a) {
            test.Advance(1s);
            continue;
        }
        Tap(a);
        Tap(b);
        test.Advance(0.6s);
        if (controller->State().layerAdd != layers) ++levels, layers = controller->State().layerAdd;
    }
    EXPECT_EQ(levels, LEVELS);
}

TEST_F(EndlessModeTest, NineTilesLeftBringNothingNew) {
    std::vector<Spot> grid = Grid(5);
    grid.push_back({20, 16, 8, 0});
    StartMade(grid);
    Tap(0, 0, 0);
    Tap(4, 0, 0);
    test.Advance(1.5s);
    EXPECT_EQ(controller->State().layerAdd, 0);
    EXPECT_EQ(ViewsOnBoard(), 9);
}

TEST_F(EndlessModeTest, TheClockRunningOutWithoutAVideoEndsTheRunAsAWin) {
    StartMade(Grid(2));
    controller->OnTimerOn();
    test.Advance(0.5s);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::WIN}));
}

TEST_F(EndlessModeTest, ADeclinedReviveEndsTheRunAndAWatchedOneGoesOn) {
    StartMade(Grid(2));
    controller->OnClosePopupRevive(true);
    test.Advance(0.5s);
    EXPECT_TRUE(endings.empty());
    controller->OnClosePopupRevive(false);
    test.Advance(0.5s);
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::WIN}));
}

TEST_F(EndlessModeTest, AResumedRunKeepsItsScoreAndTray) {
    StartMade(Grid(6));
    TapFreePair();
    test.Advance(1.5s);
    TapFreePair();
    test.Advance(1.5s);
    ASSERT_EQ(Save().tileMatcheds, 4);
    const int onBoard = ViewsOnBoard();
    KillAndRestart();
    GameStatics::Get().IsTimeGame = true;
    Start(MADE_PACK, MADE_LEVEL, true);
    EXPECT_EQ(controller->EndlessScore(), 4);
    EXPECT_EQ(Save().tileMatcheds, 4);
    EXPECT_EQ(ViewsInTray(), 4);
    EXPECT_EQ(Save().undo_steps.size(), 4u);
    EXPECT_EQ(ViewsOnBoard(), onBoard);
}

// Saved layers count from the bottom, which moves down with each added level: the pairs already in the
// tray move up with the board as the level is added, so a kill before the last pair lands resumes the run
// instead of finding two tiles in one cell.
TEST_F(EndlessModeTest, APairInTheTrayKeepsItsPlaceWhenALevelIsAddedUnderTheBoard) {
    StartMade(Grid(6));
    TapFreePair();
    test.Advance(1.5s);
    ASSERT_EQ(controller->State().layerAdd, 0);
    TapFreePair();
    const int added = controller->State().layerAdd;
    ASSERT_GT(added, 0);
    ASSERT_EQ(Save().undo_steps.size(), 2u);
    for (const auto& record : Save().undo_steps) EXPECT_EQ(record.layer, added);
    // The pair on its way to the tray comes back as it was before it was tapped.
    const int onBoard = ViewsOnBoard();
    KillAndRestart();
    GameStatics::Get().IsTimeGame = true;
    Start(MADE_PACK, MADE_LEVEL, true);
    EXPECT_EQ(ViewsInTray(), 2);
    EXPECT_EQ(ViewsOnBoard(), onBoard);
}

TEST_F(EndlessModeTest, WithAVideoReadyTheReviveIsOfferedOnceAGame) {
    engine::World& world = test.World();
    DataGameSave::CheckInit();
    world.CreateObject("Ads").Add<AdManager>();
    engine::Object& revive = world.CreateObject("RevivePopup", world.FindObject("PopupWnd"));
    revive.Add<QuietPopup>();
    world.CreateObject("cam", &revive).Add<engine::Camera>();
    Korvane::Scene::RegistPopup(revive);
    test.Frames(3);
    ASSERT_TRUE(AdManager::Instance()->IsRewardedVideoAvailable());
    StartMade(Grid(2));
    controller->OnTimerOn();
    test.Advance(1s);
    EXPECT_TRUE(Korvane::Scene::IsPopupOpen("RevivePopup"));
    // The popup started a video: the run goes on.
    ASSERT_TRUE(Korvane::Scene::ClosePopup("RevivePopup", true));
    test.Advance(1s);
    EXPECT_TRUE(endings.empty());
    controller->OnTimerOn();
    test.Advance(1s);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen("RevivePopup"));
    EXPECT_EQ(endings, (std::vector<GameState>{GameState::WIN}));
}

}  // namespace
}  // namespace board_view_test
