/*
 * Turns a tap on a tile view into a selection, a refusal or a match, and carries a matched pair
 * through its meeting and burst into the undo tray. OnClickTile reports the match to the model;
 * OnMatchTile starts a routine that keeps the score and effects in step with a tween sequence,
 * whose callbacks are OnBump and then FlyIntoTray. State is shared with the controller's other
 * parts through BoardState. Views are held as handles and the game number is compared after waits,
 * because a view or the whole game can go away in between.
 */
#include "play/board_view/TapRoad.h"

#include "core/pool/AppPool.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "play/board_view/BoardLayout.h"
#include "play/board_view/Boosters.h"
#include "play/board_view/EndlessMode.h"
#include "play/board_view/GameClock.h"
#include "play/board_view/HudLinks.h"
#include "play/board_view/UIController.h"
#include "play/board_view/UndoTray.h"
#include "play/tiles/TileEffects.h"
#include "play/tiles/TileUI.h"
#include "ui/anim/AnimationTime.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>

namespace {

using TState = board::Tile::TileState;
using GameState = board::GameState;

engine::Tweens& TweensOf() { return engine::World::Current().Service<engine::Tweens>(); }

// With no saved data the zoom counts as on.
bool AutoZoomOn() {
    Data::DataRoot* root = DataContainer::Root();
    return !root || root->gameData.record().setting.isAutoZoomOn;
}

}  // namespace

// Only binds references and reads nothing through them, so it can run while the owner's own
// constructor is still at work.
TapRoad::TapRoad(UIController& owner) : ui(owner), s(owner.state), refs(owner.scene) {}

// Looks the tile up by the view's grid position, so callers must expect null when no game is set
// or the cell is empty.
board::TilePtr TapRoad::ModelTileOf(const TileUI& view) const {
    if (!s.mahjong) return nullptr;
    return s.mahjong->Item(view.X(), view.Y(), view.Z());
}

// The flag is only read here, so calls keep reaching the clock until the flag is set elsewhere.
void TapRoad::StartPlayTimeCheck() {
    if (!UIController::isFirstTileClick()) ui.clock->StartPlayTimeCheck();
}

// The tap road.

void TapRoad::OnClickTile(TileUI* tile) {
    // A selected view that has since gone resolves to null, and the tap then counts as the first
    // of a pair.
    TileUI* selected = s.selectedTile.Get();
    if (!tile) {
        if (selected) selected->Unselect();
        s.selectedTile = {};
        return;
    }
    // The clocks start with the first tap on a tile, whatever becomes of it.
    if (!s.isStartGameTileClick) {
        s.isStartGameTileClick = true;
        ui.StopTimer();
        ui.StartTimer();
    }
    board::Mahjong* model = s.mahjong;
    const board::TilePtr t2 = ModelTileOf(*tile);
    // A view can still be on screen after its tile was matched, for instance while the pair swings
    // together, so such a tap is ignored and the current selection stays.
    if (!model || !t2 || t2->IsMatched() || model->State() == GameState::PAUSE) return;
    // The refusal comes before the shuffle and entrance test, so a blocked tile shakes even then.
    // An earlier selection is kept.
    if (t2->State() == TState::UNMATCHABLE) {
        PlayUnSelectableTiles(*tile);
        StartPlayTimeCheck();
        return;
    }
    if (model->IsShuffleOn || s.isEnterAnimationOn) return;
    // The first tile of a pair returns before StartPlayTimeCheck, so picking it does not start the
    // play time check; a refused tap or a tap with a tile already selected does.
    if (!selected) {
        s.selectedTile = tile;
        tile->Select();
        return;
    }
    StartPlayTimeCheck();
    if (selected == tile) {
        // A memorial tile for which IsFlip is false ignores the second tap and stays selected.
        if (tile->IsMemorialTile() && !tile->IsFlip()) return;
        if (tile->IsHintOn()) ui.HintOff();
        s.selectedTile = {};
        tile->Unselect();
        return;
    }
    const board::TilePtr t1 = ModelTileOf(*selected);
    // A tile that does not match takes over the selection instead of clearing it, so the player
    // can go on from it with one tap. The same happens when the selected view no longer has a
    // model tile.
    if (!t1 || !board::TileUtil::IsTwoTileMatchable(*t1, *t2)) {
        selected->Unselect();
        s.selectedTile = tile;
        tile->Select();
        FlippedTileToMemory(tile);
        return;
    }
    tile->Select();
    SoundHelper::Play(t1->Type() == board::TileType::GOLD ? "yellowtile" : "coi134");
    ui.HintOff();
    // Read once, since the answer also picks the delay below: 0.6 s for a memorial tile, 0.35 s
    // for others.
    const bool faceDown = tile->IsMemorialTile();
    if (faceDown) tile->SelectMemorialTile();
    model->Match(t1, t2);
    ui.undo->RecordStep(*t1, *t2);
    s.selectedTile = {};
    // The delayed call can outlive both the view and the controller, so it holds handles and
    // resolves them when it fires.
    engine::Handle<TileUI> tapped(tile);
    engine::Handle<UIController> owner(&ui);
    TweensOf().DelayedCall(faceDown ? DESELECT_DELAY_FACE_DOWN : DESELECT_DELAY, [tapped, owner] {
        if (TileUI* view = tapped.Get()) view->Unselect();
        UIController* controller = owner.Get();
        if (!controller) return;
        if (TileUI* still = controller->state.selectedTile.Get()) {
            still->Unselect();
            controller->state.selectedTile = {};
        }
    });
}

