/*
 * Drives the ad manager against the local ad service in simulated time, checking when a reward is
 * granted, how interstitials are spaced and when banners may show. The fixture starts one manager
 * and lets its first ads load, and each test then calls it, steps frames or seconds, and reads the
 * result from the service and from counting callbacks. Loads, closing and rewards take effect on
 * later frames, so the steps between a call and its check matter. Removed ads are a flag in the
 * saved game, which stops banners and interstitials but leaves rewarded videos available.
 */
#include "data/profile/DataGameSave.h"
#include "services/ads/AdManager.h"
#include "services/testing/ServicesFixture.h"

using namespace std::chrono_literals;

namespace {

class Ads : public services_testing::ServicesFixture {
protected:
    Ads() {
        DataGameSave::CheckInit();
        ads = &Carry<AdManager>("Ads");
        test.Frames(3);  // started, and the first interstitial and video loaded
    }

    platform::LocalAds& Service() { return *platform::Ads::Get().Local(); }
    // Writes the saved flag alone. AdManager::SetIsRemoveAds also takes down a banner that is
    // already on screen.
    void RemoveAds() { DataGameSave::data()->isRemoveAds = true; }

    // Shows a video and plays it: closed by the player after `closeAfter`, or left to run to its end.
    int WatchVideo(std::optional<std::chrono::duration<double>> closeAfter) {
        int granted = 0;
        ads->ShowVideo([&granted] { ++granted; });
        if (closeAfter) {
            test.Advance(*closeAfter);
            Service().CloseFullScreen();
        }
        // A full video takes about five seconds and its grant follows a fifth of a second later,
        // so six seconds cover both. The callback holds a reference to the local counter, so it
        // has to run before this function returns.
        test.Advance(6s);
        return granted;
    }

    AdManager* ads = nullptr;
};

TEST_F(Ads, VideoWatchedToTheEndGrantsOnceAFifthOfASecondLaterNotEarly) {
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    int granted = 0;
    ads->ShowVideo([&] { ++granted; });
    test.Frames(2);
    EXPECT_EQ(Service().FullScreen(), platform::AdKind::Rewarded);
    EXPECT_EQ(test.World().GetTime().TimeScale(), 0);  // the game waits behind the ad
    // Just short of the five seconds the video counts down.
    test.Advance(4.9s);
    EXPECT_EQ(granted, 0);
    test.Advance(0.15s);  // the count reaches zero: rewarded, then closed on the next frame
    EXPECT_FALSE(Service().FullScreen().has_value());
    EXPECT_EQ(test.World().GetTime().TimeScale(), 1);
    // The ad is gone and the game runs again, but the grant is still waiting out its short delay.
    EXPECT_EQ(granted, 0);
    test.Advance(0.12s);
    EXPECT_EQ(granted, 1);
    // Time enough for a second grant to show up if one were pending.
    test.Advance(5s);
    EXPECT_EQ(granted, 1);
}

TEST_F(Ads, VideoClosedEarlyEarnsNothingAndTheNextFullViewGrantsExactlyOnce) {
    EXPECT_EQ(WatchVideo(2s), 0);
    test.Frames(2);  // the next video loads
    EXPECT_EQ(WatchVideo(std::nullopt), 1);
}

TEST_F(Ads, NoVideoTellsThePlayerWhyAndNeverGrants) {
    Service().SetFailLoads(true);
    // The failure setting touches new loads only. The video loaded by the fixture still plays and
    // pays, and the load after it is the one that fails.
    EXPECT_EQ(WatchVideo(std::nullopt), 1);  // the loaded video plays; the next load fails
    std::vector<std::string> messages;
    ads->messageShown.ConnectForever([&](const std::string& text) { messages.push_back(text); });
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    EXPECT_EQ(WatchVideo(std::nullopt), 0);
    platform::Cloud::Get().Network().SetReachable(false);
    EXPECT_EQ(WatchVideo(std::nullopt), 0);
    // The reason depends on the network: reachable but with nothing loaded gives the first text,
    // unreachable gives the second.
    EXPECT_EQ(messages, (std::vector<std::string>{AdManager::NO_VIDEO_TEXT, AdManager::NO_NETWORK_TEXT}));
}

TEST_F(Ads, InterstitialCooldownFollowsTheStoredSecondsAndEveryVideo) {
    EXPECT_TRUE(ads->IsInterstitialReady());
    int closed = 0;
    EXPECT_TRUE(ads->ShowInterstitial([&] { ++closed; }));
    EXPECT_FALSE(ads->ShowInterstitial());  // inside the cooldown
    test.Frames(2);
    Service().CloseFullScreen();
    test.Frames(1);
    test.Advance(0.15s);
    EXPECT_EQ(closed, 1);
    // Still waiting after about 170 seconds and ready after about 181, so the default wait ends
    // between the two.
    test.Advance(170s);
    EXPECT_FALSE(ads->IsInterstitialReady());
    test.Advance(11s);
    EXPECT_TRUE(ads->IsInterstitialReady());

    // A video restarts the full wait, and a stored wait of 0 ends it on the next frame.
    WatchVideo(std::nullopt);
    EXPECT_FALSE(ads->IsInterstitialReady());
    Stored().SetInt(AdManager::KEY_COOLDOWN, 0);
    WatchVideo(std::nullopt);
    test.Frames(2);
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(Ads, InterstitialWithNothingLoadedStillUsesUpTheCooldown) {
    Service().SetLoadFrames(1000);
    // With a load time of 1000 frames this request is still open when the interstitial is shown.
    ads->Adapter().RequestInterstitial();
    // True means that the call was accepted and the wait started, not that an ad is on screen.
    EXPECT_TRUE(ads->ShowInterstitial());
    EXPECT_FALSE(Service().FullScreen().has_value());
    test.Advance(100s);
    EXPECT_FALSE(ads->ShowInterstitial());
}

TEST_F(Ads, RemovedAdsKeepBannerAndInterstitialsAwayButNotVideos) {
    RemoveAds();
    ads->ShowBanner();
    // Three frames would be enough for a banner to load and show if it were allowed.
    test.Frames(3);
    EXPECT_FALSE(Service().BannerVisible());
    EXPECT_FALSE(ads->ShowInterstitial());
    EXPECT_EQ(WatchVideo(std::nullopt), 1);
}

TEST_F(Ads, BannerThatLoadsAfterTheAdsWereRemovedIsNotShown) {
    Service().SetLoadFrames(5);
    ads->ShowBanner();
    test.Frames(2);
    RemoveAds();
    test.Frames(6);
    // One load was made, so the banner was requested while ads were still allowed. The flag has to
    // be looked at again when the load arrives, three frames after it was set.
    EXPECT_EQ(Service().Loads(platform::AdKind::Banner), 1);
    EXPECT_FALSE(Service().BannerVisible());
    EXPECT_FALSE(ads->Adapter().IsBannerShown());
}

TEST_F(Ads, BannerShowsOnceLoadedAndHidesAndShowsAgain) {
    ads->ShowBanner();
    EXPECT_FALSE(Service().BannerVisible());
    test.Frames(2);
    EXPECT_TRUE(Service().BannerVisible());
    ads->HideBanner();
    EXPECT_FALSE(Service().BannerVisible());
    ads->ShowBanner();
    // The loaded banner is kept while hidden: it is back without a frame passing, and the load
    // count stays at 1.
    EXPECT_TRUE(Service().BannerVisible());
    EXPECT_EQ(Service().Loads(platform::AdKind::Banner), 1);
    AdManager::SetIsRemoveAds(true);
    EXPECT_FALSE(Service().BannerVisible());
}

}  // namespace
