// "GiftPopup": Dodur thanks the player with a level's one-time gift, or cheers a package cleared for the
// first time. Its parameter is {kind, gift type, amount, cleared level (PlayedLevel)}, or {kind} alone:
//
//   "gift"    the opener has marked the gift received; this popup grants it: "Reward" takes it, "AdReward"
//             takes it doubled after a video watched to the end, the close leaves it ungranted
//   "clear"   the opener has granted it already; "Get" or the close only close
//   "last"    as "clear", for the last package
//
// Every tap is guarded (a show animation running, or the popup already closing) and acts once; the popup
// closes with no result and ignores the back key.
#pragma once

#include "play/popups/PlayedLevel.h"

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;

class GiftPopupHandler : public PopupHandler {
public:
    static constexpr const char* NAME = "GiftPopup";
    static constexpr const char* GIFT = "gift";
    static constexpr const char* CLEAR = "clear";
    static constexpr const char* LAST = "last";

    engine::ObjectRef cam;
    engine::Handle<PopupFrame> frame;
    engine::Handle<engine::TextRenderer> txtTitle;
    engine::Handle<engine::TextRenderer> txtDecs;
    engine::ObjectRef itemRoot;
    engine::Handle<engine::SpriteRenderer> itemImage;
    engine::Handle<engine::TextRenderer> txtAmount;
    engine::ObjectRef getBtn;
    engine::ObjectRef rewardBtn;

    std::string type;
    std::string itemType;
    int itemAmount = 0;
    PlayedLevel currentLevel;
    // The popup offers the gift itself (kind "gift") rather than showing one already given.
    bool isRewardItem = false;
    bool alreadyClosed = false;

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

    void OnClickGet();
    void OnClickClose();
    void OnClickReward();
    void OnClickAdReward();

    // The picture of a gift type: the coin pile for coins, the booster's icon otherwise.
    static std::string ItemSprite(const std::string& giftType);

private:
    bool Guarded() const;
    void CloseOnce();
    void Take(bool doubled);
};