void TapRoad::DeselectTest() {
    engine::World& world = ui.GetWorld();
    auto& input = world.Service<engine::Input>();
    if (!input.PointerWentDown()) return;
    const engine::Camera* camera = refs.playCamera.Get();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    // The mask leaves only the tile layer to be hit, so a press on anything else counts as a miss
    // and drops the selection. A press that does hit a tile is left alone here.
    const auto hit = input.Router().HitTest(*camera, input.PointerPosition(), 1u << TileUI::COLLIDER_LAYER);
    if (!hit) OnClickTile(nullptr);
}

// Refusal.

void TapRoad::PlayUnSelectableTiles(TileUI& tile) {
    // Gathers the refused tile and the views that hold it in, then shakes them together. join
    // keeps each view once, as one tile can cover several of the cells looked at below.
    std::vector<TileUI*> shaken{&tile};
    auto join = [&shaken](TileUI* view) {
        if (view && std::find(shaken.begin(), shaken.end(), view) == shaken.end()) shaken.push_back(view);
    };
    const int x = tile.X(), y = tile.Y(), z = tile.Z();
    board::Mahjong* model = s.mahjong;
    if (model) {
        // Neighbours start two columns away: for x = 4 the sides are 2 and 6. On each side rows y
        // + 1, y - 1 and y are tried in that order, and the first tile still on the board stands
        // for that side.
        for (const int side : {x - 2, x + 2}) {
            for (const int dy : {1, -1, 0}) {
                // Negative positions are clamped to 0. For x = 0 the left side becomes column 0
                // again and may find the refused tile itself, which join then ignores.
                const board::TilePtr beside = model->Item(std::max(side, 0), std::max(y + dy, 0), z);
                if (!beside || beside->IsMatched()) continue;
                join(ui.GetTileByPos(model->GetTilePos(*beside)));
                break;
            }
        }
        const board::TilePtr own = tile.GetTile();
        // A tile in the top layer has nothing above it. For the others each covered cell is
        // checked against the layer directly above only.
        if (own && z < model->CurrentLevel().TopLayerIndex()) {
            for (const board::Point cell : own->Bounds()) {
                const auto& all = model->Tiles();
                const auto above = std::find_if(all.begin(), all.end(), [&](const board::TilePtr& t) {
                    return t->LayerIndex() == z + 1 && board::TileUtil::Covers(*t, cell);
                });
                if (above != all.end() && !(*above)->IsMatched()) join(ui.GetTileByPos(model->GetTilePos(**above)));
            }
        }
    }
    SoundHelper::Play("ban");
    for (TileUI* view : shaken) view->PlayNotSelectable(SHAKE_DURATION, SHAKE_DEGREE);
}

void TapRoad::FlippedTileToMemory(TileUI* select) {
    for (const auto& held : s.tiles)
        if (TileUI* view = held.Get(); view && view != select && view->IsFlip()) view->PlayFlipToMemorialTile();
}

