/*
 * Connects the ad service to the game in two layers: the adapter asks for loads, tracks the banner
 * and turns service events into calls on the manager, which decides whether an ad may show, pauses
 * the game and runs the caller's callback. A full-screen ad passes through show, opened, closed
 * and then a short delayed routine; a reward event sets a flag that this routine reads. The
 * manager keeps one callback slot per full-screen kind and one cooldown, which interstitials and
 * rewarded videos both restart.
 */
#include "services/ads/AdManager.h"

#include "data/profile/DataGameSave.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "services/links/OSHelper.h"

namespace {

// Routines keep the component's serial instead of a pointer and look it up again after every wait,
// since the manager may be destroyed meanwhile; null tells them to stop.
AdManager* Alive(engine::Serial self) { return dynamic_cast<AdManager*>(engine::ResolveComponent(self)); }

}  // namespace

// --- MobileAdsAdapter ---

void MobileAdsAdapter::Init(AdManager* manager) {
    // Must be stored before the requests below: Unit reads UseTestID through it, and without a
    // manager it picks the live ids. UseTestID therefore has to be set before Start runs.
    adManager = manager;
    Service().Initialize(ServiceSettings::Get().GetString(AdManager::SETTING_APP_ID), this);
    if (!IsVideoAvailable()) RequestVideo();
    if (!IsInterstitialLoaded()) RequestInterstitial();
}

std::string MobileAdsAdapter::Unit(const char* key, const char* testKey) const {
    const bool test = adManager && adManager->UseTestID;
    return ServiceSettings::Get().GetString(test ? testKey : key);
}

void MobileAdsAdapter::RequestVideo() {
    Service().Load(platform::AdKind::Rewarded, Unit(AdManager::SETTING_REWARDED, "Ads.RewardedId.Test"));
}

void MobileAdsAdapter::RequestInterstitial() {
    Service().Load(platform::AdKind::Interstitial, Unit(AdManager::SETTING_INTERSTITIAL, "Ads.InterstitialId.Test"));
}

void MobileAdsAdapter::RequestBanner() {
    // Remembers that a load was asked for, so later ShowBanner calls reuse that banner and do not
    // request another one.
    bannerRequested = true;
    isBannerShown = false;
    Service().Load(platform::AdKind::Banner, Unit(AdManager::SETTING_BANNER, "Ads.BannerId.Test"));
}

bool MobileAdsAdapter::ShowBanner() {
    // The first call only starts the load and returns false; OnAdLoaded puts the banner on screen
    // when it arrives.
    if (!bannerRequested) {
        RequestBanner();
        return false;
    }
    // A banner still loading is shown once it has loaded.
    if (!isBannerShown && Service().IsLoaded(platform::AdKind::Banner)) Service().Show(platform::AdKind::Banner);
    isBannerShown = true;
    return true;
}

void MobileAdsAdapter::HideBanner() {
    if (!bannerRequested || !isBannerShown) return;
    isBannerShown = false;
    Service().HideBanner();
}

bool MobileAdsAdapter::IsInterstitialLoaded() const { return Service().IsLoaded(platform::AdKind::Interstitial); }

bool MobileAdsAdapter::ShowInterstitial() {
    // False means nothing was shown, either because no ad was loaded or because the service
    // refused. A new load is requested then, so that a later call can succeed.
    if (IsInterstitialLoaded() && Service().Show(platform::AdKind::Interstitial)) return true;
    RequestInterstitial();
    return false;
}

bool MobileAdsAdapter::ShowVideo() {
    if (IsVideoAvailable() && Service().Show(platform::AdKind::Rewarded)) return true;
    RequestVideo();
    return false;
}

bool MobileAdsAdapter::IsVideoAvailable() const { return Service().IsLoaded(platform::AdKind::Rewarded); }

void MobileAdsAdapter::DebugLog(const std::string& text) const {
    if (adManager && adManager->DebugLog) engine::Log::Errorf("[Ads] {}", text);
}

