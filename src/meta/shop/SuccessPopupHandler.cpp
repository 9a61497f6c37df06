/*
 * Shows the theme that IdTileSelectTemp names at the moment the popup enters, so the opener must
 * set it first; OK and the back key both close with an empty result.
 */
#include "meta/shop/SuccessPopupHandler.h"

#include "meta/shop/ThemeBook.h"

#include "core/GameStatics.h"
#include "engine/render/Sprite.h"
#include "ui/skin/PopupFrame.h"

void SuccessPopupHandler::OnEnterPopup(const engine::Any&) {
    if (auto* image = ImgBgDemo.Get()) image->SetSprite(ThemeBook::Preview(GameStatics::Get().IdTileSelectTemp));
}

void SuccessPopupHandler::OnEscape() {
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}

void SuccessPopupHandler::OnClickOK() {
    if (PopupFrame* popup = frame.Get()) popup->Close(engine::Any{});
}
