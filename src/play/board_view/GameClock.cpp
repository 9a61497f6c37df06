#include "play/board_view/GameClock.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "play/board_view/HudLinks.h"
#include "play/board_view/UIController.h"

#include <algorithm>

namespace {

using GameState = board::GameState;

// The decisions after which the game is over for good; the others hand the board back to play.
bool IsFinal(GameState state) { return state == GameState::WIN || state == GameState::FAIL; }

}  // namespace

GameClock::GameClock(UIController& owner) : ui(owner), s(owner.state), refs(owner.scene) {}

GameClock::~GameClock() = default;

void GameClock::StartTimer() {
    if (!s.isStartGameTileClick) return;
    StopTimer();
    s.onPauseTime = false;
    timerRoutine = ui.StartRoutine(CoTimer());
    waitRoutine = ui.StartRoutine(CoWaitTimer());
}

void GameClock::StopTimer() {
    if (timerRoutine) ui.StopRoutine(timerRoutine);
    if (waitRoutine) ui.StopRoutine(waitRoutine);
    timerRoutine = waitRoutine = 0;
}

engine::Routine GameClock::CoTimer() {
    int ticks = 0;
    // Ticks are counted off the frames' time, so that frames that do not divide a tick lose none.
    double carried = 0;
    while (true) {
        co_await engine::NextFrame();
        carried += ui.GetWorld().GetTime().DeltaTime();
        for (; carried >= TICK; carried -= TICK) {
            board::Mahjong* model = s.mahjong;
            if (!model || model->State() != GameState::PLAY || !model->HasMissionType(board::Mission::MType::TIME) ||
                s.onPauseTime)
                continue;
            if (++ticks >= TICKS_PER_SECOND) {
                ticks = 0;
                model->UpdateMission(board::Mission::MType::TIME, 1);
            }
        }
    }
}

engine::Routine GameClock::CoWaitTimer() {
    double idle = 0;
    while (true) {
        co_await engine::NextFrame();
        engine::World& world = ui.GetWorld();
        const auto& input = world.Service<engine::Input>();
        if (input.PointerWentDown() || input.BackPressed()) {
            idle = 0;
            s.onShowRoded = false;
            continue;
        }
        if (s.mahjong && s.mahjong->IsShuffleOn) continue;
        idle += world.GetTime().DeltaTime();
        if (idle > IDLE_SECONDS && !s.onShowRoded) {
            if (world.Service<engine::Settings>().GetInt(IDLE_SILENCE_KEY, 0) == 0)
                UIController::onNoInputOverEightSeconds()();
            s.onShowRoded = true;
        }
    }
}

void GameClock::StartPlayTimeCheck() {
    UIController::isFirstTileClick() = true;
    UIController::oneGamePlayingTime() = 0;
    if (playTimeRoutine) ui.StopRoutine(playTimeRoutine);
    playTimeRoutine = ui.StartRoutine(CoPlayTime());
}

engine::Routine GameClock::CoPlayTime() {
    while (UIController::isFirstTileClick()) {
        co_await engine::NextFrame();
        if (!UIController::isTimePuased())
            UIController::oneGamePlayingTime() += static_cast<float>(ui.GetWorld().GetTime().DeltaTime());
    }
    playTimeRoutine = 0;
}

void GameClock::OnChangeStarCount(int starCount) {
    if (!s.mahjong) return;
    if (!s.missionItems.empty() && hud::IsTimeMission(s.missionItems.front())) starCount = std::max(1, starCount);
    s.mahjong->CurrentLevel().SetStarCount(starCount);
}

void GameClock::OnGameOver(GameState state) {
    hud::StopCombo(refs);
    PauseTimeWarningEffect(true);
    // A game ends once: a later report of the same ending, or of anything once it has ended, is the echo
    // of one decision (the model and the board both report the last pair).
    if (s.ending) return;
    if (IsFinal(state)) {
        s.ending = state;
    } else {
        // A passing decision is one per state of the board: waiting, or raised with no change of the board
        // since (the tiles left can come round again: an undo and a match, a level added in the endless mode).
        const int changes = s.mahjong ? s.mahjong->Changes() : 0;
        if (std::find(s.pendingDecisions.begin(), s.pendingDecisions.end(), state) != s.pendingDecisions.end()) return;
        if (s.lastDecision && s.lastDecision->first == state && s.lastDecision->second == changes) return;
        s.lastDecision = {state, changes};
        s.pendingDecisions.push_back(state);
    }
    ui.StartRoutine(CoWaitForGameOver(state));
}

engine::Routine GameClock::CoWaitForGameOver(GameState state) {
    const int game = s.game;
    if (auto* blocker = refs.blocker.Get()) blocker->SetActive(true);
    if (state != GameState::TIMEOVER) {
        while (s.tileOnAnimation > 0) co_await engine::Seconds(GAME_OVER_POLL);
    }
    if (auto* blocker = refs.blocker.Get()) blocker->SetActive(false);
    // The game was forgotten meanwhile: its decision goes with it.
    if (s.game != game) co_return;
    std::erase(s.pendingDecisions, state);
    // A passing decision overtaken by the end of the game is dropped.
    if (!IsFinal(state) && s.ending) co_return;
    if ((s.mahjong && s.mahjong->IsAllTileMatched()) || state == GameState::WIN) {
        StopTimer();
        hud::StopWaitTimer(refs);
    }
    ui.onGameOver(state);
}

void GameClock::ForceGameOver() {
    if (!s.mahjong) return;
    StopTimer();
    hud::StopCombo(refs);
    s.mahjong->ForceGameOver();
}

void GameClock::PauseTimeWarningEffect(bool pause) {
    for (const auto& item : s.missionItems)
        if (hud::IsTimeMission(item)) hud::PauseWarning(item, pause);
}
