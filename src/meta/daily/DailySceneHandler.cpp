/*
 * Runs the daily calendar screen: OnEnterScene works out which month and day to show, UpdateUI
 * lays out that month, and SetSelectDay or a tap on a cell picks the day that the start button
 * plays. Months and days are passed as 0-based indices, and currentPage, dayInMonth and
 * selectedDay are the state the methods share. UpdateUI has to run before a day is selected,
 * because it clears the selection and sets the length of the month. Progress comes from the data
 * packs, while claimed chests are kept in the profile's ListCountDaily, whose size also decides
 * the next reward.
 */
#include "meta/daily/DailySceneHandler.h"

#include "meta/daily/DayItem.h"
#include "meta/shop/ShopHooks.h"

#include "core/GameStatics.h"
#include "core/pool/AppPool.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "data/remote/DataSprites.h"
#include "data/wallet/CoinManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "play/board_view/UIController.h"
#include "progress/daily/DailyGameManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LoggingSystem.h"
#include "services/links/OSHelper.h"
#include "ui/anim/IconAnimations.h"
#include "ui/common/CommonFunc.h"
#include "ui/layout/BannerAnchor.h"
#include "ui/messages/Indicator.h"
#include "ui/messages/Toast.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr std::array<const char*, 7> WEEKDAYS = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr const char* MUSIC = "ingame";
constexpr const char* MEDAL_GOLD = "Icons/medal";
constexpr const char* MEDAL_SILVER = "Icons/medal_silver";
constexpr const char* MEDAL_COPPER = "Icons/medal_copper";
constexpr int MONTH_NAME_LETTERS = 3;

void SetActive(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The day of the month counted from 1; cells and day parameters count from 0, so callers subtract
// or add 1 before comparing.
int TodayNumber() { return static_cast<int>(static_cast<unsigned>(CommonFunc::Today().day())); }

Data::DailyPack* PackAt(int month) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || month < 0 || month >= static_cast<int>(root->dailyPacks.size())) return nullptr;
    return &root->dailyPacks[static_cast<size_t>(month)];
}

std::string MonthTitle(int month) {
    const auto first = DailyGameManager::GetDailyMonthDateTime(month);
    return Upper(DailyGameManager::MonthName(static_cast<unsigned>(first.month())));
}

// The board shows a theme as soon as it is the chosen one.
void PutThemeOnBoard(int theme) {
    // The record is changed and saved before the hook is told, so a listener that reads the record
    // finds the new theme.
    if (Data::DataRoot* root = DataContainer::Root()) {
        root->gameData.record().themeId = theme;
        root->gameData.SaveContext();
    }
    ShopHooks::Get().themeChosen(theme);
}

}  // namespace

int DailySceneHandler::PackCount() {
    Data::DataRoot* root = DataContainer::Root();
    return root ? static_cast<int>(root->dailyPacks.size()) : 0;
}

int DailySceneHandler::Cleared(int month) {
    Data::DailyPack* pack = PackAt(month);
    return pack ? pack->ClearedLevelCount() : 0;
}

int DailySceneHandler::LevelCount(int month) {
    Data::DailyPack* pack = PackAt(month);
    return pack ? static_cast<int>(pack->levels.size()) : 0;
}

DayItem* DailySceneHandler::Cell(int day) const {
    if (day < 0 || day >= static_cast<int>(dayItems.size())) return nullptr;
    return dayItems[static_cast<size_t>(day)].Get();
}

void DailySceneHandler::MakeCells() {
    // The cells are taken from the pool once and reused for every month; entry k stands for day k,
    // so the order of the list must not change.
    if (!dayItems.empty()) return;
    for (int k = 0; k < DAY_CELLS; ++k) {
        auto* cell = AppPool::GetItem<DayItem>(DayItem::POOL_NAME, calendarRoot.Get());
        if (!cell) return;
        // The click connection is permanent, so it reaches the handler through a handle and does
        // nothing once the handler is gone.
        engine::Handle<DailySceneHandler> self(this);
        cell->onClickDay.ConnectForever([self](DayItem* day) {
            if (DailySceneHandler* handler = self.Get()) handler->OnClickDay(day);
        });
        cell->GetObject().SetName("Day" + std::to_string(k + 1));
        cell->GetObject().SetActive(false);
        dayItems.emplace_back(cell);
    }
}

