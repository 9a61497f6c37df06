/*
 * Ties the level-end popups' links to the play scene's controller. Each link looks the controller
 * up when it is called, so the set can be made before the scene exists and yields 0 or does
 * nothing without it.
 */
#include "play/popups/ClearPopupBoard.h"

#include "play/board_view/UIController.h"

#include "engine/core/World.h"

namespace {

// The board view controller of the play scene, when there is one.
ClearPopupBoard FromController() {
    ClearPopupBoard links;
    links.remainTime = [] {
        const UIController* controller = UIController::Instance();
        return controller ? controller->GetRemainTime() : 0;
    };
    links.endlessScore = [] {
        const UIController* controller = UIController::Instance();
        return controller ? controller->EndlessScore() : 0;
    };
    links.addBonusTime = [] {
        if (UIController* controller = UIController::Instance()) controller->AddBonusTimer();
    };
    return links;
}

// The world builds this service on first use, and its default member fills the links.
struct BoardLinks {
    ClearPopupBoard links = FromController();
};

}  // namespace

ClearPopupBoard& ClearPopupBoard::Get() { return engine::World::Current().Service<BoardLinks>().links; }
