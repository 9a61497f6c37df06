/*
 * Holds the state of the board being played and passes calls on to the parts that do the work:
 * layout, taps, undo, boosters, clock and endless mode. The model reports through the listener
 * methods by tile position, which GetTileByPos turns into a view. OnSetup begins a game and Reset
 * ends it; both raise state.game, so a late callback can tell that its game is over. The parts
 * keep no separate copy of the shared state but reach it through this object.
 */
#include "play/board_view/UIController.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "play/board_view/BoardLayout.h"
#include "play/board_view/Boosters.h"
#include "play/board_view/EndlessMode.h"
#include "play/board_view/GameClock.h"
#include "play/board_view/HudLinks.h"
#include "play/board_view/TapRoad.h"
#include "play/board_view/UndoTray.h"
#include "play/tiles/TileUI.h"
#include "ui/sound/SoundHelper.h"

// The parts receive a controller that is not yet complete. They are built in the order the members
// are declared, so a part's constructor must not call into one that comes later.
UIController::UIController()
    : layout(std::make_unique<BoardLayout>(*this)),
      taps(std::make_unique<TapRoad>(*this)),
      undo(std::make_unique<UndoTray>(*this)),
      boosters(std::make_unique<Boosters>(*this)),
      clock(std::make_unique<GameClock>(*this)),
      endless(std::make_unique<EndlessMode>(*this)) {}

// Defaulted here because unique_ptr needs the complete types of the parts to delete them, and the
// headers above supply them.
UIController::~UIController() = default;

// These values live in a service of the current world, so they go with that world. They are
// returned by reference and callers write through them, as Resume does with isTimePuased.
float& UIController::oneGamePlayingTime() {
    return engine::World::Current().Service<BoardStatics>().oneGamePlayingTime;
}
bool& UIController::isFirstTileClick() { return engine::World::Current().Service<BoardStatics>().isFirstTileClick; }
bool& UIController::isTimePuased() { return engine::World::Current().Service<BoardStatics>().isTimePuased; }
engine::Signal<>& UIController::onNoInputOverEightSeconds() {
    return engine::World::Current().Service<BoardStatics>().onNoInputOverEightSeconds;
}

void UIController::Awake() {
    Singleton<UIController>::Awake();
    RegisterBoardTemplates();
}

void UIController::LateUpdate() { taps->DeselectTest(); }

// The model is not owned here; only the pointer to it is dropped.
void UIController::OnDestroy() {
    state.mahjong = nullptr;
    Singleton<UIController>::OnDestroy();
}

// The model's listener.

void UIController::OnSetup(board::Mahjong& mahjong, bool sameScene, std::function<void(bool)> callback) {
    if (auto* blocker = scene.blocker.Get()) blocker->SetActive(true);
    // Raised before the counters are cleared, so a callback left from the previous game no longer
    // matches and cannot lower the new count.
    ++state.game;
    state.mahjong = &mahjong;
    state.isOnZooming = state.zoomAgain = false;
    state.isReviveShowed = false;
    state.tileOnAnimation = 0;
    state.ending.reset();
    state.pendingDecisions.clear();
    state.lastDecision.reset();
    state.waitingUndos = 0;
    // Everything above has to be in place before the routine below starts to build the views from
    // it.
    state.bannerHeight = hud::BannerHeight(scene);
    StartRoutine(layout->CreateGameUI(sameScene, std::move(callback)));
}

void UIController::OnMatchTile(TilePos tilePos, TilePos tile2Pos, board::TileType type) {
    taps->OnMatchTile(tilePos, tile2Pos, type);
    if (EndlessMode::IsOn()) endless->AfterMatch();
}

void UIController::OnChangeTileState(TilePos tilePos, bool isMatchable) {
    // A position without a view is passed over; the listener methods cannot count on finding one.
    if (TileUI* view = GetTileByPos(tilePos)) view->SetMatchable(isMatchable);
}

void UIController::OnUpdateBabyBirdMission(TilePos tilePos) {
    if (!state.mahjong) return;
    constexpr int BIRD_SCORE = 100;
    // Score and mission progress are credited before the view is looked up, so they count even
    // when there is no view to animate.
    state.mahjong->UpdateScore(BIRD_SCORE);
    state.mahjong->UpdateMission(board::Mission::MType::BABYBIRD, 1);
    SoundHelper::Play("get_bird");
    TileUI* view = GetTileByPos(tilePos);
    if (!view) return;
    ++state.tileOnAnimation;
    // The callback may come after another game has begun, and then it must leave that game's count
    // alone.
    const int game = state.game;
    view->PlayBabyBird([this, game] {
        if (state.game == game) --state.tileOnAnimation;
    });
}

void UIController::OnUseHint(TilePos tilePos, TilePos tile2Pos) { boosters->OnUseHint(tilePos, tile2Pos); }

void UIController::OnUpdateScore(int /*amount*/) {
    // The bar is set from the model's total and not from the amount reported, so it cannot drift
    // from the score.
    if (state.mahjong) hud::SetScoreProgress(scene, state.mahjong->Score);
}

