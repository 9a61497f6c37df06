/*
 * Turns the model's tiles into pooled views, works out where they stand, fits the board to the
 * camera and runs the routines that open a game. CreateGameUI leads: InitTiles puts views at their
 * homes, InitBoard measures them there, the goal and score widgets follow, and CoStartAnimation
 * lifts the views and drops them in. What must last between calls is kept in the shared
 * BoardState, so the set-up routine and the drop entrance remember the game number they began with
 * and stop once it changes. The order matters because the scale comes from grid cells but the
 * centring from live view positions.
 */
#include "play/board_view/BoardLayout.h"

#include "core/GameStatics.h"
#include "core/pool/AppPool.h"
#include "core/screens/ScreenEffects.h"
#include "data/config/DataConfig.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "play/board_view/EndlessMode.h"
#include "play/board_view/HudLinks.h"
#include "play/board_view/TapRoad.h"
#include "play/board_view/UIController.h"
#include "play/board_view/UndoTray.h"
#include "play/tiles/TileUI.h"
#include "ui/anim/AnimationTime.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

using TState = board::Tile::TileState;
using MType = board::Mission::MType;

// Goal widget slots: two side by side, or one in the middle.
const glm::vec3 MISSION_SLOTS[] = {{-0.7f, 0, -1}, {0.7f, 0, -1}};
const glm::vec3 MISSION_SLOT_SINGLE = {0, 0, -1};

// The bottom bar's booster items: tutorial levels, time levels and the rest.
constexpr int ITEMS_TUTORIAL = 0;
constexpr int ITEMS_STANDARD = 1;
constexpr int ITEMS_TIME = 2;
// Inclusive, and it counts only in pack 0: level 16 still gets the tutorial items, level 17 does
// not.
constexpr int LAST_TUTORIAL_LEVEL = 16;

constexpr float ENTRANCE_STEP = 0.01f;
// Each full five views on a layer add one to the number that drop before the entrance pauses.
constexpr int ENTRANCE_GROUP = 5;
constexpr float SIDE_DISTANCE = 15;
constexpr float SPOTLIGHT_HIDE_SECONDS = 0.3f;
constexpr float SIDE_RETURN_WAIT = 0.5f;
constexpr float SIDE_LAYER_STEP = 0.2f;

}  // namespace

BoardLayout::BoardLayout(UIController& owner) : ui(owner), s(owner.state), refs(owner.scene) {}

// Height shifts the tile on screen while depth follows the real layer, so tiles drawn lower in the
// endless mode still sort by layer. With centre (4, 4), cell (5, 4), layer 1 and height 1, x is
// 0.67 - 0.17 = 0.50, y is 0.17 and z is 2 - 0.2 - 3 = -1.2.
glm::vec3 BoardLayout::PlaceOf(float gx, float gy, float layer, float height) const {
    return {(gx - s.centerX) * UIController::TILE_GAP_X + height * UIController::SHADOW_GAP_X,
            (gy - s.centerY) * UIController::TILE_GAP_Y + height * UIController::SHADOW_GAP_Y,
            UIController::START_Z + ROW_Z * (gy - gx) - LAYER_Z * layer};
}

