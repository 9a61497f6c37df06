// The settings popup and the system dialogs through real presses and the back key.
#include "meta/testing/ShopFixture.h"

#include "meta/settings/Dialogs.h"
#include "meta/settings/SettingPopupHandler.h"

#include "core/platform/Platform.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Scenes.h"
#include "platform/native/Native.h"
#include "services/consent/Consent.h"
#include "services/links/OSHelper.h"
#include "ui/buttons/IOSSwitch.h"
#include "ui/sound/SoundHelper.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* SETTINGS = SettingPopupHandler::NAME;

class Settings : public meta_testing::ShopFixture {
protected:
    Data::Setting& Setting() { return DataContainer::Root()->gameData.record().setting; }
    std::string IconOf(const std::string& row) {
        engine::Object* found = Find(row);
        engine::Object* icon = found ? found->FindInDescendants("Icon") : nullptr;
        return icon ? icon->Get<engine::SpriteRenderer>()->SpriteName() : "<none>";
    }
    // A switch that can't be found reads as off, the same as one that is switched off.
    bool SwitchOn(const std::string& name) {
        engine::Object* found = Find(name);
        return found && found->Get<IOSSwitch>()->IsOn();
    }
    // The cast to a reference throws std::bad_cast unless the local links are in use. The list
    // grows with each page opened, in order and with repeats.
    const std::vector<std::string>& Opened() {
        return dynamic_cast<platform::LocalLinks&>(platform::Native::Get().Links()).Opened();
    }
    // The half second lets the press take effect before the caller checks it. A failed ASSERT ends
    // this helper, not the test.
    void Press(const char* control) {
        ASSERT_TRUE(driver.Press(control));
        test.Advance(0.5s);
    }
};

TEST_F(Settings, EachSwitchIsStoredAtOnceAndShownAgainAfterARestart) {
    Open(SETTINGS);
    EXPECT_TRUE(SwitchOn("Music"));
    EXPECT_EQ(IconOf("MusicRow"), "Icons/Music");
    Press("Music");
    Press("Sound");
    Press("Notification");
    EXPECT_FALSE(Setting().isMusicOn);
    EXPECT_FALSE(Setting().isSoundOn);
    EXPECT_FALSE(Setting().isNotificationOn);
    EXPECT_FALSE(SoundHelper::EnableBGM());
    EXPECT_FALSE(SoundHelper::EnableSFX());
    EXPECT_EQ(IconOf("MusicRow"), "Icons/MusicOff");
    EXPECT_EQ(IconOf("SoundRow"), "Icons/SoundOff");

    // Nothing has closed the popup or asked for a save since the presses, so the values found
    // after this come from what each press stored.
    Restart();
    EXPECT_FALSE(Setting().isMusicOn);
    EXPECT_FALSE(Setting().isSoundOn);
    EXPECT_FALSE(Setting().isNotificationOn);
    EXPECT_FALSE(SoundHelper::EnableBGM());
    Open(SETTINGS);
    EXPECT_FALSE(SwitchOn("Music"));
    EXPECT_FALSE(SwitchOn("Sound"));
    EXPECT_FALSE(SwitchOn("Notification"));
    EXPECT_EQ(IconOf("SoundRow"), "Icons/SoundOff");

    // Switches on from a state that was loaded, not pressed, so the switch, the setting, the sound
    // helper and the icon must agree after a restart too.
    Press("Music");
    EXPECT_TRUE(Setting().isMusicOn);
    EXPECT_TRUE(SoundHelper::EnableBGM());
    EXPECT_EQ(IconOf("MusicRow"), "Icons/Music");
}

TEST_F(Settings, MusicSwitchedBackOnPlaysAgain) {
    test.World().Service<engine::Scenes>().SetActiveName("MainScene");
    SoundHelper::PlayBGM(SettingPopupHandler::MUSIC_CLIP);
    Open(SETTINGS);
    Press("Music");
    test.Advance(1s);
    EXPECT_FALSE(SoundHelper::IsPlaying(SettingPopupHandler::MUSIC_CLIP));
    Press("Music");
    // The test doesn't call PlayBGM a second time; the switch itself has to start the clip again.
    EXPECT_TRUE(SoundHelper::IsPlaying(SettingPopupHandler::MUSIC_CLIP));
}

