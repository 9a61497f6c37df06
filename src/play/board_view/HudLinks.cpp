#include "play/board_view/HudLinks.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "play/board_view/UIController.h"
#include "ui/common/CommonFunc.h"

namespace hud {

float BannerHeight(const BoardSceneRefs& refs) { return CommonFunc::BannerHeightInWorld(refs.playCamera.Get()); }

void StartCombo(const BoardSceneRefs&) {}
void StopCombo(const BoardSceneRefs&) {}
void PauseCombo(const BoardSceneRefs&) {}
void ResumeCombo(const BoardSceneRefs&) {}
void ResetCombo(const BoardSceneRefs&) {}
void IncreaseCombo(const BoardSceneRefs&) {}
int ComboMultiplier(const BoardSceneRefs&) { return 1; }

engine::Subscription InitScore(const BoardSceneRefs&, const std::vector<int>&, std::function<void(int)>) { return {}; }
void InitStar(const BoardSceneRefs&, float) {}
void SetScoreProgress(const BoardSceneRefs&, int) {}
void SetTimeScoreProgress(const BoardSceneRefs&, float) {}
void ClearScore(const BoardSceneRefs&) {}
void PlayScoreBox(const BoardSceneRefs&, glm::vec3, int) {}

engine::Handle<MissionItem> MakeMissionItem(const BoardSceneRefs&, board::Mission&, glm::vec3) { return {}; }
engine::Handle<MissionItem> UseTimeMissionItem(const BoardSceneRefs&, board::Mission&) { return {}; }
void AbandonMission(const engine::Handle<MissionItem>&) {}
bool IsTimeMission(const engine::Handle<MissionItem>&) { return false; }
void PauseWarning(const engine::Handle<MissionItem>&, bool) {}

void UpdateItems(const BoardSceneRefs&, int) {}
void StopWaitTimer(const BoardSceneRefs&) {}
void SetBackground(const BoardSceneRefs&) {}

void ShowRoded(const BoardSceneRefs& refs, bool show) {
    engine::Object* root = refs.rodedRoot.Get();
    if (!root) return;
    constexpr float TURN_TIME = 0.3f;
    constexpr float TURN_DEGREES = -30;
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    tweens.CompleteTarget(root);
    if (show) {
        root->SetActive(true);
        root->SetLocalRotation(glm::vec3(0));
        tweens.Rotate(*root, {0, 0, TURN_DEGREES}, TURN_TIME);
        return;
    }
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
