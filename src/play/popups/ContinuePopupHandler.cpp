/*
 * Fills the offer to continue from the opener's parameters and closes the popup with a text that
 * names the player's choice. Opening picks the wording by game state, then one of three offers:
 * free, an owned item, or coins. The flag isDone, cleared on opening, keeps a second tap from
 * giving up, using an item, paying or taking the video's reward again. Coins are charged here
 * before the close, while "Use" closes without taking the item from the wallet.
 */
#include "play/popups/ContinuePopupHandler.h"

#include "play/popups/ClearPopupView.h"
#include "play/popups/UIUX.h"

#include "core/screens/Scene.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/render/Text.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

namespace {

constexpr const char* STORE_POPUP = "StorePopup";

void Show(const engine::ObjectRef& object, bool on) {
    if (engine::Object* o = object.Get()) o->SetActive(on);
}

void SetText(const engine::Handle<engine::TextRenderer>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

void ContinuePopupHandler::OnEnterPopup(const engine::Any& param) {
    SoundHelper::Play("resume");
    isDone = false;
    // Without a parameter list the texts, price and buttons stay as they were, but isDone is
    // already cleared, so the buttons answer.
    if (!std::any_cast<engine::Params>(&param)) return;
    type = engine::ParamAt<int>(param, 0).value_or(STATE_STUCK);
    // For example, n = 3 costs 60 + 10 * 3 = 90 coins, and a missing n costs the base 60.
    needCoin = Price(engine::ParamAt<int>(param, 1).value_or(0));
    isTutorial = engine::ParamAt<bool>(param, 3).value_or(false);
    ContinuePopupView* v = view.Get();
    if (!v) return;
    if (auto* desc = v->descText.Get()) desc->SetColor(skin::BROWN);
    if (type == STATE_STUCK || type == STATE_LOSE) {
        SetText(v->titleText, "Out of Moves!");
        SetText(v->descText, "No more possible moves!\nShuffle to continue.");
        Show(v->shuffleRoot, true);
        Show(v->timerRoot, false);
        hasItem = Korvane::Wallet::GetItemCount("shuffle") > 0;
    } else if (type == STATE_TIMEOVER) {
        SetText(v->titleText, "Out of Time!");
        SetText(v->descText, "Time is over!\nGet extra time to continue.");
        Show(v->timerRoot, true);
        Show(v->shuffleRoot, false);
        hasItem = Korvane::Wallet::GetItemCount("timer") > 0;
    }
    // One free continue per install for the players chosen for it.
    bool tutorialSet = isTutorial;
    // A tutorial is tested first, so it does not use up the player's one free continue. The flag
    // is spent when the offer is shown, not when it is taken.
    if (!tutorialSet && UIUX::Get().isFreeContinueUser()) {
        tutorialSet = true;
        UIUX::Get().SetIsFreeContinueUser(false);
    }
    Show(v->tutorialBtnRoot, tutorialSet);
    Show(v->normalBtnRoot, !tutorialSet);
    // With no free offer, owning the item decides between the use button and the coin button, so
    // the two are not on together.
    Show(v->useBtnRoot, !tutorialSet && hasItem);
    Show(v->coinBtnRoot, !tutorialSet && !hasItem);
    SetText(v->coinAmount, fmt::format("{}  <sprite name=\"Icons/Coin\"> {}",
                                       type == STATE_TIMEOVER ? "Add time" : "Shuffle", needCoin));
}

// Claims the single answer of this opening. A tap refused because a popup is showing leaves isDone
// clear, so a later tap still counts.
bool ContinuePopupHandler::Once() {
    if (isDone || Korvane::Scene::IsPopupShowing()) return false;
    isDone = true;
    return true;
}

void ContinuePopupHandler::Close(const char* result) { Korvane::Scene::ClosePopup(NAME, std::string(result)); }

void ContinuePopupHandler::OnEscape() {
    if (!isDone) {
        isDone = true;
        Close("GiveUp");
    }
}

void ContinuePopupHandler::OnClickGiveUp() {
    if (Once()) Close("GiveUp");
}
void ContinuePopupHandler::OnClickFree() {
    if (Once()) Close("Free");
}
void ContinuePopupHandler::OnClickUse() {
    if (Once()) Close("Use");
}

void ContinuePopupHandler::OnClickCoin() {
    // Makes the same test as Once() but does not set isDone yet: a player sent to the store must
    // be able to come back and answer.
    if (isDone || Korvane::Scene::IsPopupShowing()) return;
    if (!CoinManager::HasEnoughCoin(needCoin)) {
        Korvane::Scene::ShowPopup(STORE_POPUP);
        return;
    }
    isDone = true;
    SoundHelper::Play("iap");
    CoinManager::Use(needCoin, "Continue_" + Item());
    Close("Coin");
}

void ContinuePopupHandler::OnClickClose() {
    if (!Korvane::Scene::IsPopupShowing()) Close("Cancel");
}

void ContinuePopupHandler::OnClickShowAd() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The video ends later, when the popup may be gone or already answered, so the callback holds
    // a handle and checks both before it closes anything.
    engine::Handle<ContinuePopupHandler> self(this);
    ads->ShowVideo([self] {
        ContinuePopupHandler* h = self.Get();
        if (!h || h->isDone) return;
        h->isDone = true;
        LoggingSystem::logEvent("RewardAds", {"ContinuePopup", "Click"});
        h->Close("ShowAd");
    });
}
