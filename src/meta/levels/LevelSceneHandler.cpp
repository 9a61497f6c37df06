/*
 * Runs the level selection screen: it prepares the chapter on entry, turns pages by button or
 * swipe, and leads on to play, daily, store and achievement screens. A page change is a chain of
 * callbacks, from slide to mesh building to a short wait to the refill, with IsAnimating held from
 * start to end so that changes cannot overlap. ChapterSelect carries the chosen page to the level
 * list. SwipeInput turns pointer presses into TouchDown and TouchUp calls. Messages that arrive by
 * name go through Receive, which also feeds the older paged grid.
 */
#include "meta/levels/LevelSceneHandler.h"

#include "meta/levels/LevelItem.h"
#include "meta/levels/LevelList.h"
#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MenuKit.h"
#include "meta/packages/PackageSceneHandler.h"

#include "core/GameStatics.h"
#include "core/screens/Popups.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "progress/director/Director.h"
#include "services/ads/AdManager.h"
#include "ui/UiServices.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/messages/Indicator.h"
#include "ui/sound/SoundHelper.h"

#include <cmath>
#include <memory>

namespace {

constexpr const char* MUSIC = "ingame";

// Accepts null, so callers can pass on an unset reference and test only the result.
engine::RectTransform* RectOf(engine::Object* object) {
    return object ? object->Get<engine::RectTransform>() : nullptr;
}

}  // namespace

bool LevelSceneHandler::Receive(std::string_view name, const engine::Any& arg) {
    if (name == "OnUpdateLevel") {
        OnUpdateLevel(arg);
        return true;
    }
    if (name == "OnClickBack") {
        OnClickBack();
        return true;
    }
    // The message is reported as handled although nothing is done, which keeps it from reaching
    // the base handler.
    if (name == "OnUpdatePage") return true;
    return SceneHandler::Receive(name, arg);
}

void LevelSceneHandler::OnEnterScene(const engine::Any& param) {
    Indicator::Hide();
    GameStatics& statics = GameStatics::Get();
    statics.IsShowBanner = false;
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
    IdSlectPage = statics.ChapterSelect;
    MoveMarker();
    auto& hooks = UiServices::Get();
    if (hooks.internetReachable && hooks.internetReachable()) BannerAnchor::SetBannerActive(false);
    // Music that is already playing is left running instead of being started over.
    if (!SoundHelper::IsPlaying(MUSIC)) SoundHelper::PlayBGM(MUSIC, 0, true, true);
    const auto package = engine::ParamAt<int>(param, 0), level = engine::ParamAt<int>(param, 1);
    Data::DataRoot* root = DataContainer::Root();
    // Both parameters are optional. Without a valid pair, currentPack and lastLevel keep their
    // earlier values and no level is opened.
    if (package && level && root && *package >= 0 && *package < static_cast<int>(root->packages.size())) {
        currentPackIndex = *package;
        lastLevel = *level;
        currentPack = &root->packages[static_cast<size_t>(currentPackIndex)];
        auto& levels = currentPack->levels;
        const int count = static_cast<int>(levels.size());
        // Coming back from a level with at least one clear opens the one after it. In a package of
        // 10, level 3 opens 4, and level 9 wraps round to 0.
        if (lastLevel >= 0 && lastLevel < count && levels[static_cast<size_t>(lastLevel)].record().clearCount > 0) {
            const int next = lastLevel + 1 < count ? lastLevel + 1 : 0;
            auto& opened = levels[static_cast<size_t>(next)];
            // The record is saved only when the flag really changes.
            if (!opened.record().isOpened) {
                opened.record().isOpened = true;
                opened.SaveContext();
            }
        }
    }
    SetTitle(IdSlectPage);
    // Entered without the chapter's thumbnails (from a level, say): they are built, then shown.
    const auto& meshes = Director::State().levelMeshes;
    // The mesh of level 0 stands for the whole chapter: if it is present, nothing is built.
    if (!meshes.count("lv_thumb_" + std::to_string(IdSlectPage) + "_0")) {
        engine::Handle<LevelSceneHandler> self(this);
        Director::BuildLevelMeshDic(IdSlectPage, [self] {
            // The build may finish after the screen is gone or during a page change. In the second
            // case FinishPageChange fills the list anyway, so nothing is refreshed here.
            if (LevelSceneHandler* handler = self.Get(); handler && !handler->IsAnimating)
                if (Levels* levels = Levels::Instance()) levels->RefreshCells();
        });
    }
    const bool daily = Korvane::Scene::HasScreen(menu::DAILY_SCENE);
    if (engine::Object* button = dailyButton.Get()) button->SetActive(daily);
    if (layOutBottom) layOutBottom(daily);
}

// Removes the click callbacks from the items collected by OnUpdateLevel, so a tap on a leftover
// item no longer leads here.
void LevelSceneHandler::OnLeaveScene() {
    for (auto& item : itemList)
        if (LevelItem* view = item.Get()) view->Clear();
    itemList.clear();
}

void LevelSceneHandler::OnEscape() { Korvane::Scene::ChangeTo(PackageSceneHandler::SCENE); }

