/*
 * Runs a game from entering the scene to its end popup. A start request fades the screen, then a
 * routine takes one set-up step a frame: the old board goes, the overlay comes, the board view is
 * connected, the model is built and the save stamped with its level, and last come scenery, title
 * and reports. The board view signals the end back here, where it is logged and routed to a popup.
 * The save, the endless flag and the daily mark are shared by these steps, so their order matters.
 * Callbacks hold handles and look the scene up again when they run.
 */
#include "play/scene/PlaySceneHandler.h"

#include "core/CoreSignals.h"
#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "core/screens/ScreenEffects.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "play/bar/BotButtonManager.h"
#include "play/bar/PlayItem.h"
#include "play/bar/PlaySceneBackgroundChanger.h"
#include "play/board_view/UIController.h"
#include "play/popups/ClearPopupHandler.h"
#include "play/popups/FailPopupHandler.h"
#include "play/scene/BoosterPayment.h"
#include "play/scene/LevelReport.h"
#include "play/scene/PlayRoutes.h"
#include "play/scene/PlayTitle.h"
#include "progress/daily/DailyGameManager.h"
#include "progress/gifts/GiftManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LoggingSystem.h"
#include "services/cloud/CloudGlue.h"
#include "ui/messages/Indicator.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// One per world, not per handler, so the mark of the first start outlives a scene object that is
// destroyed and made again.
struct PlaySceneStatics {
    // Set on enabling and left alone on disabling, so a play scene kept loaded behind another
    // screen can still be found through Instance.
    engine::Handle<PlaySceneHandler> instance;
    // No game has started yet in this run: the start-up's request for the save's own level.
    bool firstStart = true;
};
PlaySceneStatics& Statics() { return engine::World::Current().Service<PlaySceneStatics>(); }

using Booster = booster_payment::Booster;

void Track(const char* name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking(name);
}

// Points into the data model, which keeps ownership. Null for a negative index, one past the end,
// or no model at all; callers have to check. It looks at ordinary packages only, so a daily
// month's index must not be passed.
Data::Package* PackageAt(int pack) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || pack < 0 || pack >= static_cast<int>(root->packages.size())) return nullptr;
    return &root->packages[pack];
}

std::string DailyMonthName(int month) {
    const DailyGameManager::Date first = DailyGameManager::GetDailyMonthDateTime(month);
    return DailyGameManager::MonthName(static_cast<unsigned>(first.month()));
}

}  // namespace

PlaySceneHandler* PlaySceneHandler::Instance() { return Statics().instance.Get(); }

// Null in two cases: no play scene exists, or it has no board, as between Reset and the building
// of the next model.
board::Mahjong* PlaySceneHandler::CurrentGame() {
    PlaySceneHandler* handler = Instance();
    return handler ? handler->Game() : nullptr;
}

// Popups stop the board's clocks while they are open, and the last one to close lets it go on.
void PlaySceneHandler::Awake() {
    // The callbacks keep a handle and not the bare pointer, so a signal that comes after this
    // object is gone finds null and does nothing.
    engine::Handle<PlaySceneHandler> self(this);
    CoreSignals& signals = CoreSignals::Get();
    popupOpening = signals.popupOpening.Connect([self] {
        if (PlaySceneHandler* handler = self.Get())
            if (UIController* board = handler->controller.Get()) board->StopTimer();
    });
    popupsClosed = signals.popupStackEmptied.Connect([self] {
        PlaySceneHandler* handler = self.Get();
        // A board left loaded behind another screen waits for its screen.
        if (!handler || !handler->GetObject().ActiveInHierarchy()) return;
        if (UIController* board = handler->controller.Get()) board->Resume();
    });
}

void PlaySceneHandler::OnEnable() {
    Statics().instance = engine::Handle<PlaySceneHandler>(this);
    BotButtonManager::SetIsPlaying(true);
}

void PlaySceneHandler::OnDisable() { BotButtonManager::SetIsPlaying(false); }

void PlaySceneHandler::OnDestroy() {
    // The subscriptions go first, so whatever the board view signals while it resets no longer
    // reaches a handler being destroyed. The model goes last, once the view has been reset.
    startSubscription.Reset();
    overSubscription.Reset();
    if (UIController* board = controller.Get()) board->Reset();
    mahjong.reset();
}

