/*
 * Runs a prize wheel: a tap draws a slot by weight, a coroutine eases the wheel onto it, and a
 * second popup leads to the payout. Both spin buttons end in StartSpin, which fixes rewardIndex
 * and spinAngle before CoSpin moves anything, so the motion never decides the prize. When the
 * wheel stops, CoSpin calls GetReward, clears isSpinPlaying and runs the completion that refreshes
 * the buttons. Callbacks and coroutines reach the popup through a handle and look it up again
 * after each wait, since it may be gone by then.
 */
#include "meta/wheel/DailySpinPopupHandler.h"

#include "core/screens/Scene.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LoggingSystem.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr float TURN = 360;
constexpr float HALF_TURN = 180;
constexpr float DIMMED = 0.4f;
constexpr const char* SOURCE = "game";
constexpr const char* EVENT_WHERE = "DailySpin";

engine::World& World() { return engine::World::Current(); }

// An empty reference is skipped, so a layout that lacks one of these parts still works.
void Show(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

// Without a loaded profile there is no free spin, and SetUINew then offers the ad button.
bool FreeSpin() {
    const DataGameModel* profile = DataGameSave::data();
    return profile && profile->freeSpin;
}

float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(World().Random()); }

}  // namespace

// alreadySpinned is a lock on the spin buttons, not a record of the day's spin: opening the popup
// and finishing a spin both clear it.
bool DailySpinPopupHandler::Guarded() const { return Korvane::Scene::IsPopupShowing() || alreadySpinned; }

void DailySpinPopupHandler::OnEnterPopup(const engine::Any&) {
    alreadySpinned = false;
    isSpinPlaying = false;
    ResetSpin();
    SetUINew(FreeSpin());
}

void DailySpinPopupHandler::OnLeavePopup() {}

void DailySpinPopupHandler::SetUINew(bool isFreeSpin) {
    Show(spinBtn, isFreeSpin);
    Show(adSpinBtn, !isFreeSpin);
}

// Only the button of the requested kind can appear. With isAvailable false both spin buttons are
// hidden and spinCloseBtn is shown in their place.
void DailySpinPopupHandler::SetUI(bool isAvailable, bool isRewardSpin) {
    if (isRewardSpin) {
        Show(spinBtn, false);
        Show(adSpinBtn, isAvailable);
    } else {
        Show(adSpinBtn, false);
        Show(spinBtn, isAvailable);
    }
    LoggingSystem::logEvent("RewardAds", {NAME, isAvailable ? "Show" : "RequestFail"});
    Show(spinCloseBtn, !isAvailable);
}

// An inactive button is dimmed to 0.4 together with its children, not hidden; even a button that
// was switched off becomes visible here.
void DailySpinPopupHandler::ActivateBtn(engine::Object* button, bool active) {
    if (!button) return;
    button->SetActive(true);
    CommonFunc::ActivateBtn(button, active);
    const float alpha = active ? 1.f : DIMMED;
    CommonFunc::SetAlphaWithChildren(*button, alpha);
}

int DailySpinPopupHandler::PickReward(int r) const {
    int sum = 0;
    for (int slot = 0; slot < REWARD_COUNT; ++slot) {
        // Chances are percentages, scaled by 100 to match the 10000 draws. The default chances
        // give running sums of 2500, 4500, 5500 and so on up to 10000, so a draw of 4500 pays slot
        // 1 and 4501 pays slot 2.
        sum += static_cast<int>(chances[static_cast<size_t>(slot)] * 100);
        if (sum >= r) return slot;
    }
    return 0;
}

int DailySpinPopupHandler::PickReward() const {
    const auto ticks = CommonFunc::Now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    // The distribution includes both ends, hence DRAWS - 1.
    return PickReward(std::uniform_int_distribution<int>(0, DRAWS - 1)(generator));
}

float DailySpinPopupHandler::GetRandomAngle(int slot, int jitter) {
    // Slots are 360 / 8 = 45 degrees apart, so a slot reaches 22.5 degrees either side of its
    // centre and the jitter stays inside. Slot 3 with jitter -10 gives 125. The division is
    // between integers, so REWARD_COUNT should divide 360 evenly.
    return static_cast<float>(slot * (static_cast<int>(TURN) / REWARD_COUNT) + jitter);
}

float DailySpinPopupHandler::GetRandomAngle(int slot) const {
    // The + 1 makes JITTER_HIGH itself a possible result: 20 values, from -10 to 9.
    return GetRandomAngle(slot, JITTER_LOW + World().RandomRange(JITTER_HIGH - JITTER_LOW + 1));
}