// The keys are raw tile pointers, so the map is for use at once, while the tiles live. In the
// endless mode it also holds tiles in play that were not asked for, which is how SettleOnNewTiles
// finds new heights for the old board.
BoardLayout::Heights BoardLayout::HeightsOf(const board::TileList& tiles) const {
    Heights heights;
    // Without the endless mode or a model there is no stack to measure, and the layer itself is
    // the height.
    if (!EndlessMode::IsOn() || !s.mahjong) {
        for (const auto& tile : tiles) heights[tile.get()] = static_cast<float>(tile->LayerIndex());
        return heights;
    }
    // Lowest layer first, each tile one above the highest tile it stands on.
    std::vector<const board::Tile*> standing;
    for (const auto& tile : s.mahjong->Tiles())
        if (tile && !tile->IsMatched()) standing.push_back(tile.get());
    // A given tile may already be among the model's tiles; the search keeps it from entering
    // twice.
    for (const auto& tile : tiles)
        if (std::find(standing.begin(), standing.end(), tile.get()) == standing.end()) standing.push_back(tile.get());
    // The loop below reads the heights of lower tiles, so those must have been worked out first.
    std::stable_sort(standing.begin(), standing.end(),
                     [](const board::Tile* a, const board::Tile* b) { return a->LayerIndex() < b->LayerIndex(); });
    for (std::size_t at = 0; at < standing.size(); ++at) {
        const board::Tile& tile = *standing[at];
        float height = 0;
        // The scan ends at the first tile of the same layer, since equals cannot carry each other.
        // A tile on layer 5 that overlaps only a tile on layer 1 with height 0 gets height 1, not
        // 5; with no overlap it gets 0.
        for (std::size_t below = 0; below < at && standing[below]->LayerIndex() < tile.LayerIndex(); ++below)
            if (board::TileUtil::Overlap(*standing[below], tile))
                height = std::max(height, heights[standing[below]] + 1);
        heights[&tile] = height;
    }
    return heights;
}

// In the endless mode even a single tile is measured against the whole board, as HeightsOf adds
// the model's tiles in play.
TileUI* BoardLayout::MakeView(const board::TilePtr& tile) { return MakeView(tile, HeightsOf({tile})); }

TileUI* BoardLayout::MakeView(const board::TilePtr& tile, const Heights& heights) {
    TileUI* view = AppPool::GetItem<TileUI>(TileUI::POOL_NAME, refs.board.Get());
    // Callers must cope with null: InitTiles leaves such a tile without a view and goes on.
    if (!view) return nullptr;
    view->Init(tile);
    // The callback is stored in a pooled view, so it holds a handle and does nothing once the
    // controller is gone.
    engine::Handle<UIController> owner(&ui);
    view->onClickTile = [owner](TileUI* tapped) {
        if (UIController* controller = owner.Get()) controller->OnClickTile(tapped);
    };
    const auto height = heights.find(tile.get());
    const float layer = static_cast<float>(tile->LayerIndex());
    const glm::vec3 place = PlaceOf(static_cast<float>(tile->Ground().x), static_cast<float>(tile->Ground().y), layer,
                                    height == heights.end() ? layer : height->second);
    // The home is stored apart from the live position, because the entrances move the view away
    // while later steps still work from its home.
    view->SetOriginLocalPos(place);
    view->GetObject().SetLocalPosition(place);
    view->SetMatchable(tile->State() == TState::MATCHABLE);
    // Nothing here looks for a view already made for this tile, so a second call would list both.
    s.tiles.emplace_back(view);
    view->GetObject().SetActive(true);
    return view;
}

std::vector<TileUI*> BoardLayout::InitTiles(const board::TileList& tiles, bool isClear, bool isNextTiles) {
    std::vector<TileUI*> added;
    // Only the handles are dropped; the old views are not given back to the pool here. This comes
    // before the empty check, so a new game without tiles still leaves no old views listed.
    if (isClear) s.tiles.clear();
    if (tiles.empty()) return added;
    // Levels added under the board share its grid, so they keep its centre.
    if (!isNextTiles) {
        // The centre is the middle of the extent, not an average: ground columns 2 to 9 give 5.5
        // however the tiles are spread. The empty return above keeps INT_MAX and INT_MIN out of
        // the sum.
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (const auto& tile : tiles) {
            minX = std::min(minX, tile->Ground().x), maxX = std::max(maxX, tile->Ground().x);
            minY = std::min(minY, tile->Ground().y), maxY = std::max(maxY, tile->Ground().y);
        }
        s.centerX = static_cast<float>(minX + maxX) * 0.5f;
        s.centerY = static_cast<float>(minY + maxY) * 0.5f;
    }
    const Heights heights = HeightsOf(tiles);
    // Runs before the loop below, while s.tiles does not yet hold the new views.
    if (isNextTiles) SettleOnNewTiles(heights);
    for (const auto& tile : tiles) {
        if (tile->IsMatched()) continue;
        TileUI* view = MakeView(tile, heights);
        if (!view) continue;
        added.push_back(view);
        // A new game's views stay at home for now, because InitBoard measures live positions and
        // CoStartAnimation lifts them later. Added tiles are raised at once.
        if (!isClear) {
            const glm::vec3 home = view->OriginLocalPos();
            view->GetObject().SetLocalPosition({home.x, DROP_HEIGHT, home.z});
        }
    }
    DataConfig* config = DataConfig::Instance();
    // The tray comes back only for a continued game whose save holds both tiles and undo steps,
    // and not when levels are added under the board.
    const bool continued = s.mahjong && s.mahjong->CurrentLevel().Continued();
    if (config && !isNextTiles && continued && !config->Save().tiles.empty() && !config->Save().undo_steps.empty())
        ui.undo->RestoreFromSave();
    ui.endless->MarkBonus(added);
    if (s.mahjong) s.mahjong->OnChangeListTile();
    return added;
}

