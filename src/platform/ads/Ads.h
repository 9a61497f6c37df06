// The advertising service: a bottom banner, full-screen interstitials and rewarded videos, each loaded by
// its unit id and reporting its events to one listener. One interface, and one local implementation that
// needs no set-up and shows tidy placeholder cards, labelled as such.
//
// Events of the local service, always on the main thread and never inside the call that caused them:
//   loads finish after `loadFrames` frames (or fail, when told to);
//   showing an interstitial or a video reports "opened" on the next frame; an interstitial stays until
//   the player closes it; a video counts down VIDEO_SECONDS of real time, reports "rewarded" when the
//   count reaches zero and "closed" on the frame after; closing a video early reports "closed" alone.
// A world service, `platform::Ads::Get()`; the app hands in another implementation with SetService.
#pragma once

#include "engine/core/World.h"
#include "platform/ServiceSlot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded };
const char* NameOf(AdKind kind);

class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnAdLoaded(AdKind kind) = 0;
    virtual void OnAdFailedToLoad(AdKind kind, const std::string& message) = 0;
    virtual void OnAdOpened(AdKind kind) = 0;
    virtual void OnAdClosed(AdKind kind) = 0;
    // Rewarded videos only: watched to the end.
    virtual void OnAdRewarded() = 0;
};

class IAdService {
public:
    virtual ~IAdService() = default;
    virtual void Initialize(const std::string& applicationId, IAdListener* listener) = 0;
    // A new load replaces the ad of that kind held so far.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // A loaded ad is shown (true); a shown interstitial or video is used up.
    virtual bool Show(AdKind kind) = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerVisible() const = 0;
};

class LocalAds final : public IAdService {
public:
    static constexpr double VIDEO_SECONDS = 5.0;
    static constexpr const char* LABEL = "Placeholder ad";

    explicit LocalAds(engine::World& world);
    ~LocalAds() override;

    void Initialize(const std::string& applicationId, IAdListener* listener) override;
    void Load(AdKind kind, const std::string& unitId) override;
    bool IsLoaded(AdKind kind) const override;
    bool Show(AdKind kind) override;
    void HideBanner() override;
    bool BannerVisible() const override { return bannerVisible; }

    // The player closes the full-screen card (a video closed early earns nothing).
    void CloseFullScreen();
    // The full-screen card on screen, if any, and the seconds its video has left.
    std::optional<AdKind> FullScreen() const { return fullScreen; }
    double VideoSecondsLeft() const { return videoLeft; }

    // For tests: loads fail, or take this many frames.
    void SetFailLoads(bool value) { failLoads = value; }
    void SetLoadFrames(int frames) { loadFrames = frames; }
    int Loads(AdKind kind) const { return loads[static_cast<int>(kind)]; }

private:
    void Frame();
    void Close();

    struct Slot {
        bool loaded = false;
        int framesToLoad = -1;  // -1: no load running
        bool failing = false;
    };
    engine::World& world;
    IAdListener* listener = nullptr;
    Slot slots[3];
    int loads[3] = {};
    bool failLoads = false;
    int loadFrames = 1;
    bool bannerVisible = false;
    std::optional<AdKind> fullScreen;
    bool openPending = false;
    double videoLeft = 0;
    bool closePending = false;
    uint64_t hook = 0;
};

class Ads {
public:
    IAdService& Service();
    // The local service, when it is the one in use; else none.
    LocalAds* Local();
    void SetService(std::unique_ptr<IAdService> value);

    static Ads& Get();

private:
    ServiceSlot<IAdService, LocalAds> slot;
};

}  // namespace platform
