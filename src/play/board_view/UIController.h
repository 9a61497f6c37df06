// The board view of the play scene: it turns the running board model into tile views, lays them out in
// layers, fits the board above the banner and re-fits it as tiles leave, plays the entrance, turns taps
// into selections and matches, carries matched pairs into the undo tray, runs the play clock and the
// idle watch, ends the game once, drives the endless time mode, and shows the boosters on the board. It
// is the model's listener, and the one component other screens reach through `Instance()`.
//
// Who calls what:
//   the play scene handler   makes the model with this as its listener; hears onGameStart and onGameOver;
//                            calls Reset, Pause, Resume, OnClickBG, Undo and the boosters
//   the popup manager        StopTimer when any popup opens, Resume when the last one closes
//   the HUD                  OnUpdateTimeScore (time goal widget), OnTimerOn (star bar), EndlessScore
//   the popups               AddBonusTimer and OnClosePopupRevive (revive), GetRemainTime (clear popup)
//   the shop and menus       SetCollection, MaxCollection, ClearMission
//   the tile views           OnClickTile
//
// This class is a thin front: the work lies in the collaborators of this folder (layout and fit, taps and
// matches, undo tray, boosters, clocks and game end, endless mode), which share one BoardState.
#pragma once

#include "board/game/IMahjongInterface.h"
#include "board/game/Mahjong.h"
#include "core/singleton/Singleton.h"
#include "data/remote/DataSprites.h"
#include "engine/core/Any.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "play/board_view/BoardState.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>

class ComboTimer;
class MissionItem;
class ScoreProgress;
class PlayOverlayHandler;
class PlaySceneBackgroundChanger;
class TileUI;

namespace engine {
class Animator;
class Camera;
class Object;
class ParticleSystem;
class TextRenderer;
}  // namespace engine

class BoardLayout;
class TapRoad;
class UndoTray;
class Boosters;
class GameClock;
class EndlessMode;

// What the board view uses of the play scene. BuildTileBoard makes and fills the board's own part; the
// scene builder fills the rest.
struct BoardSceneRefs {
    // The board's own part.
    engine::ObjectRef boardRoot;                // scaled and moved to fit; parent of `board` and of score boxes
    engine::ObjectRef board;                    // parent of the tile views and match particles
    engine::ObjectRef blocker;                  // swallows taps while active (set-up, entrance, game end)
    engine::ObjectRef undoTrans;                // the undo tray
    engine::Handle<engine::Camera> playCamera;  // the board's camera (deselect test, fit, flights)
    engine::Handle<engine::ParticleSystem> bombEffect;
    engine::Handle<engine::ParticleSystem> timerEffect;
    // The scene's part.
    engine::ObjectRef tutorialBlocker;
    engine::ObjectRef missionRoot;      // parent of pooled goal widgets
    engine::ObjectRef timeMissionRoot;  // shown when the level has a time goal
    engine::Handle<MissionItem> timeMissionItem;
    engine::Handle<ScoreProgress> scoreProgress;
    engine::Handle<ComboTimer> comboTimer;
    engine::Handle<PlayOverlayHandler> playOverlay;
    engine::Handle<PlaySceneBackgroundChanger> bgChanger;
    engine::ObjectRef rodedRoot;
    engine::Handle<engine::Animator> roded;
    engine::Handle<engine::TextRenderer> endlessScoreText;
};

class UIController : public Singleton<UIController>, public board::IMahjongInterface {
public:
    using GameState = board::GameState;
    using TilePos = board::TilePos;

    static constexpr float TILE_GAP_X = 0.67f;
    static constexpr float TILE_GAP_Y = 1.04f;
    static constexpr float SHADOW_GAP_X = -0.17f;
    static constexpr float SHADOW_GAP_Y = 0.17f;
    static constexpr float START_Z = 2.0f;
    static constexpr float MIN_BOARD_ZOOM = 0.3f;
    static constexpr float MAX_BOARD_ZOOM = 1.0f;
    static constexpr int BOMB_MATCH_COUNT = 3;
    static constexpr int DEFAULT_COLLECTION_COUNT = 6;

    UIController();
    ~UIController() override;

    // The board's routines (pairs in flight, decisions waiting for them, the clock, tiles dropping in) hold
    // while the play screen is hidden behind another one and go on when it is back: a pair tapped just
    // before the player left still lands, and its count of tiles in flight with it.
    engine::RoutineId StartRoutine(engine::Routine routine) { return StartHoldingRoutine(std::move(routine)); }

    // Scene references, filled when the scene is built.
    BoardSceneRefs scene;
    // The number of tile themes (read by the shop's theme choice).
    int MaxCollection = DEFAULT_COLLECTION_COUNT;

    // Raised when the entrance has finished.
    engine::Signal<> onGameStart;
    // Raised once for each decision of a game (a game ends once).
    engine::Signal<GameState> onGameOver;

    // What outlives games; it lives in the running world, so a restart starts afresh.
    // Seconds played since the first decisive tap, for the level report.
    static float& oneGamePlayingTime();
    // The play-time count has started; the play scene handler clears it when it reports.
    static bool& isFirstTileClick();
    // The play-time count is paused (set by the play scene handler).
    static bool& isTimePuased();
    // Raised after 8.5 s without input, once until new input arrives.
    static engine::Signal<>& onNoInputOverEightSeconds();

