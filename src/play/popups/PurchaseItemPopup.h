// "PurchaseItemPopup": buying one booster for coins, opened with [item id, price]. With enough coins the
// purchase closes it with true (the opener spends the coins); with too few it opens the shop above and
// stays. The close button and the back key answer false.
#pragma once

#include "core/screens/Handlers.h"

#include "engine/core/Handle.h"

#include <string>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;

class PurchaseItemPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "PurchaseItemPopup";
    static constexpr const char* STORE_POPUP = "StorePopup";

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;

    void OnClickPurchase();
    void OnClickClose();

    // What the popup says of each booster; empty for any other id.
    static std::string Description(const std::string& itemId);

    std::string itemName;
    int itemPrice = 0;
    engine::Handle<engine::SpriteRenderer> itemImage;
    engine::Handle<engine::TextRenderer> itemPriceText;
    engine::Handle<engine::TextRenderer> itemDescText;
    engine::Handle<PopupFrame> frame;
};

void MakePurchaseItemPopup();
