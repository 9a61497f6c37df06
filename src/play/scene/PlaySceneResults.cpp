// What the play scene does with the answer of each of its popups: the pause card, the clear and fail
// popups, the continue offers; and the ways out of a level to the level list and the calendar.
#include "play/scene/PlaySceneHandler.h"
#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Log.h"
#include "play/bar/BotButtonManager.h"
#include "play/board_view/UIController.h"
#include "play/popups/ClearPopupHandler.h"
#include "play/popups/FailPopupHandler.h"
#include "play/scene/PlayRoutes.h"
#include "progress/director/Director.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/messages/Indicator.h"
#include <algorithm>

namespace {

// Results of the popups arrive as text; anything else reads as none.
std::string ResultText(const engine::Any& result) {
    if (auto text = engine::AnyAs<std::string>(result)) return *text;
    // The Any may hold a null char pointer. It reads as empty text here, because building a
    // std::string from null is undefined.
    if (auto chars = engine::AnyAs<const char*>(result)) return *chars ? *chars : "";
    return {};
}

}  // namespace

// --- Popup results ----------------------------------------------------------------------------------------

void PlaySceneHandler::OnClosePausePopup(const engine::Any& result) {
    // Only the three results below act. Any other text leaves the game as it stands, neither
    // resumed nor restarted.
    const std::string choice = ResultText(result);
    if (choice == "Restart") {
        LoggingSystem::endStageEvent(0, -1, 0);
        RestartGame();
    } else if (choice == "Play") {
        ResumeGame();
    } else if (choice == "Exit") {
        LoggingSystem::endStageEvent(0, -1, 0);
        // Leaving from the pause card does not change the scene at once. The fail popup comes up
        // first, and its own result decides between another try and the way out.
        OpenFailPopup();
    }
}

void PlaySceneHandler::OnCloseClearPopup(const engine::Any& result) {
    const std::string choice = ResultText(result);
    DataConfig& config = *DataConfig::Instance();
    const int count = play_routes::LevelCount(pack, isDaily);
    if (choice == ClearPopupHandler::NEXT) {
        config.ClearData();
        play_routes::ClearGoalViews();
        // The level after the last wraps to the first of the same package: with 20 levels, level
        // 18 leads to 19, and 19 leads to 0.
        Korvane::Scene::ChangeTo(SCENE_NAME, engine::Params{pack, level + 1 < count ? level + 1 : 0});
    } else if (choice == ClearPopupHandler::UNLESS) {
        play_routes::ClearGoalViews();
        // Package 0 level 0 also names an ordinary level, so the parameters alone can't tell the
        // two games apart. The flag is set before the scene change for that reason.
        GameStatics::Get().IsTimeGame = true;
        config.ClearData();
        Korvane::Scene::ChangeTo(SCENE_NAME, engine::Params{0, 0});
    } else if (choice == "Clear") {
        config.ClearData();
        play_routes::ClearGoalViews();
        Korvane::Scene::ChangeTo(SCENE_NAME, engine::Params{pack + 1, 0});
    } else if (choice == ClearPopupHandler::EXIT && isDaily) {
        // The daily case must be tested before the plain exit. In a daily game pack and level are
        // a month and a day, and ExitToLevels would write them to the profile as the player's
        // package and level.
        ExitToDaily();
    } else if (choice == ClearPopupHandler::EXIT) {
        config.ClearData();
        // Finds the level to offer next. With 5 packages of 20 levels, package 2 level 19 gives
        // 20, which is past the end, so package 3 level 0 follows. In package 4, the last, there
        // is nothing further and level 19 is kept.
        int nextPack = pack, nextLevel = level + 1;
        if (nextLevel >= count) {
            if (pack + 1 < play_routes::PackageCount()) {
                nextPack = pack + 1;
                nextLevel = 0;
            } else {
                nextLevel = level;
            }
        }
        ExitToLevels(nextPack, nextLevel);
    } else {
        // A result that matches no choice replays the level, so the player is not left on a
        // finished board.
        RestartGame();
    }
}

void PlaySceneHandler::OnCloseFailPopup(const engine::Any& result) {
    const std::string choice = ResultText(result);
    engine::Log::Info("FailPopup: " + choice);
    if (choice == FailPopupHandler::REPLAY || choice == FailPopupHandler::DAILY_FREE) {
        RestartGame();
    } else if (choice == FailPopupHandler::CLOSE && isDaily) {
        ExitToDaily();
    } else if (choice == FailPopupHandler::CLOSE) {
        if (!Korvane::Scene::HasScreen(play_routes::LEVEL_SCENE)) {
            // Without a level list to go back to, the player tries the level again.
            RestartGame();
            return;
        }
        Indicator::Show("");
        // The callback captures copies and not this, so it doesn't depend on the handler still
        // being there when it runs.
        const int toPack = pack, toLevel = level;
        Director::BuildLevelMeshDic(toPack, [toPack, toLevel] {
            Korvane::Scene::ChangeTo(play_routes::LEVEL_SCENE, engine::Params{toPack, toLevel});
        });
    } else if (choice == FailPopupHandler::DAILY_AD) {
        engine::Handle<PlaySceneHandler> self(this);
        if (AdManager* ads = AdManager::Instance())
            ads->ShowVideo([self] {
                LoggingSystem::logEvent("RewardAds", {"FailPopup", "Receive"});
                // The video can outlast the scene, so the handler is looked up through its handle
                // again. The reward is logged even if the handler is gone.
                if (PlaySceneHandler* handler = self.Get()) handler->RestartGame();
            });
    }
}

