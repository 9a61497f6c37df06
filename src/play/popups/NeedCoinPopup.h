// "NeedCoinPopup": coins for a rewarded video. The play scene's video button opens it, and so does the
// shop when it is left without a purchase. Watched to the end, the video pays the general value
// coin_watch_video_to_claim and closes the popup with a toast; a video left early pays nothing and the
// popup stays. It closes with no result.
#pragma once

#include "core/screens/Handlers.h"

#include "engine/core/Handle.h"

namespace engine {
class TextRenderer;
}
class PopupFrame;

class NeedCoinPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "NeedCoinPopup";
    static constexpr const char* COIN_TAG = "<sprite name=\"Icons/Coin\">";

    void OnEnterPopup(const engine::Any& param) override;

    void OnClickGetCoins();
    void OnClickClose();

    int value = 0;
    engine::Handle<engine::TextRenderer> TxtValue;
    engine::Handle<engine::TextRenderer> TxtContent;
    engine::Handle<PopupFrame> frame;

private:
    void OnVideoWatched();
};

void MakeNeedCoinPopup();