void BoardLayout::SettleOnNewTiles(const Heights& heights) {
    for (const auto& held : s.tiles) {
        TileUI* view = held.Get();
        const board::TilePtr tile = view ? view->GetTile() : nullptr;
        if (!tile || tile->IsMatched()) continue;
        const auto height = heights.find(tile.get());
        // A tile that HeightsOf did not cover keeps its place.
        if (height == heights.end()) continue;
        const glm::vec3 home = PlaceOf(static_cast<float>(tile->Ground().x), static_cast<float>(tile->Ground().y),
                                       static_cast<float>(tile->LayerIndex()), height->second);
        // PlaceOf gives the same floats for the same inputs, so an exact comparison picks out the
        // views that need no animation.
        if (home == view->OriginLocalPos()) continue;
        view->SetOriginLocalPos(home);
        view->PlayShuffleEndAnim();
    }
}

std::vector<TileUI*> BoardLayout::ViewsInPlay() const {
    std::vector<TileUI*> views;
    if (!s.mahjong) return views;
    for (const auto& held : s.tiles) {
        TileUI* view = held.Get();
        if (!view) continue;
        // The model decides, not the view: s.tiles also lists the views in the undo tray, and
        // those must not count towards the fit or the entrance.
        const board::TilePtr tile = s.mahjong->Item(view->X(), view->Y(), view->Z());
        if (tile && !tile->IsMatched()) views.push_back(view);
    }
    return views;
}

void BoardLayout::InitBoard() {
    const engine::Camera* camera = refs.playCamera.Get();
    s.CAMERA_BOUNDS = camera ? camera->VisibleSize() : DESIGN_AREA;
    // Exactly 9:16 keeps its own size; a view of 9 by 20, at 0.45, is treated as 11.25 by 20.
    if (s.CAMERA_BOUNDS.x / s.CAMERA_BOUNDS.y < NARROWEST_ASPECT) s.CAMERA_BOUNDS = DESIGN_AREA;
    // The design area with no banner gives 9.5625 by 14. The banner's full height comes off after
    // the 0.7 share is taken.
    s.CAMERA_BOUNDS = {s.CAMERA_BOUNDS.x * USABLE_WIDTH, s.CAMERA_BOUNDS.y * USABLE_HEIGHT - s.bannerHeight};
    if (engine::Object* root = refs.boardRoot.Get()) {
        // Scale goes first: the -1 on the next line makes GetCurrentLevelCenter read it back from
        // the root. GetBoardScale in turn needs the CAMERA_BOUNDS set above.
        root->SetLocalScale(GetBoardScale());
        root->SetLocalPosition(GetCurrentLevelCenter(-1));
    }
    if (auto* bomb = refs.bombEffect.Get()) bomb->Stop();
    if (auto* timer = refs.timerEffect.Get()) timer->Stop();
}

