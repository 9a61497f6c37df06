/*
 * Keeps the matched pairs as a stack in s.steps, newest at the back, mirrors that stack into the
 * save and puts pairs back on the board from its end. A step holds model tiles only; their views
 * stay in s.tiles and are looked up by position when needed. RecordStep pushes, UndoNow pops, and
 * RestoreFromSave rebuilds the stack from the records OnChangeUndoStep wrote. RecordStep leaves
 * the save records alone, so OnChangeUndoStep must run after it for the new step to be saved.
 */
#include "play/board_view/UndoTray.h"

#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "play/board_view/BoardLayout.h"
#include "play/board_view/EndlessMode.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileUI.h"

#include <algorithm>

namespace {

engine::Tweens& TweensOf() { return engine::World::Current().Service<engine::Tweens>(); }

}  // namespace

UndoTray::UndoTray(UIController& owner) : ui(owner), s(owner.state), refs(owner.scene) {}

// UndoNow later puts this copy into the model, so it comes from a fresh Init with image, ground
// and layer and takes over no other state of the matched tile.
board::TilePtr UndoTray::CopyOf(const board::Tile& tile, board::Mahjong& model) {
    auto copy = std::make_shared<board::Tile>();
    copy->Init(tile.ImageIndex(), tile.Ground(), tile.LayerIndex(), &model);
    return copy;
}

// The parent check tells a tray view from a board view at the same position. The fallback may find
// nothing, so callers test the result.
TileUI* UndoTray::TrayView(const board::Tile& tile) const {
    const board::TilePos pos = board::TileUtil::GetTilePos(tile);
    const engine::Object* tray = refs.undoTrans.Get();
    const glm::vec3 wanted(pos.x, pos.y, pos.layer);
    for (const auto& held : s.tiles)
        if (TileUI* view = held.Get(); view && view->Pos() == wanted && tray && view->GetObject().Parent() == tray)
            return view;
    return ui.GetTileByPos(pos);
}

void UndoTray::RecordStep(const board::Tile& t1, const board::Tile& t2) {
    if (!s.mahjong) return;
    // The tapped tile is element 0. The save keeps this order, and RestoreFromSave puts element 0
    // into FIRST_SLOT.
    UndoStep step{CopyOf(t2, *s.mahjong), CopyOf(t1, *s.mahjong)};
    if (EndlessMode::IsOn() && static_cast<int>(s.steps.size()) >= ENDLESS_STEP_LIMIT) {
        // Copied, not referenced: the erase below would leave a reference pointing at the wrong
        // step.
        const UndoStep oldest = s.steps.front();
        s.steps.erase(s.steps.begin());
        // Every depth moves up one place: step 2 at z -0.2 comes to -0.1, the depth
        // RestoreFromSave gives a first step.
        if (engine::Object* tray = refs.undoTrans.Get())
            for (engine::Object* child : tray->Children())
                child->SetLocalPosition(child->LocalPosition() + glm::vec3(0, 0, STEP_Z));
        for (const auto& tile : oldest) {
            TileUI* view = TrayView(*tile);
            if (!view) continue;
            // The view leaves the tray and s.tiles before Matched, so later lookups no longer find
            // it.
            if (engine::Object* board = refs.board.Get()) view->GetObject().SetParent(board, true);
            std::erase(s.tiles, engine::Handle<TileUI>(view));
            view->Matched();
        }
    }
    s.steps.push_back(std::move(step));
}

// Rebuilds the whole list, since steps leave at both ends. Two records make a step: step 3,
// counted from 0, is records 6 and 7.
void UndoTray::OnChangeUndoStep() {
    DataConfig* config = DataConfig::Instance();
    if (!config) return;
    auto& records = config->Save().undo_steps;
    records.clear();
    for (const UndoStep& step : s.steps)
        for (const auto& tile : step)
            records.push_back({tile->ImageIndex(), tile->Ground().x, tile->Ground().y, s.layerAdd + tile->LayerIndex(),
                               tile->IsMemorialTile() ? 1 : 0});
}

