/*
 * Runs the end of a won game: OnEnterPopup resets the state, ReadLevel works out the stars, prize
 * and texts from the old records, and only then RecordClear changes those records and pays. The
 * star effect then sets canClaim, which unlocks the buttons. A button goes through Claim to
 * CoGatherPrizes, which flies the coins and closes the stacked openings with the result. The view
 * may be absent; recording and payment do not depend on it. Routines hold a handle to the popup
 * and test it after their waits, because the popup can go away in between.
 */
#include "play/popups/ClearPopupHandler.h"

#include "play/popups/ClearPopupBoard.h"
#include "play/popups/ClearPopupClosing.h"
#include "play/popups/ClearPopupView.h"
#include "play/popups/ReadyPopupHandler.h"

#include "core/GameStatics.h"
#include "core/helpers/TimeHelper.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/DataHelper.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Text.h"
#include "progress/daily/DailyGameManager.h"
#include "progress/gifts/GiftManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LoggingSystem.h"
#include "services/rating/RatePromptManager.h"
#include "ui/anim/IconAnimations.h"
#include "ui/common/CommonFunc.h"
#include "ui/messages/Toast.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Has to stay equal to the number behind TypeGift::Hint: GiftCount shows the enum value as the
// amount, while Pay grants this many.
constexpr int HINTS_PER_GIFT = 2;
constexpr int FIRST_LEVELS_TRACKED = 5;
constexpr const char* RATE_POPUP = "RatePopup";
constexpr const char* GIFT_POPUP = "GiftPopup";
constexpr const char* GIFT_KIND = "gift";
constexpr const char* CLEAR_KIND = "clear";
constexpr const char* LAST_KIND = "last";

// Kept in the world rather than in a popup, so listeners can connect through the static accessors
// while no ClearPopup is open.
struct ClearPopupSignals {
    engine::Signal<const PlayedLevel&> clearedLevel;
    engine::Signal<int> totalStars;
};
ClearPopupSignals& Signals() { return engine::World::Current().Service<ClearPopupSignals>(); }

void Track(const std::string& name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Tracking(name);
}

void SetText(const engine::Handle<engine::TextRenderer>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void Show(const engine::ObjectRef& object, bool on) {
    if (engine::Object* o = object.Get()) o->SetActive(on);
}

// The profile and every record reach the disk now, not at the next pause.
void WriteThrough() {
    // The stored settings go first, then the profile, which is skipped when none is loaded.
    DataHelper::Flush();
    if (DataGameSave::data()) DataGameSave::SaveToLocal();
}

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

engine::Signal<const PlayedLevel&>& ClearPopupHandler::onClearedLevel() { return Signals().clearedLevel; }
engine::Signal<int>& ClearPopupHandler::onChangeTotalStarCount() { return Signals().totalStars; }

// Builds markup only and changes nothing. Coins 40 with two hints give "+40", a tab, then the hint
// icon and "+2" in green; ShowCoinText later turns that tab into a space.
std::string ClearPopupHandler::CoinText(int coins, bool hasGift, TypeGift gift, int giftCount) {
    std::string text = fmt::format("<sprite=\"coin\" index=0> +{}", coins);
    if (hasGift) {
        const char* icon = gift == TypeGift::Shuffle ? " <sprite=\"shuffle\" index=0> " : " <sprite=\"hint\" index=0> ";
        text += fmt::format("\t<color=#108C5C>{}+{}</color>", icon, giftCount);
    }
    return text;
}

// Null stands for no data root or for a pack or level outside the tables, and callers have to test
// for it. Pack and level count from 0. The pointer leads into the live data, so writes through it
// change the player's record.
Data::Level* ClearPopupHandler::LevelData(const PlayedLevel& level, bool daily) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || level.packNum < 0 || level.levelNum < 0) return nullptr;
    const auto pack = static_cast<size_t>(level.packNum), index = static_cast<size_t>(level.levelNum);
    if (daily) {
        if (pack >= root->dailyPacks.size() || index >= root->dailyPacks[pack].levels.size()) return nullptr;
        return &root->dailyPacks[pack].levels[index];
    }
    if (pack >= root->packages.size() || index >= root->packages[pack].levels.size()) return nullptr;
    return &root->packages[pack].levels[index];
}

Data::Package* ClearPopupHandler::PackageData(int packNum) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || packNum < 0 || static_cast<size_t>(packNum) >= root->packages.size()) return nullptr;
    return &root->packages[static_cast<size_t>(packNum)];
}