// Besides returning the scale it stores BOARD_BOUNDS, which keeps its old value when no view is in
// play.
glm::vec3 BoardLayout::GetBoardScale() {
    const std::vector<TileUI*> views = ViewsInPlay();
    if (views.empty()) return {1, 1, 1};
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (TileUI* view : views) {
        minX = std::min(minX, view->X()), maxX = std::max(maxX, view->X());
        minY = std::min(minY, view->Y()), maxY = std::max(maxY, view->Y());
    }
    s.BOARD_BOUNDS = {static_cast<float>(maxX - minX + 1) * UIController::TILE_GAP_X,
                      static_cast<float>(maxY - minY + 1) * UIController::TILE_GAP_Y};
    // The tighter axis wins. Eight columns by ten rows measure 5.36 by 10.4; in 9.5625 by 14 the
    // ratios are about 1.78 and 1.35, so 1.35 goes on to the clamp.
    const float fit = std::min(s.CAMERA_BOUNDS.x / s.BOARD_BOUNDS.x, s.CAMERA_BOUNDS.y / s.BOARD_BOUNDS.y);
    const float scale = std::clamp(fit, UIController::MIN_BOARD_ZOOM, UIController::MAX_BOARD_ZOOM);
    return {scale, scale, 1};
}

glm::vec3 BoardLayout::GetCurrentLevelCenter(float currentZoom) {
    // Passing -1 means the root's present scale. Zoom passes the scale it is about to tween to, so
    // that centre and scale agree at the end.
    if (currentZoom == -1) {
        const engine::Object* root = refs.boardRoot.Get();
        currentZoom = root ? root->LocalScale().x : 1;
    }
    const std::vector<TileUI*> views = ViewsInPlay();
    if (views.empty()) return {0, 0, 0};
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    // Views count where they are now, not at their homes, which is why InitBoard has to run before
    // the entrance lifts them.
    for (TileUI* view : views) {
        const glm::vec3 at = view->GetObject().LocalPosition();
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
    }
    // At zoom 0.85 k is 0.45, so views from x -1 to 3 put the root at -0.9. The banner height is
    // subtracted inside the negated sum and so moves the board up.
    const float k = currentZoom / USABLE_WIDTH * CENTRE_FACTOR;
    return {-k * (minX + maxX), -k * (minY + maxY - s.bannerHeight), 0};
}

void BoardLayout::Zoom() {
    if (s.isOnZooming) {
        s.zoomAgain = true;
        return;
    }
    if (!s.mahjong || s.mahjong->GetMatchablePairCount() <= 0) return;
    engine::Object* root = refs.boardRoot.Get();
    if (!root) return;
    const glm::vec3 scale = GetBoardScale();
    const glm::vec3 centre = GetCurrentLevelCenter(scale.x);
    const glm::vec2 shift = glm::vec2(centre) - glm::vec2(root->LocalPosition());
    // Small drifts are ignored: at an unchanged scale the board moves only when its centre is more
    // than 1 unit off.
    if (scale.x == root->LocalScale().x && glm::length(shift) <= ZOOM_TOLERANCE) return;
    s.isOnZooming = true;
    auto& tweens = ui.GetWorld().Service<engine::Tweens>();
    // Tweens still running on the root are completed first, so that old and new ones do not drive
    // it together.
    tweens.CompleteTarget(root);
    auto sequence = tweens.Sequence();
    sequence.Insert(0, tweens.LocalMove(*root, centre, AnimationTime::CAMERA_ZOOM_TIME));
    sequence.Insert(0, tweens.Scale(*root, scale, AnimationTime::CAMERA_ZOOM_TIME));
    engine::Handle<UIController> owner(&ui);
    sequence.SetTarget(root).OnComplete([owner] {
        UIController* controller = owner.Get();
        if (!controller) return;
        controller->state.isOnZooming = false;
        // isOnZooming is lowered just above; otherwise this call would only note another request.
        // The board is measured afresh, as it may have changed during the tween.
        if (std::exchange(controller->state.zoomAgain, false)) controller->Zoom();
    });
    sequence.OnKill([owner] {
        if (UIController* controller = owner.Get()) controller->state.isOnZooming = controller->state.zoomAgain = false;
    });
}