// --- Entering and leaving ---------------------------------------------------------------------------------

void PlaySceneHandler::OnEnterScene(const engine::Any& param) {
    GameStatics::Get().IsScroll = true;
    if (BotButtonManager* bar = BotButtonManager::Instance()) bar->ForceShow();
    if (engine::Camera* camera = cam.Get()) camera->SetMode(engine::ScaleMode::FitVisible);
    isEditorMode = false;
    // The parameters are package, level and an optional daily mark, by position and counted from
    // 0: {2, 11} is the twelfth level of the third package. With fewer than two, or a wrong type
    // in the first two, nothing is started or resumed.
    if (const auto* params = std::any_cast<engine::Params>(&param)) {
        const auto askedPack = engine::ParamAt<int>(param, 0);
        const auto askedLevel = engine::ParamAt<int>(param, 1);
        if (params->size() < 2 || !askedPack || !askedLevel) return;
        isDaily = params->size() >= 3 && engine::ParamAt<bool>(param, 2).value_or(false);
        // SaveIsFor runs as an argument, before the body of StartGame clears the first-start mark
        // it looks at. Called later, it would no longer take up an endless save at the start of a
        // run.
        StartGame(*askedPack, *askedLevel, false, SaveIsFor(*askedPack, *askedLevel, isDaily));
        return;
    }
    if (HasParam(param)) return;
    // With no parameters and no game in hand, the first level of the first package is asked for.
    // The saved board is taken up only if it was saved for that level and is not a daily one.
    if (!mahjong) {
        isDaily = false;
        StartGame(0, 0, false, SaveIsFor(0, 0, false));
        return;
    }
    // The game is still loaded behind the screen just left, so nothing is rebuilt: music, overlay
    // and clocks simply go on.
    if (!SoundHelper::IsPlaying(MUSIC)) SoundHelper::PlayBGM(MUSIC, 0, true, true);
    Korvane::Scene::ShowOverlay(OVERLAY_NAME);
    if (UIController* board = controller.Get()) board->Resume();
}

void PlaySceneHandler::OnLeaveScene() { Korvane::Scene::CloseOverlay(OVERLAY_NAME); }

// The saved board goes on only for the very level it was saved for. The first start of a run goes on with
// an endless save too: only the start-up asks for the save's own level before any game has begun.
bool PlaySceneHandler::SaveIsFor(int askedPack, int askedLevel, bool daily) const {
    DataConfig* config = DataConfig::Instance();
    if (!config) return false;
    const ::SaveState& save = config->Save();
    // A save without tiles holds no board to go on with, whatever level it names.
    if (save.tiles.empty()) return false;
    if (save.lastPackage != askedPack || save.lastLevel != askedLevel || (save.isDaily != 0) != daily) return false;
    GameStatics& statics = GameStatics::Get();
    const bool savedEndless = save.isTimeGame > 0;
    // This question also changes shared state: at the first start an endless save switches the
    // endless mode on, which makes the comparison below hold. The mode stays on, so the second
    // check in StartStep agrees although the first-start mark is cleared by then. Later in the run
    // an endless save does not match a request made in the ordinary mode.
    if (savedEndless && !statics.IsTimeGame && Statics().firstStart && !daily) statics.IsTimeGame = true;
    return savedEndless == statics.IsTimeGame;
}

// --- Starting ---------------------------------------------------------------------------------------------

