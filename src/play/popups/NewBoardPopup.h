// "NewBoardPopup": asks before a board is given up, opened with "Restart" ("Restart Game?") or "Exit"
// ("Quit Game?"). Yes answers true; no, the close button and the back key answer false.
#pragma once

#include "core/screens/Handlers.h"

#include "engine/core/Handle.h"

namespace engine {
class TextRenderer;
}
class PopupFrame;

class NewBoardPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "NewBoardPopup";
    static constexpr const char* RESTART = "Restart";
    static constexpr const char* EXIT = "Exit";

    void OnEnterPopup(const engine::Any& param) override;
    void OnEscape() override;

    void OnClickYes();
    void OnClickNo();

    engine::Handle<engine::TextRenderer> title;
    engine::Handle<engine::TextRenderer> btnText;
    engine::Handle<engine::TextRenderer> desc;
    engine::ObjectRef decoRoot;
    engine::Handle<PopupFrame> frame;

private:
    void Answer(bool yes);
};

void MakeNewBoardPopup();
