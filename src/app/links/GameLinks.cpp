/*
 * Joins parts of the game that do not call each other, by filling hooks and connecting signals.
 * ConnectShop and ConnectMenus serve the interface, and Connect adds the message centre's check,
 * the leaderboard component and the quest signals. The connections are permanent and the lambdas
 * capture nothing: each looks up what it needs when it runs, so none holds on to a screen that may
 * be gone.
 */
#include "app/links/GameLinks.h"

#include "core/CoreSignals.h"
#include "core/platform/Context.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/menu/MenuKit.h"
#include "meta/shop/ShopHooks.h"
#include "play/board_view/UIController.h"
#include "play/popups/ClearPopupHandler.h"
#include "play/popups/ReadyPopupHandler.h"
#include "progress/director/Director.h"
#include "progress/gifts/GiftManager.h"
#include "progress/quests/Quest.h"
#include "services/games/GameServices.h"
#include "services/messages/ControlCenter.h"

namespace app {
namespace {

// The one leaderboard the game keeps: the best endless run.
SeLeaderboard BestScore() {
    SeLeaderboard board;
    board.id = GameCenter::NameOf(GameCenter::LeaderboardNames::best_score);
    board.title = "Best endless run";
    board.scoreSuffix_single = " pair";
    board.scoreSuffix_plural = " pairs";
    // The same name serves as id and as platform key, so a change to it affects both.
    board.googleKey = board.id;
    return board;
}

// The shop's theme choice re-skins the board that is on the screen.
void ConnectShop() {
    ShopHooks& shop = ShopHooks::Get();
    // The chosen number is ignored; the board is only told to refresh its collection. With no
    // board present there is nothing to redraw.
    shop.themeChosen.ConnectForever([](int) {
        if (UIController* board = UIController::Instance()) board->SetCollection();
    });
    // Asks the live board for its number of themes and falls back to the default, so the shop can
    // be opened when no board exists.
    shop.themeCount = [] {
        const UIController* board = UIController::Instance();
        return board ? board->MaxCollection : ShopHooks::DEFAULT_THEME_COUNT;
    };
}

// The menus learn of gift levels from the gift manager and of pushed gifts from the message centre.
void ConnectMenus() {
    menu::MenuHooks& menus = menu::MenuHooks::Get();
    // isAllowToShowAd returns a reference, so this assignment changes the handler's own flag.
    menus.suppressReadyAd = [] { ReadyPopupHandler::isAllowToShowAd() = false; };
    // True only while both hold: the level carries a gift and that gift has not been received.
    // Once it is collected, the menu stops showing it as waiting.
    menus.giftWaiting = [](int package, int level) {
        return GiftManager::IsGiftLevel(package, level) && !GiftManager::IsGiftReceived(package, level);
    };
    // The message travels on as an Any, so the director has to take it out again as
    // ControlCenter::Msg.
    Korvane::ControlCenter::OnMessageArrived().ConnectForever(
        [](const Korvane::ControlCenter::Msg& msg) { Director::OnMessageArrived(engine::Any(msg)); });
}

}  // namespace

void GameLinks::Connect(engine::World& world) {
    ConnectShop();
    ConnectMenus();
    world.Service<CoreSignals>().controlCenterInfoRequested.ConnectForever(
        [] { Korvane::ControlCenter::GetControlCenterInfo(); });
    // Registers a function that is run for a context object; the component is not created here.
    Korvane::Module::AddContextComponent(
        "social", [](engine::Object& holder) { holder.Add<SocialPlatformContext>().leaderboards = {BestScore()}; });
    // Quests receive only the pack and level numbers, not the rest of the played level.
    ClearPopupHandler::onClearedLevel().ConnectForever([](const PlayedLevel& level) {
        Korvane::Quest::QuestSignals::Get().clearedLevel(level.packNum, level.levelNum);
    });
    ClearPopupHandler::onChangeTotalStarCount().ConnectForever(
        [](int total) { Korvane::Quest::QuestSignals::Get().totalStarCountChanged(total); });
}

}  // namespace app
