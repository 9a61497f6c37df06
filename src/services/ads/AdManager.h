// The single entry point for advertising: the bottom banner, interstitials limited by a cooldown, and
// rewarded videos whose reward runs only when the video was watched to the end, 0.1 s after it closed.
// MobileAdsAdapter talks to the advertising service (platform::Ads) and forwards its events here.
// While a full-screen ad shows, the game is paused (game time stops) and resumes when it closes.
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/core/Signal.h"
#include "platform/ads/Ads.h"

#include <functional>
#include <memory>
#include <string>

class AdManager;

class MobileAdsAdapter final : public platform::IAdListener {
public:
    void Init(AdManager* manager);
    void RequestVideo();
    void RequestInterstitial();
    void RequestBanner();
    bool ShowBanner();
    void HideBanner();
    bool IsInterstitialLoaded() const;
    bool ShowInterstitial();
    bool ShowVideo();
    bool IsVideoAvailable() const;
    bool IsBannerShown() const { return isBannerShown; }
    void DebugLog(const std::string& text) const;

    void OnAdLoaded(platform::AdKind kind) override;
    void OnAdFailedToLoad(platform::AdKind kind, const std::string& message) override;
    void OnAdOpened(platform::AdKind kind) override;
    void OnAdClosed(platform::AdKind kind) override;
    void OnAdRewarded() override;

private:
    platform::IAdService& Service() const { return platform::Ads::Get().Service(); }
    std::string Unit(const char* key, const char* testKey) const;

    AdManager* adManager = nullptr;
    bool bannerRequested = false;
    bool isBannerShown = false;
};

// Kept for a second network; it does nothing.
class SecondAdsAdapter {
public:
    void Init(AdManager*) {}
};

class AdManager : public Singleton<AdManager> {
public:
    static constexpr int INTERSTITIAL_ADS_WAIT_TO_NEXT_SHOW_SECONDS = 180;
    static constexpr float BANNER_HEIGHT_PIXELS = 90;
    static constexpr double CALLBACK_DELAY_SECONDS = 0.1;
    static constexpr const char* KEY_COOLDOWN = "number_second_show_interstitial";
    static constexpr const char* NO_VIDEO_TEXT = "There are no videos right now, please try later :(";
    static constexpr const char* NO_NETWORK_TEXT =
        "To have Rewarded Video, Please make sure you haveInternet Connection :(";
    // Service settings of the advertising ids.
    static constexpr const char* SETTING_APP_ID = "Ads.AppId";
    static constexpr const char* SETTING_BANNER = "Ads.BannerId";
    static constexpr const char* SETTING_INTERSTITIAL = "Ads.InterstitialId";
    static constexpr const char* SETTING_REWARDED = "Ads.RewardedId";
    static constexpr const char* SETTING_TEST_SUFFIX = ".Test";
    // The smallest phones get no banner; no desktop window is one.
    static constexpr bool IS_IPHONE_5S_BELOW = false;

    bool UseTestID = false;
    bool DebugLog = false;

    // The message the player is shown when no video can be played; the app hands it to the toast.
    engine::Signal<const std::string&> messageShown;

    void Awake() override;
    void Start() override;

    void ShowBanner();
    void HideBanner();
    static float GetBannerHeightInPixel() { return BANNER_HEIGHT_PIXELS; }
    static bool IsRemoveAds();
    static void SetIsRemoveAds(bool value);

    bool IsInterstitialReady() const;
    bool ShowInterstitial(std::function<void()> onInterstitialAdClosed = {});
    bool IsRewardedVideoAvailable() const;
    void ShowVideo(std::function<void()> onWatchComplete);

    bool CooldownOver() const { return _IsInterstitialReady; }
    MobileAdsAdapter& Adapter() { return adapter; }

    // Sinks the adapter calls.
    void Banner_Loaded() {}
    void Interstitial_Opened();
    void Interstitial_Closed();
    void Rewarded_Opened();
    void Rewarded_Rewarded();
    void Rewarded_Closed();

private:
    void InterstitialWaitReady();
    static engine::Routine InterstitialNextReady(engine::Serial self);
    static engine::Routine CoAfterClose(engine::Serial self, bool rewarded);
    void PauseGame();
    void ResumeGame();

    MobileAdsAdapter adapter;
    SecondAdsAdapter secondAdapter;
    std::function<void()> _Callback_Interstitial_Complete;
    std::function<void()> _Callback_Rewarded_Complete;
    bool _IsRewardWatchedFull = false;
    bool _IsInterstitialReady = true;
    engine::RoutineId cooldown = 0;
    bool paused = false;
    double timeScaleBefore = 1;
};