void UIController::OnShuffle(TilePos tilePos, int imgIndex) {
    if (TileUI* view = GetTileByPos(tilePos)) view->UpdateImage(imgIndex);
}

void UIController::OnGameOver(GameState gameState) { clock->OnGameOver(gameState); }

// Games.

void UIController::Reset() {
    // What the forgotten game still had under way (a shuffle, a pair in flight, a decision waiting) ends
    // with it; a routine held while the play screen was hidden would otherwise wake to a freed board.
    StopAllRoutines();
    hud::ResetCombo(scene);
    // Dropped before the star bar is cleared, so nothing it signals while clearing reaches this
    // controller.
    starSubscription.Reset();
    timerOnSubscription.Reset();
    timeScoreSubscription.Reset();
    hud::ClearScore(scene);
    StopTimer();
    // Views that are already prepared are skipped; the others still on the board are sent off
    // through Matched before the list forgets them.
    for (const auto& held : state.tiles)
        if (TileUI* view = held.Get(); view && !view->IsPrepared()) view->Matched();
    state.tiles.clear();
    // Stopping the routines does not stop tween callbacks. The new number tells those that their
    // game is over.
    ++state.game;
    state.isEnterAnimationOn = false;
    state.mahjong = nullptr;
    state.selectedTile = {};
}

// Without a game there is nothing to hold, so both Pause and Resume return at once.
void UIController::Pause() {
    if (!state.mahjong) return;
    hud::PauseCombo(scene);
    state.mahjong->PauseGame();
    clock->PauseTimeWarningEffect(true);
}

void UIController::Resume() {
    if (!state.mahjong) return;
    hud::ResumeCombo(scene);
    state.mahjong->ResumeGame();
    // Cleared before the timer is started again, so the clock does not start with the flag still
    // set.
    isTimePuased() = false;
    StartTimer();
}

void UIController::StartTimer() { clock->StartTimer(); }
void UIController::StopTimer() { clock->StopTimer(); }
// Only sets a flag; unlike StopTimer it does not call the clock.
void UIController::PauseTime() { state.onPauseTime = true; }
void UIController::ResumeTime() { state.onPauseTime = false; }

void UIController::ClearMission() {
    // The widgets are abandoned first, since clearing the list drops the handles needed to reach
    // them.
    for (const auto& item : state.missionItems) hud::AbandonMission(item);
    state.missionItems.clear();
}

void UIController::SetCollection() {
    collection = nullptr;
    for (const auto& held : state.tiles)
        if (TileUI* view = held.Get(); view && view->GetTile()) view->ResetCollection();
    hud::SetBackground(scene);
}

// With no saved data theme 0 is used.
DataSprites::TileSet UIController::Collection() const {
    Data::DataRoot* root = DataContainer::Root();
    return CollectionTemp(root ? root->gameData.record().themeId : 0);
}

// If theme 7 is not available, a warning is logged and theme 0 is returned. The result can still
// be null, when there are no sprites at all or theme 0 is missing too, so callers have to check
// it.
DataSprites::TileSet UIController::CollectionTemp(int Id) const {
    DataSprites* sprites = DataSprites::Instance();
    if (!sprites) return nullptr;
    if (auto set = sprites->GetTile(Id)) return set;
    engine::Log::Warningf("Tile theme {} is not available; theme 0 stands in", Id);
    return sprites->GetTile(0);
}

int UIController::TileCount() const { return static_cast<int>(state.tiles.size()); }

// Counts free and blocked tiles only; a tile in another state does not count. TileCount, in
// contrast, gives the length of the list, including handles whose view has gone.
int UIController::GetLeftTilesOnBoard() const {
    int left = 0;
    for (const auto& held : state.tiles)
        if (TileUI* view = held.Get(); view && view->GetTile()) {
            const auto tileState = view->_tileState();
            if (tileState == board::Tile::TileState::MATCHABLE || tileState == board::Tile::TileState::UNMATCHABLE)
                ++left;
        }
    return left;
}

// Asks the first mission only. A result of 0 can mean no game, no missions or nothing left, and
// callers cannot tell these apart.
int UIController::GetRemainTime() const {
    if (!state.mahjong || state.mahjong->CurrentLevel().Missions().empty()) return 0;
    return state.mahjong->CurrentLevel().Missions().front()->GetRemainAmount();
}

bool UIController::IsOnItemUse() const {
    return state.mahjong && (state.mahjong->IsShuffleOn || state.mahjong->IsBombOn);
}

// Sets each view again from its tile's own state, which also undoes what SetForceMatchable did to
// it.
void UIController::ToggleHighLight() {
    for (const auto& held : state.tiles)
        if (TileUI* view = held.Get(); view && view->GetTile())
            view->SetMatchable(view->_tileState() == board::Tile::TileState::MATCHABLE);
}

