/*
 * Runs each booster as a public method that checks and starts it, with a routine behind the slower
 * ones that spreads the work over time. The model's IsShuffleOn and IsBombOn flags keep the hint,
 * shuffle and bomb from starting while a shuffle or bomb runs, and tileOnAnimation counts tiles
 * still on their way. The shuffle, spread, bomb, extra-time and sweep routines copy the game
 * number at the start and compare it again after waiting, because the board may hold another game
 * by then; they then leave without touching its state. The purchaseOnPlay argument only decides
 * whether the model's use counter goes up.
 */
#include "play/board_view/Boosters.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "play/board_view/BoardLayout.h"
#include "play/board_view/HudLinks.h"
#include "play/board_view/TapRoad.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileUI.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

using GameState = board::GameState;
using TState = board::Tile::TileState;

constexpr double SHUFFLE_TEST_TIME_SCALE = 10;

}  // namespace

Boosters::Boosters(UIController& owner) : ui(owner), s(owner.state), refs(owner.scene) {}

// The null test comes first, so a caller that gets false may use the model without testing it
// again. A stuck board is not refused, which lets Shuffle answer it with the spread.
bool Boosters::BoosterRefused() const {
    const board::Mahjong* model = s.mahjong;
    return !model || model->State() == GameState::PAUSE || model->IsShuffleOn || model->IsBombOn ||
           s.isEnterAnimationOn;
}

// Hint.

bool Boosters::CanHint() const {
    if (BoosterRefused()) return false;
    const int pairs = s.mahjong->GetMatchablePairCount();
    // With one pair on the board and its hint showing, a new hint would show nothing new.
    return pairs > 0 && !(s.mahjong->IsHintOn && pairs == 1);
}

// Makes no check for a pause or a running booster and counts no use; Hint adds both. The old hint
// and the selection are cleared before the pairs are counted, so they are gone even when the
// answer is false.
bool Boosters::FocusHint() {
    board::Mahjong* model = s.mahjong;
    if (!model) return false;
    if (model->IsHintOn) HintOff();
    if (TileUI* selected = s.selectedTile.Get()) selected->Unselect();
    s.selectedTile = {};
    if (model->GetMatchablePairCount() <= 0) return false;
    model->Hint();
    return true;
}

bool Boosters::Hint(bool purchaseOnPlay) {
    if (!CanHint()) return false;
    // Counted only after CanHint has agreed, so a refused hint leaves the counter alone.
    if (purchaseOnPlay) ++s.mahjong->HintUsed;
    return FocusHint();
}

// The views are stopped before the model is tested, so a hint animation ends even when there is no
// model.
void Boosters::HintOff() {
    for (const auto& held : s.tiles)
        if (TileUI* view = held.Get(); view && view->IsHintOn()) view->StopHintAnim();
    if (s.mahjong) s.mahjong->IsHintOn = false;
}

void Boosters::OnUseHint(board::TilePos tilePos, board::TilePos tile2Pos) {
    if (s.mahjong) s.mahjong->IsHintOn = true;
    for (const board::TilePos& pos : {tilePos, tile2Pos})
        if (TileUI* view = ui.GetTileByPos(pos)) view->PlayHintAnim(HINT_DURATION, HINT_DEGREE);
}

// Shuffle.

bool Boosters::CanShuffle() const { return !BoosterRefused() && !ui.IsBoardAnimating(); }

// Tests less than CanShuffle: a board that is still animating is not refused here.
bool Boosters::Shuffle(bool purchaseOnPlay) {
    if (BoosterRefused()) return false;
    board::Mahjong* model = s.mahjong;
    if (purchaseOnPlay) ++model->ShuffleUsed;
    SoundHelper::Play("shuffle");
    // Raised here as well as in the routines, so other boosters are refused from this call on,
    // whenever the routine takes its first step.
    model->IsShuffleOn = true;
    if (model->State() == GameState::STUCK)
        ui.StartRoutine(CoSpreadTwoTiles());
    else
        ui.StartRoutine(CoShuffle());
    return true;
}