// Matches.

void TapRoad::OnMatchTile(board::TilePos tilePos, board::TilePos tile2Pos, board::TileType type) {
    // Started on the controller, so its StopAllRoutines in Reset also ends pairs that are still
    // under way.
    ui.StartRoutine(CoMatchedTile(tilePos, tile2Pos, type));
}

// Runs beside the tween sequence and waits by the same AnimationTime values, so changing a
// duration in one place only would pull score, effects and movement apart.
engine::Routine TapRoad::CoMatchedTile(board::TilePos tilePos, board::TilePos tile2Pos, board::TileType type) {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    engine::Handle<TileUI> first(ui.GetTileByPos(tilePos));
    engine::Handle<TileUI> second(ui.GetTileByPos(tile2Pos));
    if (!first || !second) co_return;
    // IsBoardAnimating reports true while this count is above zero. Every later exit has to lower
    // it again, unless the game has changed.
    ++s.tileOnAnimation;
    first->DisableColloder();
    second->DisableColloder();
    if (second->IsMemorialTile()) co_await engine::Seconds(FACE_DOWN_TURN_WAIT);
    // No decrement here: OnSetup zeroes the count for a new game, and lowering it afterwards would
    // leave it at -1.
    if (s.game != game) co_return;
    if (!first || !second) {
        --s.tileOnAnimation;
        co_return;
    }
    const bool gold = type == board::TileType::GOLD;
    engine::Handle<UIController> owner(&ui);
    // Taken while both views are still at their places, because the burst needs the point after
    // they have moved.
    const glm::vec3 meet = MeetingPoint(*first, *second);
    engine::Tween sequence = PlayMatchEffect(*first, *second, gold, [owner, first, second, meet, gold] {
        if (UIController* controller = owner.Get()) controller->taps->OnBump(first, second, meet, gold);
    });
    if (EndlessMode::IsOn()) {
        ui.SetEndlessScore(s.endlessScore + EndlessMode::SCORE_PER_PAIR);
        ui.endless->TakeBonus(*first);
        ui.endless->TakeBonus(*second);
    }
    // Fires after the bump and the pause that follows it, so OnBump has already taken the pair out
    // of the model when FlyIntoTray looks for remaining pairs.
    sequence.OnComplete([owner, first, second] {
        if (UIController* controller = owner.Get()) controller->taps->FlyIntoTray(first, second);
    });
    // Raised before the wait, so the multiplier read below already includes this match.
    hud::IncreaseCombo(refs);
    co_await engine::Seconds(AnimationTime::TILE_BUMP_TIME);
    SoundHelper::Play("pump");
    // A multiplier of 3 earns 3 * 10 = 30. Gold earns a flat 500 and a penguin pair 0, whatever
    // the combo.
    int earned = hud::ComboMultiplier(refs) * COMBO_SCORE;
    if (gold) earned = GOLD_SCORE;
    if (type == board::TileType::PENGUIN) earned = 0;
    // The model pointer was taken before the waits and may belong to a game that has ended, so it
    // is used only while the game number still agrees.
    if (s.game == game && model) {
        model->UpdateScore(earned);
        if (AutoZoomOn()) ui.Zoom();
    }
    co_await engine::Seconds(AnimationTime::BUMP_WAIT_TIME);
    if (TileUI* view = first.Get()) view->SwitchMatchEffect(true);
    if (TileUI* view = second.Get()) view->SwitchMatchEffect(true);
    co_await engine::Seconds(AnimationTime::TILE_MOVE_TIME + MOVE_SETTLE);
    if (TileUI* view = first.Get()) view->SwitchMatchEffect(false);
    if (TileUI* view = second.Get()) view->SwitchMatchEffect(false);
    // A pair of a game forgotten meanwhile is not counted in the next one.
    if (s.game == game) --s.tileOnAnimation;
}

// Tiles at (1, 2) and (5, 4) meet at (3, 3, -30); their own depth plays no part.
glm::vec3 TapRoad::MeetingPoint(const TileUI& tile1, const TileUI& tile2) {
    const glm::vec3 mid = (tile1.GetObject().LocalPosition() + tile2.GetObject().LocalPosition()) * 0.5f;
    return {mid.x, mid.y, MEET_Z};
}