float DailySpinPopupHandler::Progress(float t, float duration, float speedUp) {
    t = std::clamp(t, 0.f, 1.f);
    // Both curves give u at t = u, so the wheel does not jump where speeding up turns into slowing
    // down. With 4 seconds and a speed-up of 0.2, u is 0.05; at t = 0.525 the share done is
    // already about 0.97. speedUp must be shorter than duration, or 1 - u is no longer positive.
    const float u = speedUp / duration;
    if (t < u) return u * std::pow(t / u, FRICTION);
    return u + (1 - u) * (1 - std::pow(1 - (t - u) / (1 - u), FRICTION));
}

float DailySpinPopupHandler::WheelAngle() const {
    const engine::Object* wheel = wheelRoot.Get();
    return wheel ? wheel->LocalRotation().z : 0;
}

bool DailySpinPopupHandler::UpdateRotation(float a0, float R, double t0, float T, float s) {
    const double now = World().GetTime().TimeSinceStart();
    float p = Progress(static_cast<float>((now - t0) / T), T, s);
    float angle = a0 + p * R;
    // The end of the curve creeps, so the last half degree is skipped. For a turn of 1080 degrees
    // in 4 seconds, this ends the spin about 0.8 seconds early.
    if (std::abs(angle - (a0 + R)) < SNAP_DEGREES) {
        angle = a0 + R;
        p = 1;
    }
    // Angles here count clockwise while z counts counter-clockwise, hence the minus.
    if (engine::Object* wheel = wheelRoot.Get()) wheel->SetLocalRotation({0, 0, -angle});
    return p >= 1;
}

void DailySpinPopupHandler::ResetLights() {
    for (const auto& light : lights) Show(light, false);
}

void DailySpinPopupHandler::ResetSpin() {
    ResetLights();
    Show(blocker, false);
    Show(closeBtn, true);
    if (engine::Object* wheel = wheelRoot.Get()) wheel->SetLocalRotation({0, 0, INIT_ANGLE});
}

void DailySpinPopupHandler::StartSpin(std::function<void()> completion) {
    SetUINew(FreeSpin());
    Show(blocker, true);
    Show(closeBtn, false);
    rewardIndex = PickReward();
    // The slot's angle is measured from the rest position. With INIT_ANGLE 10 and a slot angle of
    // 95 the target is 85, shown as z = -85, which is 95 degrees clockwise of 10.
    spinAngle = GetRandomAngle(rewardIndex) - INIT_ANGLE;
    engine::Handle<DailySpinPopupHandler> self(this);
    std::function<void()> done = [self, completion] {
        if (DailySpinPopupHandler* popup = self.Get()) {
            Show(popup->blocker, false);
            Show(popup->closeBtn, true);
        }
        if (completion) completion();
    };
    StartRoutine(CoSpin(self, spinAngle, std::move(done)));
}

// Turns the wheel from where it rests onto the target, a few whole turns more, and pays the slot.
engine::Routine DailySpinPopupHandler::CoSpin(engine::Handle<DailySpinPopupHandler> self, float target,
                                              std::function<void()> done) {
    DailySpinPopupHandler* popup = self.Get();
    // Only one routine may turn the wheel; one started during a spin ends here.
    if (!popup || popup->isSpinPlaying) co_return;
    popup->isSpinPlaying = true;
    // fmod keeps the sign of its input, so a negative angle is lifted into 0 to 360.
    float rest = std::fmod(popup->WheelAngle(), TURN);
    if (rest < 0) rest += TURN;
    const float a0 = -rest;
    // These steps leave d as the clockwise distance to the target, from 0 up to 360. From rest 350
    // to target 90, 440 becomes 80; a distance of -10 becomes 350.
    float d = std::fmod(target - a0, TURN);
    if (d > HALF_TURN) d -= TURN;
    if (d <= -HALF_TURN) d += TURN;
    if (d < 0) d += TURN;
    // Rounding up a value between 2 and 4 gives 3 or 4. The extra turns must be whole, or the
    // wheel would stop on another slot.
    const float R = d + TURN * std::ceil(Uniform(MIN_CYCLE, MAX_CYCLE));
    const float T = Uniform(MIN_TIME, MAX_TIME);
    const double t0 = World().GetTime().TimeSinceStart();
    SoundHelper::Play("wheel");
    // Must follow isSpinPlaying = true, because the lights routine ends as soon as it sees the
    // flag cleared.
    popup->StartRoutine(CoPlayLights(self));
    while (true) {
        popup = self.Get();
        if (!popup) co_return;
        if (popup->UpdateRotation(a0, R, t0, T, SPEED_UP_TIME)) break;
        co_await engine::NextFrame();
    }
    popup->GetReward();
    popup->isSpinPlaying = false;
    if (done) done();
}