// Plays the start animations from the top layer down, lets the model reshuffle, then plays the end
// animations from the bottom layer up. It raises IsShuffleOn itself because CoShuffleTest awaits
// it without going through Shuffle.
engine::Routine Boosters::CoShuffle() {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    if (!model) co_return;
    model->IsShuffleOn = true;
    HintOff();
    hud::PauseCombo(refs);
    // With no tiles these limits stay crossed, so neither layer loop below runs.
    int lowest = INT_MAX, highest = INT_MIN;
    for (const auto& tile : model->Tiles())
        lowest = std::min(lowest, tile->LayerIndex()), highest = std::max(highest, tile->LayerIndex());
    auto layerViews = [this, model](int layer) {
        std::vector<TileUI*> views;
        // Layer indices can be negative, while positions count from 0: with a LayerAdd of 3, layer
        // -3 is position 0 and layer 1 is position 4.
        const int position = layer + model->LayerAdd();
        if (position < 0 || position >= model->LayerCount()) return views;
        for (const auto& tile : model->GetLayer(position).Tiles())
            if (!tile->IsMatched())
                if (TileUI* view = ui.GetTileByPos(model->GetTilePos(*tile))) views.push_back(view);
        return views;
    };
    for (int layer = highest; layer >= lowest; --layer) {
        // Neighbouring layers get opposite arguments. Comparing with 0 also holds below zero,
        // where -3 % 2 is -1 and -2 % 2 is 0.
        for (TileUI* view : layerViews(layer)) view->PlayShuffleStartAnimHorizontal(layer % 2 == 0);
        co_await engine::Seconds(LAYER_STEP);
    }
    co_await engine::Seconds(DEAL_WAIT);
    if (s.game != game) co_return;
    model->NewShuffle();
    for (int layer = lowest; layer <= highest; ++layer) {
        // The views are looked up again by tile position, since the list from before NewShuffle
        // was not kept.
        for (TileUI* view : layerViews(layer)) view->PlayShuffleEndAnim();
        co_await engine::Seconds(LAYER_STEP);
    }
    if (s.game != game) co_return;
    model->IsShuffleOn = false;
    hud::ResumeCombo(refs);
}

// Lays the tiles in play out in one row on layer 0. Each view keeps its face but is bound to the
// tile at its new place.
engine::Routine Boosters::CoSpreadTwoTiles() {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    if (!model) co_return;
    model->IsShuffleOn = true;
    HintOff();
    hud::PauseCombo(refs);
    // Handles rather than pointers, because a view may disappear during the wait; such a view is
    // skipped below.
    std::vector<engine::Handle<TileUI>> spread;
    for (TileUI* view : ui.layout->ViewsInPlay()) {
        spread.emplace_back(view);
        view->PlayShuffleStartAnim();
    }
    co_await engine::Seconds(SPREAD_WAIT);
    if (s.game != game) co_return;
    // The tiles take x = 0, 2, 4 and so on, which SPREAD_STEP_X turns into 0, 1.34, 2.68. The
    // second number only shifts the drawn z, by -0.2 a tile; the model's layer stays 0.
    int a = 0, b = 0;
    for (const auto& held : spread) {
        TileUI* view = held.Get();
        if (!view) continue;
        const board::TilePtr old = model->Item(view->X(), view->Y(), view->Z());
        if (!old) continue;
        // The face is read before the old tile is retired, as it is all that moves to the new
        // place.
        const int face = old->ImageIndex();
        old->ForceMatched();
        board::TilePtr target = model->Item(a, 0, 0);
        if (!target) {
            // The new place joins the first layer and the board's tiles, so that the save and the free rule
            // see it.
            target = std::make_shared<board::Tile>();
            target->Init(face, board::Point(a, 0), 0, model);
            model->AddTile(target);
        }
        // A tile already found at this place needs this too: it takes over the face of the view
        // being moved.
        target->Init(face, board::Point(a, 0), 0, model);
        target->SetMatchable(true);
        view->Init(target);
        const glm::vec3 place(static_cast<float>(a) * SPREAD_STEP_X, 0, static_cast<float>(b) * SPREAD_STEP_Z);
        view->SetOriginLocalPos(place);
        view->PlaySpreadAnim(place);
        a += 2;
        b -= 2;
    }
    co_await engine::Seconds(SPREAD_SETTLE);
    if (s.game != game) co_return;
    model->IsShuffleOn = false;
    hud::ResumeCombo(refs);
}