void ClearPopupHandler::OnEnterPopup(const engine::Any& param) {
    // One ending reported twice opens the popup twice: the second opening is the same game's.
    if (openings++ > 0) return;
    ClearPopupView* v = view.Get();
    if (v) Show(v->ObjBoardTile, false);
    // The daily flag is taken straight from the parameter because isDaily is not filled until
    // ReadLevel. The call also has to come before IsTimeGame is cleared further down, since it
    // reads that flag.
    RequestInterstitial(engine::ParamAt<bool>(param, 3).value_or(false));

    // Nothing of an earlier opening may leak into this one. With canClaim false, MayClaim refuses
    // the buttons until CoPlayClearEffect has seen the stars land.
    isX3 = isGift = hasClaimed = canClaim = false;
    ReadyPopupHandler::isAllowToShowAd() = true;
    typeGift = TypeGift::Shuffle;
    CoinValue = 0;
    if (v) {
        CommonFunc::ActivateBtn(v->Btnx3.Get(), true);
        if (AnimIcon* anim = v->Btnx3Anim.Get()) {
            anim->IsPlayStart = true;
            anim->CreateAnim();
        }
        v->ResetStars();
    }
    if (DataConfig* config = DataConfig::Instance()) config->ClearData();

    // Copied because the global flag is cleared below, while Pays and ReplayResult still need the
    // answer when a button is pressed.
    _isTimeGame = GameStatics::Get().IsTimeGame;
    Data::DataRoot* root = DataContainer::Root();
    if (_isTimeGame && root) {
        auto& record = root->gameData.record();
        // Raised before ReadLevel prints it, so the best score on screen already includes this
        // game: a best of 300 and a score of 420 show 420 in both places.
        record.highestEndless = std::max(record.highestEndless, ClearPopupBoard::Get().EndlessScore());
    }
    if (v) {
        SetText(v->TxtTitleScore, _isTimeGame ? "SCORE" : "TIME REMAIN");
        SetText(v->TxtTitleBest, _isTimeGame ? "BEST" : "BEST TIME");
    }
    SoundHelper::Play("clear");
    // A character left from the last opening goes; the game data is written with it.
    if (v)
        if (engine::Animator* character = v->character.Get()) {
            character->Stop();
            character->GetObject().SetActive(false);
            if (Data::DataRoot* data = DataContainer::Root()) data->gameData.SaveContext();
        }

    // Without a parameter list there is no level to credit, so nothing is read, recorded or paid.
    if (std::any_cast<engine::Params>(&param)) {
        // Has to precede RecordClear: IsReplay and isFirstCleared are judged by the record as it
        // was before this clear, and RecordClear raises both its stars and its clear count.
        ReadLevel(param);
        RecordClear();
    }
    GameStatics::Get().IsTimeGame = false;
    // Recorded first, then the game is over on disk too: a start after a kill from here on does not
    // resume the won board.
    if (DataConfig* config = DataConfig::Instance()) config->SaveState();

    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->Tracking_Parameter(fmt::format("play_level_{}", currentLevel.packNum + 1),
                                      currentLevel.levelNum + 1);
    // Levels 0 to 4 of the first package report as gameplay_finished_level1 to
    // gameplay_finished_level5.
    if (currentLevel.packNum == 0 && currentLevel.levelNum >= 0 && currentLevel.levelNum < FIRST_LEVELS_TRACKED)
        Track(fmt::format("gameplay_finished_level{}", currentLevel.levelNum + 1));
}

void ClearPopupHandler::RequestInterstitial(bool daily) {
    DataGameModel* profile = DataGameSave::data();
    AdManager* ads = AdManager::Instance();
    // Endless games and daily levels ask every time; package levels from the counted sixth clear on.
    if (GameStatics::Get().IsTimeGame || daily) {
        if (ads) ads->ShowInterstitial();
        return;
    }
    if (!profile) return;
    // The counter is compared before it is raised. With a threshold of 5, the clears that find 0
    // to 4 pass without an ad and the one that finds 5 asks for it.
    if (profile->ShowAd >= DataHelper::GetInt(KEY_LEVELS_PER_INTERSTITIAL, DEFAULT_LEVELS_PER_INTERSTITIAL) && ads)
        ads->ShowInterstitial();
    // Counts also when no ad manager exists or an ad was just asked for; it is not set back here,
    // so once the threshold is reached each further package clear asks.
    ++profile->ShowAd;
}

