/*
 * Answers questions about the data model and the board view for the play scene and its bar, with 0
 * or no action when either does not exist.
 */
#include "play/scene/PlayRoutes.h"

#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "play/board_view/UIController.h"

namespace play_routes {

int LevelCount(int pack, bool daily) {
    Data::DataRoot* root = DataContainer::Root();
    if (!root || pack < 0) return 0;
    // The same index means a month here and a package below, so each list is checked against its
    // own size.
    if (daily)
        return pack < static_cast<int>(root->dailyPacks.size()) ? static_cast<int>(root->dailyPacks[pack].levels.size())
                                                                : 0;
    return pack < static_cast<int>(root->packages.size()) ? static_cast<int>(root->packages[pack].levels.size()) : 0;
}

int PackageCount() {
    Data::DataRoot* root = DataContainer::Root();
    return root ? static_cast<int>(root->packages.size()) : 0;
}

void ClearGoalViews() {
    if (UIController* board = UIController::Instance()) board->ClearMission();
}

}  // namespace play_routes
