// The whole game played by the bot, from a first launch in a fresh folder, through real taps and key
// presses only: levels cleared, undo and shuffle, a failure and its retry, the endless mode and its
// revive, and a kill at any frame of a match.
//
// The long run plays every package level and every daily level to its clear or fail popup, in four
// shards side by side:
//   LUMORA_BOT_LEVELS=all ctest --preset release -R BotLongRun -j3 -V
// By default each shard plays a few levels of each kind, spread over the packages and the months. Each
// shard prints how many cleared and failed, and how long it took on the stepped clock and on the wall.
#include "app/bot/Bot.h"

#include "board/game/Mahjong.h"
#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/wallet/CoinManager.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "play/board_view/UIController.h"
#include "play/scene/PlaySceneHandler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using testing_support::Bot;
using testing_support::TestWorld;
using Ending = Bot::Ending;
using Korvane::Scene;

namespace {

// A tile as the player sees it: where it lies and what it shows.
using Seen = std::tuple<int, int, int, int>;  // x, y, layer, face

Seen SeenOf(const board::Tile& tile) {
    const board::TilePos pos = PlaySceneHandler::CurrentGame()->GetTilePos(tile);
    return {static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(pos.layer), tile.ImageIndex()};
}

// The tiles still on the board, sorted.
std::vector<Seen> OnBoard() {
    std::vector<Seen> seen;
    if (board::Mahjong* game = PlaySceneHandler::CurrentGame())
        for (const auto& tile : game->Tiles())
            if (!tile->IsMatched()) seen.push_back(SeenOf(*tile));
    std::sort(seen.begin(), seen.end());
    return seen;
}

// The faces in the undo tray, sorted.
std::vector<int> TrayFaces() {
    std::vector<int> faces;
    if (UIController* board = UIController::Instance())
        for (const auto& step : board->State().steps)
            for (const auto& tile : step) faces.push_back(tile->ImageIndex());
    std::sort(faces.begin(), faces.end());
    return faces;
}

size_t TraySteps() { return UIController::Instance() ? UIController::Instance()->State().steps.size() : 0; }

std::string Level() {
    const PlaySceneHandler* scene = PlaySceneHandler::Instance();
    return scene ? fmt::format("{} {}", scene->Package(), scene->LevelNumber()) : "none";
}

// From a first launch: the tutorial closed by its button and the first level on the board.
void FirstStart(Bot& bot) {
    bot.Boot();
    ASSERT_TRUE(bot.WaitForPopup("TutorialPopup", 20)) << "no tutorial at the first start";
    ASSERT_TRUE(bot.Press("LetsPlay"));
    ASSERT_TRUE(bot.WaitForBoard()) << "the first level does not take taps";
}

}  // namespace

TEST(BotPlay, AFirstStartClosesTheTutorialClearsTheFirstLevelIsPaidAndClearsTheNext) {
    TestWorld test;
    Bot bot(test);
    ASSERT_NO_FATAL_FAILURE(FirstStart(bot));
    EXPECT_EQ(Level(), "0 0");
    const int coins = CoinManager::Amount();

    ASSERT_EQ(bot.PlayToEnd(), Ending::Cleared) << "level 0 0 at " << bot.Seconds() << " s";
    ASSERT_TRUE(bot.WaitForPopup(PlaySceneHandler::CLEAR_POPUP));
    bot.WaitUntil([] { return false; }, 6);  // the stars play
    ASSERT_TRUE(bot.Press("Next"));

    ASSERT_TRUE(bot.WaitForBoard()) << "the second level does not take taps";
    EXPECT_GT(CoinManager::Amount(), coins) << "the clear popup paid nothing";
    EXPECT_EQ(Level(), "0 1");
    EXPECT_EQ(bot.PlayToEnd(), Ending::Cleared) << "level 0 1 at " << bot.Seconds() << " s";
}

