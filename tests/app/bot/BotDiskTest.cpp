// The game on a disk that will not take its writes: a read-only writable folder and a full one. Play
// goes on with nothing lost in memory, the log says why each write failed, and once the disk takes
// writes again the next saves bring it up to date, so that a kill then loses nothing.
#include "app/bot/Bot.h"
#include "app/bot/Holdings.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "play/board_view/UIController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string>

using testing_support::Bot;
using testing_support::Holdings;
using testing_support::TestWorld;

namespace {

void Settle(Bot& bot) {
    bot.WaitUntil([] { return !UIController::Instance() || !UIController::Instance()->IsBoardAnimating(); }, 3);
}

// The folder as it stands on the disk now, put back after a restart: a kill, with no saves at quit.
void KillAndRestart(TestWorld& test) {
    test.World().Service<engine::Files>().Flush();
    const std::filesystem::path disk = test.Folder().string() + "-disk";
    std::filesystem::remove_all(disk);
    std::filesystem::copy(test.Folder(), disk, std::filesystem::copy_options::recursive);
    test.Restart();
    std::filesystem::remove_all(test.Folder());
    std::filesystem::copy(disk, test.Folder(), std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(disk);
}

struct ErrorLog {
    ErrorLog() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(lock);
            if (level == engine::LogLevel::Error) lines += std::string(text) + "\n";
        });
    }
    ~ErrorLog() { engine::Log::SetHandler({}); }
    std::string Text() {
        std::lock_guard guard(lock);
        return lines;
    }
    std::mutex lock;
    std::string lines;
};

}  // namespace

TEST(BotDisk, AReadOnlyOrFullFolderLosesNothingInPlayAndTheGameCatchesUpOnceItWritesAgain) {
    const struct {
        const char* name;
        engine::Files::Stage stage;
        int error;
        const char* said;
    } disks[] = {
        {"read-only", engine::Files::Stage::OPEN, EROFS, "Read-only file system"},
        {"full", engine::Files::Stage::WRITE, ENOSPC, "No space left on device"},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.name);
        TestWorld test;
        Bot bot(test);
        bot.Boot();
        ASSERT_TRUE(bot.WaitForPopup("TutorialPopup", 20));
        ASSERT_TRUE(bot.Press("LetsPlay"));
        ASSERT_TRUE(bot.WaitForBoard());
        ASSERT_TRUE(bot.MatchPair());
        Settle(bot);
        engine::Files& files = test.World().Service<engine::Files>();
        files.Flush();

        ErrorLog log;
        files.SetFault(
            [&](const std::filesystem::path&, engine::Files::Stage at) { return at == disk.stage ? disk.error : 0; });
        Holdings last = Holdings::Now();
        for (int match = 0; match < 3; ++match) {
            ASSERT_TRUE(bot.MatchPair()) << bot.Situation();
            Settle(bot);
            const Holdings now = Holdings::Now();
            EXPECT_EQ(now.board.size() + 2, last.board.size()) << "play did not go on";
            last = now;
        }
        files.Flush();
        EXPECT_GT(files.Failures(), 0);
        EXPECT_NE(log.Text().find(disk.said), std::string::npos) << log.Text();

        files.SetFault({});
        ASSERT_TRUE(bot.MatchPair()) << bot.Situation();
        Settle(bot);
        const Holdings caughtUp = Holdings::Now();
        KillAndRestart(test);
        bot.Boot();
        ASSERT_TRUE(bot.WaitForBoard(20)) << bot.Situation();
        const Holdings resumed = Holdings::Now();
        EXPECT_EQ(resumed, caughtUp) << "resumed " << resumed.Describe() << "\nheld " << caughtUp.Describe();
    }
}
