/*
 * Offers coins for a video: opening reads the reward from the config and writes it into both
 * texts, and the watch button asks for the video. When the video reports success, OnVideoWatched
 * pays, saves, closes the popup and shows the toast, in that order. The amount is kept in value,
 * so the payment matches what the player was shown. The builder makes the popup once and hands the
 * handler its texts and frame.
 */
#include "play/popups/NeedCoinPopup.h"

#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <string>

namespace {

void Track(const char* event) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking(event);
}

}  // namespace

void NeedCoinPopupHandler::OnEnterPopup(const engine::Any&) {
    Track(AnalyticsManager::GAMEPLAY_SHOW_POPUP_WATCHADS);
    DataConfig* config = DataConfig::Instance();
    // Without a config the offer reads "x0" and would pay 0 coins.
    value = config ? config->coin_watch_video_to_claim : 0;
    if (auto* text = TxtValue.Get()) text->SetText("x" + std::to_string(value));
    if (auto* text = TxtContent.Get())
        text->SetText("Watch ads to get\n" + std::to_string(value) + " " + COIN_TAG + " now");
}

void NeedCoinPopupHandler::OnClickGetCoins() {
    // Taps are ignored while the game is animating; with no ad manager the button does nothing.
    if (GameStatics::Get().IsAnimating) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The callback runs after this call has returned, so it holds a handle, which gives null once
    // the handler is gone.
    const engine::Handle<NeedCoinPopupHandler> self(this);
    ads->ShowVideo([self] {
        if (auto* popup = self.Get()) popup->OnVideoWatched();
    });
}

void NeedCoinPopupHandler::OnVideoWatched() {
    Track(AnalyticsManager::GAMEPLAY_CLICK_WATCHADS);
    Korvane::Wallet::Gain("coin", value, "");
    Korvane::Wallet::Save();
    if (PopupFrame* own = frame.Get()) own->Close(engine::Any());
    // The toast reads the coin's short tag itself.
    Toast::Show("You got + " + std::to_string(value) + " <sprite=\"coin\" index=0> ");
}

// Leaves without paying. It waits until no popup is showing, a test the close after a watched
// video does not make.
void NeedCoinPopupHandler::OnClickClose() {
    if (Korvane::Scene::IsPopupShowing()) return;
    if (PopupFrame* own = frame.Get()) own->Close(engine::Any());
}

void MakeNeedCoinPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(NeedCoinPopupHandler::POPUP_NAME)) return;
    auto parts = PopupFrame::Make(NeedCoinPopupHandler::POPUP_NAME, "Free coins");
    auto& handler = parts.root.Add<NeedCoinPopupHandler>();
    handler.frame = &parts.frame;
    const engine::Handle<NeedCoinPopupHandler> self(&handler);
    // Hidden before the view adds its own close button, so this search by name can find just the
    // frame's.
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    parts.view.Close([self] {
        if (auto* popup = self.Get()) popup->OnClickClose();
    });
    parts.view.Icon("Coins", "Icons/CoinPile", {260, 260});
    parts.view.Text("Value", "x0", skin::TEXT_TITLE);
    // Taken right after the text is added, since the next element changes what Last() returns.
    handler.TxtValue = parts.view.Last().Get<engine::TextRenderer>();
    // Two lines, as the offer reads once it knows its value.
    parts.view.Text("Content", std::string("Watch ads to get\n0 ") + NeedCoinPopupHandler::COIN_TAG + " now");
    handler.TxtContent = parts.view.Last().Get<engine::TextRenderer>();
    parts.view.Button(
        "GetCoins", "Watch",
        [self] {
            if (auto* popup = self.Get()) popup->OnClickGetCoins();
        },
        skin::ButtonColour::Orange, "Icons/Video");
}