void PlaySceneHandler::StartGame(int startPack, int startLevel, bool sameScene, bool isContinue) {
    Statics().firstStart = false;
    // Stays true until the last set-up step of the newest request, and RestartGame refuses while
    // it is. A request that was replaced never gets as far as clearing it.
    starting = true;
    // A start asked for while another is still on its way (the fade, or the steps of its set-up)
    // replaces it: two set-ups would mix one's level with the other's daily mark.
    const int request = ++startRequests;
    engine::Handle<PlaySceneHandler> self(this);
    auto begin = [self, request, startPack, startLevel, sameScene, isContinue] {
        // Checked when the fade calls back: if request 5 was made while 4 was fading, the callback
        // of 4 finds 5 here and starts no routine.
        if (PlaySceneHandler* handler = self.Get(); handler && handler->startRequests == request)
            handler->StartRoutine(AsynStartGame(self, request, startPack, startLevel, sameScene, isContinue));
    };
    // The first start covers the screen at once; later ones fade to black first.
    FxSceneSwitch::ShowFadeIn(begin, isNewPlay);
    if (CloudGlue* cloud = CloudGlue::Instance())
        cloud->SetCustomKey("Level", std::to_string(startPack) + " : " + std::to_string(startLevel));
    // Set only after the fade call above has been given the old value; set earlier, the first
    // start would fade like the later ones.
    isNewPlay = true;
    if (engine::Object* boardTile = ObjBoardTile.Get()) boardTile->SetActive(true);
}

// Between two frames the scene can go or a newer request can come, so both are checked before each
// step. A replaced routine stops where it stands, and the newer one begins at step 0, which drops
// any model already built.
engine::Routine PlaySceneHandler::AsynStartGame(engine::Handle<PlaySceneHandler> self, int request, int startPack,
                                                int startLevel, bool sameScene, bool isContinue) {
    for (int step = 0; step < START_STEPS; ++step) {
        PlaySceneHandler* handler = self.Get();
        if (!handler || handler->startRequests != request) co_return;
        handler->StartStep(step, startPack, startLevel, sameScene, isContinue);
        co_await engine::NextFrame();
    }
}

// The level comes in as arguments, but the daily mark is read from the member at each step. It
// must therefore keep its value until the last step, which is one reason RestartGame does not
// touch it during a start.
void PlaySceneHandler::StartStep(int step, int startPack, int startLevel, bool sameScene, bool isContinue) {
    DataConfig& config = *DataConfig::Instance();
    switch (step) {
        case 0:
            if (mahjong) Reset();
            if (!isContinue) {
                // A fresh level keeps nothing of the board before: not its tiles, tray, score or clock.
                config.ClearData();
                config.Save().timeAmount = 0;
            }
            break;
        case 1:
            // In a daily game the index is a month, not a package, so the overlay gets 0 instead.
            Korvane::Scene::ShowOverlay(OVERLAY_NAME, isDaily ? 0 : startPack);
            Indicator::Show();
            break;
        // Connected a step before the model exists, so a signal the board view raises while the
        // model is built is already heard.
        case 2: SetupController(); break;
        case 3: {
            // Until this step both members still name the game before, while the arguments name
            // the one being set up.
            pack = startPack;
            level = startLevel;
            // Opens the way for the new game's end; left true, its win or fail would be ignored by
            // OnGameOver.
            gameEnded = false;
            UIController* board = controller.Get();
            // A choice made while the level was being set up (a new game from the home menu) may have
            // cleared the save it was to go on with: then it starts fresh.
            const bool goesOn = isContinue && SaveIsFor(startPack, startLevel, isDaily);
            // The board is first written while the model is built: by then the save must name this level,
            // or a kill just after that write resumes another level with this one's tiles.
            if (!goesOn) config.ClearData();
            ::SaveState& save = config.Save();
            save.lastLevel = level;
            save.lastPackage = pack;
            save.isDaily = isDaily ? 1 : 0;
            mahjong = std::make_unique<board::Mahjong>(pack, level, board, isDaily, sameScene, goesOn);
            // Being allowed to go on is not enough: the model says whether it really took up the
            // saved board. If it did not, the undo steps, the match count and the clock of the
            // save do not belong to this board and start over.
            const bool continued = goesOn && mahjong->CurrentLevel().Continued();
            if (!continued) {
                save.undo_steps.clear();
                save.tileMatcheds = 0;
                // Needs the finished model, since the endless clock comes from the level's time
                // goal.
                save.timeAmount = StartingClock();
            }
            GameStatics& statics = GameStatics::Get();
            statics.IsDaily = isDaily;
            // The endless board is written as it now stands; its score, tray and clock stay the save's.
            if (statics.IsTimeGame) mahjong->OnChangeListTile();
            // Saved before the listeners of onGameCreated run, so they find the stored state
            // already naming this level.
            config.SaveState();
            onGameCreated();
            break;
        }
        case 4: SetupGame(); break;
        case 5:
            Indicator::Hide();
            starting = false;
            break;
        default: break;
    }
}

