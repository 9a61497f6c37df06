/*
 * Turns the state of the local ad service, the local store, the activity indicator and alert
 * requests into popups, a banner and the spinner. ServicePresenter compares what each service
 * reports with its own flags every frame and acts on a difference. The buttons of the ad cards and
 * the store sheet only tell their service; the presenter then sees the change and closes the
 * popup. Alerts and RatePopup close themselves. The Make functions keep the popups they built in
 * ServiceViewState, held by the current world, and must run before ShowPopup.
 */
#include "services/views/ServiceViews.h"

#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "services/rating/RatePromptManager.h"
#include "ui/layout/CanvasFit.h"
#include "ui/messages/Indicator.h"
#include "ui/skin/PopupFrame.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr float BANNER_WIDTH = 1000;
constexpr int BANNER_CAMERA_DEPTH = 50;

// The popups made so far, by name; each is made once and filled again whenever it opens.
struct ServiceViewState {
    engine::ObjectRef rate, interstitial, video, sheet, alert;
    engine::Handle<engine::TextRenderer> videoCountdown, sheetProduct, alertTitle, alertMessage;
    std::function<void(bool)> alertAnswer;
};
ServiceViewState& State() { return engine::World::Current().Service<ServiceViewState>(); }

engine::TextRenderer* TextOf(engine::Object& object) { return object.GetInChildren<engine::TextRenderer>(true); }

// The frame's round close would close the card alone; these cards answer through their own buttons.
void HideFrameClose(engine::Object& root) {
    if (engine::Object* close = root.FindInDescendants("Close")) close->SetActive(false);
}

class PlainPopupHandler : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any&) override {}
};

// The full-screen ad's cards close the ad itself; the service reports the close.
void CloseAd() {
    if (platform::LocalAds* ads = platform::Ads::Get().Local()) ads->CloseFullScreen();
}

// Only passes the answer on. The sheet closes when FollowStore finds that the store no longer has
// one.
void AnswerSheet(bool confirm) {
    if (platform::LocalStore* store = platform::Store::Get().Local()) store->Answer(confirm);
}

void AnswerAlert(bool confirm) {
    // The answer is taken out and the slot cleared before it is called, since the answer may ask
    // for a new alert, which stores its own answer and shows the same popup. Clearing or closing
    // afterwards would undo that new alert. A second tap finds the slot empty and calls nothing.
    auto answer = std::move(State().alertAnswer);
    State().alertAnswer = nullptr;
    Korvane::Scene::ClosePopup(ServiceViews::ALERT_POPUP, confirm);
    if (answer) answer(confirm);
}

}  // namespace

void ServiceViews::MakeRatePopup() {
    auto& state = State();
    if (state.rate) return;
    auto frame = PopupFrame::Make(RATE_POPUP, "Enjoying Lumora?");
    auto& handler = frame.root.Add<RatePopupHandler>();
    // The buttons hold a handle rather than a reference and check it on each tap, so a tap does
    // nothing once the handler is gone.
    engine::Handle<RatePopupHandler> self(&handler);
    frame.view.Icon("Stars", "Icons/star_on", {220, 220})
        .Text("Message", "If you like the game, a rating in the store helps it a lot. Thank you!")
        .Button(
            "Rate", "Rate now",
            [self] {
                if (auto* h = self.Get()) h->OnClickPositive();
            },
            skin::ButtonColour::Green, "Icons/star_on")
        .Button("Later", "Later", [self] {
            if (auto* h = self.Get()) h->OnClickNegative();
        });
    state.rate = &frame.root;
}

void ServiceViews::MakeAdCard(platform::AdKind kind) {
    auto& state = State();
    const bool video = kind == platform::AdKind::Rewarded;
    // Each kind has a card of its own, so this returns early only when the card for the requested
    // kind exists. FollowAds can therefore call it repeatedly.
    if (video ? state.video : state.interstitial) return;
    auto frame = PopupFrame::Make(video ? AD_VIDEO_POPUP : AD_INTERSTITIAL_POPUP, PLACEHOLDER);
    frame.root.Add<PlainPopupHandler>();
    frame.view.Icon("Picture", video ? "Icons/Video" : "Logo/Logo", {260, 260})
        .Text("Kind", video ? "Rewarded video" : "Interstitial")
        .Text("Notice", "A stand-in for an advertisement. Nothing is shown or tracked.");
    if (video) {
        frame.view.Text("Countdown", "Reward in 5 s", skin::TEXT_TITLE);
        // Last has to be read here, before the Skip button is added and takes its place.
        state.videoCountdown = TextOf(frame.view.Last());
        frame.view.Button("Skip", "Close now (no reward)", CloseAd, skin::ButtonColour::Orange);
        state.video = &frame.root;
        HideFrameClose(frame.root);
    } else {
        frame.view.Button("Continue", "Continue", CloseAd, skin::ButtonColour::Green);
        state.interstitial = &frame.root;
        HideFrameClose(frame.root);
    }
}

