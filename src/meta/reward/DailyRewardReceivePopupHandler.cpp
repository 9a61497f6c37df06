/*
 * Fills the received-reward popup from its parameter, then runs it on a timer: the reward grows
 * in, stays, fades and the frame closes. OnEnterPopup sets picture and amount before it starts
 * CoClosePopup, which asks its handle for the handler again after each wait and ends quietly once
 * that is gone. OnLeavePopup stops the colour tweens and puts back the zero scale and hidden shine
 * that Awake sets.
 */
#include "meta/reward/DailyRewardReceivePopupHandler.h"

#include "meta/reward/DailyRewardItem.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/common/CommonFunc.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

namespace {

using RewardType = DailyRewardItem::RewardType;

void SetActive(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* object = ref.Get()) object->SetActive(on);
}

// Element 0 as a kind: the kind itself or its number.
std::optional<RewardType> KindOf(const engine::Any& param) {
    if (auto type = engine::ParamAt<RewardType>(param, 0)) return type;
    if (auto number = engine::ParamAt<int>(param, 0)) return static_cast<RewardType>(*number);
    return std::nullopt;
}

}  // namespace

void DailyRewardReceivePopupHandler::Awake() {
    if (engine::Object* root = rewardRoot.Get()) root->SetLocalScale(glm::vec3(0));
    SetActive(shine, false);
}

void DailyRewardReceivePopupHandler::OnEnterPopup(const engine::Any& param) {
    SoundHelper::Play("prize");
    // A parameter list counts as given even without a usable kind: the picture then keeps its
    // sprite, and a missing amount reads 0. COIN is the choice only when there is no list at all.
    const bool given = std::any_cast<engine::Params>(&param) != nullptr;
    const auto kind = given ? KindOf(param) : std::optional<RewardType>(RewardType::COIN);
    if (auto* picture = image.Get()) {
        const std::string sprite = kind ? DailyRewardItem::SpriteOf(*kind) : "";
        if (!sprite.empty()) picture->SetSprite(sprite);
    }
    const int amount = given ? engine::ParamAt<int>(param, 1).value_or(0) : 0;
    if (auto* text = txtAmount.Get()) text->SetText("x" + std::to_string(amount));
    StartRoutine(CoClosePopup(engine::Handle<DailyRewardReceivePopupHandler>(this)));
}

engine::Routine DailyRewardReceivePopupHandler::CoClosePopup(engine::Handle<DailyRewardReceivePopupHandler> self) {
    DailyRewardReceivePopupHandler* popup = self.Get();
    if (!popup) co_return;
    SetActive(popup->shine, true);
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    if (engine::Object* root = popup->rewardRoot.Get())
        tweens.Scale(*root, 1.f, GROW_SECONDS).SetEase(engine::Ease::OutBack);
    // Growth runs inside this wait: 0.1 + 1.0 = 1.1 s. The later wait is 0.2 + 0.3 = 0.5 s, so
    // Close comes about 1.6 s after the start.
    co_await engine::Seconds(GROW_SECONDS + SHOW_SECONDS);
    popup = self.Get();
    if (!popup) co_return;
    SetActive(popup->shine, false);
    if (engine::Object* root = popup->rewardRoot.Get()) {
        CommonFunc::FadeOut(*root, FADE_SECONDS, 0);
        for (engine::Object* child : root->Children()) CommonFunc::FadeOut(*child, FADE_SECONDS, 0);
    }
    co_await engine::Seconds(FADE_SECONDS + AFTER_FADE_SECONDS);
    popup = self.Get();
    if (!popup) co_return;
    if (PopupFrame* shown = popup->frame.Get()) shown->Close(engine::Any{});
}

void DailyRewardReceivePopupHandler::OnLeavePopup() {
    if (engine::Object* root = rewardRoot.Get()) {
        // Covers the same objects that CoClosePopup fades, the root and its direct children, in
        // case the popup leaves in mid-fade.
        CommonFunc::KillColorTween(*root);
        for (engine::Object* child : root->Children()) CommonFunc::KillColorTween(*child);
        root->SetLocalScale(glm::vec3(0));
    }
    SetActive(shine, false);
}
