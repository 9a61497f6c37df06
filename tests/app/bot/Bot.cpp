/*
 * Plays the game through its screens as a player would, for tests: it reads the model to find
 * pairs but acts only by tapping pixels. PlayToEnd repeats MatchPair while the board accepts taps,
 * until an ending popup, a stall or the time limit. Waiting is done by running frames of the test
 * world, so the game advances only while the bot waits or taps.
 */
#include "app/bot/Bot.h"

#include "app/Assembly.h"
#include "board/game/Mahjong.h"
#include "core/screens/Scene.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/input/PointerRouter.h"
#include "play/board_view/UIController.h"
#include "play/popups/ClearPopupHandler.h"
#include "play/popups/FailPopupHandler.h"
#include "play/popups/RevivePopupHandler.h"
#include "play/scene/PlaySceneHandler.h"
#include "play/tiles/TileUI.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace testing_support {
namespace {

// A player's pause between two taps of a pair, and after a pair.
constexpr int FRAMES_BETWEEN_TAPS = 2;
constexpr int FRAMES_AFTER_PAIR = 3;
// Bounds each of the waits in MatchPair separately: selecting the first tile, tapping the second,
// and both being matched.
constexpr double PAIR_GONE_SECONDS = 3;
constexpr float STILL_PIXELS = 1;
// Nothing to tap for this long while no ending shows: the game has stalled.
constexpr double STALL_SECONDS = 30;

// Null unless the view shows the current game's model, so a board left over from another game is
// not played.
UIController* Board() {
    UIController* board = UIController::Instance();
    return board && board->Model() && board->Model() == PlaySceneHandler::CurrentGame() ? board : nullptr;
}

}  // namespace

void Bot::Boot() {
    engine::World& world = test.World();
    app::Assemble(world);
    world.Service<engine::Scenes>().Load(app::FIRST_SCENE);
}

// The condition is tested before each frame and once after the last, so a wait of 0 seconds still
// tests it once. It can run many times, which matters when it taps, as in MatchPair.
bool Bot::WaitUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / TestWorld::FRAME));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        test.Frame();
    }
    return done();
}

// Waits out the opening as well: a popup counts as open while it is still being shown.
bool Bot::WaitForPopup(std::string_view name, double seconds) {
    const std::string popup(name);
    return WaitUntil([&] { return Korvane::Scene::IsPopupOpen(popup) && !Korvane::Scene::IsPopupShowing(); }, seconds);
}

// True only when nothing stands between a finger and the tiles: no start-up, popup, lock, entry
// animation or shuffle, and the game in its PLAY state.
bool Bot::BoardTakesTaps() const {
    PlaySceneHandler* scene = PlaySceneHandler::Instance();
    UIController* board = Board();
    if (!scene || scene->IsStarting() || !board || Korvane::Scene::IsPopupOpen() || Korvane::Scene::IsPopupClosing() ||
        Korvane::Scene::IsLocked())
        return false;
    // The board of a level left for another screen stays loaded behind it.
    const engine::Object* screen = Korvane::Scene::CurrentScene();
    if (!screen || screen->Name() != PlaySceneHandler::SCENE_NAME || !scene->GetObject().ActiveInHierarchy())
        return false;
    const BoardState& state = board->State();
    if (state.isEnterAnimationOn || board->Model()->State() != board::GameState::PLAY || board->Model()->IsShuffleOn)
        return false;
    const engine::Object* blocker = board->scene.blocker.Get();
    // A scene without a blocker counts as unblocked.
    return !blocker || !blocker->ActiveInHierarchy();
}

bool Bot::WaitForBoard(double seconds) {
    return WaitUntil([&] { return BoardTakesTaps(); }, seconds);
}

std::vector<Bot::TilePtr> Bot::FreeTiles() const {
    UIController* board = Board();
    if (!board) return {};
    const board::TileList free = board->Model()->GetMatchableTiles();
    return {free.begin(), free.end()};
}

// Gives the first two free tiles that are alike and both reachable by a tap; a pair the model
// allows but something covers is passed over.
std::optional<Bot::Pair> Bot::FreePair() const {
    const std::vector<TilePtr> free = FreeTiles();
    for (size_t a = 0; a < free.size(); ++a)
        for (size_t b = a + 1; b < free.size(); ++b)
            if (board::IsAlike(*free[a], *free[b]) && PixelOf(*free[a]) && PixelOf(*free[b]))
                return Pair{free[a], free[b]};
    return std::nullopt;
}

// Empty without a board, without a view for the tile, or when the driver finds no point to touch.
std::optional<glm::vec2> Bot::PixelOf(const board::Tile& tile) const {
    UIController* board = Board();
    if (!board) return std::nullopt;
    TileUI* view = board->GetTileByPos(board->Model()->GetTilePos(tile), true);
    if (!view) return std::nullopt;
    return driver.TouchPoint(view->GetObject());
}

// Costs one frame, used to compare two positions of the tile. One that moved 4 pixels gives false,
// and the caller tries again on a later frame.
bool Bot::TapTile(const board::Tile& tile) {
    // A tile still moving into place is not tapped: the finger would come up beside it. One that only
    // wobbles where it stands is.
    const auto before = PixelOf(tile);
    test.Frame();
    const auto pixel = PixelOf(tile);
    if (!before || !pixel || glm::length(*pixel - *before) > STILL_PIXELS) return false;
    // Uses the second reading, which is where the tile is now.
    driver.TapAt(*pixel);
    return true;
}

