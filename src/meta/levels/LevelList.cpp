/*
 * Turns the selected chapter into rows of three levels and fills the list's reusable cells from
 * them. Levels::GetData rebuilds Data and reloads the list, which calls back through
 * ConnectScroller to hand each row to its LevelController, and that passes the active entries on
 * to LevelCell::SetData. A tap on a cell starts the play scene with the cell's own numbers. The
 * chapter comes from GameStatics, so it must be set before the list is filled. Endless tweens
 * drive the shine and have to be killed whenever it is turned off.
 */
#include "meta/levels/LevelList.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "progress/director/Director.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>

namespace {

// The thumbnail sits a little left of and below the mesh's centre, in front of the cell.
constexpr float THUMB_NUDGE_X = 0.02f;
constexpr float THUMB_NUDGE_Y = 0.1f;
constexpr float THUMB_Z = -2.5f;
constexpr float SHINE_LOW = 0.85f;
constexpr float SHINE_HIGH = 1.15f;

// One record per world, so the registered Levels is found through the current world and not
// through a global variable.
struct LevelsState {
    engine::Handle<Levels> instance;
};
LevelsState& State() { return engine::World::Current().Service<LevelsState>(); }

engine::Tweens& TweenEngine() { return engine::World::Current().Service<engine::Tweens>(); }

}  // namespace

// Turning it on only activates the object; the animation starts in Play. Turning it off must kill
// the tweens, since they loop without end.
void LevelShine::SetEnabled(bool on) {
    if (!on) {
        TweenEngine().KillTarget(&GetObject());
        playing = false;
    }
    GetObject().SetActive(on);
}

void LevelShine::Play() {
    engine::Object& object = GetObject();
    object.SetActive(true);
    auto& tweens = TweenEngine();
    // Running tweens are killed before the pose is reset, so repeated calls restart the animation
    // instead of stacking a second one on it.
    tweens.KillTarget(&object);
    object.SetLocalScale(glm::vec3(SHINE_LOW, SHINE_LOW, 1));
    object.SetLocalRotation({0, 0, 0});
    // The glint grows from 0.85 to 1.15 in 0.9 seconds and shrinks back the same way. The delay
    // lets several glints pulse out of step.
    tweens.Scale(object, glm::vec3(SHINE_HIGH, SHINE_HIGH, 1), PULSE_SECONDS)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(delay)
        .SetTarget(&object);
    // Each loop adds another full turn to the last, and the linear ease keeps the speed even, so
    // no stop shows between turns.
    tweens.Rotate(object, {0, 0, -360}, TURN_SECONDS)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(&object);
    playing = true;
}

void LevelShine::OnDisable() {
    TweenEngine().KillTarget(&GetObject());
    playing = false;
}

// The scale only enlarges: a mesh of 1.4 by 0.7 gets 2.1 / 1.4 = 1.5, while one 4.2 wide would get
// 0.5 and is held at 1. Empty bounds also give 1, which avoids a division by zero.
ThumbPlacement ThumbPlacement::For(float cx, float cy, float w, float h) {
    ThumbPlacement placement;
    placement.position = {-(cx + THUMB_NUDGE_X), -THUMB_NUDGE_Y - cy, THUMB_Z};
    const float longest = std::max(w, h);
    placement.scale = longest > 0 ? std::max(THUMB_SPAN / longest, 1.f) : 1.f;
    return placement;
}

// Cells are reused for other levels, so chest, stars, frame and shine are set in both directions
// and never just switched on.
void LevelCell::SetData(int package, int level) {
    packNum = package;
    levelNum = level;
    engine::Object* thumbObject = thumb ? &thumb->GetObject() : nullptr;
    if (thumbObject) {
        thumbObject->SetLocalScale(glm::vec3(1));
        thumbObject->SetLocalPosition(glm::vec3(0));
    }
    DataConfig* config = DataConfig::Instance();
    if (engine::Object* chest = Chest.Get()) chest->SetActive(config && config->CheckGift(package, level));
    if (engine::Object* rend = thumbRend.Get()) rend->SetActive(true);
    // Stays zero when the data is absent or an index is out of range, which leaves all the stars
    // dark.
    int earned = 0;
    if (Data::DataRoot* root = DataContainer::Root())
        if (package >= 0 && package < static_cast<int>(root->packages.size())) {
            auto& levels = root->packages[static_cast<size_t>(package)].levels;
            if (level >= 0 && level < static_cast<int>(levels.size()))
                earned = levels[static_cast<size_t>(level)].record().earnedStar;
        }
    for (size_t i = 0; i < Stars.size(); ++i)
        if (auto* star = Stars[i].Get()) star->SetSprite(static_cast<int>(i) < earned ? SprStarOn : SprStarOff);
    if (auto* text = number.Get()) text->SetText(std::to_string(level + 1));
    // The name counts from zero and the label from one: level 4 is named "Level4" and shows "5".
    if (engine::Object* face = button.Get()) face->SetName("Level" + std::to_string(level));

    const auto& meshes = Director::State().levelMeshes;
    const auto found = meshes.find("lv_thumb_" + std::to_string(package) + "_" + std::to_string(level));
    // A mesh that has not been built yet is skipped here; RefreshCells runs this fill again later.
    if (found != meshes.end() && found->second && thumbObject) {
        thumb->SetMesh(found->second);
        const engine::Rect bounds = found->second->BoundsRect();
        const ThumbPlacement placement =
            ThumbPlacement::For(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, bounds.width, bounds.height);
        thumbObject->SetLocalPosition(placement.position);
        thumbObject->SetLocalScale({placement.scale, placement.scale, 1});
    }

    // Every shine is stopped first, because this cell may have shown the current level before it
    // was reused.
    for (auto& fx : ListFx)
        if (LevelShine* shine = fx.Get()) shine->SetEnabled(false);
    DataGameModel* profile = DataGameSave::data();
    const bool current = profile && profile->CurPackage == package && profile->CurLevel == level;
    if (auto* face = frame.Get()) face->SetSprite(current ? SprFrameCurrent : SprFrame);
    if (current)
        for (auto& fx : ListFx)
            if (LevelShine* shine = fx.Get()) shine->Play();
}