void BoardLayout::InitMissions() {
    ui.ClearMission();
    if (engine::Object* timeRoot = refs.timeMissionRoot.Get()) timeRoot->SetActive(false);
    if (!s.mahjong) return;
    auto& missions = s.mahjong->CurrentLevel().Missions();
    // A time goal has its own widget, so an ordinary goal listed before it can take the middle
    // slot.
    const bool single = missions.size() == 1 || s.mahjong->HasMissionType(MType::TIME);
    // There are two slots, so goals past the second get no widget.
    for (size_t index = 0; index < missions.size() && index < std::size(MISSION_SLOTS); ++index) {
        board::Mission& mission = *missions[index];
        engine::Handle<MissionItem> item;
        if (mission.Type() == MType::TIME) {
            if (engine::Object* timeRoot = refs.timeMissionRoot.Get()) timeRoot->SetActive(true);
            item = hud::UseTimeMissionItem(refs, mission);
            engine::Handle<UIController> owner(&ui);
            ui.timeScoreSubscription = hud::ConnectTimeScore(item, [owner](float rate) {
                if (UIController* controller = owner.Get()) controller->OnUpdateTimeScore(rate);
            });
        } else {
            // A lone goal stands at x 0; of two ordinary goals the first stands at -0.7 and the
            // second at 0.7.
            const glm::vec3 slot = index == 0 && single ? MISSION_SLOT_SINGLE : MISSION_SLOTS[index];
            item = hud::MakeMissionItem(refs, mission, slot);
        }
        // Id 0 is taken as no widget, so missionItems lists just those that were made.
        if (item.Id() != 0) s.missionItems.push_back(item);
    }
}

void BoardLayout::InitOverlay() {
    if (!s.mahjong) return;
    engine::Handle<UIController> owner(&ui);
    ui.starSubscription = hud::InitScore(refs, s.mahjong->CurrentLevel().StarScores(), [owner](int starCount) {
        if (UIController* controller = owner.Get()) controller->OnChangeStarCount(starCount);
    });
    ui.timerOnSubscription = hud::ConnectTimerOn(refs, [owner] {
        if (UIController* controller = owner.Get()) controller->OnTimerOn();
    });
    UpdatePlayItems();
    const auto& missions = s.mahjong->CurrentLevel().Missions();
    // The star bar starts from the share of the first goal still left: 30 of 40 gives 0.75. A
    // target of 0 skips it, which avoids a division by zero.
    if (!missions.empty() && missions.front()->TargetAmount() != 0)
        hud::InitStar(refs, static_cast<float>(missions.front()->GetRemainAmount()) /
                                static_cast<float>(missions.front()->TargetAmount()));
}

// The checks run in order of priority: a daily level is standard even with a time goal, and level
// 12 of pack 0 gets the tutorial items even if it is timed.
int BoardLayout::PlayItemsMode() const {
    if (!s.mahjong) return ITEMS_STANDARD;
    const board::Level& level = s.mahjong->CurrentLevel();
    if (level.IsDailyLevel()) return ITEMS_STANDARD;
    if (level.PackNumber() == 0 && level.LevelNumber() <= LAST_TUTORIAL_LEVEL) return ITEMS_TUTORIAL;
    if (s.mahjong->HasMissionType(MType::TIME)) return ITEMS_TIME;
    return ITEMS_STANDARD;
}

void BoardLayout::UpdatePlayItems() { hud::UpdateItems(refs, PlayItemsMode()); }

void BoardLayout::InitTutorial() {
    if (engine::Object* tutorial = refs.tutorialBlocker.Get()) tutorial->SetActive(false);
}