void DailySceneHandler::OnEnterScene(const engine::Any& param) {
    if (OSHelper::Reachable()) BannerAnchor::SetBannerActive(false);
    MakeCells();
    for (size_t i = 0; i < weekName.size(); ++i)
        if (auto* text = weekName[i].Get()) text->SetText(WEEKDAYS[i]);
    if (!SoundHelper::IsPlaying(MUSIC)) SoundHelper::PlayBGM(MUSIC, 0, true, true);

    int day = TodayNumber() - 1;
    int month = DailyGameManager::GetCurrentDailyMonth();
    if (HasParam(param) && std::any_cast<engine::Params>(&param)) {
        // Values missing after PLAY leave today's month and day as the choice; after LEVEL they
        // become -1 and are handed on by Back().
        if (auto from = engine::ParamAt<int>(param, 0)) prevScene = static_cast<PrevScene>(*from);
        if (prevScene == PrevScene::PLAY) {
            month = engine::ParamAt<int>(param, 1).value_or(month);
            day = engine::ParamAt<int>(param, 2).value_or(day);
        } else if (prevScene == PrevScene::LEVEL) {
            levelScenePack = engine::ParamAt<int>(param, 1).value_or(-1);
            levelSceneLastLevel = engine::ParamAt<int>(param, 2).value_or(-1);
        }
    }
    // A month past the last pack falls back to the last day of the last pack: with 12 packs, month
    // 12 becomes 11. With no packs both end at -1, which UpdateUI and Cell reject, leaving the
    // start button disabled.
    if (month >= PackCount()) {
        month = PackCount() - 1;
        day = LevelCount(month) - 1;
    }
    if (DataGameModel* profile = DataGameSave::data()) {
        profile->MaxDayDaily = day;
        profile->MaxMonthDaily = month;
    }
    UpdateUI(month);
    SetSelectDay(day);

    DataGameModel* profile = DataGameSave::data();
    // Notes once that this month's chest is ready while theme chests remain; TakeChest removes the
    // note when the chest is claimed.
    if (profile && IsChestClaimable(currentPage) && !Contains(profile->ListCountDailyDone, currentPage) &&
        profile->ListCountDaily.size() < static_cast<size_t>(THEMED_CHESTS)) {
        profile->ListCountDailyDone.push_back(currentPage);
        DataGameSave::SaveToLocal();
    }
}

void DailySceneHandler::OnLeaveScene() { UnselectDay(); }

void DailySceneHandler::OnEscape() { Back(); }

void DailySceneHandler::OnClickBack() {
    SoundHelper::Play("click");
    Back();
}

void DailySceneHandler::Back() {
    switch (prevScene) {
        case PrevScene::LEVEL: Korvane::Scene::Back(engine::Params{levelScenePack, levelSceneLastLevel}); break;
        case PrevScene::PLAY: Korvane::Scene::ChangeTo(PACKAGE_SCENE); break;
        default: Korvane::Scene::Back(); break;
    }
}

void DailySceneHandler::UpdateUI(int index) {
    // Every month that has a pack is shown, the last quarter of the year included.
    if (index < 0 || index >= PackCount()) return;
    currentPage = index;
    UnselectDay();
    // The calendar comes before the progress, which divides by the dayInMonth set here.
    UpdateCalendar(index);
    SetPageButton(index);
    UpdatePrizeProgress(index);
}