void ClearPopupHandler::ReadLevel(const engine::Any& param) {
    score = engine::ParamAt<int>(param, 0).value_or(0);
    if (auto played = engine::ParamAt<PlayedLevel>(param, 1)) currentLevel = *played;
    itemUsed = engine::ParamAt<std::array<int, 4>>(param, 2).value_or(std::array<int, 4>{});
    isDaily = engine::ParamAt<bool>(param, 3).value_or(false);
    // Keeps starIndex below within 0 to 2 for the coin tables. A won level reported with 0 stars
    // counts as one star.
    currentLevel.starCount = std::clamp(currentLevel.starCount, 1, 3);
    remainTime = std::max(0, ClearPopupBoard::Get().RemainTime());

    ClearPopupView* v = view.Get();
    if (v) {
        Show(v->ObjDaily, _isTimeGame);
        Show(v->BtnDaily, isDaily || _isTimeGame);
        Show(v->ObjLevel, !_isTimeGame);
        Show(v->BtnLevel, !isDaily && !_isTimeGame);
        // Hidden first; SaveLevelData shows it again if this clear beats the best time.
        Show(v->ObjNew, false);
        if (auto* replay = v->TxtReplay.Get()) replay->GetObject().SetActive(false);
        if (auto* coin = v->TxtCoin.Get()) coin->GetObject().SetActive(!_isTimeGame);
        v->ShowTripleButton(!_isTimeGame);
    }

    Data::Level* data = LevelData(currentLevel, isDaily);
    // Stars already on the record mean that the prize was earned before, so Pays refuses it. Read
    // after SaveLevelData, this would be true for a first clear as well.
    IsReplay = data && data->record().earnedStar > 0;
    if (IsReplay && v) {
        v->ShowTripleButton(false);
        if (auto* coin = v->TxtCoin.Get()) coin->GetObject().SetActive(false);
        if (auto* replay = v->TxtReplay.Get()) replay->GetObject().SetActive(true);
    }

    // Two stars give index 1, the second entry of the coin table.
    const int starIndex = currentLevel.starCount - 1;
    if (isDaily) {
        if (DataConfig* config = DataConfig::Instance()) {
            const std::array<int, 3> daily{config->coin_daily_1star, config->coin_daily_2star,
                                           config->coin_daily_3star};
            CoinValue = daily[static_cast<size_t>(starIndex)];
        }
    } else if (DataConfig* config = DataConfig::Instance()) {
        // A level without a row in the table earns nothing.
        if (const LevelConfig* row = config->GetLevelConfig(currentLevel.packNum, currentLevel.levelNum)) {
            // Gifts come only from a level's table row, so a daily level never has one. The kind
            // is drawn here, before the coin line shows it and Pay grants it.
            isGift = row->Gift;
            if (isGift) RandomGift();
            CoinValue = row->Coins[static_cast<size_t>(starIndex)];
        }
    }
    // isX3 is still false at this point, so the gift count is the single amount: 1 shuffle or 2
    // hints.
    ShowCoinText(CoinValue, GiftCount());
    if (v) SetText(v->TxtScore, TimeHelper::ConverSecondtoDate(remainTime));

    if (data) {
        // The best time is the most seconds left. A stored 45 and a clear with 60 left show 60; a
        // clear with 30 left keeps 45.
        data->time = std::max(data->time, remainTime);
        if (v) SetText(v->TxtBest, TimeHelper::ConverSecondtoDate(data->time));
    }
    Data::DataRoot* root = DataContainer::Root();
    // Cleared first so that a level outside the tables does not keep the pack of the previous
    // opening.
    currentPack = nullptr;
    currentDailyPack = nullptr;
    if (isDaily) {
        if (v) SetText(v->lvNumTitle, "COMPLETED");
        if (root && currentLevel.packNum >= 0 && static_cast<size_t>(currentLevel.packNum) < root->dailyPacks.size()) {
            currentDailyPack = &root->dailyPacks[static_cast<size_t>(currentLevel.packNum)];
            currentDailyPack->SaveContext();
        }
    } else {
        if (v) SetText(v->lvNumTitle, fmt::format("LEVEL {}", currentLevel.levelNum + 1));
        currentPack = PackageData(currentLevel.packNum);
        if (currentPack) {
            currentPack->record().lastLevelIndex = currentLevel.levelNum;
            currentPack->SaveContext();
        }
    }
    // Comes last because it replaces the level title and the times written above with the endless
    // score and best.
    if (_isTimeGame && v) {
        SetText(v->lvNumTitle, "ENDLESS");
        SetText(v->TxtScore, std::to_string(ClearPopupBoard::Get().EndlessScore()));
        SetText(v->TxtBest, std::to_string(root ? root->gameData.record().highestEndless : 0));
        if (auto* replay = v->TxtReplay.Get()) replay->GetObject().SetActive(true);
    }
    // Taken before SaveLevelData raises clearCount. SavePackageClearData relies on it to tell a
    // first clear from a repeat.
    isFirstCleared = data && data->record().clearCount == 0;

    std::string where;
    if (isDaily) {
        where = DailyGameManager::MonthName(
            static_cast<unsigned>(DailyGameManager::GetDailyMonthDateTime(currentLevel.packNum).month()));
    } else if (Data::Package* package = PackageData(currentLevel.packNum)) {
        where = WithoutSpaces(package->display);
    }
    // The level number in the event name counts from 0, unlike the title shown to the player.
    LoggingSystem::logEvent(fmt::format("ItemUsed_{}_{}", where, currentLevel.levelNum),
                            {fmt::format("{},{},{},{}", itemUsed[0], itemUsed[1], itemUsed[2], itemUsed[3])});

    engine::Handle<ClearPopupHandler> self(this);
    StartRoutine(CoPlayClearSound(self, currentLevel.starCount));
    StartRoutine(CoPlayClearEffect(self, currentLevel.starCount));
}

