// "DailySpinPopup", the daily prize wheel: eight slots, one free spin a day (the profile's freeSpin) and
// more after a rewarded video. The prize is drawn by weighted chance before the wheel moves; the wheel
// then turns three or four whole turns more and eases to a stop on the drawn slot while the ring of
// lights blinks. The prize is shown in "DailyRewardReceivePopup" and granted when that popup closes.
// Closing, by the close button or the back key, is refused while the wheel turns.
//
// Slot i sits i x 45 degrees around the wheel from slot 0, counter-clockwise on the wheel, so that a
// clockwise turn of `angle` brings slot angle / 45 under the pointer at the top.
#pragma once

#include "meta/reward/DailyRewardItem.h"

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

class PopupFrame;

class DailySpinPopupHandler : public PopupHandler {
public:
    using RewardType = DailyRewardItem::RewardType;
    static constexpr const char* NAME = "DailySpinPopup";
    static constexpr const char* RECEIVE_POPUP = "DailyRewardReceivePopup";
    static constexpr const char* SPIN_KEY = "CONFIG_DAILY_SPIN";
    static constexpr const char* SPIN_AD_KEY = "CONFIG_DAILY_AD_SPIN";
    static constexpr int REWARD_COUNT = 8;
    static constexpr float MIN_CYCLE = 2, MAX_CYCLE = 4;
    static constexpr float MIN_TIME = 3, MAX_TIME = 4;
    static constexpr float FRICTION = 5;
    static constexpr float SPEED_UP_TIME = 0.2f;
    static constexpr float SNAP_DEGREES = 0.5f;
    static constexpr double LIGHT_SECONDS = 0.2;
    static constexpr int DRAWS = 10000;
    static constexpr int JITTER_LOW = -10, JITTER_HIGH = 9;

    struct Prize {
        RewardType type;
        int amount;
    };
    static constexpr std::array<Prize, REWARD_COUNT> SLOTS = {{
        {RewardType::COIN, 5},
        {RewardType::HINT, 1},
        {RewardType::COIN, 10},
        {RewardType::SHUFFLE, 1},
        {RewardType::COIN, 15},
        {RewardType::TIMER, 1},
        {RewardType::COIN, 20},
        {RewardType::BOMB, 1},
    }};
    static constexpr std::array<float, REWARD_COUNT> CHANCES = {25, 20, 10, 5, 20, 5, 5, 10};

    engine::ObjectRef cam;
    engine::Handle<PopupFrame> frame;
    engine::ObjectRef blocker;
    engine::ObjectRef closeBtn;
    engine::ObjectRef wheelRoot;
    engine::ObjectRef spinBtn;
    engine::ObjectRef adSpinBtn;
    engine::ObjectRef spinCloseBtn;
    std::vector<engine::ObjectRef> lights;
    bool alreadySpinned = false;
    bool isSpinPlaying = false;
    int rewardIndex = -1;
    float spinAngle = 0;
    float INIT_ANGLE = 0;  // the wheel's rest angle about z, layout data
    std::array<Prize, REWARD_COUNT> rewardList = SLOTS;
    std::array<float, REWARD_COUNT> chances = CHANCES;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;
    void OnEscape() override;
    void OnClickSpinBtn();
    void OnClickAdSpinBtn();
    void OnClickClose();

    void SetUINew(bool isFreeSpin);
    void SetUI(bool isAvailable, bool isRewardSpin);
    static void ActivateBtn(engine::Object* button, bool active);

    // The slot a draw r (0 to 9999) pays: the first whose running sum of chance x 100 reaches r; slot 0
    // when none does.
    int PickReward(int r) const;
    // A draw from a generator seeded from the clock.
    int PickReward() const;
    // The slot's angle with a jitter of -10 to 9 degrees, inside the slot.
    static float GetRandomAngle(int slot, int jitter);
    float GetRandomAngle(int slot) const;
    // The share of the turn done at time fraction t of a spin of `duration` seconds that speeds up for
    // `speedUp` seconds, 0 to 1.
    static float Progress(float t, float duration, float speedUp);
    // Sets the wheel at a0 + share of R; true when the spin has ended (snapped onto the target).
    bool UpdateRotation(float a0, float R, double t0, float T, float s);
    void StartSpin(std::function<void()> completion);
    void ResetLights();
    void ResetSpin();
    void GetReward();

    // The z angle the wheel shows, degrees.
    float WheelAngle() const;

private:
    bool Guarded() const;
    static engine::Routine CoSpin(engine::Handle<DailySpinPopupHandler> self, float target, std::function<void()> done);
    static engine::Routine CoPlayLights(engine::Handle<DailySpinPopupHandler> self);
};
