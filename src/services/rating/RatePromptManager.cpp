/*
 * Counts calls to Rate in the stored settings and, on an online win with enough calls behind it,
 * asks for a rating through RateFunction. That uses an attached GoogleRateManager, or else the
 * caller's fallback. RatePopupActions writes to the same settings but keeps a flag of its own.
 */
#include "services/rating/RatePromptManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/OSHelper.h"

namespace {
engine::Settings& Stored() { return engine::World::Current().Service<engine::Settings>(); }
}  // namespace

void RatePromptManager::Start() { googleRate = GetObject().Get<GoogleRateManager>(); }

void RatePromptManager::Rate(bool isWin, int firstValueShowRate, std::function<void()> onShowFail) {
    RatePromptManager* manager = Instance();
    if (!manager) return;
    auto& stored = Stored();
    int count = stored.GetInt(KEY_RATE_COUNT, 0) + 1;
    const bool online = OSHelper::Reachable();
    if (stored.GetInt(KEY_FIRST_RATE, 0) != 0) {
        const int threshold = stored.GetInt(KEY_RATE_MAX, next_rate);
        // A loss or an offline call still raises the count, so a prompt that is due waits for the
        // next online win. With nothing stored the threshold is 4, and each prompt adds 1: 4
        // calls, then 5, then 6.
        if (count >= threshold && isWin && online) {
            stored.SetInt(KEY_RATE_MAX, threshold + stored.GetInt(KEY_RATE_MAX_PLUS, next_rate_plus));
            stored.SetInt(KEY_RATE_MAX_PLUS, next_rate_plus);
            manager->RateFunction(onShowFail);
            count = 0;
        }
    } else if (count >= firstValueShowRate && isWin && online) {
        stored.SetInt(KEY_FIRST_RATE, 1);
        manager->RateFunction(onShowFail);
        count = 0;
    }
    stored.SetInt(KEY_RATE_COUNT, count);
    stored.Save();
}

void RatePromptManager::RateFunction(std::function<void()> onShowFail) {
    if (GoogleRateManager* review = googleRate.Get()) {
        review->ShowReviewInApp(std::move(onShowFail));
        return;
    }
    if (onShowFail) onShowFail();
}

bool RatePopupActions::IsValid() { return Stored().GetInt(key_is_rate, 0) == 0; }

bool RatePopupActions::Positive() {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->Tracking(AnalyticsManager::POPUPRATING_CLICK_RATE);
    // Saved before the store page opens, so the choice is kept even if the player does not come
    // back.
    Stored().SetInt(key_is_rate, 1);
    Stored().Save();
    OSHelper::OpenAppstore();
    return true;
}

bool RatePopupActions::Negative() {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->Tracking(AnalyticsManager::POPUPRATING_CLICK_LATER);
    return false;
}