void ClearPopupHandler::ShowCoinText(int coins, int giftCount) {
    ClearPopupView* v = view.Get();
    if (!v) return;
    if (auto* text = v->TxtCoin.Get()) {
        // The gift count is passed in, not read from GiftCount, so that CoCountUp can show values
        // between the single and the triple prize.
        std::string shown = Toast::WithIcons(CoinText(coins, isGift, typeGift, giftCount));
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        text->SetText("  " + shown);
    }
}

// One sound per star, 0.4 seconds apart: three stars sound at about 0.4, 0.8 and 1.2 seconds.
engine::Routine ClearPopupHandler::CoPlayClearSound(engine::Handle<ClearPopupHandler> self, int stars) {
    for (int i = 1; i <= stars; ++i) {
        co_await engine::Seconds(STAR_SOUND_STEP);
        if (!self.Get()) co_return;
        SoundHelper::Play(fmt::format("clear_star{}", i));
    }
}

// Confetti at once, the stars after 0.5 seconds, then the fixed length for that number of stars.
// With three stars the buttons unlock after 1.7 seconds at the earliest, later if the view still
// reports stars playing.
engine::Routine ClearPopupHandler::CoPlayClearEffect(engine::Handle<ClearPopupHandler> self, int stars) {
    if (ClearPopupView* v = self->view.Get()) v->PlayConfetti();
    co_await engine::Seconds(EFFECT_LEAD_SECONDS);
    if (!self.Get()) co_return;
    if (ClearPopupView* v = self->view.Get()) v->PlayStars(stars);
    co_await engine::Seconds(STAR_SECONDS[static_cast<size_t>(std::clamp(stars, 1, 3) - 1)]);
    auto landed = [self] {
        const ClearPopupHandler* h = self.Get();
        const ClearPopupView* v = h ? h->view.Get() : nullptr;
        // A missing popup or view counts as landed; otherwise the wait below would never end.
        return !v || !v->StarsPlaying();
    };
    co_await engine::Until(landed);
    ClearPopupHandler* h = self.Get();
    if (!h) co_return;
    // The point from which MayClaim can accept a button.
    h->canClaim = true;
    if (!h->isDaily)
        RatePromptManager::Rate(true, DataHelper::GetInt(KEY_LEVELS_PER_RATING, DEFAULT_LEVELS_PER_RATING), [] {
            if (RatePopupActions::IsValid()) Korvane::Scene::ShowPopup(RATE_POPUP);
        });
}

// The level record is written first, so that the package's count of cleared levels is taken with
// this clear in it.
void ClearPopupHandler::RecordClear() {
    SaveLevelData();
    if (!isDaily) SavePackageClearData();
    // The wallet is saved with the records it lies beside, in one write: a kill from here on keeps both.
    if (Pays()) Pay(1);
    WriteThrough();
}

