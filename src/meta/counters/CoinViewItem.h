// The coin counter: the coins the player holds, kept up to date while it is shown, and a tap that opens
// the shop ("StorePopup"). Shown before the wallet has loaded it keeps the text it has and follows no
// change until it is hidden and shown again.
//
//   View(canvas).Counter("Coins", "Icons/Coin", "0");
//   CoinViewItem::Attach(view.Last());      // the pill gets a plus sign and opens the shop when tapped
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace engine {
class TextRenderer;
}

class CoinViewItem : public engine::Component {
public:
    static constexpr const char* SHOP = "StorePopup";

    engine::Handle<engine::TextRenderer> coinCountText;
    engine::ObjectRef buttonPlusImage;
    bool opensShop = true;

    // Makes a counter pill of the skin (View::Counter) a coin counter; with `opensShop` it takes taps.
    static CoinViewItem& Attach(engine::Object& counter, bool opensShop = true);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateCoin();
    void OnClickItem();

private:
    engine::Subscription coinChanged;
};