void DailySceneHandler::UpdateCalendar(int month) {
    const auto first = DailyGameManager::GetDailyMonthDateTime(month);
    const int count = DailyGameManager::GetDaysInTargetMonth(month);
    const int weekday = MahjongCalendar::DayOfWeek(first);
    if (auto* text = monthName.Get()) text->SetText(MonthTitle(month));
    UnselectDay();
    // Rounds up to whole weeks: 31 days starting in column 5 give (31 + 5 + 6) / 7 = 6 rows,
    // starting in column 0 they give 5. Six rows start a little higher to make room.
    const int rows = (count + weekday + 6) / 7;
    const float top = rows < 6 ? TOP_FEW_ROWS : TOP_SIX_ROWS;
    for (int k = 0; k < static_cast<int>(dayItems.size()); ++k) {
        DayItem* cell = dayItems[static_cast<size_t>(k)].Get();
        if (!cell) continue;
        glm::vec3 at{0, 0, CELL_Z};
        if (k < count) {
            // Days run left to right and wrap after column 6. If the month starts in column 3, day
            // 0 sits at x = 3 * 1.32 - 3.9 = 0.06 and y = 1.45 + 0.25 = 1.7 with up to five rows,
            // and day 4 starts the next row, one unit lower.
            at = {static_cast<float>((weekday + k) % 7) * CELL_STEP_X + CELL_LEFT,
                  top - static_cast<float>((weekday + k) / 7) + ROW_LIFT, CELL_Z};
            cell->GetObject().SetActive(true);
            cell->SetData(month, k);
        } else {
            cell->GetObject().SetActive(false);
        }
        cell->position = at;
        if (auto* rect = cell->GetObject().Get<engine::RectTransform>())
            rect->SetAnchoredPosition({at.x * cellUnitX, at.y * cellUnitY});
    }
    dayInMonth = count;
}

void DailySceneHandler::UnselectDay() {
    if (DayItem* day = selectedDay.Get()) day->Unselect();
    selectedDay = {};
}

void DailySceneHandler::SetSelectDay(int day) {
    // An index beyond the month is refused even though the cell exists, since that cell is hidden
    // and may still hold another month's data.
    if (DayItem* cell = Cell(day); cell && day < dayInMonth) {
        if (DayItem* previous = selectedDay.Get(); previous && previous != cell) previous->Unselect();
        cell->Select();
        selectedDay = cell;
    }
    // Refreshed even when no cell was found, so that the button is disabled while nothing is
    // selected.
    UpdatePlayButton();
}

void DailySceneHandler::OnClickDay(DayItem* day) {
    if (!day) return;
    SoundHelper::Play("click");
    if (DayItem* previous = selectedDay.Get(); previous && previous != day) previous->Unselect();
    day->Select();
    selectedDay = day;
    UpdatePlayButton();
}

bool DailySceneHandler::SelectedSolved() const {
    const DayItem* day = selectedDay.Get();
    Data::Level* level = day ? day->Level() : nullptr;
    return level && level->record().clearCount > 0;
}

bool DailySceneHandler::NeedsVideo() const {
    const DayItem* day = selectedDay.Get();
    // DayIndex counts from 0 and TodayNumber from 1, hence the + 1. A solved day is replayed
    // without a video.
    return day && !SelectedSolved() && day->DayIndex() + 1 != TodayNumber();
}

void DailySceneHandler::UpdatePlayButton() {
    if (auto* text = startBtnText.Get()) text->SetText("Play");
    DayItem* day = selectedDay.Get();
    SetActive(startBtnVideo, NeedsVideo());
    if (!day) {
        CommonFunc::ActivateBtn(startBtn.Get(), false);
        return;
    }
    const bool solved = SelectedSolved();
    // With the title "OCTOBER", day index 4 reads "OCT 5".
    if (auto* text = TxtDateCur.Get())
        text->SetText(MonthTitle(day->MonthIndex()).substr(0, MONTH_NAME_LETTERS) + " " +
                      std::to_string(day->DayIndex() + 1));
    if (auto* text = TxtSolved.Get()) text->SetText(solved ? "DONE" : "UNSOLVED");
    SetActive(PanelSolved, !solved);
    SetActive(PanelCrownSolved, !solved);
    if (solved) {
        if (auto* text = startBtnText.Get()) text->SetText("Replay");
    } else if (day->DayIndex() + 1 != TodayNumber()) {
        LoggingSystem::logEvent("RewardAds", {SCENE_NAME, "Show"});
    }
    CommonFunc::ActivateBtn(startBtn.Get(), true);
}