void ClearPopupHandler::SaveLevelData() {
    Data::Level* data = LevelData(currentLevel, isDaily);
    if (!data) return;
    if (!isDaily)
        if (Data::Package* package = PackageData(currentLevel.packNum)) {
            // Clearing level 4 opens level 5. The last level of a package opens nothing, and a
            // level that is already open is not saved again.
            const size_t next = static_cast<size_t>(data->index) + 1;
            if (next < package->levels.size() && !package->levels[next].record().isOpened) {
                package->levels[next].record().isOpened = true;
                package->levels[next].SaveContext();
            }
        }
    auto& record = data->record();
    // A replay can raise the stars but never lower them: 3 stars stay 3 after a clear with 1.
    record.earnedStar = std::max(record.earnedStar, currentLevel.starCount);
    // Strictly better only, so matching the old best does not show the mark for a new record.
    if (record.bestScore < remainTime) {
        record.bestScore = remainTime;
        if (ClearPopupView* v = view.Get()) Show(v->ObjNew, true);
    }
    ++record.clearCount;
    data->SaveContext();
    // Raised after the save, so listeners that look at the record find this clear in it. The star
    // total follows as a separate signal.
    onClearedLevel()(currentLevel);
    if (Data::DataRoot* root = DataContainer::Root()) onChangeTotalStarCount()(root->TotalEarnedStarCount());
}

void ClearPopupHandler::SavePackageClearData() {
    Data::DataRoot* root = DataContainer::Root();
    Data::Package* package = PackageData(currentLevel.packNum);
    if (!root || !package) return;
    auto& game = root->gameData.record();
    // Runs once per package, on the clear that completes it; isCleared keeps later replays out.
    if (!package->record().isCleared && package->ClearedLevelCount() == static_cast<int>(package->levels.size())) {
        package->record().isCleared = true;
        package->SaveContext();
        const bool last = static_cast<size_t>(currentLevel.packNum) + 1 >= root->packages.size();
        // Moves on to the following package unless there is none. With five packages, finishing
        // package 2 stores 3, and finishing package 4 stores 4.
        game.lastPlayedPack = last ? currentLevel.packNum : currentLevel.packNum + 1;
        root->gameData.SaveContext();
        const auto& counts = package->record();
        LoggingSystem::logEvent("CollectionData_" + WithoutSpaces(package->display),
                                {fmt::format("{},{},{},{}", counts.CollectCount(0), counts.CollectCount(1),
                                             counts.CollectCount(2), counts.CollectCount(3))});
    } else if (isFirstCleared) {
        game.lastPlayedPack = currentLevel.packNum;
        root->gameData.SaveContext();
    }
}

// Three locks: another popup being shown, an answer already given, and stars or a count-up still
// running.
bool ClearPopupHandler::MayClaim() const { return !Korvane::Scene::IsPopupShowing() && !hasClaimed && canClaim; }

void ClearPopupHandler::Onx3Coin() {
    if (!MayClaim()) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The video may end after the popup is gone, so the callback captures a handle instead of the
    // bare pointer.
    engine::Handle<ClearPopupHandler> self(this);
    ads->ShowVideo([self] {
        ClearPopupHandler* h = self.Get();
        // Makes the extra prize a one-time payment: a second callback finds isX3 set, and one that
        // arrives after the player has left through a button finds hasClaimed set.
        if (!h || h->hasClaimed || h->isX3) return;
        Track(AnalyticsManager::POPUPLOSE_CLICK_X3COIN);
        SoundHelper::Play("click");
        // Locks the buttons during the count-up; CoCountUp unlocks them when CoinValue holds the
        // tripled sum.
        h->canClaim = false;
        if (ClearPopupView* v = h->view.Get()) {
            CommonFunc::ActivateBtn(v->Btnx3.Get(), false);
            if (AnimIcon* anim = v->Btnx3Anim.Get()) anim->StopAnim();
        }
        h->isX3 = true;
        // The extra is paid at once; the count-up only shows it.
        if (h->Pays()) {
            // Pays the two missing shares, as RecordClear has already paid one. It has to come
            // before the count-up triples CoinValue: 40 coins were paid on opening and 80 are
            // added here, 120 in all.
            h->Pay(REWARD_MULTIPLIER - 1);
            WriteThrough();
        }
        h->StartRoutine(CoCountUp(self));
    });
}

