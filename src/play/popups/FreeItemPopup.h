// "FreeItemPopup": a free booster after a failed level, once per install (UIUX). It offers one of the
// boosters whose tutorial is done (three shuffles, a hint or a bomb, drawn at random among them), or 60
// coins when none is, and uses the offer up as soon as it opens. Claiming grants it and closes the popup.
#pragma once

#include "core/screens/Handlers.h"

#include "engine/core/Handle.h"

#include <array>
#include <string>

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class PopupFrame;

class FreeItemPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "FreeItemPopup";
    static constexpr const char* SOURCE = "UX_freeBooster";
    static constexpr int COINS = 60;
    static constexpr int COIN_CHOICE = -1;
    // The boosters in the order of the draw, their icons and what each grants.
    struct Gift {
        const char* id;
        const char* sprite;
        int count;
    };
    static constexpr std::array<Gift, 3> GIFTS = {{{"shuffle", "PlayPopups/shuffle", 3},
                                                   {"hint", "PlayPopups/item_hint", 1},
                                                   {"bomb", "PlayPopups/item_bomb", 1}}};

    void OnEnterPopup(const engine::Any& param) override;

    void OnClickClaim();

    int choosenItem = COIN_CHOICE;
    engine::Handle<engine::SpriteRenderer> item;
    engine::ObjectRef coin;
    engine::Handle<engine::TextRenderer> count;
    engine::Handle<PopupFrame> frame;
};

void MakeFreeItemPopup();
