#include "meta/testing/MenuFixture.h"

using namespace menu_testing;
using Korvane::Scene;

// A player goes from the main menu through the chapters and levels and back, by presses and by the back
// key, then starts a level; nothing in the walk logs an error (the fixture checks).
TEST_F(MenuTest, APlayerWalksEveryMenuScreenAndBackByPressesAndTheBackKey) {
    Build();
    Data().gameData.record().SetTutorialCleared(0, true);
    Data().gameData.record().SetDailyRewardReceived(0, true);
    Go(MainSceneHandler::SCENE);
    const auto press = [&](const char* control, const char* arrives) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(driver.Press(control));
        Settle(2.5s);
        EXPECT_EQ(Current(), arrives);
    };
    const auto back = [&](const char* arrives) {
        driver.Back();
        Settle(2.5s);
        EXPECT_EQ(Current(), arrives);
    };
    press("StartButton", "PackageScene");
    press("Chapter1", "LevelScene");
    press("NextButton", "LevelScene");
    EXPECT_EQ(Statics().ChapterSelect, 2);
    press("BackButton", "PackageScene");
    back("MainScene");
    press("StartButton", "PackageScene");
    press("Chapter0", "LevelScene");
    back("PackageScene");
    press("BackButton", "MainScene");
    driver.Back();
    EXPECT_TRUE(Scene::IsPopupOpen("ExitPopup"));
    Scene::ClosePopup("ExitPopup", false);
    press("StartButton", "PackageScene");
    press("Chapter1", "LevelScene");
    TakeHeard();
    press("Level0", "PlayScene");
    EXPECT_EQ(TakeHeard(), std::vector<std::string>{"PlayScene [1 0]"});
}