void UndoTray::RestoreFromSave() {
    DataConfig* config = DataConfig::Instance();
    board::Mahjong* model = s.mahjong;
    engine::Object* tray = refs.undoTrans.Get();
    if (!config || !model) return;
    s.steps.clear();
    const auto records = config->Save().undo_steps;
    // A last record without a partner is ignored.
    for (size_t at = 0; at + 1 < records.size(); at += 2) {
        UndoStep step;
        for (size_t k = 0; k < 2; ++k) {
            const auto& record = records[at + k];
            step[k] = std::make_shared<board::Tile>();
            step[k]->Init(record.imgIndex, board::Point(record.x, record.y), record.layer, model);
            // A loaded model that still holds the tile must give it up, or it would be on the
            // board and in the tray at once.
            if (board::TilePtr held = model->Item(record.x, record.y, record.layer)) {
                held->ForceMatched();
                model->RemoveTile(held, true);
            }
        }
        s.steps.push_back(step);
        const float n = static_cast<float>(s.steps.size());
        for (size_t k = 0; k < 2; ++k) {
            // The views must exist by now. A step without one stays valid: UndoNow makes a new
            // view for it.
            TileUI* view = ui.GetTileByPos(board::TileUtil::GetTilePos(*step[k]));
            if (!view || !tray) continue;
            view->DisableColloder();
            view->SetMatchable(true);
            view->onClickTile = nullptr;
            view->GetObject().SetParent(tray, true);
            view->GetObject().SetLocalScale(glm::vec3(SCALE));
            const glm::vec3 slot = k == 0 ? FIRST_SLOT : SECOND_SLOT;
            // Newer steps have lower z, and the second tile sits just off the first: step 3 gives
            // -0.3 and -0.29.
            view->GetObject().SetLocalPosition({slot.x, slot.y, -n * STEP_Z + (k == 0 ? 0 : PAIR_Z)});
        }
    }
    // Only after all pairs are out, because each removal can free the tiles around it.
    for (const auto& tile : model->Tiles()) tile->SetMatchable(board::TileUtil::IsTileMatchable(model->Tiles(), *tile));
}

void UndoTray::Undo() {
    if (s.steps.empty() || Korvane::Scene::IsPopupOpen()) return;
    // A pair still on its way would meet the undo on the same two views: the undo waits for it to land.
    if (s.tileOnAnimation > 0) {
        // Only the first waiting press starts the routine; three presses during one flight give
        // one routine and three undos.
        if (s.waitingUndos++ == 0) ui.StartRoutine(CoUndoAfterFlights());
        return;
    }
    UndoNow();
}

engine::Routine UndoTray::CoUndoAfterFlights() {
    // Remembered so that presses waiting from one game are dropped, not played on the next one's
    // board.
    const int game = s.game;
    while (s.tileOnAnimation > 0) {
        co_await engine::NextFrame();
        if (s.game != game) {
            s.waitingUndos = 0;
            co_return;
        }
    }
    while (s.waitingUndos > 0) {
        --s.waitingUndos;
        UndoNow();
    }
}

void UndoTray::UndoNow() {
    board::Mahjong* model = s.mahjong;
    if (s.steps.empty() || !model) return;
    // Stands after the empty check, so a press with nothing to undo costs no points.
    if (EndlessMode::IsOn()) ui.SetEndlessScore(s.endlessScore - UNDO_SCORE);
    const UndoStep step = s.steps.back();
    s.steps.pop_back();
    // Both tiles go in before the matchable pass, since each can block others or its partner.
    for (const auto& tile : step) model->AddTile(tile);
    for (const auto& tile : model->Tiles()) tile->SetMatchable(board::TileUtil::IsTileMatchable(model->Tiles(), *tile));
    engine::Object* board = refs.board.Get();
    engine::Handle<UIController> owner(&ui);
    auto zoom = [owner] {
        if (UIController* controller = owner.Get()) controller->Zoom();
    };
    for (const auto& tile : step) {
        TileUI* view = TrayView(*tile);
        if (view && board) {
            // Running tweens are finished first, so that the scale read next is not a passing one.
            TweensOf().CompleteTarget(&view->GetObject());
            const glm::vec3 worldScale = view->GetObject().WorldScale();
            view->Init(tile);
            view->GetObject().SetParent(board, true);
            // Keeps the size the view had in the tray under its new parent: world scale 0.2 on a
            // board at 0.5 gives local 0.4.
            view->GetObject().SetLocalScale(worldScale / board->WorldScale());
            // Set again because RestoreFromSave clears it on tray views. The handle keeps a late
            // tap from reaching a controller that is gone.
            view->onClickTile = [owner](TileUI* tapped) {
                if (UIController* controller = owner.Get()) controller->OnClickTile(tapped);
            };
            view->PlayShuffleEndAnim(zoom);
            continue;
        }
        // No usable view: a new one is made and starts at DROP_HEIGHT above its home.
        TileUI* made = ui.layout->MakeView(tile);
        if (!made) continue;
        const glm::vec3 home = made->OriginLocalPos();
        made->GetObject().SetLocalPosition({home.x, BoardLayout::DROP_HEIGHT, home.z});
        made->PlayShuffleEndAnim(zoom);
        const glm::vec3 pos = made->Pos();
        // Drops inactive views at the same position, so that a lookup by position cannot find one
        // in place of the new view.
        std::erase_if(s.tiles, [&](const engine::Handle<TileUI>& held) {
            TileUI* other = held.Get();
            return other && other != made && other->Pos() == pos && !other->GetObject().ActiveSelf();
        });
    }
    model->OnChangeListTile();
    OnChangeUndoStep();
    // OnChangeUndoStep only fills the records; this call saves them, so it comes last.
    if (DataConfig* config = DataConfig::Instance()) config->SaveState();
}