// The clock a new game starts from: the seconds left in the endless mode, seconds played otherwise.
int PlaySceneHandler::StartingClock() const {
    // An ordinary game counts up from 0. An endless one takes what its first time goal has left:
    // with 90 remaining the clock starts at 90. Without such a goal it is 0 as well.
    if (!mahjong || !GameStatics::Get().IsTimeGame) return 0;
    for (const auto& mission : mahjong->CurrentLevel().Missions())
        if (mission && mission->Type() == board::Mission::MType::TIME) return mission->GetRemainAmount();
    return 0;
}

// Plays the level of the game in hand again. A late call (a video watched for a replay, answered after
// the player went to another level) finds another game in hand, or one still being set up: it restarts
// the game in hand with that game's own daily mark, or nothing while a game is set up.
void PlaySceneHandler::RestartGame() {
    if (isEditorMode || starting || !mahjong) return;
    isDaily = mahjong->CurrentLevel().IsDailyLevel();
    // The level is the same but the board is fresh: passing false for going on makes step 0 clear
    // the save.
    StartGame(pack, level, true, false);
    SetTopTittle();
}

// Only a running game is paused, so a second call, or one after the game has ended, changes
// nothing.
void PlaySceneHandler::PauseGame() {
    if (mahjong && mahjong->State() == board::GameState::PLAY)
        if (UIController* board = controller.Get()) board->Pause();
}

// Only a paused game goes on. Without this check, closing a popup or coming back to the app could
// set the clocks going on a board that is already won or stuck.
void PlaySceneHandler::ResumeGame() {
    if (mahjong && mahjong->State() == board::GameState::PAUSE)
        if (UIController* board = controller.Get()) board->Resume();
}

void PlaySceneHandler::Reset() {
    if (UIController* board = controller.Get()) board->Reset();
    startSubscription.Reset();
    overSubscription.Reset();
    mahjong.reset();
    // An item still in progress belongs to the old board; a mark left set would make
    // ProcessClickItem ignore clicks on the new one.
    isOnProcessItem = false;
}

void PlaySceneHandler::SetupController() {
    UIController* board = controller.Get();
    if (!board) return;
    engine::Handle<PlaySceneHandler> self(this);
    startSubscription = board->onGameStart.Connect([self] {
        if (PlaySceneHandler* handler = self.Get()) handler->OnGameStart();
    });
    overSubscription = board->onGameOver.Connect([self](board::GameState state) {
        if (PlaySceneHandler* handler = self.Get()) handler->OnGameOver(state);
    });
}

void PlaySceneHandler::SetupGame() {
    // The theme's scenery is behind the board from its first frame on.
    if (PlaySceneBackgroundChanger* background = bgChanger.Get()) background->SetBg();
    if (!SoundHelper::IsPlaying(MUSIC)) SoundHelper::PlayBGM(MUSIC, 0, true, true);
    // Comes a step after the model is built, because the stage name and the title read the package
    // and level set there.
    SendStageStartEvent();
    SetTopTittle();
}

void PlaySceneHandler::OnGameStart() {}

// --- The end of a game ------------------------------------------------------------------------------------