// Positions are compared exactly, without a tolerance, so a view's Pos has to hold the very grid
// numbers of the tile. The first match in the list wins; when only active views are wanted, an
// inactive one is passed over and the search goes on. Returns null when none fits.
TileUI* UIController::GetTileByPos(TilePos pos, bool isCheckActiveSelf) const {
    const glm::vec3 wanted(pos.x, pos.y, pos.layer);
    for (const auto& held : state.tiles) {
        TileUI* view = held.Get();
        if (!view || view->Pos() != wanted) continue;
        if (isCheckActiveSelf && !view->GetObject().ActiveSelf()) continue;
        return view;
    }
    return nullptr;
}

// Taps.

void UIController::OnClickTile(TileUI* tile) { taps->OnClickTile(tile); }
void UIController::OnClickBG() { taps->OnClickTile(nullptr); }

void UIController::Undo() { undo->Undo(); }

// Boosters.

bool UIController::CanHint() const { return boosters->CanHint(); }
bool UIController::CanShuffle() const { return boosters->CanShuffle(); }
bool UIController::FocusHint() { return boosters->FocusHint(); }
bool UIController::Hint(bool purchaseOnPlay) { return boosters->Hint(purchaseOnPlay); }
void UIController::HintOff() { boosters->HintOff(); }
bool UIController::Shuffle(bool purchaseOnPlay) { return boosters->Shuffle(purchaseOnPlay); }
bool UIController::Bomb(bool purchaseOnPlay) { return boosters->Bomb(purchaseOnPlay); }
bool UIController::AddExtraTime(bool purchaseOnPlay) { return boosters->AddExtraTime(purchaseOnPlay); }

// Three signs are checked because none covers all movement: the zoom flag and the animation count
// span the waits inside routines, the board root carries the match sequence, and the views carry
// their own tweens, such as the flight into the tray.
bool UIController::IsBoardAnimating() const {
    auto& tweens = GetWorld().Service<engine::Tweens>();
    if (state.isOnZooming || state.tileOnAnimation > 0) return true;
    if (auto* root = scene.boardRoot.Get(); root && tweens.IsTweeningTarget(root)) return true;
    for (const auto& held : state.tiles)
        if (TileUI* view = held.Get(); view && tweens.IsTweeningTarget(&view->GetObject())) return true;
    return false;
}

// Clocks, stars and the endless mode.

void UIController::AddBonusTimer() { endless->AddBonusTimer(); }
void UIController::OnUpdateTimeScore(float rate) { hud::SetTimeScoreProgress(scene, rate); }
void UIController::OnChangeStarCount(int starCount) { clock->OnChangeStarCount(starCount); }
void UIController::OnTimerOn() { endless->OnTimerOn(); }
int UIController::EndlessScore() const { return state.endlessScore; }
// Writing goes through the endless mode, while EndlessScore reads the state directly.
void UIController::SetEndlessScore(int value) { endless->SetScore(value); }
void UIController::OnClosePopupRevive(const engine::Any& param) { endless->OnClosePopupRevive(param); }
void UIController::ForceGameOver() { clock->ForceGameOver(); }

// Fit.

void UIController::InitBoard() { layout->InitBoard(); }
glm::vec3 UIController::GetBoardScale() { return layout->GetBoardScale(); }
glm::vec3 UIController::GetCurrentLevelCenter(float currentZoom) { return layout->GetCurrentLevelCenter(currentZoom); }
void UIController::Zoom() { layout->Zoom(); }

// Members no screen uses.

void UIController::PlayStartAnimation(bool sameScene, std::function<void()> callback) {
    StartRoutine(layout->CoStartAnimation(sameScene, std::move(callback)));
}

void UIController::StartSideEntrance() { StartRoutine(layout->CoStartAnimation2()); }

void UIController::ShowRoded() { hud::ShowRoded(scene, true); }
void UIController::HideRoded() { hud::ShowRoded(scene, false); }

// Speaks to the view alone. OnClickTile goes by the state of the model's tile, so it can still
// refuse a tile marked matchable here.
void UIController::SetForceMatchable(TilePos pos, bool matchable) {
    if (TileUI* view = GetTileByPos(pos)) view->SetMatchable(matchable);
}

// A position without a view gives null, which OnClickTile takes as a tap on the background and so
// drops the selection.
void UIController::OnClickTutorialMask(TilePos pos) { OnClickTile(GetTileByPos(pos)); }

void UIController::PlayMatchScoreBox(TileUI* tile1, TileUI* tile2, int score) {
    if (!tile1 || !tile2) return;
    constexpr float RAISE = 0.2f;
    constexpr float TOWARD_CAMERA = 20.1f;
    // The box appears midway between the pair, slightly raised and well towards the camera: tiles
    // at (0, 0, -1) and (2, 0, -1) put it at (1, 0.2, -21.1).
    glm::vec3 at = (tile1->GetObject().LocalPosition() + tile2->GetObject().LocalPosition()) * 0.5f;
    at.y += RAISE;
    at.z -= TOWARD_CAMERA;
    hud::PlayScoreBox(scene, at, score);
}

void UIController::MatchRemainTiles(std::function<void()> onComplete) {
    boosters->MatchRemainTiles(std::move(onComplete));
}

void UIController::StartAutoPlay() { boosters->StartAutoPlay(); }
void UIController::StartShuffleTest() { boosters->StartShuffleTest(); }
