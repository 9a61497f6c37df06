/*
 * Turns the home popup's buttons into a number to close with and, for some of them, an action to
 * run after the popup is gone. The buttons meet in Close, which refuses a second close and starts
 * a waiting routine if it was given an action. That routine and its test are static, so the wait
 * does not depend on this handler.
 */
#include "play/popups/LevelPopupHandler.h"

#include "play/bar/BotButtonManager.h"

#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "engine/core/Object.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/skin/PopupFrame.h"

namespace {

void Track(const char* name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking(name);
}

void AskForInterstitial() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
}

}  // namespace

void LevelPopupHandler::OnEnterPopup(const engine::Any&) { closing = false; }

void LevelPopupHandler::OnLeavePopup() {}

void LevelPopupHandler::Close(engine::Any result, std::function<void()> afterClosed) {
    if (closing || Korvane::Scene::IsPopupShowing()) return;
    // A refused close leaves the flag clear, so the buttons keep working and no action is queued.
    if (!Korvane::Scene::ClosePopup(NAME, result)) return;
    closing = true;
    if (afterClosed) TaskManager::StartRoutine(CoAfterClosed(std::move(afterClosed)));
}

// An ad asked for while the popup flies out would freeze it halfway.
engine::Routine LevelPopupHandler::CoAfterClosed(std::function<void()> afterClosed) {
    co_await engine::Until(Closed);
    afterClosed();
}

// Both tests are needed: the popup must be off the open list and no closing may still be under
// way.
bool LevelPopupHandler::Closed() { return !Korvane::Scene::IsPopupOpen(NAME) && !Korvane::Scene::IsPopupClosing(); }

void LevelPopupHandler::OnClickRestart() {
    // Close makes the same test, but it is needed here first so that a refused tap is not tracked.
    if (closing || Korvane::Scene::IsPopupShowing()) return;
    Track(AnalyticsManager::CLICK_HOME_RESTART);
    Close(RESTART, AskForInterstitial);
}

void LevelPopupHandler::OnClickNew() { Close(NEXT, AskForInterstitial); }

void LevelPopupHandler::OnClickUnless() {
    if (closing || Korvane::Scene::IsPopupShowing()) return;
    Track(AnalyticsManager::CLICK_HOME_ENDLESS);
    Close(ENDLESS, {});
}

void LevelPopupHandler::OnClickLevel() {
    if (closing || Korvane::Scene::IsPopupShowing()) return;
    Track(AnalyticsManager::CLICK_HOME_LEVEL);
    Close(LEVELS, [] {
        if (BotButtonManager* bar = BotButtonManager::Instance()) bar->Show();
    });
}

void LevelPopupHandler::OnClickExit() { Close(engine::Any{}, {}); }
