/*
 * Runs the login calendar popup: opening it finds today's slot, marks the earlier ones and frames
 * today's, and a claim grants the reward and closes the popup. Both buttons end in Claim, then
 * GetDayReward, then Grant, which may change the kind and the amount; the callback carries what
 * was really given to the popup's result. isClaimed is reset on opening and keeps claims to one
 * per opening.
 */
#include "meta/reward/DailyRewardPopupHandler.h"

#include "meta/shop/ThemeBook.h"

#include "core/platform/Context.h"
#include "core/platform/PlatformContext.h"
#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

using namespace std::chrono;
using RewardType = DailyRewardItem::RewardType;

constexpr float INACTIVE_ALPHA = 0.55f;
constexpr const char* SOURCE = "game";

}  // namespace

std::optional<year_month_day> DailyRewardPopupHandler::ParseDay(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The length check refuses unpadded dates, and the trailing %c makes the count 4 when anything
    // follows the day, as in a ten-character text with a one-digit month and a stray letter at the
    // end.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d/%2d/%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    const year_month_day day{year{y}, month{static_cast<unsigned>(m)}, std::chrono::day{static_cast<unsigned>(d)}};
    // ok() refuses days the calendar lacks, such as 30 February. %2d also accepts a minus sign, so
    // month and day are checked as the signed numbers that were read.
    if (!day.ok() || m <= 0 || d <= 0) return std::nullopt;
    return day;
}

