// The handler of the screen "PlayScene", where a level is played. It starts a level, or resumes the board in
// progress, one step per frame; it owns the board model of the running game and hands it to the board view
// (UIController), which does everything on the board. Around the board it decides what happens: the end of
// a game (win, failure, no move left), pause and the back key, the bar's boosters and their payment, the
// title line, the level's analytics, and the results the level popups close with.
//
// Parameters of "PlayScene":
//   [pack, level]            level `level` of package `pack` (0-based)
//   [pack, level, isDaily]   with isDaily true: daily month `pack`, day `level`
//   none                     back to the screen: the loaded game resumes, or package 0 level 0 starts
// The saved board is continued only when it holds tiles of the very level asked for (package, level, daily
// flag and endless mode alike); any other level starts fresh. The first entry of a run continues an endless
// save, since only the start-up asks for the save's own level then.
//
// Who calls what: the scene manager sends the scene messages; the bar's buttons call the OnClick entries;
// level popups are opened here and answer through the OnClose callbacks; other screens read the running
// game through the statics. Everything runs on the main thread.
#pragma once

#include "board/game/Mahjong.h"
#include "core/screens/Handlers.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
class TextRenderer;
}  // namespace engine
class UIController;
class PlayItem;
class PlaySceneBackgroundChanger;

class PlaySceneHandler : public SceneHandler {
public:
    static constexpr const char* SCENE_NAME = "PlayScene";
    static constexpr const char* OVERLAY_NAME = "PlayOverlay";
    static constexpr const char* PAUSE_POPUP = "PausePopup";
    static constexpr const char* CLEAR_POPUP = "ClearPopup";
    static constexpr const char* FAIL_POPUP = "FailPopup";
    static constexpr const char* STORE_POPUP = "StorePopup";
    static constexpr const char* NEED_COIN_POPUP = "NeedCoinPopup";
    static constexpr const char* PURCHASE_ITEM_POPUP = "PurchaseItemPopup";
    static constexpr const char* MUSIC = "ingame";
    // The origin code "PLAY" of the daily scene.
    static constexpr int DAILY_FROM_PLAY = 2;
    // The start runs one step a frame.
    static constexpr int START_STEPS = 6;

    // The open play scene's handler, or none.
    static PlaySceneHandler* Instance();
    // The running game of the play scene, or none (before the first start, and during a restart).
    static board::Mahjong* CurrentGame();

    // The running game and what it is.
    board::Mahjong* Game() const { return mahjong.get(); }
    int Package() const { return pack; }
    int LevelNumber() const { return level; }
    bool IsDailyGame() const { return isDaily; }
    // True from the first start step until the board model exists.
    bool IsStarting() const { return starting; }
    // The title line as it stands ("Amazing Forest - 1", "JAN - 4", "Endless : 120").
    const std::string& Title() const { return title; }

    // Scene messages.
    void DoDataExchange() override {}
    void OnEnterScene(const engine::Any& param) override;
    void OnLeaveScene() override;
    void OnEscape() override;

    // Component steps: the bar's "playing" flag follows this object's activity.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Starting and stopping.
    void StartGame(int pack, int level, bool sameScene, bool isContinue);
    void RestartGame();
    void PauseGame();
    void ResumeGame();
    void Reset();
    void SetupController();
    void SetupGame();

    // Analytics and the title.
    void SendStageStartEvent();
    void SetTopTittle();
    void SendLevelQualityLog(bool isWin);
    void SendContinueShowData();

    // Questions about the game and the packages.
    bool IsButtonEnable() const;
    static bool IsPackageCleared(int pack);
    static int GetNextNotClearedLevel(int pack, int from);
    bool IsFirstPackageClear() const;

    // Controls of the screen and the bar.
    void OnClickPause();
    void OnClickBG();
    void OnClickUndo();
    void OnClickHint();
    void OnClickShuffle();
    void OnShop();
    void OnAds();
    void OnClickDailySpin();
    // The booster buttons' own entries; they do nothing, so that the purchase path behind them stays closed.
    void OnClickHint(PlayItem& button);
    void OnClickShuffle(PlayItem& button);
    void OnClickBomb(PlayItem& button);
    void OnClickTime(PlayItem& button);