    // The model's listener.
    void OnSetup(board::Mahjong& mahjong, bool sameScene, std::function<void(bool)> callback) override;
    void OnMatchTile(TilePos tilePos, TilePos tile2Pos, board::TileType type) override;
    void OnChangeTileState(TilePos tilePos, bool isMatchable) override;
    void OnUpdateBabyBirdMission(TilePos tilePos) override;
    void OnUseHint(TilePos tilePos, TilePos tile2Pos) override;
    void OnUpdateScore(int amount) override;
    void OnShuffle(TilePos tilePos, int imgIndex) override;
    void OnGameOver(GameState state) override;

    // Games.
    // Forgets the game: views back to the pool, clocks stopped, no model.
    void Reset();
    void Pause();
    void Resume();
    // The play clock and the idle watch; they run only once the first tap of the game has happened.
    void StartTimer();
    void StopTimer();
    void PauseTime();
    void ResumeTime();
    void ClearMission();
    // Every view takes the current theme's faces again, and the background follows.
    void SetCollection();
    // The current theme's tile set; a theme whose file is gone gives theme 0's.
    DataSprites::TileSet Collection() const;
    DataSprites::TileSet CollectionTemp(int Id) const;
    // Views of the game, the undo tray's included.
    int TileCount() const;
    int GetLeftTilesOnBoard() const;
    // What is left of the level's first goal.
    int GetRemainTime() const;
    bool IsOnItemUse() const;
    void ToggleHighLight();
    TileUI* GetTileByPos(TilePos pos, bool isCheckActiveSelf = false) const;
    board::Mahjong* Model() const { return state.mahjong; }
    const BoardState& State() const { return state; }

    // Taps.
    void OnClickTile(TileUI* tile);
    void OnClickBG();

    // Undo: takes the last pair back; one pressed while a pair is flying waits for it.
    void Undo();

    // Boosters. Each answers whether it ran, so that a buyer pays only for one that runs; CanHint and
    // CanShuffle answer it beforehand.
    bool CanHint() const;
    bool CanShuffle() const;
    // Shows a hint; false when there is no free pair to show.
    bool FocusHint();
    bool Hint(bool purchaseOnPlay);
    void HintOff();
    bool Shuffle(bool purchaseOnPlay);
    bool Bomb(bool purchaseOnPlay);
    bool AddExtraTime(bool purchaseOnPlay);
    // Whether the board's own tweens run (tile flights, the zoom); the clock's warning and decorations do
    // not count.
    bool IsBoardAnimating() const;

    // Clocks, stars and the endless mode.
    void AddBonusTimer();
    void OnUpdateTimeScore(float rate);
    void OnChangeStarCount(int starCount);
    void OnTimerOn();
    int EndlessScore() const;
    void SetEndlessScore(int value);
    void OnClosePopupRevive(const engine::Any& param);
    void ForceGameOver();

    // Fit.
    void InitBoard();
    glm::vec3 GetBoardScale();
    glm::vec3 GetCurrentLevelCenter(float currentZoom);
    void Zoom();

    // Members no screen of this game uses; they belong to the board view.
    void PlayStartAnimation(bool sameScene, std::function<void()> callback);
    void StartSideEntrance();
    void ShowRoded();
    void HideRoded();
    void SetForceMatchable(TilePos pos, bool matchable);
    void OnClickTutorialMask(TilePos pos);
    void OnFullfillTarget() {}
    void PlayMatchScoreBox(TileUI* tile1, TileUI* tile2, int score);
    // The end sweep: the remaining tiles leave one by one, 25 points each.
    void MatchRemainTiles(std::function<void()> onComplete);
    void StartCheat() {}
    // Plays by itself, a free pair every 0.5 s, until no pair is left.
    void StartAutoPlay();
    void StartShuffleTest();

    // Component steps.
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class BoardLayout;
    friend class TapRoad;
    friend class UndoTray;
    friend class Boosters;
    friend class GameClock;
    friend class EndlessMode;

    BoardState state;
    mutable DataSprites::TileSet collection;
    mutable int collectionTheme = -1;
    engine::Subscription starSubscription;
    engine::Subscription timerOnSubscription;
    engine::Subscription timeScoreSubscription;
    std::unique_ptr<BoardLayout> layout;
    std::unique_ptr<TapRoad> taps;
    std::unique_ptr<UndoTray> undo;
    std::unique_ptr<Boosters> boosters;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<EndlessMode> endless;
};

// Makes the board's part of the play scene under `screenRoot`: the board root, the board, the blocker, the
// undo tray, the bomb and extra-time effects, the controller itself, and the pooled views of the board
// (tiles, markers, match particles). `playCamera` is the camera that draws the board.
UIController& BuildTileBoard(engine::Object& screenRoot, engine::Camera& playCamera);

// Registers the pooled view templates of the board ("TileUI", "TileSelect", "TileHint", "TileBonus",
// "BabyBeanEffect", "GoldItem", "BlockMatch") with the running world, once.
void RegisterBoardTemplates();
