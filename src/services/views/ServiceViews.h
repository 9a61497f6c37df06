// What the local outside services look like in the window, in the game's own skin and labelled as
// stand-ins: the placeholder ad cards (a bottom banner, a full-screen interstitial, a rewarded video that
// counts down), the store's confirmation sheet, alerts drawn in the window, and "RatePopup".
//
// ServicePresenter (one component, anywhere in the main scene) follows the local ad service, the local
// store and the activity indicator each frame and opens or closes their cards and the spinner; WindowAlerts is handed
// to platform::Native so that alerts open as popups. The popups go through the popup stack, so the board's clocks stop
// under them.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/ads/Ads.h"
#include "platform/native/Native.h"
#include "platform/store/Store.h"

#include <functional>
#include <string>

namespace engine {
class Object;
class TextRenderer;
}  // namespace engine

struct ServiceViews {
    static constexpr const char* RATE_POPUP = "RatePopup";
    static constexpr const char* AD_INTERSTITIAL_POPUP = "AdInterstitialPopup";
    static constexpr const char* AD_VIDEO_POPUP = "AdVideoPopup";
    static constexpr const char* STORE_SHEET_POPUP = "StoreSheetPopup";
    static constexpr const char* ALERT_POPUP = "AlertPopup";
    static constexpr const char* BANNER = "AdBanner";
    static constexpr const char* PLACEHOLDER = "Placeholder ad";

    // Each builds its popup under the popup root, ready for Korvane::Scene::ShowPopup.
    static void MakeRatePopup();
    static void MakeAdCard(platform::AdKind kind);
    static void MakeStoreSheet(const platform::PurchaseSheet& sheet);
    static void MakeAlert(const platform::AlertRequest& request, std::function<void(bool)> answer);
    // The banner strip along the bottom of the window; not a popup, it takes no taps.
    static engine::Object& MakeBanner();
};

// "RatePopup": rate (the store page, and never offered again), later, or close.
class RatePopupHandler : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;
    void OnClickClose();
    void OnClickPositive();
    void OnClickNegative();
};

class ServicePresenter : public engine::Component {
public:
    void Update() override;

private:
    void FollowAds();
    void FollowStore();
    void FollowIndicator();

    bool fullScreenOpen = false;
    const char* openCard = ServiceViews::AD_VIDEO_POPUP;
    bool indicatorShowing = false;
    bool sheetOpen = false;
    engine::ObjectRef banner;
};

class WindowAlerts final : public platform::IAlerts {
public:
    void Show(const platform::AlertRequest& request, std::function<void(bool)> answer) override;
};
