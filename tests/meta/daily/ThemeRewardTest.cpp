// A month played to its end earns a tile theme: its chest downloads the theme from the cloud folder shipped
// with the game, and the next board is drawn with it.
#include "meta/daily/DailyFixture.h"

#include "meta/daily/DailySceneHandler.h"

#include "core/screens/Scene.h"
#include "data/remote/DataSprites.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileUI.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

class ThemeReward : public daily_test::DailyFixture {};

TEST_F(ThemeReward, AMonthPlayedToItsEndPutsItsThemeOnTheBoard) {
    StartOn(2026y / February / 10, true, true);
    ClearMonth(3, 2);  // every day of January
    Go(DailySceneHandler::SCENE_NAME);
    ASSERT_TRUE(driver.Press("LeftButton"));
    ASSERT_NE(Find("ChestLight"), nullptr);
    ASSERT_TRUE(driver.Press("ChestButton"));
    test.Advance(3s);
    ASSERT_TRUE(Korvane::Scene::IsPopupOpen(DailySceneHandler::SUCCESS_POPUP));
    EXPECT_EQ(SpriteOf("NewTheme"), DataSprites::Instance()->ListThumbnails.at(4));
    ASSERT_TRUE(driver.Press("OK"));
    test.Advance(1s);

    ASSERT_TRUE(driver.Press("Day5"));
    ASSERT_TRUE(driver.Press("PlayButton"));
    test.Advance(6s);
    ASSERT_EQ(Current(), "PlayScene");
    UIController* board = UIController::Instance();
    ASSERT_NE(board, nullptr);
    const DataSprites::TileSet set = board->Collection();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->theme, 4);
    EXPECT_NE(set->picture, nullptr);  // the downloaded bundle's picture, not a shipped atlas
    int drawn = 0;
    for (const auto& held : board->State().tiles)
        if (TileUI* tile = held.Get(); tile && tile->GetObject().ActiveInHierarchy()) {
            EXPECT_EQ(tile->ShownSprite().rfind("Tiles4/", 0), 0u) << tile->ShownSprite();
            ++drawn;
        }
    EXPECT_GT(drawn, 0);
}

}  // namespace
