// The window's stand-ins follow the local services: the system activity indicator is the busy spinner.
#include "services/views/ServiceViews.h"

#include "core/screens/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/ads/Ads.h"
#include "platform/native/Native.h"
#include "ui/skin/PopupFrame.h"
#include "ui/UiTesting.h"
#include "ui/messages/Indicator.h"

namespace {

class Presenter : public ui_testing::UiTest {
protected:
    Presenter() {
        test.World().CreateObject("ServicePresenter").Add<ServicePresenter>();
        Enter();
    }
    platform::IActivityIndicator& System() { return platform::Native::Get().Indicator(); }
};

}  // namespace

TEST_F(Presenter, TheSystemIndicatorTurnsTheSpinnerOnAndOffButLeavesAScreensOwnSpinnerAlone) {
    System().Start(platform::IndicatorStyle::Large);
    test.Frames(4);
    EXPECT_TRUE(Indicator::IsShown());
    System().Stop();
    test.Frames(4);
    EXPECT_FALSE(Indicator::IsShown());

    Indicator::Show("");
    test.Frames(4);
    EXPECT_TRUE(Indicator::IsShown()) << "a spinner the system did not start stays";
}

// The game's clock stands still under a full-screen ad. The card comes in all the same, and its button
// closes it and lets the clock go on.
TEST_F(Presenter, TheInterstitialCardComesInUnderTheStoppedClockAndItsButtonClosesIt) {
    platform::LocalAds& ads = *platform::Ads::Get().Local();
    ads.Load(platform::AdKind::Interstitial, "between levels");
    test.Frames(60);
    ASSERT_TRUE(ads.Show(platform::AdKind::Interstitial));
    engine::Time& time = test.World().GetTime();
    time.SetTimeScale(0);
    test.Frames(90);
    ASSERT_TRUE(Korvane::Scene::IsPopupOpen(ServiceViews::AD_INTERSTITIAL_POPUP));
    EXPECT_FALSE(Korvane::Scene::IsPopupShowing());
    ASSERT_TRUE(driver.Press("Continue"));
    test.Frames(90);
    EXPECT_FALSE(ads.FullScreen());
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
}

// Popups closed under the card may still be on their way out when its video ends: the card waits until
// it is on top, and closes all the same.
TEST_F(Presenter, TheVideoCardClosesAtTheEndOfItsVideoThoughThePopupUnderItWasStillClosing) {
    auto offer = PopupFrame::Make("OfferPopup", "More time?");
    offer.root.Add<ui_testing::NotingPopup>();
    Korvane::Scene::ShowPopup("OfferPopup");
    test.Frames(60);
    platform::LocalAds& ads = *platform::Ads::Get().Local();
    ads.Load(platform::AdKind::Rewarded, "video");
    test.Frames(60);
    ASSERT_TRUE(ads.Show(platform::AdKind::Rewarded));
    Korvane::Scene::ClosePopup("OfferPopup");
    engine::Time& time = test.World().GetTime();
    time.SetTimeScale(0);
    test.Frames(static_cast<int>(platform::LocalAds::VIDEO_SECONDS * 60) + 10);
    ASSERT_FALSE(ads.FullScreen()) << "the video did not end";
    time.SetTimeScale(1);
    test.Frames(60);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen(ServiceViews::AD_VIDEO_POPUP));
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
}