void MobileAdsAdapter::OnAdLoaded(platform::AdKind kind) {
    DebugLog(std::string(platform::NameOf(kind)) + " loaded");
    if (kind != platform::AdKind::Banner) return;
    // A banner that finishes loading after the ads were removed, or while hidden, stays off screen.
    if (AdManager::IsRemoveAds()) {
        isBannerShown = false;
        Service().HideBanner();
        return;
    }
    Service().Show(platform::AdKind::Banner);
    isBannerShown = true;
    if (adManager) adManager->Banner_Loaded();
}

void MobileAdsAdapter::OnAdFailedToLoad(platform::AdKind kind, const std::string& message) {
    DebugLog(std::string(platform::NameOf(kind)) + " failed to load: " + message);
}

void MobileAdsAdapter::OnAdOpened(platform::AdKind kind) {
    DebugLog(std::string(platform::NameOf(kind)) + " opened");
    if (!adManager) return;
    if (kind == platform::AdKind::Interstitial) adManager->Interstitial_Opened();
    if (kind == platform::AdKind::Rewarded) adManager->Rewarded_Opened();
}

void MobileAdsAdapter::OnAdClosed(platform::AdKind kind) {
    DebugLog(std::string(platform::NameOf(kind)) + " closed");
    if (kind == platform::AdKind::Interstitial) {
        // The ad just shown is used up, so the next load starts at once and has the whole cooldown
        // to finish.
        RequestInterstitial();
        if (adManager) adManager->Interstitial_Closed();
    } else if (kind == platform::AdKind::Rewarded) {
        RequestVideo();
        if (adManager) adManager->Rewarded_Closed();
    }
}

void MobileAdsAdapter::OnAdRewarded() {
    DebugLog("rewarded video rewarded");
    if (adManager) adManager->Rewarded_Rewarded();
}

// --- AdManager ---

void AdManager::Awake() {
    Singleton<AdManager>::Awake();
    _IsInterstitialReady = true;
}

void AdManager::Start() {
    secondAdapter.Init(this);
    adapter.Init(this);
    _IsInterstitialReady = true;
}

bool AdManager::IsRemoveAds() {
    DataGameModel* profile = DataGameSave::data();
    // Without a loaded profile, ads count as not removed.
    return profile && profile->isRemoveAds;
}

void AdManager::SetIsRemoveAds(bool value) {
    // With no profile the value is not stored, but a true value still hides the banner. Passing
    // false does not bring the banner back; that takes a ShowBanner call.
    if (DataGameModel* profile = DataGameSave::data()) profile->isRemoveAds = value;
    if (value)
        if (AdManager* manager = Instance()) manager->HideBanner();
}

void AdManager::ShowBanner() {
    if (IsRemoveAds() || IS_IPHONE_5S_BELOW) return;
    adapter.ShowBanner();
}

void AdManager::HideBanner() { adapter.HideBanner(); }

bool AdManager::IsInterstitialReady() const {
    // Stricter than CooldownOver: besides the cooldown, it needs a loaded ad and a player who has
    // not removed ads.
    return !IsRemoveAds() && _IsInterstitialReady && adapter.IsInterstitialLoaded();
}

bool AdManager::ShowInterstitial(std::function<void()> onInterstitialAdClosed) {
    if (IsRemoveAds() || !_IsInterstitialReady) return false;
    _Callback_Interstitial_Complete = std::move(onInterstitialAdClosed);
    adapter.ShowInterstitial();
    InterstitialWaitReady();
    return true;
}

bool AdManager::IsRewardedVideoAvailable() const { return adapter.IsVideoAvailable(); }

