/*
 * Checks the bar of heart, star and coin counters that lies over the menu screens. What it shows
 * follows from a mode, chosen by the scene on a scene change, by the popup while one is open, and
 * by the scene again once the popup closes. The fixture enters the chapters, shows the overlay and
 * keeps a pointer to its handler, which the tests read directly or reach through presses. The
 * table of modes is tested without a world.
 */
#include "meta/testing/MenuFixture.h"

#include "data/wallet/CoinManager.h"
#include "engine/render/Text.h"

using namespace menu_testing;
using Korvane::Scene;
using Type = MenuOverlayHandler::Type;

namespace {

class MenuOverlayTest : public MenuTest {
protected:
    void Open() {
        Build();
        Data().gameData.record().SetDailyRewardReceived(0, true);
        Go(PackageSceneHandler::SCENE);
        Scene::ShowOverlay(MenuOverlayHandler::OVERLAY);
        test.Frame();
        // The overlay is not a child of the scene, so the search starts two levels above it.
        overlay = Scene::FindInChildren(Scene::CurrentScene()->Parent()->Parent(), MenuOverlayHandler::OVERLAY)
                      ->Get<MenuOverlayHandler>();
    }
    // Which of heart, star and coin show.
    std::string Shown() {
        // The heart and star words keep their trailing space, so a bar without coins would read
        // "heart star ".
        std::string shown;
        if (overlay->heartRoot->ActiveSelf()) shown += "heart ";
        if (overlay->starRoot->ActiveSelf()) shown += "star ";
        if (overlay->coinRoot->ActiveSelf()) shown += "coin";
        return shown;
    }
    MenuOverlayHandler* overlay = nullptr;
};

}  // namespace

TEST(MenuOverlayModes, FollowTheEngineSceneOnScreenChangesAndAfterPopups) {
    struct Case {
        const char* scene;
        Type changed, closed;
    };
    // The main scene is the one whose two modes differ: the bar hides on arrival but shows in full
    // after a popup closes there.
    for (const Case c : {Case{"MainScene", Type::HIDE, Type::FULL}, Case{"PlayScene", Type::HIDE, Type::HIDE},
                         Case{"LevelScene", Type::LEVEL, Type::LEVEL}, Case{"PackageScene", Type::PACK, Type::PACK},
                         Case{"Loading", Type::FULL, Type::FULL}}) {
        EXPECT_EQ(MenuOverlayHandler::ModeForSceneChange(c.scene), c.changed) << c.scene;
        EXPECT_EQ(MenuOverlayHandler::ModeForPopupClosed(c.scene), c.closed) << c.scene;
    }
}

TEST_F(MenuOverlayTest, TheBarShowsItsCountersByPopupAndStaysAboveIt) {
    Open();
    EXPECT_EQ(overlay->coinCountText->Text(), std::to_string(CoinManager::Amount()));
    // The text follows the wallet by itself, with no call to the overlay.
    CoinManager::Add(25, "test");
    EXPECT_EQ(overlay->coinCountText->Text(), std::to_string(CoinManager::Amount()));
    for (const char* popup : {"StorePopup", "HeartPopup"}) {
        Scene::ShowPopup(popup);
        EXPECT_EQ(Shown(), "heart coin") << popup;
        // One above the popup camera, so the bar is drawn over the popup; it returns to 0 on
        // closing.
        EXPECT_FLOAT_EQ(overlay->cam->Depth(), Scene::PopupCamera()->Depth() + 1);
        Scene::ClosePopup(popup);
        // A closed popup leaves the mode of the engine scene, which is the main scene once loaded.
        EXPECT_EQ(Shown(), "heart star coin");
        EXPECT_FLOAT_EQ(overlay->cam->Depth(), 0);
    }
    // This popup leaves the counters as they were.
    Scene::ShowPopup("SettingPopup");
    EXPECT_EQ(Shown(), "heart star coin");
    Scene::ClosePopup("SettingPopup");
    overlay->SetUIByType(Type::PACK);
    EXPECT_EQ(overlay->starCountText->Text(), std::to_string(Data().TotalEarnedStarCount()));
    overlay->SetUIByType(Type::COIN_ONLY);
    EXPECT_EQ(Shown(), "coin");
    overlay->SetUIByType(Type::HIDE);
    EXPECT_EQ(Shown(), "");
    overlay->SetUIByType(Type::FULL);
}

TEST_F(MenuOverlayTest, ItsButtonsOpenTheShopAndHeartsOnlyWithNoPopupAndBackLeavesTheScreen) {
    Open();
    ASSERT_TRUE(driver.Press("OverlayShop"));
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"StorePopup Overlay"});
    // Called directly while the shop is open, since the handler itself must refuse a second popup.
    overlay->OnClickHeart();
    EXPECT_TRUE(TakeHeard().empty());
    Scene::ClosePopup("StorePopup");
    ASSERT_TRUE(driver.Press("OverlayHeart"));
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"HeartPopup Overlay"});
    Scene::ClosePopup("HeartPopup");
    ASSERT_TRUE(driver.Press("OverlayBack"));
    Settle();
    EXPECT_EQ(Current(), MainSceneHandler::SCENE);
    Scene::CloseOverlay(MenuOverlayHandler::OVERLAY);
    // A closed overlay no longer follows the wallet, so its text keeps the old amount.
    CoinManager::Add(5, "test");
    EXPECT_NE(overlay->coinCountText->Text(), std::to_string(CoinManager::Amount()));
}