void DailySceneHandler::ChangePage(int step) {
    SoundHelper::Play("click");
    const int page = currentPage + step;
    if (page < 0 || page >= PackCount()) return;
    UpdateUI(page);
    const int current = DailyGameManager::GetCurrentDailyMonth();
    // UpdateUI has just cleared the selection, so each case sets it anew: the first day of an
    // earlier month, today in the current one, and none in a later one, where only the button is
    // refreshed.
    if (page < current)
        SetSelectDay(0);
    else if (page == current)
        SetSelectDay(TodayNumber() - 1);
    else
        UpdatePlayButton();
}

void DailySceneHandler::OnClickLeft() { ChangePage(-1); }
void DailySceneHandler::OnClickRight() { ChangePage(+1); }

void DailySceneHandler::SetPageButton(int page) {
    const int current = DailyGameManager::GetCurrentDailyMonth();
    // The right arrow is shown only in months before the current one, and not on the last pack.
    SetActive(rightBtn, page < current && page + 1 != PackCount());
    SetActive(leftBtn, page != 0);
}

void DailySceneHandler::UpdatePrizeProgress(int month) {
    const int cleared = Cleared(month);
    const int levels = LevelCount(month);
    if (auto* text = TxtProgress.Get()) text->SetText(std::to_string(cleared) + "/" + std::to_string(dayInMonth));
    // 12 cleared days out of 30 fill 0.4 of the bar; the checks keep a month of no days from
    // dividing by zero and the fill from passing 1.
    if (auto* fill = prizeProgress.Get())
        fill->SetFillAmount(dayInMonth > 0 ? std::min(1.f, static_cast<float>(cleared) / dayInMonth) : 0.f);
    InitChest(month);

    engine::SpriteRenderer* medal = completeBadge.Get();
    auto showMedal = [&](const char* sprite) {
        if (!medal) return;
        medal->GetObject().SetActive(sprite != nullptr);
        if (sprite) medal->SetSprite(sprite);
    };
    SetActive(badgeEffect, false);
    if (cleared != dayInMonth) {
        showMedal(nullptr);
        return;
    }
    Data::DailyPack* pack = PackAt(month);
    const int stars = pack ? pack->EarnedStarCount() : 0;
    // With 30 levels, 90 stars give gold, 60 to 89 silver and 30 to 59 copper. The tests run from
    // the highest down, so the first match is the best medal.
    if (stars == 3 * levels) {
        showMedal(MEDAL_GOLD);
        SetActive(badgeEffect, true);
    } else if (stars >= 2 * levels) {
        showMedal(MEDAL_SILVER);
    } else if (stars >= levels) {
        showMedal(MEDAL_COPPER);
    } else {
        showMedal(nullptr);
    }
}

bool DailySceneHandler::IsChestClaimable(int month) const {
    const int levels = LevelCount(month);
    const DataGameModel* profile = DataGameSave::data();
    // An empty or missing pack gives no chest, as 0 cleared of 0 levels would otherwise count as
    // complete. A missing profile counts as not yet taken here; ClaimSkin checks for the profile
    // itself before it pays.
    return levels > 0 && Cleared(month) >= levels && !(profile && Contains(profile->ListCountDaily, month));
}

void DailySceneHandler::InitChest(int month) {
    const bool claimable = IsChestClaimable(month);
    // The glow and the movement mark a chest that can be opened now; the sprite depends on the
    // claim alone, so an incomplete month and an unclaimed complete one both show it closed.
    SetActive(Light, claimable);
    if (AnimIcon* anim = AnimChest.Get()) {
        if (claimable)
            anim->CreateAnim();
        else
            anim->StopAnim();
        if (auto* chest = anim->GetObject().Get<engine::SpriteRenderer>()) {
            const DataGameModel* profile = DataGameSave::data();
            const bool taken = profile && Contains(profile->ListCountDaily, month);
            chest->SetSprite(taken ? "Icons/ChestOpen" : "Icons/ChestClosed");
        }
    }
}

// A claimed chest is written to the profile at once, so that no restart can pay it twice.
void DailySceneHandler::TakeChest(int month) {
    DataGameModel* profile = DataGameSave::data();
    if (!profile) return;
    profile->ListCountDaily.push_back(month);
    auto& done = profile->ListCountDailyDone;
    done.erase(std::remove(done.begin(), done.end(), month), done.end());
    DataGameSave::SaveToLocal();
    InitChest(month);
}