void PlaySceneHandler::ExitToLevels(int nextPack, int nextLevel) {
    // Without a profile only the saving is skipped; the player still leaves the level.
    if (DataGameModel* profile = DataGameSave::data()) {
        profile->CurPackage = nextPack;
        profile->CurLevel = nextLevel;
    }
    GameStatics::Get().ChapterSelect = nextPack;
    if (!Korvane::Scene::HasScreen(play_routes::LEVEL_SCENE)) {
        // Without a level list, leaving a cleared level plays the one the list would open.
        play_routes::ClearGoalViews();
        Korvane::Scene::ChangeTo(SCENE_NAME, engine::Params{nextPack, nextLevel});
        return;
    }
    Indicator::Show("");
    Director::BuildLevelMeshDic(nextPack, [nextPack, nextLevel] {
        Korvane::Scene::ChangeTo(play_routes::LEVEL_SCENE, engine::Params{nextPack, nextLevel});
    });
}

void PlaySceneHandler::ExitToDaily() {
    if (Korvane::Scene::HasScreen(play_routes::DAILY_SCENE)) {
        Korvane::Scene::ChangeTo(play_routes::DAILY_SCENE, engine::Params{DAILY_FROM_PLAY, pack, level});
        return;
    }
    // Without the calendar, the player goes back to the packages where they left them.
    DataConfig::Instance()->ClearData();
    play_routes::ClearGoalViews();
    const DataGameModel* profile = DataGameSave::data();
    // pack and level hold a month and a day here, so the place to return to comes from the
    // profile, or is package 0 level 0 without one. The closing false makes it an ordinary game.
    Korvane::Scene::ChangeTo(SCENE_NAME,
                             engine::Params{profile ? profile->CurPackage : 0, profile ? profile->CurLevel : 0, false});
}

void PlaySceneHandler::OnCloseContinuePopup(const engine::Any& result) {
    if (!mahjong) return;
    // Counted before the answer is read, so giving up counts too.
    mahjong->HasContinue += 1;
    const std::string choice = ResultText(result);
    if (choice == "GiveUp") {
        LoggingSystem::endStageEvent(0, -1, 0);
        OpenFailPopup();
        SendLevelQualityLog(false);
        return;
    }
    const board::GameState state = mahjong->State();
    // The popup's answer doesn't say why the game stopped, so the board's state picks the remedy:
    // a shuffle for STUCK or LOSE, extra time for TIMEOVER. In other states the method returns
    // without resuming.
    const bool stuck = state == board::GameState::STUCK || state == board::GameState::LOSE;
    const bool timeOver = state == board::GameState::TIMEOVER;
    if (!stuck && !timeOver) return;
    const std::string item = stuck ? "shuffle" : "timer";
    engine::Handle<PlaySceneHandler> self(this);
    // Shared by the four ways to continue. It keeps stuck by value, so a video that ends later
    // still applies the remedy chosen here. If the handler or its board is gone, nothing is
    // applied or resumed.
    auto remedy = [self, stuck](bool purchased) {
        PlaySceneHandler* handler = self.Get();
        UIController* board = handler ? handler->controller.Get() : nullptr;
        if (!board) return;
        if (stuck)
            board->Shuffle(purchased);
        else
            board->AddExtraTime(purchased);
        handler->ResumeGame();
    };
    if (choice == "ShowAd") {
        AdManager* ads = AdManager::Instance();
        // With no video ready the continue is granted at once, and neither of the two events below
        // is logged.
        if (!ads || !ads->IsRewardedVideoAvailable()) {
            remedy(true);
            return;
        }
        ads->ShowVideo([remedy, item] {
            remedy(true);
            LoggingSystem::logEvent("UseItem", {"ContinueReward", item});
            LoggingSystem::logEvent("RewardAds", {"ContinuePopup", "Receive"});
        });
    } else if (choice == "Use") {
        Korvane::Wallet::Use(item, 1, "ContinueUse");
        remedy(false);
        LoggingSystem::logEvent("UseItem", {"ContinueUse", item});
    } else if (choice == "Coin") {
        remedy(true);
        LoggingSystem::logEvent("UseItem", {"ContinueCoin", item});
    } else if (choice == "Free") {
        remedy(false);
        LoggingSystem::logEvent("UseItem", {"ContinueFree", item});
    }
}