// Even and odd lights by turns while the wheel turns; all dark once it stops.
engine::Routine DailySpinPopupHandler::CoPlayLights(engine::Handle<DailySpinPopupHandler> self) {
    bool phase = false;
    while (true) {
        DailySpinPopupHandler* popup = self.Get();
        if (!popup) co_return;
        if (!popup->isSpinPlaying) {
            popup->ResetLights();
            co_return;
        }
        co_await engine::Seconds(LIGHT_SECONDS);
        popup = self.Get();
        if (!popup) co_return;
        // Even lights come on first. The flag is checked again only after this wait, so the ring
        // goes dark within 0.2 seconds of the stop.
        for (size_t i = 0; i < popup->lights.size(); ++i) Show(popup->lights[i], (i % 2 == 0) != phase);
        phase = !phase;
    }
}

void DailySpinPopupHandler::GetReward() {
    if (rewardIndex < 0 || rewardIndex >= REWARD_COUNT) return;
    const Prize prize = rewardList[static_cast<size_t>(rewardIndex)];
    // The prize is captured by value and the callback does not use this popup, so the payout does
    // not depend on it still existing.
    Korvane::Scene::ShowPopup(RECEIVE_POPUP, engine::Params{prize.type, prize.amount}, [prize](const engine::Any&) {
        if (prize.type == RewardType::COIN) {
            CoinManager::Add(prize.amount, SOURCE);
            LoggingSystem::logEvent("GetItem", {EVENT_WHERE, CoinManager::COIN});
            return;
        }
        const std::string item = DailyRewardItem::WalletItemOf(prize.type);
        // A prize type with no wallet item grants nothing.
        if (item.empty()) return;
        Korvane::Wallet::Gain(item, prize.amount, "");
        Korvane::Wallet::Save();
        LoggingSystem::logEvent("GetItem", {EVENT_WHERE, item});
    });
}

void DailySpinPopupHandler::OnClickSpinBtn() {
    if (Guarded()) return;
    alreadySpinned = true;
    SoundHelper::Play("click");
    Show(spinBtn, false);
    engine::Handle<DailySpinPopupHandler> self(this);
    StartSpin([self] {
        DailySpinPopupHandler* popup = self.Get();
        if (!popup) return;
        popup->alreadySpinned = false;
        // The free spin is used up only after the wheel has stopped and GetReward has run. If the
        // popup is destroyed during the turn, CoSpin ends early and neither happens.
        if (DataGameModel* profile = DataGameSave::data()) profile->freeSpin = false;
        popup->SetUINew(false);
    });
}

void DailySpinPopupHandler::OnClickAdSpinBtn() {
    if (Guarded()) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    engine::Handle<DailySpinPopupHandler> self(this);
    ads->ShowVideo([self] {
        DailySpinPopupHandler* popup = self.Get();
        if (!popup) return;
        popup->alreadySpinned = true;
        SoundHelper::Play("click");
        LoggingSystem::logEvent("RewardAds", {NAME, "Click"});
        LoggingSystem::logEvent("RewardAds", {NAME, "Receive"});
        auto& stored = World().Service<engine::Settings>();
        stored.SetString(SPIN_KEY, "");
        stored.SetInt(SPIN_AD_KEY, 1);
        stored.Save();
        // Has to come before StartSpin: it hides the blocker and shows the close button, which
        // StartSpin then reverses for the turn.
        popup->ResetSpin();
        popup->StartSpin([self] {
            DailySpinPopupHandler* spun = self.Get();
            if (!spun) return;
            spun->alreadySpinned = false;
            // An ad spin leaves freeSpin as it is, so the buttons follow the profile here instead
            // of being set to false.
            spun->SetUINew(FreeSpin());
        });
        popup->SetUINew(FreeSpin());
        popup->alreadySpinned = false;
    });
}

void DailySpinPopupHandler::OnClickClose() {
    // Closing depends on isSpinPlaying, not on Guarded, so it is refused only while the wheel
    // turns or another popup is in the way.
    if (Korvane::Scene::IsPopupShowing() || isSpinPlaying) return;
    SoundHelper::Play("click");
    Korvane::Scene::ClosePopup(NAME);
}

void DailySpinPopupHandler::OnEscape() {
    if (Korvane::Scene::IsPopupShowing() || isSpinPlaying) return;
    Korvane::Scene::ClosePopup(NAME);
}
