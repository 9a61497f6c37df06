#include "play/popups/TutorialPopup.h"

#include "ui/skin/PopupFrame.h"

#include "engine/core/World.h"

void TutorialPopupHandler::OnEnterPopup(const engine::Any&) {}
void TutorialPopupHandler::OnLeavePopup() {}
void TutorialPopupHandler::OnClickExit() {}
void TutorialPopupHandler::OnSelectPrevious() {}
void TutorialPopupHandler::OnSelectNext() {}
void TutorialPopupHandler::TouchDown(glm::vec2 position) { downVector = position; }
void TutorialPopupHandler::TouchUp(glm::vec2 position) { upVector = position; }
void TutorialPopupHandler::Turn(int) {}
void TutorialPopupHandler::ShowPage(int) {}
void TutorialPopupHandler::StopHand() {}

engine::Signal<>& TutorialPopupHandler::OnFirstClose() {
    struct Hook {
        engine::Signal<> signal;
    };
    return engine::World::Current().Service<Hook>().signal;
}

void MakeTutorialPopup() {}