void DailySceneHandler::ClaimSkin() {
    const int month = currentPage;
    // The chest takes taps in any state, so the claim is tested here and not by the button.
    if (!IsChestClaimable(month)) return;
    DataGameModel* profile = DataGameSave::data();
    if (!profile) return;
    SoundHelper::Play("click");
    // The number of chests already taken chooses the reward: 0 gives theme 4, 1 gives theme 5, and
    // from 2 on it is coins.
    if (profile->ListCountDaily.size() >= static_cast<size_t>(THEMED_CHESTS)) {
        // The wallet gains the coins and is saved at once; no coin event is sent.
        CoinManager::Add(CHEST_COINS, "");
        Toast::Show(CHEST_COINS_TOAST);
        TakeChest(month);
        return;
    }
    const int theme = static_cast<int>(profile->ListCountDaily.size()) + THEME_OFFSET;
    DataSprites* sprites = DataSprites::Instance();
    // Captures nothing, so it can still run after the screen is gone.
    auto failed = [] {
        Indicator::Hide();
        Toast::Show(DOWNLOAD_FAILED);
    };
    if (!sprites) {
        failed();
        return;
    }
    Indicator::Show("");
    engine::Handle<DailySceneHandler> self(this);
    // The month was copied when the chest was tapped, so turning the page during the download does
    // not change which chest is paid. It is marked as taken only on success, so a failed download
    // leaves it to be claimed again.
    sprites->DownloadAsset(
        theme,
        [self, theme, month] {
            Indicator::Hide();
            GameStatics::Get().IdTileSelectTemp = theme;
            if (DailySceneHandler* handler = self.Get())
                handler->TakeChest(month);
            else if (DataGameModel* owner = DataGameSave::data()) {
                // With the handler gone the claim is still recorded, since the theme is handed out
                // either way.
                owner->ListCountDaily.push_back(month);
                DataGameSave::SaveToLocal();
            }
            PutThemeOnBoard(theme);
            Korvane::Scene::ShowPopup(SUCCESS_POPUP);
        },
        failed);
}

void DailySceneHandler::OnClickHelp() {
    if (Korvane::Scene::IsPopupShowing()) return;
    SoundHelper::Play("click");
    Korvane::Scene::ShowPopup(HELP_POPUP);
}

void DailySceneHandler::OnClickStart() {
    if (NeedsVideo())
        OnClickAdPlay();
    else
        OnClickPlay();
}

void DailySceneHandler::OnClickAdPlay() {
    if (!selectedDay.Get()) return;
    if (!NeedsVideo()) {
        StartDay();
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    engine::Handle<DailySceneHandler> self(this);
    // The callback may come later, so the handler is looked up again, and StartDay reads the day
    // selected at that moment.
    ads->ShowVideo([self] {
        DailySceneHandler* handler = self.Get();
        if (!handler) return;
        SoundHelper::Play("click");
        LoggingSystem::logEvent("RewardAds", {SCENE_NAME, "Click"});
        LoggingSystem::logEvent("RewardAds", {SCENE_NAME, "Receive"});
        handler->StartDay();
    });
}

void DailySceneHandler::OnClickPlay() {
    DayItem* day = selectedDay.Get();
    if (!day) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->Tracking(SelectedSolved() ? "daily_click_playagain" : "daily_click_play");
        const auto first = DailyGameManager::GetDailyMonthDateTime(day->MonthIndex());
        // The month is reported as a calendar number from 1, not as the pack index.
        analytics->Tracking_Parameter("play_daily", static_cast<int>(static_cast<unsigned>(first.month())));
    }
    SoundHelper::Play("click");
    StartDay();
}

void DailySceneHandler::StartDay() {
    DayItem* day = selectedDay.Get();
    if (!day) return;
    // Both are 0-based, the form OnEnterScene expects in its PLAY parameters.
    const int month = day->MonthIndex();
    const int index = day->DayIndex();
    if (DataConfig* config = DataConfig::Instance()) config->ClearData();
    if (UIController* board = UIController::Instance()) board->ClearMission();
    GameStatics::Get().IsTimeGame = false;
    Korvane::Scene::ChangeTo(PLAY_SCENE, engine::Params{month, index, true});
}