void PlaySceneHandler::OnGameOver(board::GameState state) {
    // After Reset there is no model, so an end reported late has nothing to refer to.
    if (!mahjong) return;
    switch (state) {
        case board::GameState::FAIL:
            // A game ends once, however often its end is reported.
            if (gameEnded) return;
            gameEnded = true;
            // Logged before the popup opens, while the board still stands as it was lost: the
            // value depends on the tiles and goals left.
            SendLevelQualityLog(false);
            LoggingSystem::endStageEvent(0, -1, 0);
            OpenFailPopup();
            break;
        case board::GameState::WIN: {
            if (gameEnded) return;
            gameEnded = true;
            SendLevelQualityLog(true);
            const board::Level& played = mahjong->CurrentLevel();
            LoggingSystem::endStageEvent(1, played.StarCount(), 0);
            // Passed by position, in the order hint, bomb, shuffle, timer. All four are plain
            // integers, so a changed order would still compile.
            const std::array<int, 4> used = {mahjong->HintUsed, mahjong->BombUsed, mahjong->ShuffleUsed,
                                             mahjong->TimerUsed};
            engine::Handle<PlaySceneHandler> self(this);
            Korvane::Scene::ShowPopup(CLEAR_POPUP, ClearPopupHandler::Param(ScoreOfGame(), played, used, isDaily),
                                      [self](const engine::Any& result) {
                                          if (PlaySceneHandler* handler = self.Get())
                                              handler->OnCloseClearPopup(result);
                                      });
            break;
        }
        // Other states, such as a timeout, do not end the game here, so gameEnded stays false and
        // a later win or fail is still handled.
        default: {
            UIController::isTimePuased() = true;
            // Left out for daily games: their index is a month, and the count would land on an
            // unrelated package's level.
            if (!isDaily) SendContinueShowData();
            // The model's own state decides, not the one reported. Only a stuck or lost board is
            // set going again at once and its clock freed; otherwise the pause flag is still set
            // when this returns.
            const board::GameState own = mahjong->State();
            if (own == board::GameState::STUCK || own == board::GameState::LOSE) {
                mahjong->ResumeGame();
                UIController::isTimePuased() = false;
            }
            break;
        }
    }
    // Listeners hear of an end after it has been logged and its popup asked for. A repeated win or
    // fail returns earlier and does not reach them.
    onGameRouted(state);
}

// The endless score is kept by the board view and the ordinary one by the model. Without a board
// view an endless game falls back to the model's score, and with no model either the result is 0.
int PlaySceneHandler::ScoreOfGame() const {
    if (GameStatics::Get().IsTimeGame)
        if (UIController* board = controller.Get()) return board->EndlessScore();
    return mahjong ? mahjong->Score : 0;
}

void PlaySceneHandler::OpenFailPopup() {
    if (!mahjong) return;
    engine::Handle<PlaySceneHandler> self(this);
    Korvane::Scene::ShowPopup(FAIL_POPUP, FailPopupHandler::Param(mahjong->CurrentLevel(), isDaily),
                              [self](const engine::Any& result) {
                                  if (PlaySceneHandler* handler = self.Get()) handler->OnCloseFailPopup(result);
                              });
}

// --- Analytics and the title ------------------------------------------------------------------------------

void PlaySceneHandler::SendStageStartEvent() {
    std::string name;
    if (isDaily) {
        name = DailyMonthName(pack);
    } else if (const Data::Package* package = PackageAt(pack)) {
        name = package->display;
    }
    // The level is its index from 0 here, while LevelId counts from 1: the twelfth level of a
    // package displayed as "Sea" gives "Sea_11". A package the model does not have leaves just
    // "_11".
    LoggingSystem::startStageEvent(name + "_" + std::to_string(level));
}

void PlaySceneHandler::SetTopTittle() {
    if (isDaily) {
        title = play_title::DailyLevel(DailyMonthName(pack), level);
    } else {
        title = play_title::PackageLevel(pack, level, title);
        // The endless title replaces the package title made just above. Only an ordinary package
        // game reaches the profile below, so neither daily nor endless play moves the player's
        // current level.
        if (GameStatics::Get().IsTimeGame) {
            UIController* board = controller.Get();
            title = play_title::Endless(board ? board->EndlessScore() : 0);
        } else if (DataGameModel* profile = DataGameSave::data()) {
            profile->CurLevel = level;
            profile->CurPackage = pack;
        }
    }
    if (engine::TextRenderer* text = TxtTop.Get()) text->SetText(title);
}