void LevelSceneHandler::OnClickBack() {
    SoundHelper::Play("click");
    Korvane::Scene::ChangeTo(PackageSceneHandler::SCENE);
}

void LevelSceneHandler::SetTitle(int page) {
    const std::string title = menu::ChapterTitle(page);
    // A chapter without a title leaves the previous text standing.
    if (auto* text = titleText.Get(); text && !title.empty()) text->SetText(title);
}

void LevelSceneHandler::MoveMarker() {
    engine::Object* marker = ObjSelect.Get();
    if (!marker || IdSlectPage < 0 || IdSlectPage >= PageCount()) return;
    engine::Object* place = listpage[static_cast<size_t>(IdSlectPage)].Get();
    if (!place) return;
    // The marker becomes a child of the chosen page's dot, so it is centred by zeroing its
    // position there; its z is kept to preserve the depth.
    marker->SetParent(place);
    marker->SetLocalPosition({0, 0, marker->LocalPosition().z});
    if (auto* rect = RectOf(marker)) {
        rect->SetAnchoredPosition({0, 0});
        rect->Refresh();
    }
}

// Once this sets IsAnimating, only FinishPageChange clears it, so every path from here has to end
// there or paging stays locked.
void LevelSceneHandler::ChangePage(int step) {
    if (IsAnimating) return;
    IsAnimating = true;
    SoundHelper::Play("click");
    const int pages = PageCount() > 0 ? PageCount() : menu::CHAPTER_COUNT;
    // Adding the page count before the second remainder keeps the result from going negative: with
    // 5 pages, page 0 and step -1 give 4, and page 4 and step 1 give 0.
    IdSlectPage = ((IdSlectPage + step) % pages + pages) % pages;
    MoveMarker();
    // Must be set before the refill, because Levels::GetData and the cells read the chapter from
    // here.
    GameStatics::Get().ChapterSelect = IdSlectPage;
    if (engine::Object* busy = Indicators.Get()) busy->SetActive(true);
    engine::Object* slider = list.Get();
    engine::RectTransform* rect = RectOf(slider);
    engine::Handle<LevelSceneHandler> self(this);
    // Runs when the slide has ended. The list is hidden while the chapter's meshes are built, and
    // REFILL_WAIT then passes before it is shown again.
    auto slid = [self] {
        LevelSceneHandler* handler = self.Get();
        if (!handler) return;
        if (engine::Object* hidden = handler->list.Get()) hidden->SetActive(false);
        Director::BuildLevelMeshDic(handler->IdSlectPage, [self] {
            TaskManager::DoSecondsAfter(
                [self] {
                    if (LevelSceneHandler* h = self.Get()) h->FinishPageChange();
                },
                REFILL_WAIT);
        });
        handler->SetTitle(handler->IdSlectPage);
    };
    // Without a rectangle there is nothing to slide, so the rest of the change starts at once.
    if (!rect) {
        slid();
        return;
    }
    // The tween reads and writes x through a handle, so it does no harm if the list is destroyed
    // during the slide.
    engine::Handle<engine::RectTransform> moving(rect);
    GetWorld()
        .Service<engine::Tweens>()
        .To<float>([moving] { return moving ? moving->AnchoredPosition().x : 0.f; },
                   [moving](float x) {
                       if (engine::RectTransform* r = moving.Get())
                           r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                   },
                   step > 0 ? -SLIDE_DISTANCE : SLIDE_DISTANCE, SLIDE_SECONDS)
        .SetTarget(slider)
        .OnComplete(slid);
}

void LevelSceneHandler::FinishPageChange() {
    engine::Object* slider = list.Get();
    // The list goes back to the middle while still hidden, so it does not reappear at the place
    // where the slide left it.
    if (engine::RectTransform* rect = RectOf(slider)) rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    // Released even when there is no list, so the next page change is not blocked.
    IsAnimating = false;
    if (slider) {
        slider->SetActive(true);
        if (Levels* levels = slider->GetInChildren<Levels>(true)) levels->GetData();
    }
    if (engine::Object* busy = Indicators.Get()) busy->SetActive(false);
}

void LevelSceneHandler::TouchUp(glm::vec3 position) {
    upVector = position;
    // Only the height of the press is compared with the band; the release is held to it
    // indirectly, through the drift limit below.
    if (downVector.y < SWIPE_MID - SWIPE_BAND || downVector.y > SWIPE_MID + SWIPE_BAND) return;
    if (std::abs(downVector.y - upVector.y) > SWIPE_DRIFT) return;
    // This is the flag of GameStatics, not the handler's own IsAnimating, which ChangePage tests
    // for itself.
    if (Popups::State().IsShowed || GameStatics::Get().IsAnimating) return;
    // Moving left goes to the next page and moving right to the previous one. No minimum distance
    // is asked, but an equal x does nothing.
    if (upVector.x < downVector.x)
        OnSelectNext();
    else if (upVector.x > downVector.x)
        OnSelectPrevious();
}