// Bomb.

bool Boosters::Bomb(bool purchaseOnPlay) {
    if (BoosterRefused() || s.mahjong->State() != GameState::PLAY) return false;
    if (TileUI* selected = s.selectedTile.Get()) selected->Unselect();
    s.selectedTile = {};
    s.mahjong->IsBombOn = true;
    ui.StartRoutine(CoBomb(purchaseOnPlay));
    return true;
}

// Matches one pair per pass until the count is reached, no pair is left or the goals are met.
// IsBombOn stays up until the last tiles have landed, so no other booster starts in between.
engine::Routine Boosters::CoBomb(bool purchaseOnPlay) {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    if (!model) co_return;
    auto stopEffect = [this] {
        if (auto* effect = refs.bombEffect.Get()) effect->Stop();
    };
    if (auto* effect = refs.bombEffect.Get()) effect->Play();
    int matched = 0;
    if (purchaseOnPlay) ++model->BombUsed;
    while (true) {
        // Tested at the top of each pass, so also right after the last pair; the game is then
        // decided at once, without the wait for landing tiles.
        if (model->IsAllTileMatched() || model->IsAllTargetMissionCleared()) {
            model->IsBombOn = false;
            model->CheckGameState();
            co_return;
        }
        // When no free pair exists the bomb falls back on a random one, so it can also work where
        // a player could not.
        const board::TilePair pair =
            model->GetMatchablePairCount() > 0 ? model->GetMatchablePair() : model->GetRandomPair();
        if (!pair[0] || !pair[1]) {
            stopEffect();
            break;
        }
        for (const auto& tile : pair)
            if (TileUI* view = ui.GetTileByPos(model->GetTilePos(*tile))) view->SetMatchable(true);
        model->Bomb(pair[0], pair[1]);
        ++matched;
        co_await engine::Seconds(BOMB_STEP);
        if (s.game != game) co_return;
        if (model->State() != GameState::PLAY) {
            stopEffect();
            // A pause holds the bomb between two pairs; matched is kept, so the remaining passes
            // follow after it.
            while (model->State() == GameState::PAUSE) {
                co_await engine::Seconds(POLL);
                if (s.game != game) co_return;
            }
        }
        if (matched >= UIController::BOMB_MATCH_COUNT) {
            stopEffect();
            break;
        }
    }
    while (s.tileOnAnimation > 0) {
        co_await engine::Seconds(POLL);
        if (s.game != game) co_return;
    }
    model->IsBombOn = false;
    model->CheckGameState();
    // The board gets the decision a match would bring: free tiles without a pair are reshuffled.
    ui.taps->NoPairTest();
}

// Extra time.

bool Boosters::AddExtraTime(bool purchaseOnPlay) {
    if (!s.mahjong) return false;
    if (purchaseOnPlay) ++s.mahjong->TimerUsed;
    ui.StartRoutine(CoIncreaseTime(EXTRA_TIME));
    if (auto* effect = refs.timerEffect.Get()) effect->Play();
    return true;
}

// Adds the time in small steps so that the clock is seen to climb: 30 in steps of 5 makes six
// additions, 0.1 seconds apart. While onPauseTime is set, the play clock does not count ticks
// against the time goal.
engine::Routine Boosters::CoIncreaseTime(int amount) {
    const int game = s.game;
    s.onPauseTime = true;
    for (int added = 0; added < amount; added += EXTRA_TIME_STEP) {
        if (s.mahjong) s.mahjong->AddExtraTime(EXTRA_TIME_STEP);
        co_await engine::Seconds(POLL);
        if (s.game != game) co_return;
    }
    s.onPauseTime = false;
}

