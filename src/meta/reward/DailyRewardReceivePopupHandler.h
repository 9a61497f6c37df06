// "DailyRewardReceivePopup": shows what was just received, {RewardType, amount}, with a shine, and closes
// itself about 1.3 s after it opens. It grants nothing. Without such a parameter it shows coins and "x0".
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;

class DailyRewardReceivePopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "DailyRewardReceivePopup";
    static constexpr float GROW_SECONDS = 0.1f;
    static constexpr float SHOW_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float AFTER_FADE_SECONDS = 0.3f;

    engine::ObjectRef cam;
    engine::Handle<PopupFrame> frame;
    engine::ObjectRef rewardRoot;
    engine::ObjectRef shine;
    engine::Handle<engine::SpriteRenderer> image;
    engine::Handle<engine::TextRenderer> txtAmount;

    void Awake() override;
    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

private:
    static engine::Routine CoClosePopup(engine::Handle<DailyRewardReceivePopupHandler> self);
};