void PlaySceneHandler::SendLevelQualityLog(bool isWin) {
    // Both flags are cleared before the check for a board, so they are ready for the next game
    // even when no report can be sent.
    UIController::isFirstTileClick() = false;
    UIController::isTimePuased() = false;
    UIController* board = controller.Get();
    if (!mahjong || !board) return;
    const std::string id = level_report::LevelId(pack, level, isDaily);
    const int tiles = board->TileCount();
    if (isWin) {
        const float value = level_report::WonQuality(UIController::oneGamePlayingTime(), tiles);
        LoggingSystem::logEvent("LevelQuality", {id, "1", fmt::format("{}", value)});
        return;
    }
    // The last two arguments are the goals missing and the goals in total. Both are integers
    // passed by position, so swapping them would compile and give a wrong share.
    const float value = level_report::LostQuality(
        board->GetLeftTilesOnBoard(), tiles, mahjong->HasMissionType(board::Mission::MType::TIME),
        mahjong->GetTargetMissionNumberBirdOrGold(), mahjong->GetUnclearedMissionNumber(),
        mahjong->GetTotalMissionNumber());
    // Only a lost game carries this fourth field, so a reader of the event has to expect three
    // values after a win and four after a loss.
    const bool timedOut = mahjong->State() == board::GameState::TIMEOVER;
    LoggingSystem::logEvent("LevelQuality", {id, "0", fmt::format("{}", value), timedOut ? "true" : "false"});
}

void PlaySceneHandler::SendContinueShowData() {
    Data::Package* package = PackageAt(pack);
    if (!package || level < 0 || level >= static_cast<int>(package->levels.size())) return;
    Data::Level& played = package->levels[level];
    // Counted and stored before the event is sent, so the event carries the new number: a level
    // continued twice before reports 3.
    played.record().continueCount += 1;
    played.SaveContext();
    LoggingSystem::logEvent(fmt::format("LevelContinue_{}_{}", package->display, played.index),
                            {std::to_string(played.record().continueCount)});
}

// --- Questions --------------------------------------------------------------------------------------------

bool PlaySceneHandler::IsButtonEnable() const {
    if (!mahjong) return false;
    const board::GameState state = mahjong->State();
    // A paused game still leaves the buttons enabled; a won, stuck or lost one does not.
    return state != board::GameState::WIN && state != board::GameState::STUCK && state != board::GameState::LOSE;
}

bool PlaySceneHandler::IsPackageCleared(int packIndex) {
    Data::Package* package = PackageAt(packIndex);
    return package && package->ClearedLevelCount() == static_cast<int>(package->levels.size());
}

// Searches from `from` to the end and does not wrap round. With levels 0 to 3 cleared and 4 open,
// a start at 2 gives 4; a start past the end gives 0. So 0 can mean the first level or that
// nothing was found, and the caller cannot tell which.
int PlaySceneHandler::GetNextNotClearedLevel(int packIndex, int from) {
    Data::Package* package = PackageAt(packIndex);
    if (!package) return 0;
    for (int at = std::max(from, 0); at < static_cast<int>(package->levels.size()); ++at)
        if (package->levels[at].record().clearCount == 0) return at;
    return 0;
}

bool PlaySceneHandler::IsFirstPackageClear() const {
    // In a daily game the index is a month, which would otherwise be looked up as a package.
    // Below, the answer is true only while all levels are cleared but the package's own record is
    // not yet marked so.
    if (isDaily) return false;
    Data::Package* package = PackageAt(pack);
    return package && IsPackageCleared(pack) && !package->record().isCleared;
}

// --- Controls ---------------------------------------------------------------------------------------------

void PlaySceneHandler::OnClickPause() {
    if (!mahjong || Korvane::Scene::IsPopupShowing()) return;
    const board::GameState state = mahjong->State();
    if (state == board::GameState::WIN || state == board::GameState::STUCK || state == board::GameState::LOSE) return;
    SoundHelper::Play("click");
    // Paused before the popup is asked for, so the clocks stand still already while it opens.
    PauseGame();
    OpenPausePopup();
}

void PlaySceneHandler::OnEscape() {
    if (Korvane::Scene::IsPopupOpen(PAUSE_POPUP)) return;
    // Does nothing unless the game is running, so a game already paused keeps its state.
    PauseGame();
    OpenPausePopup();
}

void PlaySceneHandler::OpenPausePopup() {
    engine::Handle<PlaySceneHandler> self(this);
    Korvane::Scene::ShowPopup(PAUSE_POPUP, {}, [self](const engine::Any& result) {
        if (PlaySceneHandler* handler = self.Get()) handler->OnClosePausePopup(result);
    });
}

