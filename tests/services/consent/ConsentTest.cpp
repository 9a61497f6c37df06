// The consent screens through real presses: the terms to accept before play, and the targeted-ads choice.
#include "services/consent/Consent.h"
#include "services/consent/ConsentScreens.h"

#include "core/platform/Platform.h"
#include "core/screens/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "services/testing/ServicesFixture.h"
#include "testing/Driver.h"
#include "ui/buttons/IOSSwitch.h"

using namespace std::chrono_literals;

namespace {

// The tests press the controls by name and then judge a screen by what is visible under the
// consent overlay, by the stored answers and by how often the finish callback ran.
class ConsentScreens : public services_testing::ServicesFixture {
protected:
    ConsentScreens() { test.Frames(1); }

    // Gives null when the overlay is missing, when the object is missing and when it is inactive.
    // A closed screen and a hidden control therefore look the same to the tests.
    engine::Object* Shown(const char* name) {
        engine::Object* overlay = test.World().FindObject(Consent::OVERLAY);
        engine::Object* found = overlay ? overlay->FindInDescendants(name) : nullptr;
        return found && found->ActiveInHierarchy() ? found : nullptr;
    }
    // Needs the terms screen to be open, since the result of the search is used without a check.
    std::string StartLook() { return Shown("StartPlaying")->Get<engine::SpriteRenderer>()->SpriteName(); }
    // A press that finds no control fails the test but leaves only this helper, so the lines after
    // the call still run. The half second gives the screen time to react or close.
    void Press(const char* control) {
        ASSERT_TRUE(driver.Press(control));
        test.Advance(0.5s);
    }

    testing_support::Driver driver{test};
};

TEST_F(ConsentScreens, PlayStartsOnlyOnceTheTermsAreAccepted) {
    int finished = 0;
    Consent::Begin([&] { ++finished; });
    test.Frames(2);
    ASSERT_NE(Shown(ConsentWorld::NAME), nullptr);
    EXPECT_TRUE(Korvane::Scene::IsLocked());
    EXPECT_EQ(StartLook(), "Skin/ButtonGrey");
    // The grey button can be pressed, but the press has no effect: the screen stays and nothing is
    // stored.
    Press("StartPlaying");
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Korvane::Platform::IsTOSAgreed());

    Press("AgreeTerms");
    EXPECT_EQ(StartLook(), "Skin/ButtonGreen");
    // The box is a toggle, so a second press takes the agreement back and the third one below
    // gives it again.
    Press("AgreeTerms");
    EXPECT_EQ(StartLook(), "Skin/ButtonGrey");
    Press("AgreeTerms");
    Press("StartPlaying");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Stored().GetString("TOS_Agreed"), "yes");
    EXPECT_EQ(Shown(ConsentWorld::NAME), nullptr);
    EXPECT_FALSE(Korvane::Scene::IsLocked());

    // Agreed once, the flow finishes at once.
    Consent::Begin([&] { ++finished; });
    test.Frames(2);
    // The callback runs again, now without a screen or a lock on the scene. Callers can use the
    // same call whether or not the player has agreed before.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Shown(ConsentWorld::NAME), nullptr);
    EXPECT_FALSE(Korvane::Scene::IsLocked());
}

TEST_F(ConsentScreens, AnAgreementUnderTheOlderKeyCounts) {
    // This key holds a number, while the newer one holds the text "yes".
    Stored().SetInt("GDPR_Agreed", 1);
    int finished = 0;
    Consent::Begin([&] { ++finished; });
    test.Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(ConsentWorld::NAME), nullptr);
    EXPECT_TRUE(Korvane::Platform::IsTOSAgreed());
}

TEST_F(ConsentScreens, TheTargetedAdsChoiceShowsWhatIsStoredAndStoresEachChange) {
    // Stored before the screen opens, so the switch found on below shows the stored value.
    Korvane::Platform::SetIsTargetingAdsAgreed(true);
    int finished = 0;
    Consent::ShowOptOutAdsSetting([&] { ++finished; });
    test.Frames(2);
    ASSERT_NE(Shown(ConsentTargetingAds::NAME), nullptr);
    EXPECT_TRUE(Shown("TargetingAds")->Get<IOSSwitch>()->IsOn());
    Press("TargetingAds");
    // The switch writes its change at once, before Save is pressed. Save then closes the screen
    // and runs the callback.
    EXPECT_EQ(Stored().GetString("Targeting_Ads_Agreed"), "no");
    EXPECT_EQ(finished, 0);
    Press("Save");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(ConsentTargetingAds::NAME), nullptr);
    EXPECT_FALSE(Korvane::Platform::IsTargetingAdsAgreed());

    // Opened again, it shows the stored choice.
    Consent::ShowOptOutAdsSetting({});
    test.Frames(2);
    EXPECT_FALSE(Shown("TargetingAds")->Get<IOSSwitch>()->IsOn());
}

TEST_F(ConsentScreens, TheSettingsNameTheCompanyAndLeaveUnsetLinksOff) {
    const ConsentSetting& settings = Consent::Settings();
    EXPECT_EQ(settings.companyDisplayName, "Korvane");
    // The settings are not complete, and the links that are missing stay off the screen instead of
    // being shown without a target.
    EXPECT_FALSE(settings.DidFillEverything());
    Consent::Begin({});
    test.Frames(2);
    auto* label = Shown(ConsentWorld::NAME)->FindInDescendants("TermsLabel")->Get<engine::TextRenderer>();
    EXPECT_NE(label->Text().find("Terms of Service of Korvane."), std::string::npos);
    EXPECT_EQ(Shown("TermsLink"), nullptr);
    EXPECT_EQ(Shown("PrivacyLink"), nullptr);
}

}  // namespace