void LevelSceneHandler::OnClickDaily() {
    SoundHelper::Play("click");
    // Package and level are those the screen was entered with; turning pages does not alter them.
    Korvane::Scene::ChangeTo(menu::DAILY_SCENE, engine::Params{menu::DAILY_FROM_LEVEL, currentPackIndex, lastLevel});
}

void LevelSceneHandler::OnClickStore() {
    if (Korvane::Scene::IsPopupShowing()) return;
    SoundHelper::Play("click");
    menu::ShowPopup("StorePopup");
}

void LevelSceneHandler::OnClickAchieve() {
    if (Korvane::Scene::IsPopupShowing()) return;
    SoundHelper::Play("click");
    menu::ShowPopup("AchievementPopup");
}

// Fills one slot of the paged grid. The view is argument 1, the level index argument 3, and
// argument 4 is a shared flag through which the sender learns whether the slot holds a level.
void LevelSceneHandler::OnUpdateLevel(const engine::Any& arg) {
    const auto view = engine::ParamAt<engine::ObjectRef>(arg, 1);
    const auto index = engine::ParamAt<int>(arg, 3);
    const auto enable = engine::ParamAt<std::shared_ptr<bool>>(arg, 4);
    LevelItem* item = view && view->Get() ? view->Get()->Get<LevelItem>() : nullptr;
    const int count = currentPack ? static_cast<int>(currentPack->levels.size()) : 0;
    const bool inside = index && *index < count;
    // Answered before the item is looked at, so the sender gets its result even when the view has
    // no LevelItem.
    if (enable && *enable) **enable = inside;
    if (!item) return;
    if (!inside) {
        // A reused item may still carry the callback of its former level, so it is dropped for a
        // slot past the end.
        item->Clear();
        return;
    }
    item->SetData(currentPackIndex, *index);
    engine::Handle<LevelSceneHandler> self(this);
    item->onClickItem = [self](int level) {
        if (LevelSceneHandler* handler = self.Get()) handler->OnClickLevelItem(level);
    };
    // Remembered so that OnLeaveScene can take the callback away again.
    itemList.emplace_back(item);
}

void LevelSceneHandler::OnClickLevelItem(int level) {
    if (DataConfig* config = DataConfig::Instance()) config->ClearData();
    Director::boardMissionsCleared()();
    Korvane::Scene::ChangeTo("PlayScene", engine::Params{currentPackIndex, level});
}

void LevelSceneHandler::OpenCurrentPackage() {
    if (!currentPack) return;
    auto& levels = currentPack->levels;
    // Stops one short, so the last level is left untouched: 10 levels change 0 to 8. Adding to i
    // instead of subtracting from the unsigned size keeps an empty package from wrapping round.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        levels[i].record().isOpened = true;
        levels[i].SaveContext();
    }
}

void LevelSceneHandler::ClearCurrentPackage() {
    if (!currentPack) return;
    auto& levels = currentPack->levels;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        auto& record = levels[i].record();
        record.isOpened = true;
        record.earnedStar = 3;
        // The count rises with each call, while the stars and the opened flag simply end up at the
        // same values.
        ++record.clearCount;
        levels[i].SaveContext();
    }
}

bool LevelSceneHandler::HasReceivedFirstReward() { return MainSceneHandler::HasReceivedFirstReward(); }
bool LevelSceneHandler::CanShowDailyReward() { return MainSceneHandler::CanShowDailyReward(); }
void LevelSceneHandler::ShowDailyRewardPopup() { PackageSceneHandler::ShowDailyRewardPopup(); }

// Shifts and scales the height so that middleY lands exactly on SWIPE_MID, the centre of the band
// TouchUp tests. The x stays in canvas units, since only its direction matters.
glm::vec3 SwipeInput::ToSwipe(glm::vec2 canvasPoint, float middleY) {
    return {canvasPoint.x,
            LevelSceneHandler::SWIPE_MID + (canvasPoint.y - middleY) / LevelSceneHandler::SWIPE_CANVAS_PER_UNIT, 0};
}

void SwipeInput::Update() {
    LevelSceneHandler* receiver = handler.Get();
    engine::RectTransform* rect = area.Get();
    if (!receiver || !rect) return;
    auto& input = GetWorld().Service<engine::Input>();
    // Frames without a press or a release end here, before the canvas is searched for.
    if (!input.PointerWentDown() && !input.PointerWentUp()) return;
    auto* canvas = rect->GetObject().GetInParent<engine::Canvas>();
    if (!canvas) return;
    const glm::vec2 point = canvas->ScreenToCanvas(input.PointerPosition());
    const engine::Rect bounds = rect->RectInParent();
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still reaches both calls in order.
    if (input.PointerWentDown()) {
        // Presses over a popup, or off the list, are not swipes of the list.
        pressed = !Korvane::Scene::IsPopupOpen() && bounds.Contains(point);
        if (pressed) receiver->TouchDown(ToSwipe(point, bounds.Center().y));
    }
    // A release counts only after an accepted press, but it may lie outside the list, so a swipe
    // can run over the edge.
    if (input.PointerWentUp() && pressed) {
        pressed = false;
        receiver->TouchUp(ToSwipe(point, bounds.Center().y));
    }
}
