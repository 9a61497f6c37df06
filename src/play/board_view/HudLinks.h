// What the board view asks of the head-up display, the play overlay and the scene's background, in one
// place: each call does nothing when the scene has no such part (a board shown on its own, in a picture
// or a test).
#pragma once

#include "board/goals/Mission.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class MissionItem;
struct BoardSceneRefs;

namespace hud {

float BannerHeight(const BoardSceneRefs& refs);

// The combo clock.
void StartCombo(const BoardSceneRefs& refs);
void StopCombo(const BoardSceneRefs& refs);
void PauseCombo(const BoardSceneRefs& refs);
void ResumeCombo(const BoardSceneRefs& refs);
void ResetCombo(const BoardSceneRefs& refs);
void IncreaseCombo(const BoardSceneRefs& refs);
int ComboMultiplier(const BoardSceneRefs& refs);

// The star bar.
engine::Subscription InitScore(const BoardSceneRefs& refs, const std::vector<int>& starScores,
                               std::function<void(int)> onChangeStarCount);
// The star bar's word that the endless clock has run out.
engine::Subscription ConnectTimerOn(const BoardSceneRefs& refs, std::function<void()> onTimerOn);
void InitStar(const BoardSceneRefs& refs, float rate);
void SetScoreProgress(const BoardSceneRefs& refs, int score);
void SetTimeScoreProgress(const BoardSceneRefs& refs, float rate);
void ClearScore(const BoardSceneRefs& refs);
void PlayScoreBox(const BoardSceneRefs& refs, glm::vec3 localPosition, int score);

// Goal widgets.
engine::Handle<MissionItem> MakeMissionItem(const BoardSceneRefs& refs, board::Mission& mission, glm::vec3 slot);
engine::Handle<MissionItem> UseTimeMissionItem(const BoardSceneRefs& refs, board::Mission& mission);
// The clock widget's time left over its target, at every new time it shows.
engine::Subscription ConnectTimeScore(const engine::Handle<MissionItem>& item, std::function<void(float)> onRate);
void AbandonMission(const engine::Handle<MissionItem>& item);
bool IsTimeMission(const engine::Handle<MissionItem>& item);
void PauseWarning(const engine::Handle<MissionItem>& item, bool pause);

// The play overlay and the scene.
void UpdateItems(const BoardSceneRefs& refs, int mode);
void StopWaitTimer(const BoardSceneRefs& refs);
void SetBackground(const BoardSceneRefs& refs);
void ShowRoded(const BoardSceneRefs& refs, bool show);
void SetEndlessText(const BoardSceneRefs& refs, const std::string& text);

}  // namespace hud
