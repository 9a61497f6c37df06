// "PushAlarmPopup": a gift that arrived as a pushed message (Korvane::ControlCenter::Msg, the popup's
// parameter). It shows the gift's picture and label, grants it as soon as it opens - the shop item named
// by the message's item id, through the wallet, and the message handed to ControlCenter::UseMessage once
// per reward - and on closing flies three coins or hearts to their counter. An id that names no shop item
// grants nothing and the popup closes as ever. What the message carries is never trusted: the centre
// keeps its used mark under its own prefix and grants no negative amount.
#pragma once

#include "services/messages/ControlCenter.h"

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Object;
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;
class PrizeItem;

class PushAlarmPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "PushAlarmPopup";
    static constexpr int COIN_TYPE = 99;
    static constexpr int HEART_TYPE = 4;
    static constexpr int FLYING = 3;
    static constexpr float PLATE_H = 58;
    static constexpr float PLATE_UNIT = 1.6f;  // canvas units of plate per unit of the layout's plate size
    static constexpr double FLIGHT_WAIT = 1.1, PLAIN_WAIT = 0.1;
    static constexpr float FLIGHT_SECONDS = 0.8f, FLIGHT_MAX_DELAY = 0.3f;

    engine::ObjectRef cam;
    engine::Handle<PopupFrame> frame;
    engine::Handle<engine::SpriteRenderer> itemImage;
    engine::Handle<engine::TextRenderer> itemText;
    engine::Handle<engine::RectTransform> itemBG;
    engine::ObjectRef coinTarget, heartTarget;
    glm::vec2 imageSize{280, 280};  // the picture at a scale of 1
    int itemType = COIN_TYPE;
    engine::ObjectRef targetPos;
    bool isNeedAni = false;
    bool canGain = true;
    Korvane::ControlCenter::Msg msg;
    std::vector<engine::Handle<PrizeItem>> prizeItems;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override {}
    void OnEscape() override;
    void OnClickClose();

    void SetImage(const std::string& item);
    void ReceiveMessage();
    void MoveItem();

private:
    void Layout(float plateWidth, float scale);
    // Shows the counter the gift flies to and hides the other.
    void ShowTarget();
    static engine::Routine CoClose(engine::Handle<PushAlarmPopupHandler> self, bool flight);
};

// Builds the popup under the popup root once; later calls do nothing.
void MakePushAlarmPopup();