engine::Routine BoardLayout::CreateGameUI(bool sameScene, std::function<void(bool)> callback) {
    // The model must be in place before this routine starts, since the first step reads its tiles.
    board::Mahjong* model = s.mahjong;
    // A game reset meanwhile ends the set-up: its model is gone.
    const int game = s.game;
    // Step 0: the views, and this game's own clock, score and tray in the save from the first frame.
    s.isStartGameTileClick = false;
    // Keeps the play clock from counting during the set-up.
    s.onPauseTime = true;
    ui.endless->ShowScore();
    s.layerAdd = 0;
    if (engine::Object* board = refs.board.Get()) board->SetLocalPosition(glm::vec3(0));
    DataConfig* config = DataConfig::Instance();
    // Must come before tileMatcheds is written below: endless play carries on from the saved
    // count, while other modes save 0.
    if (EndlessMode::IsOn() && config) ui.SetEndlessScore(config->Save().tileMatcheds);
    // Emptied before InitTiles, which may bring back the tray of a continued game.
    s.steps.clear();
    InitTiles(model->Tiles(), true, false);
    if (config) {
        ::SaveState& save = config->Save();
        const auto& missions = model->CurrentLevel().Missions();
        if (!missions.empty() && missions.front()->Type() == MType::TIME)
            save.timeAmount =
                EndlessMode::IsOn() ? missions.front()->GetRemainAmount() : missions.front()->CurrentAmount();
        save.tileMatcheds = EndlessMode::IsOn() ? s.endlessScore : 0;
        ui.undo->OnChangeUndoStep();
        // Saved once, after time, score and tray have been brought up to date.
        config->SaveState();
    }
    co_await engine::NextFrame();
    // The game may be reset during a wait, so the number is compared before the next step touches
    // anything.
    if (s.game != game) co_return;
    InitBoard();
    co_await engine::NextFrame();
    if (s.game != game) co_return;
    InitMissions();
    co_await engine::NextFrame();
    if (s.game != game) co_return;
    InitOverlay();
    co_await engine::NextFrame();
    if (s.game != game) co_return;
    InitTutorial();
    co_await engine::NextFrame();
    if (s.game != game) co_return;
    FxSceneSwitch::ShowFadeOut();
    engine::Handle<UIController> owner(&ui);
    // CoStartAnimation calls this when the last view has been sent off, without waiting for the
    // animations to end.
    std::function<void()> entered = [owner] {
        UIController* controller = owner.Get();
        if (!controller) return;
        if (engine::Object* blocker = controller->scene.blocker.Get()) blocker->SetActive(false);
        hud::StartCombo(controller->scene);
        controller->StopTimer();
        controller->onGameStart();
    };
    // Started as a routine of its own: this one goes on to the callback while tiles still drop,
    // and meets the entrance again at the loop on isEnterAnimationOn.
    ui.StartRoutine(CoStartAnimation(sameScene, entered));
    UIController::oneGamePlayingTime() = 0;
    co_await engine::NextFrame();
    if (s.game != game) co_return;
    if (callback) callback(true);
    co_await engine::NextFrame();
    if (s.game != game) co_return;
    ui.SetCollection();
    // A continued board may hold no free pair: it gets the decision a match would bring.
    while (s.isEnterAnimationOn) co_await engine::NextFrame();
    if (s.game == game && model) {
        model->CheckGameState();
        ui.taps->CheckBoard();
    }
}

