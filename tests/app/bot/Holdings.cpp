/*
 * Reads what the player holds from the running game's shared objects into plain values, and puts
 * those into words for a message. A source that is not there is skipped, and its field keeps its
 * empty or zero default.
 */
#include "app/bot/Holdings.h"

#include "board/game/Mahjong.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/Wallet.h"
#include "play/board_view/UIController.h"
#include "play/scene/PlaySceneHandler.h"
#include "platform/store/Store.h"

#include <fmt/format.h>

#include <algorithm>

namespace testing_support {

Holdings Holdings::Now() {
    Holdings now;
    if (const PlaySceneHandler* scene = PlaySceneHandler::Instance())
        now.level = fmt::format("{} {}", scene->Package(), scene->LevelNumber());
    if (board::Mahjong* game = PlaySceneHandler::CurrentGame()) {
        for (const auto& tile : game->Tiles()) {
            if (tile->IsMatched()) continue;
            const board::TilePos pos = game->GetTilePos(*tile);
            now.board.emplace_back(static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(pos.layer),
                                   tile->ImageIndex());
        }
    }
    // The defaulted == compares vectors element by element, so the same tiles in another order
    // would differ. Sorting by x, then y, layer and face takes the order out.
    std::sort(now.board.begin(), now.board.end());
    if (UIController* view = UIController::Instance())
        for (const auto& step : view->State().steps)
            for (const auto& tile : step) now.tray.push_back(tile->ImageIndex());
    // The order of the steps is lost here too: trays holding faces 7, 3 and 3, 7 compare equal.
    std::sort(now.tray.begin(), now.tray.end());
    if (auto* items = Korvane::Wallet::inventory())
        for (const Korvane::InventoryItem& item : *items) now.wallet[item.id] = item.count;
    if (Data::DataRoot* root = DataContainer::Root()) now.stars = root->TotalEarnedStarCount();
    if (platform::LocalStore* store = platform::Store::Get().Local()) now.owned = store->Owned();
    return now;
}

// Gives only counts for the board, tray and owned items, so two holdings that differ can read the
// same.
std::string Holdings::Describe() const {
    std::string wallets;
    for (const auto& [id, count] : wallet) wallets += fmt::format(" {}={}", id, count);
    return fmt::format("level {}, {} tiles on the board, {} in the tray, {} stars, {} owned, wallet{}", level,
                       board.size(), tray.size(), stars, owned.size(), wallets);
}

}  // namespace testing_support