// Zero padding gives the ten characters ParseDay insists on, for years up to 9999.
std::string DailyRewardPopupHandler::FormatDay(year_month_day day) {
    return fmt::format("{:04}/{:02}/{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

int DailyRewardPopupHandler::GetDailyRewardIndex() {
    const auto& stored = engine::World::Current().Service<engine::Settings>();
    const std::string text = stored.GetString(FIRST_DAY_KEY, FormatDay(CommonFunc::Today()));
    const auto first = ParseDay(text);
    if (!first) return 0;
    // Counted from local midnight of the stored day, so the hour of the earlier visit does not
    // matter: three days later at 09:00 is 81 hours, and 81 / 24 = 3, the fourth slot.
    const auto span = CommonFunc::Now() - MahjongCalendar::LocalMidnight(*first);
    // Whole days, truncated toward zero; a clock set back, or a week gone, has no slot.
    const auto whole = duration_cast<hours>(span).count() / 24;
    return whole < 0 || whole >= DAYS ? 0 : static_cast<int>(whole);
}

bool DailyRewardPopupHandler::Guarded() const { return Korvane::Scene::IsPopupShowing() || isClaimed; }

void DailyRewardPopupHandler::OnEnterPopup(const engine::Any&) {
    SoundHelper::Play("daily");
    isClaimed = false;
    // Must be read before the stored date is replaced further down, or the count would start from
    // today.
    todayIndex = GetDailyRewardIndex();
    Data::DataRoot* root = DataContainer::Root();
    for (size_t i = 0; i < days.size(); ++i) {
        DailyRewardItem* slot = days[i].Get();
        if (!slot) continue;
        // The slot's own index is compared with today, but the record is asked by position in
        // `days`, so the two must agree. Without a data root, earlier days show as not claimed.
        if (slot->Index() >= todayIndex)
            slot->SetClaimState(DailyRewardItem::State::NOT_YET);
        else
            slot->SetClaimState(root && root->gameData.record().IsDailyRewardReceived(static_cast<int>(i))
                                    ? DailyRewardItem::State::CLAIMED
                                    : DailyRewardItem::State::NOT_CLAIMED);
    }
    if (DailyRewardItem* today = days[static_cast<size_t>(todayIndex)].Get()) {
        // ImageName also sets the slot's own picture, so this does not depend on the slot having
        // started.
        const std::string sprite = today->ImageName();
        if (auto* image = todayReward.Get()) image->SetSprite(sprite);
        if (auto* border = imgTodayRewardBorder.Get()) {
            // Over today's slot, centred on it.
            border->SetAnchoredPosition(framePlaces[static_cast<size_t>(todayIndex)]);
            // The last slot is wider than the others, so its frame is 355 across, not 176.
            border->SetSizeDelta({todayIndex >= DAYS - 1 ? FRAME_WIDE_W : FRAME_W, FRAME_H});
            border->GetObject().SetActive(true);
        }
        if (auto* text = txtTodayAmount.Get()) text->SetText("x" + std::to_string(today->Amount()));
    }
    LoggingSystem::logEvent("RewardAds", {NAME, "Show"});
    auto& stored = engine::World::Current().Service<engine::Settings>();
    stored.SetString(FIRST_DAY_KEY, FormatDay(CommonFunc::Today()));
    stored.Save();
    for (const auto& caption : dayTexts)
        if (auto* text = caption.Get()) text->SetColor(DAY_CAPTION);
}

void DailyRewardPopupHandler::OnLeavePopup() {}

void DailyRewardPopupHandler::OnClickClaim() {
    if (Guarded()) return;
    isClaimed = true;
    Claim(false);
}

void DailyRewardPopupHandler::OnClickDouble() {
    if (Guarded()) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The video may outlast the popup, so the callback holds a handle. isClaimed stays false until
    // the callback runs, which leaves the plain claim open if no reward comes.
    engine::Handle<DailyRewardPopupHandler> self(this);
    ads->ShowVideo([self] {
        DailyRewardPopupHandler* handler = self.Get();
        // Checked again because a claim may have gone through since the click.
        if (!handler || handler->isClaimed) return;
        handler->isClaimed = true;
        LoggingSystem::logEvent("RewardAds", {NAME, "Click"});
        handler->Claim(true);
    });
}

void DailyRewardPopupHandler::Claim(bool isDouble) {
    // The callback gets its own copy of the frame handle and so does not need this handler.
    engine::Handle<PopupFrame> popup = frame;
    GetDayReward(todayIndex, isDouble, [popup](RewardType type, int amount) {
        if (PopupFrame* shown = popup.Get()) shown->Close(engine::Params{type, amount});
    });
}

// What the player gets of a kind; a theme slot with no theme left to earn pays coins instead.
RewardType DailyRewardPopupHandler::Grant(RewardType type, int& amount) {
    DataGameModel* profile = DataGameSave::data();
    switch (type) {
        case RewardType::COIN: CoinManager::Add(amount, SOURCE); break;
        case RewardType::HINT:
        case RewardType::SHUFFLE:
        case RewardType::BOMB:
        case RewardType::TIMER:
            Korvane::Wallet::Gain(DailyRewardItem::WalletItemOf(type), amount, "");
            Korvane::Wallet::Save();
            break;
        case RewardType::REMOVE_ADS:
            // A flag, not a count, so a doubled claim gives the same as a single one.
            if (profile) {
                profile->isRemoveAds = true;
                DataGameSave::SaveToLocal();
            }
            if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
            break;
        case RewardType::THEME: {
            if (!profile) break;
            // Themes neither built in nor already in one of the two daily lists. With 12 themes, 2
            // built in and 9 listed, 1 is left.
            const int earnable = ThemeBook::Count() - ThemeBook::BUILT_IN -
                                 static_cast<int>(profile->ListCountDaily.size() + profile->ListCountDailyDone.size());
            if (earnable <= 0) {
                // The caller's amount is rewritten along with the returned kind, so the result
                // shows the coins paid: a doubled single theme becomes 2 * 500 = 1000.
                amount = THEME_FALLBACK_COINS * amount;
                CoinManager::Add(amount, SOURCE);
                return RewardType::COIN;
            }
            // An earned theme waits in the shop for its download, as a month's chest does.
            const int themes = std::min(amount, earnable);
            // Each entry added counts as earned the next time `earnable` is worked out. With 1
            // left and 2 asked for, one is added and the amount reported is 1.
            for (int i = 0; i < themes; ++i) profile->ListCountDailyDone.push_back(-1);
            amount = themes;
            DataGameSave::SaveToLocal();
            break;
        }
    }
    return type;
}

// Grants first, then records the day, and calls back last, because the callback closes the popup.
// A bad index or an empty slot returns with no grant and no callback.
void DailyRewardPopupHandler::GetDayReward(int index, bool isDouble, const Granted& callback) {
    if (index < 0 || index >= DAYS) return;
    DailyRewardItem* slot = days[static_cast<size_t>(index)].Get();
    if (!slot) return;
    // Not const, because Grant may replace it with what was really given.
    int amount = slot->Amount() * (isDouble ? 2 : 1);
    const RewardType granted = Grant(slot->Type(), amount);
    if (Data::DataRoot* root = DataContainer::Root()) {
        root->gameData.record().SetDailyRewardReceived(index, true);
        root->gameData.SaveContext();
    }
    if (PlatformContext* platform = Korvane::Context::Platform()) platform->UpdateInstalledDay();
    slot->SetClaimState(DailyRewardItem::State::CLAIMED);
    if (callback) callback(granted, amount);
}

void DailyRewardPopupHandler::ActivateDoubleBtn(engine::Object* button, bool active) {
    if (!button) return;
    const float alpha = active ? 1.f : INACTIVE_ALPHA;
    CommonFunc::SetAlphaWithChildren(*button, alpha);
}
