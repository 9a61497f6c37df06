/*
 * Keeps an endless game supplied with tiles, score, coins and time. After a match the unmatched
 * tiles are counted, and when few are left a random level is added below the board, which is then
 * moved to make room for it. The model's layers, layerAdd, the undo tray and the views must change
 * in that order, and a routine then drops the new tiles into view. Bonus markers come from the
 * pool and go back to it when taken. When the timer runs out, either a revive popup is shown, once
 * per set flag, or the game ends as a win.
 */
#include "play/board_view/EndlessMode.h"

#include "board/level/Level.h"
#include "core/GameStatics.h"
#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "play/board_view/BoardLayout.h"
#include "play/board_view/HudLinks.h"
#include "play/board_view/UndoTray.h"
#include "play/board_view/UIController.h"
#include "play/tiles/TileUI.h"
#include "services/ads/AdManager.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <algorithm>

EndlessMode::EndlessMode(UIController& owner) : ui(owner), s(owner.state), refs(owner.scene) {}

bool EndlessMode::IsOn() { return GameStatics::Get().IsTimeGame; }

// The new value is compared with the stored score before replacing it. Coins are paid per rise,
// not per point: going from 4 to 6 pays the configured amount once.
void EndlessMode::SetScore(int value) {
    DataConfig* config = DataConfig::Instance();
    // Each pair pays once; an undo lowers the score and takes nothing back.
    if (value > s.endlessScore && config) CoinManager::Add(config->coin_endless_pairoftiles, "");
    s.endlessScore = value;
    ShowScore();
    if (config) {
        config->Save().tileMatcheds = value;
        config->SaveState();
    }
}

void EndlessMode::ShowScore() { hud::SetEndlessText(refs, fmt::format(SCORE_FORMAT, s.endlessScore)); }

void EndlessMode::AfterMatch() {
    if (!s.mahjong) return;
    // Counts views, not model tiles: a view that is gone or has no tile is left out. Eight
    // unmatched tiles bring a level, nine do not.
    const auto unmatched = std::count_if(s.tiles.begin(), s.tiles.end(), [](const engine::Handle<TileUI>& held) {
        TileUI* view = held.Get();
        return view && view->GetTile() && !view->GetTile()->IsMatched();
    });
    if (unmatched <= SPAWN_AT_OR_BELOW) SpawnTileRandom();
}

// With layerAdd at 2, a level of three layers raises it to 5. The new layers are then numbered -5
// to -3, and the board moves by -3 times LAYER_Z.
void EndlessMode::SpawnTileRandom() {
    board::Mahjong* model = s.mahjong;
    if (!model) return;
    const int levelNumber = ui.GetWorld().RandomRange(SPAWN_LEVELS);
    const board::Level level(0, levelNumber, model, false, false);
    // Kept because the loop below raises layerAdd once per layer, and both the drop range and the
    // board's shift need the difference.
    const int old = s.layerAdd;
    board::TileList collected;
    for (int index = 0; index <= level.TopLayerIndex(); ++index) {
        board::TileLayer layer;
        const board::TileList layerTiles = level.GetTilesWithLayerIndex(index);
        layer.Init(index, layerTiles);
        ++s.layerAdd;
        model->AddLayer(std::move(layer));
        collected.insert(collected.end(), layerTiles.begin(), layerTiles.end());
    }
    // Runs after all layers are in, and against the whole board, because both the old tiles and
    // the new upper layers can cover a new tile.
    for (const auto& tile : collected) tile->SetMatchable(board::TileUtil::IsTileMatchable(model->Tiles(), *tile));
    // Saved layers count from the new bottom: the tray's pairs are renumbered before the board is written.
    ui.undo->OnChangeUndoStep();
    ui.layout->InitTiles(collected, false, true);
    ui.StartRoutine(CoPlaySpawn(-(old + 1), -s.layerAdd));
    if (engine::Object* board = refs.board.Get())
        board->SetLocalPosition(board->LocalPosition() +
                                glm::vec3(0, 0, BoardLayout::LAYER_Z * static_cast<float>(old - s.layerAdd)));
}