engine::Routine ClearPopupHandler::CoCountUp(engine::Handle<ClearPopupHandler> self) {
    // The single amounts are kept aside, because CoinValue itself is replaced at the end.
    const int coins = self->CoinValue;
    // The enum value doubles as the amount: 1 shuffle or 2 hints.
    const int gift = self->isGift ? static_cast<int>(self->typeGift) : 0;
    double elapsed = 0;
    while (elapsed < COUNT_UP_SECONDS) {
        // Grows evenly from 1 to 3 over one second. Halfway the factor is 2, so 40 coins read as
        // 80 and 2 hints as 4.
        const double f = 1 + (REWARD_MULTIPLIER - 1) * elapsed / COUNT_UP_SECONDS;
        self->ShowCoinText(static_cast<int>(coins * f), static_cast<int>(gift * f));
        co_await engine::NextFrame();
        // Tested after every frame, before the popup is touched again.
        if (!self.Get()) co_return;
        elapsed += engine::World::Current().GetTime().DeltaTime();
    }
    ClearPopupHandler* h = self.Get();
    // The loop ends on a factor short of 3, so the exact totals are set here. CoGatherPrizes needs
    // the tripled value to find where the coin counter starts.
    h->CoinValue = coins * REWARD_MULTIPLIER;
    h->ShowCoinText(h->CoinValue, gift * REWARD_MULTIPLIER);
    h->canClaim = true;
}

std::string ClearPopupHandler::ReplayResult() const { return _isTimeGame ? UNLESS : REPLAY; }

void ClearPopupHandler::OnClickNextButton() {
    Data::Package* package = PackageData(currentLevel.packNum);
    // Levels count from 0: in a package of 20, level 18 leads to "Next" and level 19 to "Exit". A
    // package that cannot be found also exits.
    const bool last = !package || currentLevel.levelNum + 1 >= static_cast<int>(package->levels.size());
    Claim(AnalyticsManager::POPUPLOSE_CLICK_NEXT, last ? EXIT : NEXT, true);
}
void ClearPopupHandler::OnClickCloseButton() { Claim(AnalyticsManager::POPUPLOSE_CLICK_HOME, EXIT, false); }
void ClearPopupHandler::OnClickReplay() { Claim(AnalyticsManager::POPUPLOSE_CLICK_RESTART, ReplayResult(), false); }
void ClearPopupHandler::OnClickHomeDaily() { Claim(nullptr, EXIT, false); }
void ClearPopupHandler::OnClickReplayDaily() { Claim(nullptr, ReplayResult(), false); }

// The common way out for the leaving buttons. A null event means that the press is not tracked, as
// with the daily and endless buttons.
void ClearPopupHandler::Claim(const char* event, const std::string& result, bool next) {
    if (!MayClaim()) return;
    if (event) Track(event);
    // Set before the routine starts, so a second press while the coins fly is refused and the
    // popup gets a single result.
    hasClaimed = true;
    if (next) canClaim = false;
    // The last argument only decides whether coins fly; the payment itself was made earlier.
    StartRoutine(CoGatherPrizes(engine::Handle<ClearPopupHandler>(this), result, Pays() && CoinValue > 0));
}

bool ClearPopupHandler::Pays() const { return !IsReplay && !_isTimeGame; }

void ClearPopupHandler::Pay(int times) {
    // Uses CoinValue as it stands, so it has to be the single prize when this is called. A prize
    // without coins can still carry a gift.
    if (CoinValue > 0) CoinManager::Add(CoinValue * times, "");
    if (!isGift) return;
    if (DataGameModel* profile = DataGameSave::data()) {
        if (typeGift == TypeGift::Hint)
            profile->SetCountHint(profile->CountHint() + HINTS_PER_GIFT * times);
        else
            profile->SetCountShuffle(profile->CountShuffle() + times);
    }
}

engine::Routine ClearPopupHandler::CoGatherPrizes(engine::Handle<ClearPopupHandler> self, std::string result,
                                                  bool paid) {
    if (paid)
        if (ClearPopupView* v = self->view.Get()) {
            // The wallet already holds the prize, so the counter starts below it. From 100 coins,
            // a tripled prize of 40 leaves 220, and the counter runs from 220 - 120 = 100 up to
            // 220.
            v->FlyCoins(CoinManager::Amount() - self->CoinValue, CoinManager::Amount());
            co_await engine::Seconds(ClearPopupView::COIN_FLY_SECONDS);
            if (!self.Get()) co_return;
        }
    if (ClearPopupView* v = self->view.Get()) v->StopConfetti();
    // Hands over to the closing loop, which gives the same result to each opening of this popup on
    // top of the stack.
    if (ClearPopupHandler* h = self.Get()) h->StartRoutine(CoCloseStacked(engine::ObjectRef(&h->GetObject()), result));
}

