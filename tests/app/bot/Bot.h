// A player for tests of the whole game. It boots the game as its program does (the assembled scenes,
// "Empty" first), looks at the board as a player sees it — which tiles are free and which of them are
// alike, and where their views stand on screen — and acts only by taps at screen pixels and key presses
// through the real input, over real frames of the stepped clock. It never calls a game operation to act.
//
//   testing_support::TestWorld test;
//   testing_support::Bot bot(test);
//   bot.Boot();
//   bot.WaitForPopup("TutorialPopup");
//   bot.Press("LetsPlay");
//   EXPECT_EQ(bot.PlayToEnd(), testing_support::Bot::Ending::Cleared);
#pragma once

#include "board/tiles/Tile.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

class Bot {
public:
    using TilePtr = std::shared_ptr<board::Tile>;
    using Pair = std::array<TilePtr, 2>;

    enum class Ending { Cleared, Failed, Revive, Stuck, OutOfTime };

    explicit Bot(TestWorld& test) : test(test), driver(test) {}

    // Assembles the game into the world and loads its first scene, as the program does at launch. After a
    // Restart of the test world, Boot again: that is the next launch.
    void Boot();

    // Runs frames until `done` holds, at most `seconds` of the stepped clock; answers whether it held.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    bool WaitForPopup(std::string_view name, double seconds = 10);
    // Waits until the board takes taps: a game in play, its entrance over, no popup open.
    bool WaitForBoard(double seconds = 15);
    bool BoardTakesTaps() const;

    // The eyes. Free tiles of the running game and a free pair of alike ones (none when there is none).
    std::vector<TilePtr> FreeTiles() const;
    std::optional<Pair> FreePair() const;
    // Where a finger would touch a tile's view on screen, if any of it is in reach.
    std::optional<glm::vec2> PixelOf(const board::Tile& tile) const;

    // The hands. Press a control by name; tap a tile's view once it stands still (false when no tap could
    // reach it).
    bool Press(std::string_view name) { return driver.Press(name); }
    bool TapTile(const board::Tile& tile);
    // Taps a free pair and waits for it to leave the board; false when there is no pair or a tap missed.
    bool MatchPair();
    // Matches pairs until the game ends or `seconds` pass, and says how it ended.
    Ending PlayToEnd(double seconds = 600);
    static const char* Describe(Ending ending);
    // What the player faces now, for failure messages: the level, the top popup, the game's state, the
    // tiles left, the free tiles and free pairs.
    std::string Situation() const;

    Driver& GetDriver() { return driver; }
    // Seconds of the stepped clock since the test world was made, across restarts.
    double Seconds() { return test.Clock().Seconds(); }

private:
    TestWorld& test;
    Driver driver;
};

}  // namespace testing_support