void PlaySceneHandler::OnClickBG() {
    if (Korvane::Scene::IsPopupOpen()) return;
    if (BotButtonManager* bar = BotButtonManager::Instance()) bar->Show();
    if (UIController* board = controller.Get()) board->OnClickBG();
}

void PlaySceneHandler::OnClickUndo() {
    UIController* board = controller.Get();
    if (!board || !GetObject().ActiveInHierarchy()) return;
    // A popup on its way out also blocks undo, so the tap that closed it cannot take back a move
    // as well.
    if (Korvane::Scene::IsPopupOpen() || Korvane::Scene::IsPopupClosing()) return;
    Track(AnalyticsManager::GAMEPLAY_CLICK_UNDO);
    board->Undo();
    isOnProcessItem = false;
}

void PlaySceneHandler::OnClickHint() {
    UIController* board = controller.Get();
    if (!board || !GetObject().ActiveInHierarchy()) return;
    Track(AnalyticsManager::GAMEPLAY_CLICK_HINT);
    // A hint the board would not show costs nothing.
    if (!board->CanHint()) return;
    // Payment is the last step that can refuse. Whatever else may stop the hint has to be checked
    // above it, or the player could pay and get nothing.
    if (!PayForBooster(static_cast<int>(Booster::Hint))) return;
    board->FocusHint();
    SoundHelper::Play("hint");
    isOnProcessItem = false;
}

void PlaySceneHandler::OnClickShuffle() {
    UIController* board = controller.Get();
    // A shuffle asked for while the tiles still move is dropped before it is tracked or paid for.
    if (!board || !GetObject().ActiveInHierarchy() || board->IsBoardAnimating()) return;
    Track(AnalyticsManager::GAMEPLAY_CLICK_SHUFFLE);
    if (!board->CanShuffle()) return;
    if (!PayForBooster(static_cast<int>(Booster::Shuffle))) return;
    board->Shuffle(false);
    isOnProcessItem = false;
}

// `kind` is the number of a Booster, 0 for a hint and 1 for a shuffle. The caller may run the
// booster only when this returns true; a false answer may already have opened the shop.
bool PlaySceneHandler::PayForBooster(int kind) {
    const auto booster = static_cast<Booster>(kind);
    const booster_payment::Means means = booster_payment::Choose(booster);
    if (means == booster_payment::Means::None) {
        OpenShop();
        return false;
    }
    return booster_payment::Pay(booster, means);
}

// The shop; while the game has none, the coins-for-a-video popup stands in for it.
void PlaySceneHandler::OpenShop() {
    Korvane::Scene::ShowPopup(Korvane::Scene::HasPopup(STORE_POPUP) ? STORE_POPUP : NEED_COIN_POPUP);
}

void PlaySceneHandler::OnShop() {
    if (!GetObject().ActiveInHierarchy()) return;
    SoundHelper::Play("click");
    Track(AnalyticsManager::GAMEPLAY_CLICK_SHOP);
    OpenShop();
}

void PlaySceneHandler::OnAds() {
    if (!GetObject().ActiveInHierarchy()) return;
    Track(AnalyticsManager::GAMEPLAY_CLICK_ICON_WATCHADS);
    SoundHelper::Play("click");
    Korvane::Scene::ShowPopup(NEED_COIN_POPUP);
}

void PlaySceneHandler::OnClickDailySpin() { SoundHelper::Play("click"); }

void PlaySceneHandler::OnClickHint(PlayItem&) {}
void PlaySceneHandler::OnClickShuffle(PlayItem&) {}
void PlaySceneHandler::OnClickBomb(PlayItem&) {}
void PlaySceneHandler::OnClickTime(PlayItem&) {}

// On coming back under an open popup the game stays paused; closing the last popup lets it go on,
// through the signal connected in Awake.
void PlaySceneHandler::OnApplicationPause(bool paused) {
    if (paused)
        PauseGame();
    else if (!Korvane::Scene::IsPopupOpen())
        ResumeGame();
}

// --- Complete, and reached by no control ------------------------------------------------------------------