// Gives two waypoints: a swing outwards at half height, then a stop just beside the centre. From
// (1, 2) to a centre of (3, 3, -30) the left tile passes (-1.25, 2.5, -30) and stops at (2.33, 3,
// -29.9).
std::array<glm::vec3, 2> TapRoad::GetMatchPath(glm::vec3 start, glm::vec3 center) {
    // In a pair from one column both x values equal the centre, so height decides: the upper tile
    // goes left and the lower one right, and they do not end in the same spot.
    const bool fromLeft = start.x < center.x || (start.x == center.x && start.y > center.y);
    if (fromLeft)
        return {glm::vec3(start.x - SWING_OUT, (start.y + center.y) / 2, center.z),
                glm::vec3(center.x - MEET_GAP, center.y, center.z + LEFT_BEHIND)};
    return {glm::vec3(start.x + SWING_OUT, (start.y + center.y) / 2, center.z),
            glm::vec3(center.x + MEET_GAP, center.y, center.z)};
}

// Measures between the given points only; with two waypoints that is the last leg, without the way
// from the tile to the first waypoint.
float TapRoad::GetPathLength(const std::array<glm::vec3, 2>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

engine::Tween TapRoad::PlayMatchEffect(TileUI& tile1, TileUI& tile2, bool /*isGoldTile*/,
                                       std::function<void()> onBump) {
    auto& tweens = TweensOf();
    const glm::vec3 meet = MeetingPoint(tile1, tile2);
    const auto path1 = GetMatchPath(tile1.GetObject().LocalPosition(), meet);
    const auto path2 = GetMatchPath(tile2.GetObject().LocalPosition(), meet);
    // Tweens still running on either tile are brought to their end, or they would compete with the
    // path for its position.
    tweens.CompleteTarget(&tile1.GetObject());
    tweens.CompleteTarget(&tile2.GetObject());
    // Near or far, a pair takes the whole bump time to meet.
    auto sequence = tweens.Sequence();
    sequence.Insert(0, tweens.LocalPath(tile1.GetObject(), {path1[0], path1[1]}, AnimationTime::TILE_BUMP_TIME)
                           .SetEase(engine::Ease::InQuad));
    sequence.Insert(0, tweens.LocalPath(tile2.GetObject(), {path2[0], path2[1]}, AnimationTime::TILE_BUMP_TIME)
                           .SetEase(engine::Ease::InQuad));
    // Placed where both paths end, so the interval appended next runs after the bump and delays
    // the sequence's completion.
    sequence.InsertCallback(AnimationTime::TILE_BUMP_TIME, std::move(onBump));
    sequence.AppendInterval(AnimationTime::BUMP_WAIT_TIME);
    // IsBoardAnimating asks for tweens on the board root, so this target makes the sequence count
    // there.
    if (engine::Object* root = refs.boardRoot.Get()) sequence.SetTarget(root);
    return sequence;
}

void TapRoad::PlayMatchParticle(glm::vec3 position, bool isGoldTile) {
    engine::Object* burst = AppPool::GetItem(isGoldTile ? "GoldItem" : "BlockMatch", refs.board.Get());
    if (!burst) return;
    // Just in front of the pair it bursts from.
    burst->SetWorldPosition(position + glm::vec3(0, 0, -BURST_AHEAD));
    // Set on each use, since an object from the pool may still carry the scale of an earlier one.
    burst->SetLocalScale(glm::vec3(1));
    for (auto* system : burst->GetAllInChildren<engine::ParticleSystem>()) system->Play();
}

void TapRoad::OnBump(engine::Handle<TileUI> first, engine::Handle<TileUI> second, glm::vec3 meet, bool isGold) {
    board::Mahjong* model = s.mahjong;
    const engine::Object* board = refs.board.Get();
    // The meeting point is in board coordinates, while the burst is placed in world coordinates.
    PlayMatchParticle(board ? board->TransformPoint(meet) : meet, isGold);
    ui.undo->OnChangeUndoStep();
    // Both tiles leave the model before the save below, so no save is made with half a pair.
    for (const auto& held : {first, second})
        if (TileUI* view = held.Get()) {
            view->Unselect();
            if (model && view->GetTile()) model->RemoveTile(view->GetTile(), true);
        }
    if (!model) return;
    // The winning pair stays in the saved board until the clear popup has recorded the clear and ends
    // the game on disk: a kill in between resumes the last pair, not a fresh level with the clear lost.
    if (!model->IsAllTileMatched() || EndlessMode::IsOn()) {
        model->OnChangeListTile();
        if (DataConfig* config = DataConfig::Instance()) config->SaveState();
    }
    EndTest();
}

// Counts on the views, while NoPairTest counts on the model's tiles; a view that is gone or has no
// tile is left out. With no free tile, or with two or more, nothing is decided here.
void TapRoad::EndTest() {
    board::Mahjong* model = s.mahjong;
    if (!model) return;
    const auto free = std::count_if(s.tiles.begin(), s.tiles.end(), [](const engine::Handle<TileUI>& held) {
        TileUI* view = held.Get();
        return view && view->GetTile() && view->_tileState() == TState::MATCHABLE;
    });
    // One or two last tiles that cannot pair clear the level; three or more with one free the model fails.
    if (free == 1 && model->State() != GameState::FAIL) ui.OnGameOver(GameState::WIN);
}

void TapRoad::NoPairTest() {
    board::Mahjong* model = s.mahjong;
    if (!model) return;
    const board::TilePair pair = model->GetMatchablePair();
    if (pair[0]) return;
    const auto free = std::count_if(model->Tiles().begin(), model->Tiles().end(),
                                    [](const board::TilePtr& t) { return t->State() == TState::MATCHABLE; });
    // With fewer than two free tiles a missing pair is no reason to shuffle; the single free tile
    // is EndTest's case.
    if (free >= 2) ui.boosters->Shuffle(false);
}

// The two tests do not overlap on the same count: one free tile can win, and a shuffle needs at
// least two.
void TapRoad::CheckBoard() {
    EndTest();
    NoPairTest();
}

void TapRoad::FlyIntoTray(engine::Handle<TileUI> first, engine::Handle<TileUI> second) {
    engine::Object* tray = refs.undoTrans.Get();
    TileUI* one = first.Get();
    TileUI* two = second.Get();
    if (tray && one && two) {
        const float n = static_cast<float>(s.steps.size());
        const bool firstOnRight = one->GetObject().WorldPosition().x > two->GetObject().WorldPosition().x;
        const float a = firstOnRight ? TRAY_OFFSET_X : -TRAY_OFFSET_X;
        // Each recorded step brings the pair 0.1 nearer in z: with 3 steps z is -0.4. The
        // right-hand tile lands at x + 0.31 and the left one at x - 0.31, so they keep their
        // sides.
        const float z = -(n + 1) * TRAY_STEP_Z;
        const glm::vec3 base = tray->WorldPosition();
        const glm::vec3 firstTo = base + glm::vec3(a, TRAY_OFFSET_Y, z);
        // Whichever tile was tapped first, the left one's z ends up PAIR_Z above the right one's.
        const glm::vec3 secondTo =
            base + glm::vec3(-a, TRAY_OFFSET_Y, firstOnRight ? z + UndoTray::PAIR_Z : z - UndoTray::PAIR_Z);
        auto& tweens = TweensOf();
        for (auto [view, to] : {std::pair{one, firstTo}, std::pair{two, secondTo}}) {
            engine::Object& object = view->GetObject();
            // The view keeps its size on screen as it changes parent, then shrinks on its way.
            const glm::vec3 worldScale = object.WorldScale();
            object.SetParent(tray, true);
            const glm::vec3 trayScale = tray->WorldScale();
            // A world scale of 2 under a tray scaled 0.5 needs a local scale of 4. The tray's
            // scale must not be zero on any axis.
            object.SetLocalScale(worldScale / trayScale);
            object.SetLocalRotation(glm::vec3(0));
            tweens.Move(object, to, TRAY_FLIGHT_TIME);
            tweens.Scale(object, TRAY_SCALE, TRAY_FLIGHT_TIME);
        }
    }
    // Outside the block above, so the board is still checked when the tray or one of the views is
    // missing.
    NoPairTest();
}