    // Close callbacks of the level popups.
    void OnClosePausePopup(const engine::Any& result);
    void OnCloseClearPopup(const engine::Any& result);
    void OnCloseFailPopup(const engine::Any& result);
    void OnCloseContinuePopup(const engine::Any& result);

    // Complete, and reached by no control.
    // [kind, item, amount, level number]: "gift", or "clear"/"last" for a first cleared package.
    engine::Params ShowGiftPopup();
    int GetItemPrice(const std::string& item) const;
    void ProcessClickItem(PlayItem& button, std::function<void(bool)> callback);

    // Developer tools, reached by no control. Each does nothing unless the install profile's cheat switch
    // is on (Korvane::Profile::IsEnableCheat).
    static constexpr double RESTART_LOOP_SPEED = 2;
    static constexpr int RESTART_LOOP_COUNT = 100;
    static constexpr double RESTART_LOOP_SECONDS = 3;
    static constexpr double SCREENSHOT_SPEED = 3;
    static constexpr int SCREENSHOT_FIRST_PACKAGE = 8;
    static constexpr double SCREENSHOT_SETTLE_SECONDS = 3;
    // The tour's folder, relative to the app's data folder, which here is the writable folder.
    static constexpr const char* SCREENSHOT_FOLDER = "/../ScreenShot";
    // An empty entry, kept for a control that may be bound to it.
    void OnClickToEditor() {}
    // A bomb on the board, not purchased.
    void OnBombTest();
    // Restarts the level RESTART_LOOP_COUNT times, RESTART_LOOP_SECONDS apart, at double speed.
    void StartRestartLoop();
    // Plays every level from SCREENSHOT_FIRST_PACKAGE on and captures each into the screenshot folder.
    void StartScreenShotTour();
    // Where the tour writes: SCREENSHOT_FOLDER below `dataFolder`, never above it, whatever the text says.
    static std::filesystem::path ScreenShotFolder(const std::filesystem::path& dataFolder);
    // "<display>_<level>.png", with anything that could leave the folder taken out of the name.
    static std::string ScreenShotName(const std::string& display, int level);

    // Raised after every start has made its board model, and after every game-over routing.
    engine::Signal<> onGameCreated;
    engine::Signal<board::GameState> onGameRouted;

    // Scene references, set when the screen is built.
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::Camera> boardCam;
    engine::Handle<UIController> controller;
    engine::Handle<PlaySceneBackgroundChanger> bgChanger;
    engine::Handle<engine::TextRenderer> TxtTop;
    engine::ObjectRef ObjBoardTile;

    bool isEditorMode = false;
    bool isOnProcessItem = false;
    bool isDaily = false;
    bool isNewPlay = false;
    bool onPackScreenShot = false;

private:
    static engine::Routine AsynStartGame(engine::Handle<PlaySceneHandler> self, int request, int pack, int level,
                                         bool sameScene, bool isContinue);
    static engine::Routine CoRestartLoop(engine::Handle<PlaySceneHandler> self);
    static engine::Routine CoScreenShotTour(engine::Handle<PlaySceneHandler> self);
    void StartStep(int step, int pack, int level, bool sameScene, bool isContinue);
    void OnGameStart();
    void OnGameOver(board::GameState state);
    // Whether the saved board may be continued for this level.
    bool SaveIsFor(int pack, int level, bool daily) const;
    int StartingClock() const;
    int ScoreOfGame() const;
    void OpenPausePopup();
    void OpenShop();
    void ExitToLevels(int nextPack, int nextLevel);
    void ExitToDaily();
    void OpenFailPopup();
    // Hint and shuffle: pays from stock or coins for a booster the board accepted; opens the shop (or the
    // coins popup while there is no shop) when neither covers it. Kind 0 hint, 1 shuffle.
    bool PayForBooster(int kind);

    std::unique_ptr<board::Mahjong> mahjong;
    int pack = 0;
    int level = 0;
    bool starting = false;
    // Counts the starts asked for: only the latest one sets up its level.
    int startRequests = 0;
    bool gameEnded = false;
    std::string title;
    engine::Subscription startSubscription;
    engine::Subscription overSubscription;
    engine::Subscription popupOpening;
    engine::Subscription popupsClosed;
};
