/*
 * Runs the timed revive offer with two clocks of equal length started together on entry: a routine
 * that writes the seconds left and a tween that empties the ring. Both buttons and the end of the
 * count go through Close, and leaving the popup stops both clocks.
 */
#include "play/popups/RevivePopupHandler.h"

#include "play/popups/ClearPopupBoard.h"
#include "play/popups/ClearPopupView.h"

#include "core/screens/Scene.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "services/ads/AdManager.h"

#include <string>

void RevivePopupHandler::OnEnterPopup(const engine::Any&) {
    closing = false;
    // A count left from an earlier showing is stopped first, or two routines would write the
    // number and the older one would close the new offer early.
    if (countDown) StopRoutine(countDown);
    fill.Kill();
    countDown = StartRoutine(CoCountDown(engine::Handle<RevivePopupHandler>(this)));
    if (RevivePopupView* v = view.Get()) {
        v->SetFill(1);
        engine::Handle<RevivePopupView> ring(v);
        fill = engine::World::Current().Service<engine::Tweens>().Value(1.0f, 0.0f, OFFER_SECONDS, [ring](float share) {
            if (RevivePopupView* r = ring.Get()) r->SetFill(share);
        });
    }
}

// Counts the offer down in whole seconds; an offer left alone is declined.
engine::Routine RevivePopupHandler::CoCountDown(engine::Handle<RevivePopupHandler> self) {
    // Shows 10 down to 1, one second each, then 0 just before the offer is declined.
    for (int left = OFFER_SECONDS; left > 0; --left) {
        if (RevivePopupView* v = self->view.Get())
            if (auto* text = v->TxtTime.Get()) text->SetText(std::to_string(left));
        co_await engine::Seconds(1);
        // The popup may have been destroyed during the wait, so the handle is tested before self
        // is used again.
        if (!self.Get()) co_return;
    }
    if (RevivePopupView* v = self->view.Get())
        if (auto* text = v->TxtTime.Get()) text->SetText("0");
    self->Close(false);
}

void RevivePopupHandler::Close(bool result) {
    if (closing) return;
    // The flag is set only when the scene accepts the close, so a refused one can be asked for
    // again.
    if (Korvane::Scene::ClosePopup(NAME, result)) closing = true;
}

void RevivePopupHandler::OnClickRevive() {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        Close(false);
        return;
    }
    // The callback captures nothing from the popup, which is closed right after the video is
    // started.
    ads->ShowVideo([] { ClearPopupBoard::Get().AddBonusTime(); });
    Close(true);
}

void RevivePopupHandler::OnClickClose() { Close(false); }

void RevivePopupHandler::OnLeavePopup() {
    fill.Kill();
    if (countDown) StopRoutine(countDown);
    countDown = 0;
}