void ClearPopupHandler::OnLeavePopup() {
    // Reset before the view is tested, so that the next game's first opening counts even without a
    // view.
    openings = 0;
    ClearPopupView* v = view.Get();
    if (!v) return;
    Show(v->coinViewItem, false);
    if (engine::Animator* character = v->character.Get()) {
        character->Stop();
        character->GetObject().SetActive(false);
    }
}

void ClearPopupHandler::BringNewRoded() {
    ClearPopupView* v = view.Get();
    engine::Animator* character = v ? v->character.Get() : nullptr;
    if (!character) return;
    // Switched on before the animation is asked to play; OnLeavePopup stops and hides it again.
    character->GetObject().SetActive(true);
    character->Play(ClearPopupView::RODED_BRING);
}

void ClearPopupHandler::PopRoded() {
    ClearPopupView* v = view.Get();
    engine::Animator* character = v ? v->character.Get() : nullptr;
    // Does nothing unless BringNewRoded, or something else, has made the character active.
    if (!character || !character->GetObject().ActiveSelf()) return;
    character->Play(ClearPopupView::RODED_POP);
}

void ClearPopupHandler::OnBeforeClosePopup() {
    if (ClearPopupView* v = view.Get()) v->StopConfetti();
}

void ClearPopupHandler::SkipEffects() {}

// The engine's shared range draw: shuffle or hint with equal chance.
void ClearPopupHandler::RandomGift() { typeGift = static_cast<TypeGift>(1 + engine::World::Current().RandomRange(2)); }

bool ClearPopupHandler::HasNotClearedLevel(const PlayedLevel& level) {
    Data::Package* package = PackageData(level.packNum);
    if (!package) return false;
    // Starts behind the given level: level 3 looks at 4 and up. The lower bound of 0 keeps a
    // negative level number from turning into a huge index.
    for (size_t next = static_cast<size_t>(std::max(level.levelNum + 1, 0)); next < package->levels.size(); ++next)
        if (package->levels[next].record().clearCount == 0) return true;
    return false;
}

void ClearPopupHandler::ShowGiftPopup() {
    if (isDaily || !GiftManager::IsGiftLevel(currentLevel.packNum, currentLevel.levelNum) ||
        GiftManager::IsGiftReceived(currentLevel.packNum, currentLevel.levelNum))
        return;
    Data::DataRoot* root = DataContainer::Root();
    Data::Package* package = PackageData(currentLevel.packNum);
    if (!root || !package) return;
    const auto [item, amount] = GiftManager::GetGiftInfo(currentLevel.packNum, currentLevel.levelNum);
    // True only while isCleared is unset, the mark that SavePackageClearData writes when the
    // package is completed.
    const bool firstPackageClear =
        !package->record().isCleared && package->ClearedLevelCount() == static_cast<int>(package->levels.size());
    std::string kind = GIFT_KIND;
    if (firstPackageClear)
        kind = static_cast<size_t>(currentLevel.packNum) + 1 >= root->packages.size() ? LAST_KIND : CLEAR_KIND;
    if (kind == GIFT_KIND) {
        // The gift popup grants it; the mark keeps it from being offered again.
        if (item != "heart") {
            // Hearts are left out of this mark; the stored amount is set to 0 for them as for
            // other gifts.
            root->gameData.record()
                .receivedGift[GiftManager::ReceivedKey(currentLevel.packNum, currentLevel.levelNum)] = true;
            root->gameData.SaveContext();
        }
        DataHelper::SetInt(GiftManager::StoredKey(currentLevel.packNum, currentLevel.levelNum), 0);
        DataHelper::Flush();
    } else {
        // For a completed package the gift is granted here, and the popup below only presents it.
        GiftManager::GetGift(currentLevel.packNum, currentLevel.levelNum);
    }
    // The receiver gets these by position: kind, item, amount, level.
    Korvane::Scene::ShowPopup(GIFT_POPUP, engine::Params{kind, item, amount, currentLevel});
}