void LevelCell::OnClickLevelItem() {
    if (DataConfig* config = DataConfig::Instance()) config->ClearData();
    SoundHelper::Play("click");
    // The first call fetches the callable and the second one invokes it, before the scene changes.
    Director::boardMissionsCleared()();
    if (AnalyticsManager* tracking = AnalyticsManager::Instance())
        tracking->Tracking_Parameter(AnalyticsManager::CLICK_LEVEL, levelNum);
    GameStatics::Get().IsTimeGame = false;
    Korvane::Scene::ChangeTo("PlayScene", engine::Params{packNum, levelNum});
}

// Entries past the chapter's last level hide their cell. The package is read from ChapterSelect
// and not from the entry, so both must still agree when a row is filled.
void LevelController::SetData(const ListLevel& row) {
    for (size_t i = 0; i < ListLevelCell.size(); ++i) {
        LevelCell* cell = ListLevelCell[i].Get();
        if (!cell) continue;
        const LevelinCell& entry = row.ListValue[i];
        cell->GetObject().SetActive(entry.IsActive);
        if (entry.IsActive) cell->SetData(GameStatics::Get().ChapterSelect, entry.levelNum);
    }
}

Levels* Levels::Instance() { return State().instance.Get(); }

void Levels::Awake() { State().instance = this; }

void Levels::OnDestroy() {
    // Only the registered instance clears the entry; if a newer Levels has already taken its
    // place, that one stays registered.
    if (State().instance.Get() == this) State().instance = {};
}

// The scroller and cellViewPrefab must both be set before this call, otherwise it does nothing.
void Levels::ConnectScroller() {
    engine::ListView* list = scroller.Get();
    if (!list || !cellViewPrefab) return;
    engine::Handle<Levels> self(this);
    list->SetCells(cellViewPrefab, [self](engine::Object& row, int index) {
        Levels* levels = self.Get();
        auto* controller = row.Get<LevelController>();
        if (levels && controller && index >= 0 && index < static_cast<int>(levels->Data.size()))
            controller->SetData(levels->Data[static_cast<size_t>(index)]);
    });
}

// Fills existing rows without reloading the list. A negative first row ends the loop at once, and
// rows that have no cell are skipped.
void Levels::RefreshCells() {
    engine::ListView* list = scroller.Get();
    if (!list) return;
    const auto [first, last] = list->VisibleRange();
    for (int row = first; row >= 0 && row <= last && row < static_cast<int>(Data.size()); ++row)
        if (engine::Object* cell = list->CellFor(row))
            if (auto* controller = cell->Get<LevelController>()) controller->SetData(Data[static_cast<size_t>(row)]);
}

void Levels::GetData() {
    GameStatics& statics = GameStatics::Get();
    const int chapter = statics.ChapterSelect;
    Data::DataRoot* root = DataContainer::Root();
    int count = 0;
    if (root && chapter >= 0 && chapter < static_cast<int>(root->packages.size()))
        count = static_cast<int>(root->packages[static_cast<size_t>(chapter)].levels.size());
    // Rounds up: 7 levels give (7 + 2) / 3 = 3 rows, the last with level 6 active and 7 and 8
    // hidden. No levels give no rows.
    const int rows = (count + ListLevel::CELLS - 1) / ListLevel::CELLS;
    Data.assign(static_cast<size_t>(rows), ListLevel{});
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < ListLevel::CELLS; ++i) {
            const int level = r * ListLevel::CELLS + i;
            Data[static_cast<size_t>(r)].ListValue[static_cast<size_t>(i)] = {chapter, level, level < count};
        }
    numberOfCellsPerRow = rows;
    engine::ListView* list = scroller.Get();
    if (!list) return;
    // Data has to be complete by now, since the list's callback reads its rows from there.
    list->Reload(rows);
    DataGameModel* profile = DataGameSave::data();
    // The flag is used up only when the player's own chapter is shown, so looking at another
    // chapter first keeps the jump pending. CurLevel 7 jumps to row 2.
    if (profile && chapter == profile->CurPackage && statics.IsScroll) {
        statics.IsScroll = false;
        list->JumpTo(profile->CurLevel / ListLevel::CELLS, JUMP_SECONDS);
    }
}
