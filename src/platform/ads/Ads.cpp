#include "platform/ads/Ads.h"

#include "engine/core/Log.h"

namespace platform {

const char* NameOf(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: break;
    }
    return "rewarded video";
}

LocalAds::LocalAds(engine::World& world) : world(world) {
    hook = world.AddHook(engine::Phase::BeginFrame, [this] { Frame(); });
}

LocalAds::~LocalAds() { world.RemoveHook(hook); }

void LocalAds::Initialize(const std::string& applicationId, IAdListener* value) {
    listener = value;
    engine::Log::Infof("Ads (local placeholders) for {}", applicationId.empty() ? "no application id" : applicationId);
}

void LocalAds::Load(AdKind kind, const std::string&) {
    Slot& slot = slots[static_cast<int>(kind)];
    ++loads[static_cast<int>(kind)];
    slot.loaded = false;
    slot.framesToLoad = loadFrames;
    slot.failing = failLoads;
    if (kind == AdKind::Banner) bannerVisible = false;
}

bool LocalAds::IsLoaded(AdKind kind) const { return slots[static_cast<int>(kind)].loaded; }

bool LocalAds::Show(AdKind kind) {
    Slot& slot = slots[static_cast<int>(kind)];
    if (!slot.loaded) return false;
    if (kind == AdKind::Banner) {
        bannerVisible = true;
        return true;
    }
    if (fullScreen) return false;  // one full-screen card at a time
    slot.loaded = false;
    fullScreen = kind;
    openPending = true;
    videoLeft = kind == AdKind::Rewarded ? VIDEO_SECONDS : 0;
    return true;
}

void LocalAds::HideBanner() { bannerVisible = false; }

void LocalAds::CloseFullScreen() {
    if (fullScreen && !openPending) closePending = true;
}

void LocalAds::Frame() {
    for (int i = 0; i < 3; ++i) {
        Slot& slot = slots[i];
        if (slot.framesToLoad < 0) continue;
        if (slot.framesToLoad-- > 0) continue;
        slot.framesToLoad = -1;
        const auto kind = static_cast<AdKind>(i);
        if (slot.failing) {
            if (listener) listener->OnAdFailedToLoad(kind, "No fill (placeholder service told to fail)");
            continue;
        }
        slot.loaded = true;
        if (listener) listener->OnAdLoaded(kind);
    }
    if (!fullScreen) return;
    if (openPending) {
        openPending = false;
        if (listener) listener->OnAdOpened(*fullScreen);
        return;
    }
    if (closePending) {
        Close();
        return;
    }
    if (*fullScreen == AdKind::Rewarded && videoLeft > 0) {
        videoLeft -= world.GetTime().UnscaledDeltaTime();
        if (videoLeft <= 0) {
            videoLeft = 0;
            if (listener) listener->OnAdRewarded();
            closePending = true;
        }
    }
}

void LocalAds::Close() {
    const AdKind kind = *fullScreen;
    fullScreen.reset();
    closePending = false;
    videoLeft = 0;
    if (listener) listener->OnAdClosed(kind);
}

IAdService& Ads::Service() {
    return slot.Get([] { return std::make_unique<LocalAds>(engine::World::Current()); });
}

LocalAds* Ads::Local() {
    Service();
    return slot.Local();
}

void Ads::SetService(std::unique_ptr<IAdService> value) { slot.Set(std::move(value)); }

Ads& Ads::Get() { return engine::World::Current().Service<Ads>(); }

}  // namespace platform
