// "DailyRewardPopup", the seven-day login reward: the day's slot is framed and can be claimed once, at
// its face amount or twice that after a rewarded video watched to the end. The claim grants at once,
// marks the day received, and closes the popup with {RewardType, amount granted} for the opener to show
// in "DailyRewardReceivePopup". It has no close and ignores the back key.
//
// The day counts whole days from the date stored under "DAILY_FIRSTDAY" (today when none), and each
// opening stores today there. A count outside 0 to 6, or a stored date that does not read, is day 0.
#pragma once

#include "meta/reward/DailyRewardItem.h"

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/render/Drawable.h"

#include <glm/vec2.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;

class DailyRewardPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "DailyRewardPopup";
    static constexpr const char* RECEIVE_POPUP = "DailyRewardReceivePopup";
    static constexpr const char* FIRST_DAY_KEY = "DAILY_FIRSTDAY";
    static constexpr int DAYS = 7;
    static constexpr float FRAME_W = 176, FRAME_WIDE_W = 355, FRAME_H = 177;
    static constexpr int THEME_FALLBACK_COINS = 500;  // a theme slot once every theme is earned
    static inline const engine::Color DAY_CAPTION = engine::Rgba8(11, 137, 149, 255);

    engine::ObjectRef cam;
    engine::Handle<PopupFrame> frame;
    std::array<engine::Handle<DailyRewardItem>, DAYS> days;
    std::vector<engine::Handle<engine::TextRenderer>> dayTexts;
    engine::Handle<engine::SpriteRenderer> todayReward;
    engine::Handle<engine::TextRenderer> txtTodayAmount;
    engine::Handle<engine::RectTransform> imgTodayRewardBorder;
    // Where the highlight frame sits over each slot, in its parent's layout.
    std::array<glm::vec2, DAYS> framePlaces{};
    int todayIndex = -1;
    bool isClaimed = false;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;
    void OnClickClaim();
    void OnClickDouble();

    using Granted = std::function<void(DailyRewardItem::RewardType, int)>;
    void GetDayReward(int index, bool isDouble, const Granted& callback);
    // Dims a button and its direct children to 0.55 when inactive.
    static void ActivateDoubleBtn(engine::Object* button, bool active);

    // Whole days from the stored first day to now, 0 when outside the calendar or unreadable.
    static int GetDailyRewardIndex();
    // "yyyy/MM/dd" as a date; none for text that is no such date.
    static std::optional<std::chrono::year_month_day> ParseDay(const std::string& text);
    static std::string FormatDay(std::chrono::year_month_day day);

private:
    bool Guarded() const;
    void Claim(bool isDouble);
    static DailyRewardItem::RewardType Grant(DailyRewardItem::RewardType type, int& amount);
};
