/*
 * Calls the builders of the small level popups one after another, then makes sure the keeper of
 * the one-time offers exists.
 */
#include "play/popups/SmallLevelPopups.h"

#include "play/popups/ClearRibbonPopup.h"
#include "play/popups/FreeItemPopup.h"
#include "play/popups/NeedCoinPopup.h"
#include "play/popups/NewBoardPopup.h"
#include "play/popups/PausePopup.h"
#include "play/popups/PurchaseItemPopup.h"
#include "play/popups/ShufflingPopup.h"
#include "play/popups/TutorialPopup.h"
#include "play/popups/UIUX.h"

void MakeSmallLevelPopups() {
    MakePausePopup();
    MakeTutorialPopup();
    MakeNeedCoinPopup();
    MakeFreeItemPopup();
    MakePurchaseItemPopup();
    MakeNewBoardPopup();
    MakeShufflingPopup();
    MakeClearRibbonPopup();
    // Called for its side effect: the first Get creates the component.
    UIUX::Get();
}