// The end sweep.

void Boosters::MatchRemainTiles(std::function<void()> onComplete) {
    ui.StartRoutine(CoMatchRemainTiles(std::move(onComplete)));
}

// Collects the remaining tiles from the top layer down, in random order within a layer, and sends
// them off one by one. The callback comes one step after the last start, when tiles may still be
// moving; with nothing collected it comes at once, and a change of game noticed between tiles
// drops it.
engine::Routine Boosters::CoMatchRemainTiles(std::function<void()> onComplete) {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    if (!model) co_return;
    board::TileList collected;
    for (int layer = model->CurrentLevel().TopLayerIndex(); layer >= 0; --layer) {
        const int position = layer + model->LayerAdd();
        if (position < 0 || position >= model->LayerCount()) continue;
        std::vector<std::pair<int, board::TilePtr>> shuffled;
        for (const auto& tile : model->GetLayer(position).GetRemainTiles())
            shuffled.emplace_back(ui.GetWorld().RandomRange(INT_MAX), tile);
        // Only the random key is compared, so tiles that drew the same key keep their order.
        std::stable_sort(shuffled.begin(), shuffled.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [key, tile] : shuffled) collected.push_back(tile);
    }
    for (const auto& tile : collected) {
        if (s.game != game) co_return;
        // Freedom is worked out again before each tile, against the collected tiles alone, as
        // those sent off earlier may be matched by now.
        for (const auto& other : collected)
            if (!other->IsMatched()) other->SetMatchable(board::TileUtil::IsTileMatchable(collected, *other));
        PlayRemainMatch(tile);
        co_await engine::Seconds(SWEEP_STEP);
    }
    if (onComplete) onComplete();
}

void Boosters::PlayRemainMatch(board::TilePtr t) {
    if (!s.mahjong || !t) return;
    // Raised before the animation starts, and paired with the decrement in done, which also runs
    // at once when there is no view.
    ++s.tileOnAnimation;
    TileUI* view = ui.GetTileByPos(s.mahjong->GetTilePos(*t));
    if (view) hud::PlayScoreBox(refs, view->GetObject().LocalPosition(), SWEEP_SCORE);
    if (view) view->SetMatchable(true);
    s.mahjong->UpdateScore(SWEEP_SCORE);
    SoundHelper::Play("no1");
    engine::Handle<UIController> owner(&ui);
    const int game = s.game;
    // The callback may outlive the board, so it holds a handle to the controller and shares
    // ownership of the tile. The game number keeps a late landing from lowering the count of a
    // newer game.
    auto done = [owner, t, game] {
        t->ForceMatched();
        if (UIController* controller = owner.Get(); controller && controller->state.game == game)
            --controller->state.tileOnAnimation;
    };
    if (view)
        view->PlayRemainMatch(done);
    else
        done();
}

// Development aids.

void Boosters::StartAutoPlay() {
    s.onCheat = true;
    ui.StartRoutine(CoCheat());
}

// Plays free pairs at a fixed pace until the model offers none or is gone, then clears the cheat
// flag.
engine::Routine Boosters::CoCheat() {
    while (s.mahjong) {
        board::Mahjong* model = s.mahjong;
        const board::TilePair pair = model->GetMatchablePair();
        if (!pair[0] || !pair[1]) break;
        model->Match(pair[0], pair[1]);
        co_await engine::Seconds(AUTO_PLAY_STEP);
    }
    s.onCheat = false;
}

void Boosters::StartShuffleTest() { ui.StartRoutine(CoShuffleTest()); }

engine::Routine Boosters::CoShuffleTest() {
    auto& time = ui.GetWorld().GetTime();
    time.SetTimeScale(SHUFFLE_TEST_TIME_SCALE);
    for (int run = 0; run < SHUFFLE_TEST_RUNS && s.mahjong; ++run) {
        // Each shuffle is awaited to its end before the next begins, so the runs never overlap.
        engine::Routine shuffle = CoShuffle();
        co_await std::move(shuffle);
    }
    time.SetTimeScale(1);
}
