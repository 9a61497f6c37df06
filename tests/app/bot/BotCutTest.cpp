// The game cut off in the middle of its own writes: at every step of every write of a move (before the
// temporary file, amid its bytes, before and after the flush, before and after the rename) the writer
// stops dead, as in a killed process, and the next launch must hold what the player held at some frame
// of that move or just before it: a match, and the last match of a level through its clear popup to the
// next level. A cut amid a clear may also resume the won level with its clear kept, whose replay pays
// nothing twice.
#include "app/bot/Bot.h"
#include "app/bot/Holdings.h"

#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "play/board_view/UIController.h"
#include "play/scene/PlaySceneHandler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing_support::Bot;
using testing_support::Holdings;
using testing_support::TestWorld;

namespace {

void FirstStart(Bot& bot) {
    bot.Boot();
    ASSERT_TRUE(bot.WaitForPopup("TutorialPopup", 20)) << "no tutorial at the first start";
    ASSERT_TRUE(bot.Press("LetsPlay"));
    ASSERT_TRUE(bot.WaitForBoard()) << "the first level does not take taps";
}

void Settle(Bot& bot) {
    bot.WaitUntil([] { return !UIController::Instance() || !UIController::Instance()->IsBoardAnimating(); }, 3);
}

struct Move {
    const char* name;
    std::function<void(Bot&)> prepare;  // from a first start to just before the move
    std::function<void(Bot&)> play;
    // States between two writes that no frame shows but that the move may leave, told from its moments;
    // `settle` plays on from one and checks that it holds what the player is due.
    std::function<bool(const Holdings& resumed, const std::vector<Holdings>& moments)> between;
    std::function<void(Bot&, const Holdings&)> settle;
};

size_t TilesLeft() { return Holdings::Now().board.size(); }

// The clear is kept on disk first, then the won board leaves the save, and the next level's board is
// written once it is dealt. A cut between them resumes the won level with the stars and the coins of its
// clear already held: at its last pair, or dealt afresh.
bool WonLevelWithItsClearKept(const Holdings& resumed, const std::vector<Holdings>& moments) {
    const auto pair =
        std::find_if(moments.rbegin(), moments.rend(), [](const Holdings& h) { return h.board.size() == 2; });
    if (pair == moments.rend()) return false;
    const auto kept =
        std::find_if(pair.base(), moments.end(), [&](const Holdings& h) { return h.stars > pair->stars; });
    if (kept == moments.end()) return false;
    if (resumed.level != pair->level || resumed.wallet != kept->wallet || resumed.stars != kept->stars ||
        resumed.owned != kept->owned)
        return false;
    const bool lastPair = resumed.board == pair->board && resumed.tray == pair->tray;
    const bool afresh = resumed.tray.empty() && resumed.board.size() == pair->board.size() + pair->tray.size();
    return lastPair || afresh;
}

// Played on, the level's clear is a replay of the one kept: it pays nothing twice.
void ReplayTheKeptClear(Bot& bot, const Holdings& resumed) {
    ASSERT_EQ(bot.PlayToEnd(), Bot::Ending::Cleared) << bot.Situation();
    ASSERT_TRUE(bot.WaitForPopup(PlaySceneHandler::CLEAR_POPUP));
    bot.WaitUntil([] { return false; }, 6);  // the stars play
    ASSERT_TRUE(bot.Press("Next"));
    ASSERT_TRUE(bot.WaitForBoard()) << "the next level does not take taps";
    const Holdings after = Holdings::Now();
    EXPECT_EQ(after.wallet, resumed.wallet) << "the replay paid again: " << after.Describe();
    EXPECT_EQ(after.stars, resumed.stars);
}

const Move MATCH = {"a match",
                    [](Bot& bot) {
                        ASSERT_TRUE(bot.MatchPair());
                        Settle(bot);
                    },
                    [](Bot& bot) {
                        ASSERT_TRUE(bot.MatchPair());
                        Settle(bot);
                    }};
const Move CLEAR = {"a clear to the next level",
                    [](Bot& bot) {
                        while (TilesLeft() > 2) {
                            ASSERT_TRUE(bot.MatchPair()) << bot.Situation();
                            Settle(bot);
                        }
                    },
                    [](Bot& bot) {
                        ASSERT_TRUE(bot.MatchPair());
                        ASSERT_TRUE(bot.WaitForPopup(PlaySceneHandler::CLEAR_POPUP));
                        bot.WaitUntil([] { return false; }, 6);  // the stars play
                        ASSERT_TRUE(bot.Press("Next"));
                        ASSERT_TRUE(bot.WaitForBoard()) << "the next level does not take taps";
                        Settle(bot);
                    },
                    WonLevelWithItsClearKept, ReplayTheKeptClear};

// Cuts the writer off at each step of each write of `move` in turn, until a run writes everything.
void CutEveryStep(const Move& move) {
    int steps = 0, betweens = 0;
    for (int cutAt = 0;; ++cutAt) {
        SCOPED_TRACE(fmt::format("{}, cut at step {} of its writes", move.name, cutAt));
        TestWorld test;
        Bot bot(test);
        ASSERT_NO_FATAL_FAILURE(FirstStart(bot));
        ASSERT_NO_FATAL_FAILURE(move.prepare(bot));
        engine::Files& files = test.World().Service<engine::Files>();
        files.Flush();

        std::vector<Holdings> moments{Holdings::Now()};
        const uint64_t hook = test.World().AddHook(engine::Phase::EndFrame, [&] {
            Holdings now = Holdings::Now();
            if (!(now == moments.back())) moments.push_back(std::move(now));
        });
        auto counter = std::make_shared<std::atomic<int>>(0);
        files.SetFault([counter, cutAt](const std::filesystem::path&, engine::Files::Stage) {
            return (*counter)++ == cutAt ? engine::Files::CUT : 0;
        });
        ASSERT_NO_FATAL_FAILURE(move.play(bot));
        files.Flush();
        test.World().RemoveHook(hook);
        const bool cut = files.Cut();
        test.Restart();

        bot.Boot();
        ASSERT_TRUE(bot.WaitForBoard(20)) << "the next launch does not reach a board: " << bot.Situation();
        const Holdings resumed = Holdings::Now();
        const bool known = std::find(moments.begin(), moments.end(), resumed) != moments.end();
        const bool inBetween = !known && move.between && move.between(resumed, moments);
        std::string seen;
        for (const Holdings& moment : moments) seen += "\n  " + moment.Describe();
        EXPECT_TRUE(known || inBetween) << "resumed " << resumed.Describe() << "\nthe moments of the move:" << seen;
        if (inBetween) {
            ASSERT_NO_FATAL_FAILURE(move.settle(bot, resumed));
            ++betweens;
        }
        if (::testing::Test::HasFailure() || !cut) break;
        ++steps;
    }
    EXPECT_GT(steps, 4) << move.name << " writes almost nothing";
    fmt::print("cut: {} was cut at each of its {} write steps; {} resumed between two writes\n", move.name, steps,
               betweens);
}

}  // namespace

TEST(BotCut, ACutAtAnyStepOfAnyWriteOfAMatchResumesAMomentOfThatMatchOrTheOneBefore) { CutEveryStep(MATCH); }

TEST(BotCut, ACutAtAnyStepOfAnyWriteOfAClearResumesAMomentOfThatClearOrTheOneBefore) { CutEveryStep(CLEAR); }