TEST(BotPlay, UndoBringsThePairBackAndShufflePaidFromStockLeavesAPair) {
    TestWorld test;
    Bot bot(test);
    ASSERT_NO_FATAL_FAILURE(FirstStart(bot));
    const std::vector<Seen> before = OnBoard();
    ASSERT_TRUE(bot.MatchPair());
    ASSERT_TRUE(bot.MatchPair());
    ASSERT_TRUE(bot.WaitUntil([] { return TraySteps() == 2; }, 3));
    const std::vector<Seen> afterTwo = OnBoard();
    EXPECT_EQ(afterTwo.size() + 4, before.size());
    bot.WaitUntil([] { return !UIController::Instance()->IsBoardAnimating(); }, 3);

    ASSERT_TRUE(bot.Press("UndoButton"));
    ASSERT_TRUE(bot.WaitUntil([] { return TraySteps() == 1; }, 3)) << "the tray did not shrink";
    ASSERT_TRUE(bot.WaitForBoard());
    const std::vector<Seen> undone = OnBoard();
    EXPECT_EQ(undone.size(), afterTwo.size() + 2);
    EXPECT_TRUE(std::includes(before.begin(), before.end(), undone.begin(), undone.end()))
        << "the pair came back elsewhere or with other faces";

    const int shuffles = DataGameSave::data()->CountShuffle();
    ASSERT_GT(shuffles, 0) << "a new player has shuffles in stock";
    const int coins = CoinManager::Amount();
    // The shuffle waits for no tween of the board: the undone pair slides back first.
    ASSERT_TRUE(bot.WaitUntil([] { return !UIController::Instance()->IsBoardAnimating(); }, 5));
    ASSERT_TRUE(bot.Press("ShuffleButton"));
    ASSERT_TRUE(bot.WaitForBoard(10)) << "the shuffle never ended";
    bot.WaitUntil([] { return !UIController::Instance()->IsBoardAnimating(); }, 3);
    const std::vector<Seen> shuffled = OnBoard();
    EXPECT_EQ(DataGameSave::data()->CountShuffle(), shuffles - 1);
    EXPECT_EQ(CoinManager::Amount(), coins);
    EXPECT_NE(shuffled, undone) << "no face changed";
    EXPECT_EQ(shuffled.size(), undone.size());
    EXPECT_TRUE(bot.FreePair()) << "the shuffle left no pair";
    EXPECT_EQ(bot.PlayToEnd(), Ending::Cleared);
}

namespace {

// The saved board of a launch that has not happened yet: it names a level and its tiles.
void WriteSave(const TestWorld& test, const std::string& json) {
    std::ofstream(test.Folder() / DataConfig::SAVE_FILE) << json;
}

std::string LevelSave(int pack, int level, bool daily) {
    return fmt::format(R"({{"tiles":[],"undo_steps":[],"lastLevel":{},"lastPackage":{},"isDaily":{},)"
                       R"("timeAmount":0,"isTimeGame":0,"tileMatcheds":0}})",
                       level, pack, daily ? 1 : 0);
}

}  // namespace