engine::Params PlaySceneHandler::ShowGiftPopup() {
    std::string kind = "gift";
    // With 10 packages, finishing the one at index 8 gives "clear", as 9 is still below 10;
    // finishing index 9 gives "last". In every other case the kind stays "gift".
    if (IsFirstPackageClear()) kind = pack + 1 < play_routes::PackageCount() ? "clear" : "last";
    // Read before either branch below changes the gift's records, so the values returned describe
    // the gift as it was offered.
    const auto [item, amount] = GiftManager::GetGiftInfo(pack, level);
    if (kind == "gift") {
        // A heart is not marked as received, while the stored value below is set to 0 for every
        // ordinary gift.
        if (item != "heart")
            if (Data::DataRoot* root = DataContainer::Root()) {
                root->gameData.record().receivedGift[GiftManager::ReceivedKey(pack, level)] = true;
                root->gameData.SaveContext();
            }
        engine::World::Current().Service<engine::Settings>().SetInt(GiftManager::StoredKey(pack, level), 0);
    } else {
        GiftManager::GetGift(pack, level);
    }
    // Read by position: kind, item, amount, then the level counted from 0.
    return {kind, item, amount, level};
}

int PlaySceneHandler::GetItemPrice(const std::string& item) const {
    // The price grows by 10 with each use in this game and stops after four: a shuffle costs 60 at
    // first, 80 after two uses and 100 from the fourth on, a bomb 70 to 110. With no game the
    // first price holds, a hint is 15 throughout, and an unknown item gives 0.
    const int shuffles = mahjong ? std::min(mahjong->ShuffleUsed, 4) : 0;
    const int timers = mahjong ? std::min(mahjong->TimerUsed, 4) : 0;
    const int bombs = mahjong ? std::min(mahjong->BombUsed, 4) : 0;
    if (item == "hint") return 15;
    if (item == "shuffle") return 60 + 10 * shuffles;
    if (item == "timer") return 60 + 10 * timers;
    if (item == "bomb") return 70 + 10 * bombs;
    return 0;
}

// Once at a time: an item the wallet holds is used at once; otherwise the purchase popup offers it for its
// price, and a purchase that goes through is paid in coins.
void PlaySceneHandler::ProcessClickItem(PlayItem& button, std::function<void(bool)> callback) {
    if (isOnProcessItem) return;
    // Blocks further item clicks until it is cleared. A purchase turned down clears it below;
    // after a use it stays set here, and Reset or a finished undo, hint or shuffle clears it.
    isOnProcessItem = true;
    const std::string item = button.ItemId();
    if (Korvane::Wallet::GetItemCount(item) > 0) {
        SoundHelper::Play(item);
        button.PlaySelectParticle();
        Korvane::Wallet::Use(item, 1, "Play_" + item);
        // The spent item is stored before the callback runs, so a kill during the item's effect
        // does not give it back.
        Korvane::Wallet::Save();
        LoggingSystem::logEvent("GetItem", {"purchaseItemPopup", item});
        // The argument tells how the item was paid for: false from the wallet's stock, true with
        // coins.
        if (callback) callback(false);
        return;
    }
    PauseGame();
    // Taken once and captured, so the coins charged are the price the popup offered, even if the
    // use counts change meanwhile.
    const int price = GetItemPrice(item);
    engine::Handle<PlaySceneHandler> self(this);
    Korvane::Scene::ShowPopup(PURCHASE_ITEM_POPUP, engine::Params{item, price},
                              [self, item, price, callback](const engine::Any& result) {
                                  PlaySceneHandler* handler = self.Get();
                                  if (!handler) return;
                                  // Goes on before the answer is looked at, so the game runs again
                                  // after a refusal too, and an item bought acts on a running
                                  // board.
                                  handler->ResumeGame();
                                  // An empty result, or one that is not a bool, counts as a
                                  // refusal: no coins are taken.
                                  if (engine::AnyAs<bool>(result).value_or(false)) {
                                      CoinManager::Use(price, "Play_" + item);
                                      SoundHelper::Play(item);
                                      if (callback) callback(true);
                                  } else {
                                      handler->isOnProcessItem = false;
                                  }
                              });
}
