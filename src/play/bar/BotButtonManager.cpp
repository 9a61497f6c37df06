#include "play/bar/BotButtonManager.h"

namespace {
struct BarStatics {
    bool isPlaying = false;
};
BarStatics& Statics() { return engine::World::Current().Service<BarStatics>(); }
}  // namespace

bool BotButtonManager::IsPlaying() { return Statics().isPlaying; }
void BotButtonManager::SetIsPlaying(bool playing) { Statics().isPlaying = playing; }
void BotButtonManager::SetTxtHint() {}
void BotButtonManager::SetTxtShuffle() {}
void BotButtonManager::LostCoin(int, int) {}
void BotButtonManager::Show() {}
void BotButtonManager::ForceShow() {}
void BotButtonManager::ResetTimeWait() { TimeHide = AUTO_HIDE_SECONDS; }
void BotButtonManager::OnHome() {}
void BotButtonManager::OnCloseLevelPopup(const engine::Any&) {}
void BotButtonManager::OnChangePackageScene() {}
void BotButtonManager::OnHome2() {}
void BotButtonManager::OnShop() {}
void BotButtonManager::OnChallenge() {}
void BotButtonManager::OnQuest() {}
void BotButtonManager::Start() {}
void BotButtonManager::OnDestroy() { Singleton::OnDestroy(); }

NextLevelPick PickNextLevel(int pack, int level, bool, int, int, int) { return {pack, level}; }