// Three tiles stacked with different faces: one free tile among three is a failure the moment the board is
// set up. The fail popup's retry starts the level afresh, and the bot plays it.
TEST(BotPlay, ABoardLeftWithOneFreeTileAmongThreeFailsAndTheRetryStartsTheLevelAfresh) {
    TestWorld test;
    WriteSave(test, R"({"tiles":[{"imgIndex":1,"x":4,"y":4,"layer":0,"is_memory":0},)"
                    R"({"imgIndex":2,"x":4,"y":4,"layer":1,"is_memory":0},)"
                    R"({"imgIndex":3,"x":4,"y":4,"layer":2,"is_memory":0}],"undo_steps":[],"lastLevel":2,)"
                    R"("lastPackage":0,"isDaily":0,"timeAmount":0,"isTimeGame":0,"tileMatcheds":0})");
    Bot bot(test);
    bot.Boot();
    ASSERT_TRUE(bot.WaitForPopup(PlaySceneHandler::FAIL_POPUP, 20)) << "the stalled board did not fail";
    EXPECT_EQ(Level(), "0 2");
    // A first failure brings a free booster over the fail popup.
    ASSERT_TRUE(bot.WaitForPopup("FreeItemPopup", 3));
    ASSERT_TRUE(bot.Press("Claim"));
    ASSERT_TRUE(bot.WaitUntil([] { return !Scene::IsPopupOpen("FreeItemPopup") && !Scene::IsPopupClosing(); }, 3));
    ASSERT_TRUE(Scene::IsPopupOpen(PlaySceneHandler::FAIL_POPUP));
    ASSERT_TRUE(bot.Press("Retry"));
    ASSERT_TRUE(bot.WaitForBoard());
    EXPECT_EQ(Level(), "0 2");
    EXPECT_GT(OnBoard().size(), 3u) << "the retry kept the stalled board";
    EXPECT_EQ(bot.PlayToEnd(), Ending::Cleared);
}

// The endless mode through the home popup; its clock runs out, the revive's video plays to its end, the
// clock grows and the game goes on.
TEST(BotPlay, TheEndlessModeFromTheHomePopupRunsOutIsRevivedByAVideoAndPlaysOn) {
    TestWorld test;
    Bot bot(test);
    ASSERT_NO_FATAL_FAILURE(FirstStart(bot));
    ASSERT_TRUE(bot.Press("HomeButton"));
    ASSERT_TRUE(bot.WaitForPopup("LevelPopup"));
    const board::Mahjong* level = PlaySceneHandler::CurrentGame();
    ASSERT_TRUE(bot.Press("MenuEndless"));
    ASSERT_TRUE(
        bot.WaitUntil([&] { return GameStatics::Get().IsTimeGame && PlaySceneHandler::CurrentGame() != level; }, 5))
        << "no endless game";
    ASSERT_TRUE(bot.WaitForBoard());
    ASSERT_TRUE(bot.MatchPair());  // the clock runs from the first tap
    const int start = UIController::Instance()->GetRemainTime();
    ASSERT_GT(start, 0);

    ASSERT_TRUE(bot.WaitForPopup("RevivePopup", start + 10.0)) << "the clock ran out and nothing was offered";
    EXPECT_LE(UIController::Instance()->GetRemainTime(), 0);
    ASSERT_TRUE(bot.Press("Revive"));
    bot.WaitUntil([] { return false; }, 5.5);  // the video, watched to its end
    ASSERT_TRUE(bot.WaitForBoard(5)) << "the revived game does not take taps";
    const int revived = UIController::Instance()->GetRemainTime();
    EXPECT_GT(revived, 0) << "the revive gave no time";
    EXPECT_TRUE(bot.MatchPair()) << "the revived game does not play on";
    bot.WaitUntil([] { return false; }, 2);
    EXPECT_LT(UIController::Instance()->GetRemainTime(), revived) << "the clock does not run after the revive";
}

