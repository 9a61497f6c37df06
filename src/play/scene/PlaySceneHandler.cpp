#include "play/scene/PlaySceneHandler.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {
struct PlaySceneStatics {
    engine::Handle<PlaySceneHandler> instance;
};
PlaySceneStatics& Statics() { return engine::World::Current().Service<PlaySceneStatics>(); }
}  // namespace

PlaySceneHandler* PlaySceneHandler::Instance() { return Statics().instance.Get(); }
board::Mahjong* PlaySceneHandler::CurrentGame() {
    PlaySceneHandler* handler = Instance();
    return handler ? handler->Game() : nullptr;
}

void PlaySceneHandler::OnEnterScene(const engine::Any&) {}
void PlaySceneHandler::OnLeaveScene() {}
void PlaySceneHandler::OnEscape() {}
void PlaySceneHandler::OnEnable() { Statics().instance = engine::Handle<PlaySceneHandler>(this); }
int PlaySceneHandler::StartingClock() const { return 0; }
int PlaySceneHandler::ScoreOfGame() const { return 0; }
void PlaySceneHandler::OpenPausePopup() {}
void PlaySceneHandler::OpenShop() {}
void PlaySceneHandler::OnDisable() {}
void PlaySceneHandler::OnDestroy() {}
void PlaySceneHandler::OnApplicationPause(bool) {}
void PlaySceneHandler::StartGame(int, int, bool, bool) {}
void PlaySceneHandler::RestartGame() {}
void PlaySceneHandler::PauseGame() {}
void PlaySceneHandler::ResumeGame() {}
void PlaySceneHandler::Reset() {}
void PlaySceneHandler::SetupController() {}
void PlaySceneHandler::SetupGame() {}
void PlaySceneHandler::SendStageStartEvent() {}
void PlaySceneHandler::SetTopTittle() {}
void PlaySceneHandler::SendLevelQualityLog(bool) {}
void PlaySceneHandler::SendContinueShowData() {}
bool PlaySceneHandler::IsButtonEnable() const { return false; }
bool PlaySceneHandler::IsPackageCleared(int) { return false; }
int PlaySceneHandler::GetNextNotClearedLevel(int, int) { return 0; }
bool PlaySceneHandler::IsFirstPackageClear() const { return false; }
void PlaySceneHandler::OnClickPause() {}
void PlaySceneHandler::OnClickBG() {}
void PlaySceneHandler::OnClickUndo() {}
void PlaySceneHandler::OnClickHint() {}
void PlaySceneHandler::OnClickShuffle() {}
void PlaySceneHandler::OnShop() {}
void PlaySceneHandler::OnAds() {}
void PlaySceneHandler::OnClickDailySpin() {}
void PlaySceneHandler::OnClickHint(PlayItem&) {}
void PlaySceneHandler::OnClickShuffle(PlayItem&) {}
void PlaySceneHandler::OnClickBomb(PlayItem&) {}
void PlaySceneHandler::OnClickTime(PlayItem&) {}
void PlaySceneHandler::OnClosePausePopup(const engine::Any&) {}
void PlaySceneHandler::OnCloseClearPopup(const engine::Any&) {}
void PlaySceneHandler::OnCloseFailPopup(const engine::Any&) {}
void PlaySceneHandler::OnCloseContinuePopup(const engine::Any&) {}
engine::Params PlaySceneHandler::ShowGiftPopup() { return {}; }
int PlaySceneHandler::GetItemPrice(const std::string&) const { return 0; }
void PlaySceneHandler::ProcessClickItem(PlayItem&, std::function<void(bool)>) {}