TEST_F(Settings, ButtonsOfUnsetLinksAreLeftOffAndSetOnesOpenTheirPages) {
    Open(SETTINGS);
    for (const char* hidden : {"Rate", "Feedback", "LikeUs", "MoreGames", "Terms", "Privacy"})
        EXPECT_EQ(Find(hidden), nullptr) << hidden;
    // This button has no link behind it, so it shows even when none is set.
    EXPECT_NE(Find("Consent"), nullptr);
    Press("LoginFB");
    EXPECT_EQ(Toast(), "Coming Soon!");

    SetServiceSetting(OSHelper::LINK_STORE_PAGE, "https://store.example/lumora");
    SetServiceSetting(OSHelper::LINK_SOCIAL_SUPPORT, "https://social.example/lumora/help");
    SetServiceSetting(OSHelper::LINK_SOCIAL_WEB, "https://social.example/lumora");
    SetServiceSetting(OSHelper::LINK_DEVELOPER_PAGE, "https://store.example/korvane");
    // The links are in place before the restart, and the popup is opened after it, so its buttons
    // are decided with the links known.
    Restart();
    int ratings = 0;
    SettingPopupHandler::onRated().ConnectForever([&] { ++ratings; });
    Open(SETTINGS);
    Press("Rate");
    // A second press opens the store page again but doesn't raise onRated again: two entries in
    // the list below, one rating counted.
    Press("Rate");
    EXPECT_EQ(ratings, 1);
    EXPECT_TRUE(DataContainer::Root()->gameData.record().isRated);
    Press("Feedback");
    Press("LikeUs");
    Press("MoreGames");
    // Compares the whole list, so it also proves that no other page was opened: five entries from
    // four links, the store page being there twice.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://store.example/lumora", "https://store.example/lumora",
                                                  "https://social.example/lumora/help", "https://social.example/lumora",
                                                  "https://store.example/korvane"}));
}

TEST_F(Settings, TheConsentButtonOpensTheTargetedAdsChoiceWhichStoresEachChange) {
    Open(SETTINGS);
    Press("Consent");
    EXPECT_NE(Find("ConsentTargetingAds"), nullptr);
    // The scene is locked for as long as the choice is open, and Save must lift the lock or the
    // popup beneath couldn't be closed at the end.
    EXPECT_TRUE(Korvane::Scene::IsLocked());
    EXPECT_FALSE(SwitchOn("TargetingAds"));
    Press("TargetingAds");
    // Stored by the press itself, before Save; the next press overwrites it with "no" in the same
    // way.
    EXPECT_EQ(Stored().GetString("Targeting_Ads_Agreed"), "yes");
    Press("TargetingAds");
    EXPECT_EQ(Stored().GetString("Targeting_Ads_Agreed"), "no");
    // The third press leaves the choice at yes, which is the answer expected after Save.
    Press("TargetingAds");
    // The back key does nothing while the choice is open.
    driver.Back();
    test.Advance(1s);
    EXPECT_NE(Find("ConsentTargetingAds"), nullptr);
    EXPECT_TRUE(IsOpen(SETTINGS));
    Press("Save");
    EXPECT_EQ(Find("ConsentTargetingAds"), nullptr);
    EXPECT_FALSE(Korvane::Scene::IsLocked());
    EXPECT_TRUE(Korvane::Platform::IsTargetingAdsAgreed());
    ASSERT_TRUE(driver.Press("Close"));
    test.Advance(1s);
    EXPECT_FALSE(IsOpen(SETTINGS));
}

TEST_F(Settings, EachDialogAnswersWhatItsButtonMeans) {
    struct Case {
        const char* popup;
        const char* control;  // "" for the back key
        const char* answer;   // "true", "false" or "none"
    };
    // Leaving the exit, feedback or fun dialog by Close or the back key counts as "false", the
    // same as its refusing button. The update and settings popups close with an empty result
    // whichever way they go.
    const Case cases[] = {
        {ExitPopupHandler::NAME, "Quit", "true"},
        {ExitPopupHandler::NAME, "PlayOn", "false"},
        {ExitPopupHandler::NAME, "Close", "false"},
        {ExitPopupHandler::NAME, "", "false"},
        {UpdatePopupHandler::NAME, "OK", "none"},
        {UpdatePopupHandler::NAME, "Close", "none"},
        {UpdatePopupHandler::NAME, "", "none"},
        {FeedbackPopupHandler::NAME, "Positive", "true"},
        {FeedbackPopupHandler::NAME, "Negative", "false"},
        {FeedbackPopupHandler::NAME, "Close", "false"},
        {FeedbackPopupHandler::NAME, "", "false"},
        {HavingFunPopupHandler::NAME, "Positive", "true"},
        {HavingFunPopupHandler::NAME, "Negative", "false"},
        {HavingFunPopupHandler::NAME, "Close", "false"},
        {HavingFunPopupHandler::NAME, "", "false"},
        {SETTINGS, "Close", "none"},
        {SETTINGS, "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.control);
        // A starting value that no case expects, so a popup whose callback never runs isn't taken
        // for one that closed with "none".
        std::string answer = "not closed";
        Open(c.popup, [&answer](const engine::Any& result) {
            // The pointer form of any_cast gives null instead of throwing when the result isn't a
            // bool, so an empty result, a bool and any other type come out as three different
            // answers.
            const bool* value = std::any_cast<bool>(&result);
            answer = !result.has_value() ? "none" : value ? (*value ? "true" : "false") : "other";
        });
        if (*c.control)
            ASSERT_TRUE(driver.Press(c.control));
        else
            driver.Back();
        // Time for the popup to close and answer. The callback holds a reference to this round's
        // string, so it has to run before the round ends.
        test.Advance(1s);
        EXPECT_EQ(answer, c.answer);
        EXPECT_FALSE(IsOpen(c.popup));
    }
}

}  // namespace
