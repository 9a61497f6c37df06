// The local outside services as the player meets them: the three placeholder ad cards (AdBanner.png,
// AdInterstitial.png, AdRewarded.png), the store's confirmation sheet (StoreSheet.png), an alert drawn in
// the window (AlertPopup.png) and the rating popup (RatePopup.png), each over a board of theme 0.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "core/screens/Handlers.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "platform/ads/Ads.h"
#include "platform/native/Native.h"
#include "platform/store/Store.h"
#include "services/views/ServiceViews.h"

#include <string>

namespace {

using engine::Object;
using engine::World;

constexpr int OPEN_AFTER_FRAMES = 3;

// The play scene behind: its background and a few rows of tiles.
void PlayBehind(World& world) {
    gallery::PlaySceneBehind(world, 3);
    Korvane::Scene::ChangeTo("PlayScene");
}

void OpenLater(std::function<void()> open) { TaskManager::DoNextFrame(std::move(open), OPEN_AFTER_FRAMES); }

void BuildBanner(World& world) {
    PlayBehind(world);
    OpenLater([] { ServiceViews::MakeBanner(); });
}

void BuildAdCard(World& world, platform::AdKind kind) {
    PlayBehind(world);
    OpenLater([kind] {
        ServiceViews::MakeAdCard(kind);
        Korvane::Scene::ShowPopup(kind == platform::AdKind::Rewarded ? ServiceViews::AD_VIDEO_POPUP
                                                                     : ServiceViews::AD_INTERSTITIAL_POPUP);
    });
}

void BuildStoreSheet(World& world) {
    PlayBehind(world);
    OpenLater([] {
        ServiceViews::MakeStoreSheet({"iap.vrx.mahjong.coin2", "$2.99"});
        Korvane::Scene::ShowPopup(ServiceViews::STORE_SHEET_POPUP);
    });
}

void BuildAlert(World& world) {
    PlayBehind(world);
    OpenLater([] {
        WindowAlerts alerts;
        alerts.Show({"Restore purchases", "Nothing was found to restore on this device.", "OK", "", ""}, {});
    });
}

void BuildRatePopup(World& world) {
    PlayBehind(world);
    OpenLater([] {
        ServiceViews::MakeRatePopup();
        Korvane::Scene::ShowPopup(ServiceViews::RATE_POPUP);
    });
}

const gallery::Register banner("AdBanner", BuildBanner, 1.0);
const gallery::Register interstitial(
    "AdInterstitial", [](World& world) { BuildAdCard(world, platform::AdKind::Interstitial); }, 1.5);
const gallery::Register rewarded(
    "AdRewarded", [](World& world) { BuildAdCard(world, platform::AdKind::Rewarded); }, 1.5);
const gallery::Register storeSheet("StoreSheet", BuildStoreSheet, 1.5);
const gallery::Register alert("AlertPopup", BuildAlert, 1.5);
const gallery::Register rate("RatePopup", BuildRatePopup, 1.5);

}  // namespace