void AdManager::ShowVideo(std::function<void()> onWatchComplete) {
    // Removed ads do not block rewarded videos, so only availability is tested. On this early
    // return the cooldown and the stored callback stay untouched.
    if (!adapter.IsVideoAvailable()) {
        const char* text = OSHelper::Reachable() ? NO_VIDEO_TEXT : NO_NETWORK_TEXT;
        engine::Log::Info(text);
        messageShown(text);
        return;
    }
    // A rewarded video restarts the interstitial cooldown too, so an interstitial does not follow
    // right behind it.
    InterstitialWaitReady();
    _Callback_Rewarded_Complete = std::move(onWatchComplete);
    // Cleared before each show, so a reward flag left from an earlier video cannot pay out for
    // this one.
    _IsRewardWatchedFull = false;
    adapter.ShowVideo();
}

void AdManager::InterstitialWaitReady() {
    // Only the newest cooldown may count. With 180 seconds, one begun at 0 and restarted at 100
    // ends at 280; if the old routine kept running, it would set the ready flag at 180.
    if (cooldown) StopRoutine(cooldown);
    _IsInterstitialReady = false;
    cooldown = StartRoutine(InterstitialNextReady(Id()));
}

engine::Routine AdManager::InterstitialNextReady(engine::Serial self) {
    AdManager* manager = Alive(self);
    if (!manager) co_return;
    manager->_IsInterstitialReady = false;
    // Read when the cooldown starts, so a changed setting takes effect from the next cooldown; the
    // constant applies when the key is not stored.
    const int seconds = engine::World::Current().Service<engine::Settings>().GetInt(
        KEY_COOLDOWN, INTERSTITIAL_ADS_WAIT_TO_NEXT_SHOW_SECONDS);
    co_await engine::Seconds(seconds);
    if ((manager = Alive(self))) {
        manager->_IsInterstitialReady = true;
        // Forgets the finished routine, so that InterstitialWaitReady does not try to stop it
        // later.
        manager->cooldown = 0;
    }
}

void AdManager::PauseGame() {
    // A second pause would save the scale 0 as the one to return to, and ResumeGame would then
    // leave the game frozen.
    if (paused) return;
    paused = true;
    auto& time = GetWorld().GetTime();
    timeScaleBefore = time.TimeScale();
    time.SetTimeScale(0);
}

void AdManager::ResumeGame() {
    if (!paused) return;
    paused = false;
    GetWorld().GetTime().SetTimeScale(timeScaleBefore);
}

void AdManager::Interstitial_Opened() { PauseGame(); }
void AdManager::Rewarded_Opened() { PauseGame(); }
void AdManager::Rewarded_Rewarded() { _IsRewardWatchedFull = true; }

void AdManager::Interstitial_Closed() {
    // The time scale is restored before the callback is scheduled, so the callback finds the game
    // running.
    ResumeGame();
    StartRoutine(CoAfterClose(Id(), false));
}

void AdManager::Rewarded_Closed() {
    ResumeGame();
    StartRoutine(CoAfterClose(Id(), true));
}

engine::Routine AdManager::CoAfterClose(engine::Serial self, bool rewarded) {
    co_await engine::Seconds(CALLBACK_DELAY_SECONDS);
    AdManager* manager = Alive(self);
    if (!manager) co_return;
    if (!rewarded) {
        // The slot is emptied before the call, because the callback may show another ad and store
        // a new callback there; clearing afterwards would erase it. A moved-from std::function has
        // an unspecified value, hence the explicit nullptr.
        auto callback = std::move(manager->_Callback_Interstitial_Complete);
        manager->_Callback_Interstitial_Complete = nullptr;
        if (callback) callback();
        co_return;
    }
    // Tested after the delay, so a reward event that arrives shortly after the close event still
    // counts. A video closed early ends here without a reward.
    if (!manager->_IsRewardWatchedFull || !manager->_Callback_Rewarded_Complete) co_return;
    auto callback = std::move(manager->_Callback_Rewarded_Complete);
    manager->_Callback_Rewarded_Complete = nullptr;
    manager->_IsRewardWatchedFull = false;
    callback();
}