engine::Routine BoardLayout::CoStartAnimation(bool /*sameScene*/, std::function<void()> callback) {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    if (!model) co_return;
    // Stays raised for the whole entrance; CreateGameUI waits for it to fall before it checks the
    // board.
    s.isEnterAnimationOn = true;
    const int total = model->CurrentLevel().TopLayerIndex();
    model->IsShuffleOn = true;
    for (TileUI* view : ViewsInPlay()) {
        const glm::vec3 home = view->OriginLocalPos();
        // Only y changes, so column and depth are already right while the view waits.
        view->GetObject().SetLocalPosition({home.x, DROP_HEIGHT, home.z});
        view->GetObject().SetActive(true);
    }
    co_await engine::Seconds(ENTRANCE_STEP);
    // One counter for the whole entrance: a layer whose wait the counter has passed drops at once.
    int dropped = 0;
    for (int layer = 0; layer <= total && s.game == game; ++layer) {
        // Handles rather than pointers, since a view may vanish during a pause.
        std::vector<engine::Handle<TileUI>> waiting;
        for (const auto& held : s.tiles)
            if (TileUI* view = held.Get(); view && view->GetObject().ActiveSelf() && view->LayerIndex() == layer)
                waiting.push_back(held);
        // With a top layer of 2 and 23 views waiting this is 2 + 4 + 1 = 7: counting from 0, the
        // first pause comes with the eighth view and later ones after every seven.
        const int waitAmount = total + static_cast<int>(waiting.size()) / ENTRANCE_GROUP + 1;
        while (!waiting.empty()) {
            const auto at = waiting.begin() + ui.GetWorld().RandomRange(static_cast<int>(waiting.size()));
            TileUI* view = at->Get();
            waiting.erase(at);
            // Comes before the model is used, because the pointer held here may be dead after a
            // reset.
            if (s.game != game) co_return;
            if (!view) continue;
            const board::TilePtr tile = model->Item(view->X(), view->Y(), view->Z());
            const auto& inPlay = model->Tiles();
            // A tile matched or removed since the entrance began is passed over.
            if (!tile || tile->IsMatched() || std::find(inPlay.begin(), inPlay.end(), tile) == inPlay.end()) continue;
            view->PlayEnterAnim();
            if (dropped == waitAmount) {
                co_await engine::Seconds(ENTRANCE_STEP);
                SoundHelper::Play("felt");
                dropped = 1;
            } else {
                ++dropped;
            }
        }
    }
    // After a reset the flags are left to the next game, and the callback is not called.
    if (s.game != game) co_return;
    model->IsShuffleOn = false;
    s.isEnterAnimationOn = false;
    if (callback) callback();
}

engine::Routine BoardLayout::CoStartAnimation2() {
    board::Mahjong* model = s.mahjong;
    const int game = s.game;
    if (!model) co_return;
    model->IsShuffleOn = true;
    ui.HintOff();
    int minX = INT_MAX, maxX = INT_MIN;
    for (const auto& held : s.tiles)
        if (TileUI* view = held.Get()) minX = std::min(minX, view->X()), maxX = std::max(maxX, view->X());
    // Integer halving: columns 0 to 9 give 4. With no views INT_MAX + INT_MIN is -1, which halves
    // to 0.
    const int centre = (minX + maxX) / 2;
    for (TileUI* view : ViewsInPlay()) view->GetObject().SetLocalPosition(GetStartAnimPos(*view, centre));
    co_await engine::Seconds(SIDE_RETURN_WAIT);
    const int top = model->CurrentLevel().TopLayerIndex();
    for (int layer = 0; layer < top; ++layer) {
        bool any = false;
        for (TileUI* view : ViewsInPlay())
            if (view->GetObject().ActiveSelf() && view->LayerIndex() == layer) {
                view->PlayShuffleEndAnim();
                any = true;
            }
        // One sound a layer, however many views return; an empty layer is silent but still takes
        // its 0.2 seconds.
        if (any) SoundHelper::Play("shuffle");
        co_await engine::Seconds(SIDE_LAYER_STEP);
    }
    if (s.game == game) model->IsShuffleOn = false;
    ui.StartTimer();
}

// With centre 4, column 3 waits at x -15 and column 6 at 15. The middle column is split by Z: odd
// to the right, even to the left.
glm::vec3 BoardLayout::GetStartAnimPos(const TileUI& view, int centre) const {
    float x = view.X() < centre ? -SIDE_DISTANCE : SIDE_DISTANCE;
    if (view.X() == centre) x = view.Z() % 2 != 0 ? SIDE_DISTANCE : -SIDE_DISTANCE;
    return {x, view.OriginLocalPos().y, 0};
}

engine::Routine BoardLayout::HideGUISceneSpotlight() {
    GUISceneSpotlight::Hide(SPOTLIGHT_HIDE_SECONDS, "Custom");
    // The 0.3 seconds given to Hide are not waited for here.
    co_await engine::NextFrame();
}
