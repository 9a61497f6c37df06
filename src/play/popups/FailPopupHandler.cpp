/*
 * Sets up the lost-level popup and turns the player's tap into the text result it closes with. The
 * first of several stacked openings does the setup and the later ones are just counted. Leaving
 * the popup clears that count and the goals, which makes it ready for the next ending. Taps pass
 * through MayTap, and Close sets the flag that blocks further ones before it starts the closing
 * routine.
 */
#include "play/popups/FailPopupHandler.h"

#include "play/popups/ClearPopupClosing.h"
#include "play/popups/ClearPopupView.h"
#include "play/popups/FreeItemPopup.h"
#include "play/popups/UIUX.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/common/CommonFunc.h"
#include "ui/sound/SoundHelper.h"

namespace {

void Show(const engine::ObjectRef& object, bool on) {
    if (engine::Object* o = object.Get()) o->SetActive(on);
}

// Whether the main scene holds a popup of that name; a screen built without it goes without.
bool IsRegistered(const std::string& name) {
    // A linear search by name over the registered popups, so that the gift popup is not asked for
    // where it was never built.
    for (const auto& [registered, popup] : Korvane::SceneState::Get().popupCache)
        if (registered == name) return true;
    return false;
}

}  // namespace

// Decides between the video button and the plain retry. A pack or level number outside the loaded
// data gives false, and so the plain retry.
bool FailPopupHandler::IsUnsolvedPastDay(const PlayedLevel& level, bool isDaily) {
    if (!isDaily) return false;
    // Only the day of the month counts: another month's day of today's number plays as today.
    const int today = static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day()));
    // levelNum counts from 0: on the 14th, level 13 is today's.
    if (level.levelNum + 1 == today) return false;
    Data::DataRoot* root = DataContainer::Root();
    if (!root || level.packNum < 0 || static_cast<size_t>(level.packNum) >= root->dailyPacks.size()) return false;
    auto& levels = root->dailyPacks[static_cast<size_t>(level.packNum)].levels;
    if (level.levelNum < 0 || static_cast<size_t>(level.levelNum) >= levels.size()) return false;
    return levels[static_cast<size_t>(level.levelNum)].record().clearCount <= 0;
}

void FailPopupHandler::OnEnterPopup(const engine::Any& param) {
    if (openings++ > 0) return;
    closing = false;
    SoundHelper::Play("lose");
    // A parameter without a level leaves the previous currentLevel in place.
    if (auto played = engine::ParamAt<PlayedLevel>(param, 0)) currentLevel = *played;
    isDaily = engine::ParamAt<bool>(param, 1).value_or(false);
    FailPopupView* v = view.Get();
    if (!v) return;
    const bool pastDay = IsUnsolvedPastDay(currentLevel, isDaily);
    Show(v->retryBtn, !pastDay);
    Show(v->adBtn, pastDay);
    Show(v->freeBtn, false);
    // With a starCount of 2, stars 0 and 1 show and star 2 is hidden.
    for (size_t i = 0; i < v->stars.size(); ++i) Show(v->stars[i], static_cast<int>(i) < currentLevel.starCount);
    if (UIUX::Get().isFreeFailBoosterUser() && IsRegistered(FreeItemPopupHandler::POPUP_NAME))
        Korvane::Scene::ShowPopup(FreeItemPopupHandler::POPUP_NAME);
}

void FailPopupHandler::SetMissions(const std::vector<int>& types, const std::vector<int>& amounts) {
    FailPopupView* v = view.Get();
    if (!v) return;
    missionItems.Set(v->missionItemRoot.Get(), types, amounts, MissionItem::ItemType::FAIL);
    // Read after Set, so the message gives way when the goals produced items.
    Show(v->message, missionItems.Items().empty());
}

bool FailPopupHandler::MayTap() const { return !closing && !Korvane::Scene::IsPopupShowing(); }

// The back key skips the test for a showing popup that the buttons make, but still cannot close
// twice.
void FailPopupHandler::OnEscape() {
    if (!closing) Close(CLOSE);
}

void FailPopupHandler::OnClickClose() {
    if (MayTap()) Close(CLOSE);
}

void FailPopupHandler::OnClickReplay() {
    if (MayTap()) Close(REPLAY);
}

void FailPopupHandler::OnClickAdBtn() {
    if (!MayTap()) return;
    // Logged after the tap is accepted, so refused taps are not counted. No video starts here; the
    // result asks for it.
    LoggingSystem::logEvent("RewardAds", {"FailPopup", "Click"});
    Close(DAILY_AD);
}

void FailPopupHandler::OnClickFreeBtn() {
    if (MayTap()) Close(DAILY_FREE);
}

void FailPopupHandler::Close(const char* result) {
    closing = true;
    StartRoutine(CoCloseStacked(engine::ObjectRef(&GetObject()), std::string(result)));
}

void FailPopupHandler::OnLeavePopup() {
    openings = 0;
    // Empty lists remove the goal items, which also brings the message back.
    SetMissions({}, {});
}
