/*
 * Checks the pause popup: its switches, its ways out and the tutorial opened from it. A switch has
 * to change three things together, namely the running sound or setting, its own icon and the
 * stored game data, so the tests look at each of them. Play, Exit and Restart close the popup with
 * a text, while Tutorial leaves it open beneath another popup.
 */
#include "PopupFixture.h"

#include "play/popups/PausePopup.h"
#include "play/popups/TutorialPopup.h"

#include "ui/buttons/IOSSwitch.h"

#include "engine/core/Scenes.h"
#include "engine/render/Sprite.h"

using namespace popup_test;

namespace {

class PausePopupTest : public PopupTest {
protected:
    // Both popups are needed, as the pause popup opens the tutorial. Listening for the click comes
    // last and counts the clicks of each test from zero.
    PausePopupTest() {
        MakePausePopup();
        MakeTutorialPopup();
        Enter();
        Listen({"click"});
    }
    // Expects the button to have a child named Icon with a sprite; the sprite's name shows which
    // state the button displays.
    std::string Icon(const std::string& button) {
        return Find(button)->Child("Icon")->Get<engine::SpriteRenderer>()->SpriteName();
    }
};

}  // namespace

TEST_F(PausePopupTest, EverySwitchActsAtOnceAndIsStoredInTheGameData) {
    // A known start, so that the first press switches the sound off and the second on again.
    GameData().setting.isSoundOn = true;
    Open(PausePopupHandler::POPUP_NAME);
    EXPECT_EQ(Icon("Sound"), PausePopupHandler::SPR_ON);

    ASSERT_TRUE(driver.Press("Sound"));
    // A single frame is enough: the switch may not wait for the popup to close.
    test.Frame();
    EXPECT_FALSE(SoundHelper::EnableSFX());
    EXPECT_EQ(Icon("Sound"), PausePopupHandler::SPR_OFF);
    EXPECT_EQ(sounded["click"], 0) << "sound switched off makes no click";
    ASSERT_TRUE(driver.Press("Sound"));
    test.Frame();
    EXPECT_EQ(sounded["click"], 1) << "sound switched on clicks once";

    ASSERT_TRUE(driver.Press("Music"));
    ASSERT_TRUE(driver.Press("AutoZoom"));
    driver.Advance(0.5s);
    ASSERT_TRUE(driver.Press("HighLight"));
    driver.Advance(0.5s);
    EXPECT_FALSE(SoundHelper::EnableBGM());
    EXPECT_EQ(Icon("Music"), PausePopupHandler::SPR_MUSIC_OFF);
    // Read back from the store while the popup is still open, so the values cannot depend on
    // closing it. Sound was pressed twice and is on again; the other three were pressed once and
    // are off.
    const Data::Setting stored = StoredGameData().setting;
    EXPECT_TRUE(stored.isSoundOn);
    EXPECT_FALSE(stored.isMusicOn);
    EXPECT_FALSE(stored.isAutoZoomOn);
    EXPECT_FALSE(stored.isHighLight);

    // The next opening shows the settings as they are.
    ASSERT_TRUE(driver.Press("Play"));
    driver.Advance(1s);
    Open(PausePopupHandler::POPUP_NAME);
    // A new opening must take its switches from the settings and not show their default positions.
    EXPECT_FALSE(Find("AutoZoom")->Get<IOSSwitch>()->IsOn());
    EXPECT_EQ(Icon("Music"), PausePopupHandler::SPR_MUSIC_OFF);
}

TEST_F(PausePopupTest, PlayAndExitResumeTheGameAndRestartEmptiesTheSaveFirst) {
    struct Case {
        const char* button;
        const char* result;
    };
    for (const Case& c : {Case{"Play", "Play"}, Case{"Exit", "Play"}, Case{"Restart", "Restart"}}) {
        SCOPED_TRACE(c.button);
        // Puts a tile on the saved board for each case. Only Restart may remove it; after Play and
        // Exit it must still be there to resume.
        DataConfig::Instance()->Save().tiles = {{4, 0, 2, 0, 0}};
        Open(PausePopupHandler::POPUP_NAME);
        ASSERT_TRUE(driver.Press(c.button));
        driver.Advance(1s);
        EXPECT_FALSE(IsOpen(PausePopupHandler::POPUP_NAME));
        EXPECT_EQ(ResultText(), c.result);
        EXPECT_EQ(DataConfig::Instance()->Save().tiles.empty(), std::string(c.button) == "Restart");
    }
}

TEST_F(PausePopupTest, MusicSwitchedOnPlaysOnlyInThePlayAndMainScenes) {
    GameData().setting.isMusicOn = false;
    // Setting and sound helper are switched off together, so the popup starts from a consistent
    // state and the next press means on.
    SoundHelper::SetEnableBGM(false);
    auto& scenes = test.World().Service<engine::Scenes>();
    scenes.SetActiveName("LoadingScene");
    Open(PausePopupHandler::POPUP_NAME);
    ASSERT_TRUE(driver.Press("Music"));
    test.Frames(2);
    EXPECT_TRUE(GameData().setting.isMusicOn);
    // The setting is on but nothing plays, because the loading scene has no music of its own to
    // start.
    EXPECT_FALSE(SoundHelper::IsPlaying("ingame"));

    // Off again, so that the press after the scene change is once more a switch to on. It is that
    // press, not the change of scene, that starts the music.
    ASSERT_TRUE(driver.Press("Music"));
    scenes.SetActiveName("PlayScene");
    driver.Advance(1s);
    ASSERT_TRUE(driver.Press("Music"));
    test.Frames(2);
    EXPECT_TRUE(SoundHelper::IsPlaying("ingame"));
}

TEST_F(PausePopupTest, TheTutorialOpensAboveAndThePauseWaitsBeneath) {
    Open(PausePopupHandler::POPUP_NAME);
    ASSERT_TRUE(driver.Press("Tutorial"));
    driver.Advance(1s);
    EXPECT_TRUE(IsOpen(TutorialPopupHandler::POPUP_NAME));
    EXPECT_TRUE(IsOpen(PausePopupHandler::POPUP_NAME));
    ASSERT_TRUE(driver.Press("CloseTutorial"));
    driver.Advance(1s);
    EXPECT_FALSE(IsOpen(TutorialPopupHandler::POPUP_NAME));
    EXPECT_TRUE(IsOpen(PausePopupHandler::POPUP_NAME));
    // The opener has heard nothing yet, because opening and closing the tutorial is not an answer
    // from the pause popup.
    EXPECT_FALSE(result.has_value());
}
