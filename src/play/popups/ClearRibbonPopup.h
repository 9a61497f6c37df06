// "ClearRibbonPopup": a ribbon that celebrates a cleared board with a chime and a shower of confetti,
// then closes itself after SHOW_SECONDS with no result.
#pragma once

#include "core/screens/Handlers.h"

class ClearRibbonPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "ClearRibbonPopup";
    static constexpr float SHOW_SECONDS = 3.5f;

    void OnEnterPopup(const engine::Any& param) override;

private:
    engine::Routine CoCloseLater();
};

void MakeClearRibbonPopup();
