#include "app/links/GameLinks.h"

#include "core/CoreSignals.h"
#include "core/platform/Context.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "play/popups/ClearPopupHandler.h"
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
    board.googleKey = board.id;
    return board;
}

}  // namespace

void GameLinks::Connect(engine::World& world) {
    world.Service<CoreSignals>().controlCenterInfoRequested.ConnectForever(
        [] { Korvane::ControlCenter::GetControlCenterInfo(); });
    Korvane::Module::AddContextComponent(
        "social", [](engine::Object& holder) { holder.Add<SocialPlatformContext>().leaderboards = {BestScore()}; });
    ClearPopupHandler::onClearedLevel().ConnectForever([](const PlayedLevel& level) {
        Korvane::Quest::QuestSignals::Get().clearedLevel(level.packNum, level.levelNum);
    });
    ClearPopupHandler::onChangeTotalStarCount().ConnectForever(
        [](int total) { Korvane::Quest::QuestSignals::Get().totalStarCountChanged(total); });
}

}  // namespace app