// Goes from endLayer, the lower number, up to startLayer, so the deepest new layer drops first. A
// change of game is noticed before the next layer.
engine::Routine EndlessMode::CoPlaySpawn(int startLayer, int endLayer) {
    const int game = s.game;
    for (int layerIndex = endLayer; layerIndex <= startLayer && s.game == game; ++layerIndex) {
        std::vector<engine::Handle<TileUI>> waiting;
        for (const auto& held : s.tiles)
            if (TileUI* view = held.Get();
                view && view->GetTile() && view->GetObject().ActiveSelf() && view->LayerIndex() == layerIndex)
                waiting.push_back(held);
        // The first pause in a layer follows tile waitAmount + 1, later ones every waitAmount
        // tiles. With 23 waiting the amount is 4, so pauses follow tiles 5, 9, 13, 17 and 21.
        // Under five tiles it is 0, and only the first is followed by a pause.
        const int waitAmount = static_cast<int>(waiting.size()) / DROP_GROUP;
        int dropped = 0;
        while (!waiting.empty()) {
            const auto at = waiting.begin() + ui.GetWorld().RandomRange(static_cast<int>(waiting.size()));
            TileUI* view = at->Get();
            // Removed before it is examined, so a vanished or matched view also shortens the list
            // and the loop ends.
            waiting.erase(at);
            if (!view || !view->GetTile() || view->GetTile()->IsMatched()) continue;
            view->PlayShuffleEndAnim();
            if (dropped == waitAmount) {
                co_await engine::Seconds(DROP_STEP);
                SoundHelper::Play("felt");
                dropped = 1;
            } else {
                ++dropped;
            }
        }
    }
    co_await engine::Seconds(SPAWN_SETTLE);
    if (s.game == game) ui.Zoom();
}

void EndlessMode::MarkBonus(const std::vector<TileUI*>& added) {
    // The empty test must come before the random pick, which needs at least one view to index.
    if (!IsOn() || added.empty()) return;
    TileUI* chosen = added[ui.GetWorld().RandomRange(static_cast<int>(added.size()))];
    engine::Object* marker = AppPool::GetItem(TileUI::BONUS_POOL_NAME, &chosen->GetObject());
    if (!marker) return;
    marker->SetLocalPosition(BONUS_OFFSET);
    marker->SetLocalRotation(glm::vec3(0));
    marker->SetLocalScale(glm::vec3(BONUS_SCALE));
    chosen->BonustimeGo = marker;
}

void EndlessMode::TakeBonus(TileUI& view) {
    engine::Object* marker = view.BonustimeGo.Get();
    if (!marker) return;
    AddBonusTimer();
    AppPool::Abandon(*marker);
    // Clearing the link makes a second call for the same view do nothing, so a marker adds time
    // once.
    view.BonustimeGo = {};
}

void EndlessMode::AddBonusTimer() {
    DataConfig* config = DataConfig::Instance();
    // The time goes to the first mission, so a level without missions gets nothing.
    if (!s.mahjong || !config || s.mahjong->CurrentLevel().Missions().empty()) return;
    s.mahjong->CurrentLevel().Missions().front()->AddExtraTime(config->endless_time_item_timer);
}

void EndlessMode::OnTimerOn() {
    AdManager* ads = AdManager::Instance();
    // A missing ad service, no video ready, another mode or a revive already shown each end the
    // game at once.
    if (!ads || !ads->IsRewardedVideoAvailable() || !IsOn() || s.isReviveShowed) {
        ui.OnGameOver(board::GameState::WIN);
        return;
    }
    // The popup may close after the board is gone, so the callback holds a handle and does nothing
    // if it is empty.
    engine::Handle<UIController> owner(&ui);
    Korvane::Scene::ShowPopup(REVIVE_POPUP, {}, [owner](const engine::Any& result) {
        if (UIController* controller = owner.Get()) controller->OnClosePopupRevive(result);
    });
    s.isReviveShowed = true;
}

void EndlessMode::OnClosePopupRevive(const engine::Any& param) {
    // True: the popup has started a video, whose end adds the time; the game goes on.
    if (engine::AnyAs<bool>(param).value_or(false)) return;
    ui.OnGameOver(board::GameState::WIN);
}