void ServiceViews::MakeStoreSheet(const platform::PurchaseSheet& sheet) {
    auto& state = State();
    if (!state.sheet) {
        auto frame = PopupFrame::Make(STORE_SHEET_POPUP, platform::PurchaseSheet::TITLE);
        frame.root.Add<PlainPopupHandler>();
        frame.view.Text("Product", "", skin::TEXT_BUTTON);
        state.sheetProduct = TextOf(frame.view.Last());
        frame.view.Text("Notice", platform::PurchaseSheet::NOTICE)
            .Buttons({{"Buy", platform::PurchaseSheet::CONFIRM, [] { AnswerSheet(true); }, skin::ButtonColour::Green},
                      {"Cancel", platform::PurchaseSheet::CANCEL, [] { AnswerSheet(false); }}});
        state.sheet = &frame.root;
        HideFrameClose(frame.root);
    }
    // Runs on every call, also when the sheet was built earlier, so a reused sheet shows the
    // current product on one line and its price on the next.
    if (auto* text = state.sheetProduct.Get()) text->SetText(fmt::format("{}\n{}", sheet.productId, sheet.price));
}

void ServiceViews::MakeAlert(const platform::AlertRequest& request, std::function<void(bool)> answer) {
    auto& state = State();
    // Built once with empty texts; what depends on the request is set below on each call, since
    // the popup still carries the previous alert's state.
    if (!state.alert) {
        auto frame = PopupFrame::Make(ALERT_POPUP, "");
        frame.root.Add<PlainPopupHandler>();
        frame.view.Text("Title", "", skin::TEXT_TITLE);
        state.alertTitle = TextOf(frame.view.Last());
        frame.view.Text("Message", "");
        state.alertMessage = TextOf(frame.view.Last());
        frame.view.Buttons({{"Yes", "OK", [] { AnswerAlert(true); }, skin::ButtonColour::Green},
                            {"No", "Cancel", [] { AnswerAlert(false); }}});
        state.alert = &frame.root;
        HideFrameClose(frame.root);
    }
    if (auto* text = state.alertTitle.Get()) text->SetText(request.title);
    if (auto* text = state.alertMessage.Get()) text->SetText(request.message);
    if (engine::Object* root = state.alert.Get()) {
        engine::Object* yes = root->FindInDescendants("Yes");
        engine::Object* no = root->FindInDescendants("No");
        if (yes)
            if (auto* label = TextOf(*yes)) label->SetText(request.positive.empty() ? "OK" : request.positive);
        if (no) {
            // An empty negative text means a one-button alert. Setting the state both ways brings
            // the button back for the next alert that has two.
            no->SetActive(!request.negative.empty());
            if (auto* label = TextOf(*no)) label->SetText(request.negative);
        }
        // A lone answer sits in the middle of its row; with two, they mirror each other.
        auto* yesRect = yes ? yes->Get<engine::RectTransform>() : nullptr;
        auto* noRect = no ? no->Get<engine::RectTransform>() : nullptr;
        // Taken from No, which is never moved here, so Yes finds its place again after an alert
        // that centred it. With No at x = 200, Yes goes to -200; without a negative text it goes
        // to 0.
        if (yesRect && noRect)
            yesRect->SetAnchoredPosition(
                {request.negative.empty() ? 0.f : -noRect->AnchoredPosition().x, yesRect->AnchoredPosition().y});
    }
    state.alertAnswer = std::move(answer);
}

