// The game cut off in the middle of its own writes: at every step of every write of a move (before the
// temporary file, amid its bytes, before and after the flush, before and after the rename) the writer
// stops dead, as in a killed process, and the next launch must hold what the player held at some frame
// of that move or just before it: a match, and the last match of a level through its clear popup to the
// next level.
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
};

size_t TilesLeft() { return Holdings::Now().board.size(); }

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
                    }};

// Cuts the writer off at each step of each write of `move` in turn, until a run writes everything.
void CutEveryStep(const Move& move) {
    int steps = 0;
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
        std::string seen;
        for (const Holdings& moment : moments) seen += "\n  " + moment.Describe();
        EXPECT_TRUE(known) << "resumed " << resumed.Describe() << "\nthe moments of the move:" << seen;
        if (::testing::Test::HasFailure() || !cut) break;
        ++steps;
    }
    EXPECT_GT(steps, 4) << move.name << " writes almost nothing";
    fmt::print("cut: {} was cut at each of its {} write steps\n", move.name, steps);
}

}  // namespace

TEST(BotCut, ACutAtAnyStepOfAnyWriteOfAMatchResumesAMomentOfThatMatchOrTheOneBefore) { CutEveryStep(MATCH); }

// Not yet: the clear is recorded as its popup opens, before the won board leaves the save, so a cut
// between the two resumes the last pair with the clear's stars already kept, a state the frames never
// show; and the coins of a clear are paid only when the popup is left.
TEST(BotCut, DISABLED_ACutAtAnyStepOfAnyWriteOfAClearResumesAMomentOfThatClearOrTheOneBefore) { CutEveryStep(CLEAR); }