namespace {

// The folder as it stood on disk: copied out, and put back in place of whatever is there now.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace

// A pair is tapped at frame 0, and the game is killed at frame k of the next 70: what had reached the disk
// by then is all the next launch has. It opens the same level with the board and tray of that moment or of
// the move before, every tile of the level once, on the board or in the tray, with its face; and the bot
// can finish the level from there.
TEST(BotKill, AKillAtAnyFrameOfAMatchResumesTheBoardOfThatMomentOrTheMoveBefore) {
    constexpr int FRAMES = 70;
    constexpr int FINISH_EVERY = 10;
    int resumedAfterTheMove = 0;
    for (int k = 0; k < FRAMES; ++k) {
        SCOPED_TRACE(fmt::format("killed at frame {}", k));
        TestWorld test;
        Bot bot(test);
        ASSERT_NO_FATAL_FAILURE(FirstStart(bot));
        ASSERT_TRUE(bot.MatchPair());  // one pair in the tray before: an undo step to keep
        bot.WaitUntil([] { return !UIController::Instance()->IsBoardAnimating(); }, 3);
        const auto pair = bot.FreePair();
        ASSERT_TRUE(pair);
        const std::vector<Seen> before = OnBoard();
        const std::vector<int> trayBefore = TrayFaces();
        std::vector<Seen> after = before;
        for (const auto& tile : *pair) after.erase(std::find(after.begin(), after.end(), SeenOf(*tile)));
        std::vector<int> trayAfter = trayBefore;
        for (const auto& tile : *pair) trayAfter.push_back(tile->ImageIndex());
        std::sort(trayAfter.begin(), trayAfter.end());
        const std::string level = Level();

        // The taps of a player: down and up on one tile, a short pause, down and up on the other.
        const glm::vec2 first = *bot.PixelOf(*(*pair)[0]), second = *bot.PixelOf(*(*pair)[1]);
        auto& input = bot.GetDriver().GetInput();
        for (int frame = 0; frame < k; ++frame) {
            if (frame == 0) input.PointerDown(first);
            if (frame == 1) input.PointerUp(first);
            if (frame == 3) input.PointerDown(second);
            if (frame == 4) input.PointerUp(second);
            test.Frame();
        }
        test.World().Service<engine::Files>().Flush();
        const std::filesystem::path disk = test.Folder().string() + "-disk";
        CopyFolder(test.Folder(), disk);
        test.Restart();
        CopyFolder(disk, test.Folder());
        std::filesystem::remove_all(disk);

        bot.Boot();
        ASSERT_TRUE(bot.WaitForBoard(20)) << "the next launch does not reach a board";
        EXPECT_EQ(Level(), level);
        const std::vector<Seen> now = OnBoard();
        const std::vector<int> tray = TrayFaces();
        const bool atBefore = now == before && tray == trayBefore, atAfter = now == after && tray == trayAfter;
        EXPECT_TRUE(atBefore || atAfter) << fmt::format(
            "{} tiles on the board and {} in the tray; before the move {} and {}, after it {} and {}", now.size(),
            tray.size(), before.size(), trayBefore.size(), after.size(), trayAfter.size());
        if (::testing::Test::HasFailure()) return;
        resumedAfterTheMove += atAfter ? 1 : 0;
        if (k % FINISH_EVERY == 0 || k == FRAMES - 1) {
            EXPECT_EQ(bot.PlayToEnd(), Ending::Cleared) << "the resumed level cannot be finished";
        }
    }
    EXPECT_GT(resumedAfterTheMove, 0) << "no kill after the pair was matched kept the match";
    fmt::print("bot: {} of {} launches resumed after the move\n", resumedAfterTheMove, FRAMES);
}

namespace {

// The long run is cut into shards that ctest runs side by side; each plays every SHARDS-th level.
constexpr int SHARDS = 4;
// The short run plays this many package levels and this many daily levels per shard, spread evenly.
constexpr size_t SAMPLE_LEVELS = 3, SAMPLE_DAILY = 1;
// The run's calendar stands in a leap year. The stepped clock starts in a common year, whose February has
// no 29th: its calendar never offers the level the game ships for that day.
constexpr std::chrono::year_month_day DAY_TO_PLAY_ON{std::chrono::year{2028} / std::chrono::March / 15};

struct Played {
    int pack, level;
    bool daily;
};

// Every package level and then every daily level, or an even sample of each.
std::vector<Played> LevelsToPlay(const Data::DataRoot& root, bool all, int shard) {
    std::vector<Played> levels, daily;
    for (size_t pack = 0; pack < root.packages.size(); ++pack)
        for (size_t level = 0; level < root.packages[pack].levels.size(); ++level)
            levels.push_back({static_cast<int>(pack), static_cast<int>(level), false});
    for (size_t month = 0; month < root.dailyPacks.size(); ++month)
        for (size_t day = 0; day < root.dailyPacks[month].levels.size(); ++day)
            daily.push_back({static_cast<int>(month), static_cast<int>(day), true});
    const auto take = [&](const std::vector<Played>& from, size_t sample, std::vector<Played>& into) {
        const size_t count = all ? from.size() : std::min(from.size(), sample * SHARDS);
        for (size_t i = shard; i < count; i += SHARDS) into.push_back(from[i * from.size() / count]);
    };
    std::vector<Played> chosen;
    take(levels, SAMPLE_LEVELS, chosen);
    take(daily, SAMPLE_DAILY, chosen);
    return chosen;
}

class BotLongRun : public ::testing::TestWithParam<int> {};

}  // namespace

// Every package level and every daily level with LUMORA_BOT_LEVELS=all, else an even sample of both:
// each opened as a launch with that level saved, and played to its clear or fail popup. The last day of
// a leap year's February is among them.
TEST_P(BotLongRun, TheBotPlaysLevelsToAClearOrAFailure) {
    const char* asked = std::getenv("LUMORA_BOT_LEVELS");
    const bool all = asked && std::string(asked) == "all";
    const auto wallStart = std::chrono::steady_clock::now();
    TestWorld test;
    const auto noon = std::chrono::sys_days{DAY_TO_PLAY_ON} + std::chrono::hours{12};
    test.Clock().ShiftCalendar(std::chrono::duration_cast<std::chrono::seconds>(noon - test.Clock().Now()));
    Bot bot(test);
    bot.Boot();
    ASSERT_TRUE(bot.WaitUntil([] { return DataContainer::Root() != nullptr; }, 10));
    const std::vector<Played> levels = LevelsToPlay(*DataContainer::Root(), all, GetParam());

    std::map<Ending, int> counts;
    for (const Played& played : levels) {
        const std::string what = fmt::format("{} {}{}", played.pack, played.level, played.daily ? " daily" : "");
        SCOPED_TRACE(what);
        test.Restart();
        WriteSave(test, LevelSave(played.pack, played.level, played.daily));
        bot.Boot();
        // The first level of the first package is the one the tutorial opens over.
        bot.WaitUntil([&] { return bot.BoardTakesTaps() || Scene::IsPopupOpen("TutorialPopup"); }, 20);
        if (Scene::IsPopupOpen("TutorialPopup")) {
            ASSERT_TRUE(bot.WaitForPopup("TutorialPopup"));
            ASSERT_TRUE(bot.Press("LetsPlay"));
        }
        ASSERT_TRUE(bot.WaitForBoard(20)) << "the level does not reach a board";
        EXPECT_EQ(Level(), fmt::format("{} {}", played.pack, played.level));
        EXPECT_EQ(PlaySceneHandler::Instance()->IsDailyGame(), played.daily);
        const Ending ending = bot.PlayToEnd();
        ++counts[ending];
        EXPECT_TRUE(ending == Ending::Cleared || ending == Ending::Failed)
            << what << ": " << Bot::Describe(ending) << "; " << bot.Situation();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const auto daily = std::count_if(levels.begin(), levels.end(), [](const Played& p) { return p.daily; });
    fmt::print(
        "bot: shard {} of {}: {} levels ({} daily), {} cleared, {} failed, {} otherwise; {:.0f} s on the stepped "
        "clock, {:.1f} s on the wall\n",
        GetParam() + 1, SHARDS, levels.size(), daily, counts[Ending::Cleared], counts[Ending::Failed],
        levels.size() - counts[Ending::Cleared] - counts[Ending::Failed], bot.Seconds(), wall);
}

INSTANTIATE_TEST_SUITE_P(Shards, BotLongRun, ::testing::Range(0, SHARDS));