// Builds the strip with a camera and a canvas of its own, all under one root, so that the caller
// can take the whole banner away by destroying what is returned, as FollowAds does.
engine::Object& ServiceViews::MakeBanner() {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(BANNER);
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetRoot(&root);
    camera.SetDepth(BANNER_CAMERA_DEPTH);
    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    canvasObject.Add<CanvasFit>();
    View view(canvasObject);
    view.Panel("Banner", BANNER_WIDTH).Text("Label", std::string(PLACEHOLDER) + " - banner");
    if (auto* rect = view.PanelObject().Get<engine::RectTransform>()) {
        // Anchor and pivot both sit at the bottom middle, so position (0, 0) rests the strip's
        // lower edge on the canvas's lower edge.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    return root;
}

void RatePopupHandler::OnEnterPopup(const engine::Any&) {}

// Leaves without tracking or storing anything, so the popup may be offered again.
void RatePopupHandler::OnEscape() { Korvane::Scene::ClosePopup(ServiceViews::RATE_POPUP, false); }

void RatePopupHandler::OnClickClose() { Korvane::Scene::ClosePopup(ServiceViews::RATE_POPUP, false); }

void RatePopupHandler::OnClickPositive() {
    const bool result = RatePopupActions::Positive();
    Korvane::Scene::ClosePopup(ServiceViews::RATE_POPUP, result);
}

void RatePopupHandler::OnClickNegative() {
    // A tap that arrives when another popup, or none, is on top is neither tracked nor answered.
    if (Korvane::Scene::CurrentPopup() != &GetObject()) return;
    const bool result = RatePopupActions::Negative();
    Korvane::Scene::ClosePopup(ServiceViews::RATE_POPUP, result);
}

void ServicePresenter::Update() {
    FollowAds();
    FollowStore();
    FollowIndicator();
}

// The system's activity indicator is the game's busy spinner; only its turning on and off is followed,
// so that a screen's own use of the spinner is left alone.
void ServicePresenter::FollowIndicator() {
    const bool showing = platform::Native::Get().Indicator().Showing();
    if (showing == indicatorShowing) return;
    indicatorShowing = showing;
    if (showing)
        Indicator::Show();
    else
        Indicator::Hide();
}

void ServicePresenter::FollowAds() {
    platform::LocalAds* ads = platform::Ads::Get().Local();
    if (!ads) return;
    if (ads->BannerVisible() && !banner) banner = &ServiceViews::MakeBanner();
    if (!ads->BannerVisible() && banner) {
        GetWorld().Destroy(*banner.Get());
        // The reference also serves as the open flag, so it is cleared after Destroy to let a
        // later banner be made.
        banner = {};
    }
    const auto full = ads->FullScreen();
    if (full && !fullScreenOpen) {
        ServiceViews::MakeAdCard(*full);
        openCard =
            *full == platform::AdKind::Rewarded ? ServiceViews::AD_VIDEO_POPUP : ServiceViews::AD_INTERSTITIAL_POPUP;
        // Stays false if the popup cannot be shown yet, and the next frame tries again for as long
        // as the ad is up.
        fullScreenOpen = Korvane::Scene::ShowPopup(openCard);
    } else if (!full && fullScreenOpen) {
        // The game's clock stands still while a card shows, and with it the popups' animations: a popup
        // closed under the card may still be on its way out when the ad ends. The card closes once it is
        // on top and nothing else is moving, however many frames that takes.
        const engine::Object* top = Korvane::Scene::CurrentPopup();
        if (!Korvane::Scene::IsPopupOpen(openCard))
            fullScreenOpen = false;
        else if (top && top->Name() == openCard && Korvane::Scene::ClosePopup(openCard))
            fullScreenOpen = false;
    }
    // An empty optional compares unequal, so no ad means no text update. Rounding up shows 5 for
    // 4.2 s left and reaches 0 only when no time remains.
    if (full == platform::AdKind::Rewarded)
        if (auto* text = State().videoCountdown.Get())
            text->SetText(fmt::format("Reward in {} s", static_cast<int>(std::ceil(ads->VideoSecondsLeft()))));
}

void ServicePresenter::FollowStore() {
    platform::LocalStore* store = platform::Store::Get().Local();
    if (!store) return;
    const auto& sheet = store->Sheet();
    if (sheet && !sheetOpen) {
        // The sheet is filled before it is shown. If showing fails, sheetOpen stays false and the
        // next frame fills it and tries again.
        ServiceViews::MakeStoreSheet(*sheet);
        sheetOpen = Korvane::Scene::ShowPopup(ServiceViews::STORE_SHEET_POPUP);
    } else if (!sheet && sheetOpen) {
        sheetOpen = false;
        Korvane::Scene::ClosePopup(ServiceViews::STORE_SHEET_POPUP);
    }
}

void WindowAlerts::Show(const platform::AlertRequest& request, std::function<void(bool)> answer) {
    ServiceViews::MakeAlert(request, std::move(answer));
    Korvane::Scene::ShowPopup(ServiceViews::ALERT_POPUP);
}
