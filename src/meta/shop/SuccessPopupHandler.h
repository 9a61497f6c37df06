// "SuccessPopup": the preview of the tile theme just added (GameStatics::IdTileSelectTemp), opened by the
// shop's download and by the daily challenge's theme reward. OK, the close and the back key close it.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}
class PopupFrame;

class SuccessPopupHandler : public PopupHandler {
public:
    engine::Handle<PopupFrame> frame;
    engine::Handle<engine::SpriteRenderer> ImgBgDemo;

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;
    void OnClickOK();
};
