// "ShufflingPopup": a card that says the tiles are being shuffled; it only shows itself and closes when
// its opener closes it.
#pragma once

#include "core/screens/Handlers.h"

class ShufflingPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "ShufflingPopup";

    void OnEnterPopup(const engine::Any& param) override;
};

void MakeShufflingPopup();