bool Bot::MatchPair() {
    std::optional<Pair> pair;
    const auto selected = [] {
        UIController* board = Board();
        TileUI* view = board ? board->State().selectedTile.Get() : nullptr;
        return view ? view->GetTile() : TilePtr();
    };
    // Chosen anew on each attempt, as the board may have changed. A held tile is put first in the
    // pair, which lets the wait below skip the first tap.
    const auto pick = [&] {
        pair = FreePair();
        // A tile left selected is matched with its partner rather than tapped again, which would let it go.
        if (const TilePtr held = selected())
            for (const TilePtr& other : FreeTiles())
                if (other != held && board::IsAlike(*held, *other) && PixelOf(*other)) pair = Pair{held, other};
        return pair.has_value();
    };
    // The order matters: taps must be accepted before a pair is picked, and the pair picked before
    // its first tile is tapped.
    WaitUntil([&] { return BoardTakesTaps() && pick() && (selected() == (*pair)[0] || TapTile(*(*pair)[0])); },
              PAIR_GONE_SECONDS);
    // The wait may end on a tap that selected nothing, so the selection itself is checked before
    // going on.
    if (!pair || selected() != (*pair)[0]) return false;
    test.Frames(FRAMES_BETWEEN_TAPS);
    if (!WaitUntil([&] { return TapTile(*(*pair)[1]); }, PAIR_GONE_SECONDS)) return false;
    // Asks the tiles themselves and not their views whether the match took place.
    const bool gone = WaitUntil([&] { return (*pair)[0]->IsMatched() && (*pair)[1]->IsMatched(); }, PAIR_GONE_SECONDS);
    test.Frames(FRAMES_AFTER_PAIR);
    return gone;
}

// Endings are looked for before each move. Time is checked only between moves, so a pair in
// progress may run past the limit. Only a completed pair resets the stall clock; a failed attempt
// falls through to the stall check and one more frame.
Bot::Ending Bot::PlayToEnd(double seconds) {
    const double until = Seconds() + seconds;
    double lastAct = Seconds();
    while (Seconds() < until) {
        if (Korvane::Scene::IsPopupOpen(ClearPopupHandler::NAME)) return Ending::Cleared;
        if (Korvane::Scene::IsPopupOpen(FailPopupHandler::NAME)) return Ending::Failed;
        if (Korvane::Scene::IsPopupOpen(RevivePopupHandler::NAME)) return Ending::Revive;
        if (BoardTakesTaps() && MatchPair()) {
            lastAct = Seconds();
            continue;
        }
        if (Seconds() - lastAct > STALL_SECONDS) return Ending::Stuck;
        test.Frame();
    }
    return Ending::OutOfTime;
}

// Text for a failed test's message, usable at any moment: a missing scene, popup, game or board
// shortens it. The model's pair count beside the reachable pairs tells a game with no moves from
// one whose tiles are covered.
std::string Bot::Situation() const {
    const PlaySceneHandler* scene = PlaySceneHandler::Instance();
    const engine::Object* popup = Korvane::Scene::CurrentPopup();
    const board::Mahjong* game = PlaySceneHandler::CurrentGame();
    std::string text =
        fmt::format("level {}, popup {}", scene ? fmt::format("{} {}", scene->Package(), scene->LevelNumber()) : "none",
                    popup ? popup->Name() : "none");
    if (game)
        text += fmt::format(", state {}, {} tiles left, {} free, {} free pairs, {} pairs a tap reaches",
                            static_cast<int>(game->State()), game->RemainTileCount(), FreeTiles().size(),
                            game->GetMatchablePairCount(), FreePair() ? "some" : "no");
    if (UIController* board = Board())
        text += fmt::format(", {} tiles in flight, {} decisions waiting", board->State().tileOnAnimation,
                            board->State().pendingDecisions.size());
    // What stands over a free tile that a tap cannot reach.
    if (UIController* board = Board())
        for (const TilePtr& tile : FreeTiles()) {
            // Only unreachable tiles are listed, with what the router finds at their centre.
            if (PixelOf(*tile)) continue;
            TileUI* view = board->GetTileByPos(board->Model()->GetTilePos(*tile), true);
            const auto pixel = view ? driver.CentreOnScreen(view->GetObject()) : std::nullopt;
            text += pixel ? fmt::format("; over the tile at {:.0f},{:.0f}: {}", pixel->x, pixel->y,
                                        const_cast<Driver&>(driver).GetInput().Router().Describe(*pixel))
                          : "; a free tile off every camera";
        }
    return text;
}

// There is no default case; the "?" is for a value outside the enumeration.
const char* Bot::Describe(Ending ending) {
    switch (ending) {
        case Ending::Cleared: return "cleared";
        case Ending::Failed: return "failed";
        case Ending::Revive: return "revive offered";
        case Ending::Stuck: return "stuck";
        case Ending::OutOfTime: return "out of time";
    }
    return "?";
}

}  // namespace testing_support
