/*
 * Gives the board plain functions for driving the widgets around it, so that board code need not
 * handle their types. Each function looks its target up through the handles in BoardSceneRefs, or
 * through the passed item, at the moment of the call and keeps nothing between calls. A widget
 * that is absent makes the call do nothing or return a neutral value, so callers do not test for
 * it. Functions that connect a callback hand the subscription back to the caller.
 */
#include "play/board_view/HudLinks.h"

#include "core/pool/AppPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "play/bar/PlayOverlayHandler.h"
#include "play/bar/PlaySceneBackgroundChanger.h"
#include "play/board_view/UIController.h"
#include "play/hud/ComboTimer.h"
#include "play/hud/MissionItem.h"
#include "play/hud/ScoreBox.h"
#include "play/hud/ScoreProgress.h"
#include "ui/common/CommonFunc.h"

namespace hud {

namespace {

// Goal widgets stand in canvas units; the slots are given in world units of the design screen.
constexpr float CANVAS_PER_UNIT = engine::Camera::PIXELS_PER_UNIT;
// Applied to width and height only; the depth scale stays 1.
constexpr float MISSION_SCALE = 0.65f;

// The scene's own link wins; the search is only made when that link is empty. The result may still
// be null, so callers test it.
PlayOverlayHandler* Overlay(const BoardSceneRefs& refs) {
    if (PlayOverlayHandler* overlay = refs.playOverlay.Get()) return overlay;
    return PlayOverlayHandler::Find();
}

}  // namespace

float BannerHeight(const BoardSceneRefs& refs) { return CommonFunc::BannerHeightInWorld(refs.playCamera.Get()); }

void StartCombo(const BoardSceneRefs& refs) {
    if (ComboTimer* combo = refs.comboTimer.Get()) combo->StartTimer();
}
void StopCombo(const BoardSceneRefs& refs) {
    if (ComboTimer* combo = refs.comboTimer.Get()) combo->StopTimer();
}
void PauseCombo(const BoardSceneRefs& refs) {
    if (ComboTimer* combo = refs.comboTimer.Get()) combo->PauseTimer();
}
void ResumeCombo(const BoardSceneRefs& refs) {
    if (ComboTimer* combo = refs.comboTimer.Get()) combo->ResumeTimer();
}
void ResetCombo(const BoardSceneRefs& refs) {
    if (ComboTimer* combo = refs.comboTimer.Get()) combo->ResetTimer();
}
void IncreaseCombo(const BoardSceneRefs& refs) {
    if (ComboTimer* combo = refs.comboTimer.Get()) combo->IncreaseComboTime();
}
// Without a combo timer the factor is 1, which leaves a multiplied score unchanged.
int ComboMultiplier(const BoardSceneRefs& refs) {
    const ComboTimer* combo = refs.comboTimer.Get();
    return combo ? combo->ComboMultiplier() : 1;
}

// The bar is initialised before the callback is connected, so a star change raised during Init
// does not reach it. Without a bar the callback is dropped and the subscription is empty.
engine::Subscription InitScore(const BoardSceneRefs& refs, const std::vector<int>& starScores,
                               std::function<void(int)> onChangeStarCount) {
    ScoreProgress* bar = refs.scoreProgress.Get();
    if (!bar) return {};
    bar->Init(starScores);
    return bar->onChangeStarCount.Connect(std::move(onChangeStarCount));
}

engine::Subscription ConnectTimerOn(const BoardSceneRefs& refs, std::function<void()> onTimerOn) {
    ScoreProgress* bar = refs.scoreProgress.Get();
    if (!bar) return {};
    return bar->onTimerOn.Connect(std::move(onTimerOn));
}

void InitStar(const BoardSceneRefs& refs, float rate) {
    if (ScoreProgress* bar = refs.scoreProgress.Get()) bar->InitStar(rate);
}
void SetScoreProgress(const BoardSceneRefs& refs, int score) {
    if (ScoreProgress* bar = refs.scoreProgress.Get()) bar->SetScoreProgress(score);
}
void SetTimeScoreProgress(const BoardSceneRefs& refs, float rate) {
    if (ScoreProgress* bar = refs.scoreProgress.Get()) bar->SetTimeScoreProgess(rate);
}
void ClearScore(const BoardSceneRefs& refs) {
    if (ScoreProgress* bar = refs.scoreProgress.Get()) bar->Clear();
}

// The box is parented to the board root, so the position must be in that root's local space. A
// missing root or an empty answer from the pool only loses the effect.
void PlayScoreBox(const BoardSceneRefs& refs, glm::vec3 localPosition, int score) {
    engine::Object* root = refs.boardRoot.Get();
    if (!root) return;
    auto* box = AppPool::GetItem<ScoreBox>(ScoreBox::POOL_NAME, root);
    if (!box) return;
    box->Init(score, localPosition.x, localPosition.y, localPosition.z);
    box->Play();
}

// Takes a goal widget from the pool, places it at the slot and binds it to the mission. The result
// is empty when there is no root, no pooled object or no MissionItem on it.
engine::Handle<MissionItem> MakeMissionItem(const BoardSceneRefs& refs, board::Mission& mission, glm::vec3 slot) {
    engine::Object* root = refs.missionRoot.Get();
    if (!root) return {};
    engine::Object* made = nullptr;
    // The root decides how the slot is read. Under a canvas root its x and y are scaled to canvas
    // units and z is dropped; under a plain root all three are used as a local position.
    if (auto* rect = root->Get<engine::RectTransform>()) {
        made = AppPool::GetItemWithRect(MissionItem::POOL_NAME, rect);
        if (made)
            if (auto* own = made->Get<engine::RectTransform>())
                own->SetAnchoredPosition(glm::vec2(slot) * CANVAS_PER_UNIT);
    } else {
        made = AppPool::GetItem(MissionItem::POOL_NAME, root);
        if (made) made->SetLocalPosition(slot);
    }
    // Covers both branches above, either of which may have left made null.
    MissionItem* item = made ? made->Get<MissionItem>() : nullptr;
    if (!item) return {};
    made->SetLocalScale({MISSION_SCALE, MISSION_SCALE, 1});
    item->Init(mission, MissionItem::ItemType::OVERLAY);
    return item;
}

// Binds the scene's own time widget to the mission instead of taking one from the pool, so its
// place and scale are left as they are.
engine::Handle<MissionItem> UseTimeMissionItem(const BoardSceneRefs& refs, board::Mission& mission) {
    MissionItem* item = refs.timeMissionItem.Get();
    if (!item) return {};
    item->Init(mission, MissionItem::ItemType::OVERLAY);
    return item;
}

// The callback is tied to this one widget; an empty handle gives an empty subscription and the
// callback is dropped.
engine::Subscription ConnectTimeScore(const engine::Handle<MissionItem>& item, std::function<void(float)> onRate) {
    MissionItem* widget = item.Get();
    if (!widget) return {};
    return widget->onTimeScore.Connect(std::move(onRate));
}

void AbandonMission(const engine::Handle<MissionItem>& item) {
    if (MissionItem* widget = item.Get()) widget->Abandon();
}

// The goal is tested before the type is read, so a widget not bound to a mission answers false, as
// an empty handle does. The game clock relies on this when it picks the widgets whose warning it
// touches.
bool IsTimeMission(const engine::Handle<MissionItem>& item) {
    const MissionItem* widget = item.Get();
    return widget && widget->Goal() && widget->Type() == board::Mission::MType::TIME;
}

void PauseWarning(const engine::Handle<MissionItem>& item, bool /*pause*/) {
    if (MissionItem* widget = item.Get()) widget->PauseTimeWarningEffect();
}

void UpdateItems(const BoardSceneRefs& refs, int mode) {
    if (PlayOverlayHandler* overlay = Overlay(refs)) overlay->UpdateItems(mode);
}

void StopWaitTimer(const BoardSceneRefs& refs) {
    if (PlayOverlayHandler* overlay = Overlay(refs)) overlay->StopWaitTimer();
}

void SetBackground(const BoardSceneRefs& refs) {
    if (PlaySceneBackgroundChanger* changer = refs.bgChanger.Get()) changer->SetBg();
}

// Showing switches the root on and turns it from 0 to -30 degrees in 0.3 seconds. Hiding turns it
// back first and switches it off only at the end, so the return stays visible.
void ShowRoded(const BoardSceneRefs& refs, bool show) {
    engine::Object* root = refs.rodedRoot.Get();
    if (!root) return;
    constexpr float TURN_TIME = 0.3f;
    constexpr float TURN_DEGREES = -30;
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    // Settles an earlier turn of this root before a new one begins, so that two do not drive the
    // same rotation. It stands ahead of the switch-on below, so that the end of an earlier hide
    // cannot come after it.
    tweens.CompleteTarget(root);
    if (show) {
        root->SetActive(true);
        // Resets the angle, so that each showing starts from upright wherever the last turn
        // stopped.
        root->SetLocalRotation(glm::vec3(0));
        tweens.Rotate(*root, {0, 0, TURN_DEGREES}, TURN_TIME);
        return;
    }
    // The turn may outlast the object, so the completion holds a reference it can test instead of
    // the raw pointer.
    engine::ObjectRef held(root);
    tweens.Rotate(*root, {0, 0, 0}, TURN_TIME).OnComplete([held] {
        if (engine::Object* done = held.Get()) {
            done->SetActive(false);
            done->SetLocalRotation(glm::vec3(0));
        }
    });
}

void SetEndlessText(const BoardSceneRefs& refs, const std::string& text) {
    if (auto* label = refs.endlessScoreText.Get()) label->SetText(text);
}

}  // namespace hud
