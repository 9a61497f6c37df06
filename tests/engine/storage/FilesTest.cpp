/*
 * Drives the file service of a test world against real files in that world's folder and compares
 * what reaches the disk with what the service reports. A test queues writes and deletes, calls
 * Flush to wait until they are done, then looks at the folder and the counters. SetFault installs
 * a callback that is asked at stages of a write; it answers 0 to go on, an errno value to fail, or
 * Files::CUT to stop the writer for good. Error lines are collected by a log handler where a test
 * expects or forbids them.
 */
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads past the service, so a write still pending is not seen here. A missing file gives an empty
// string, which is why absence is checked with fs::exists.
std::string OnDisk(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Sorted because a directory iterator gives its entries in no set order.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct LogCapture {
    LogCapture() {
        Log::SetHandler([this](LogLevel level, std::string_view text) {
            // The writer runs on a thread of its own and may log from there, hence the lock around
            // errors.
            std::lock_guard guard(lock);
            if (level == LogLevel::Error) errors += std::string(text) + "\n";
        });
    }
    // The handler holds `this`, so it has to go before the members do.
    ~LogCapture() { Log::SetHandler({}); }
    std::mutex lock;
    std::string errors;
};

struct FilesTest : ::testing::Test {
    Files& files() { return test.World().Service<Files>(); }
    fs::path Folder() const { return test.Folder(); }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(FilesTest, AWriteLandsWholeAndOwnerOnlyAndIsReadableAtOnce) {
    std::ofstream(Folder() / "profile") << "old";
    // Wide permissions to begin with, so the 0600 checked below has to come from the write and not
    // from the old file.
    fs::permissions(Folder() / "profile", fs::perms::all);
    files().Write("profile", "new content");
    files().Write("deep/down/save.json", "{}");
    EXPECT_EQ(files().Read("profile"), "new content") << "a read sees the pending write";
    files().Flush();
    EXPECT_EQ(OnDisk(Folder() / "profile"), "new content");
    EXPECT_EQ(OnDisk(Folder() / "deep/down/save.json"), "{}");
    struct stat info {};
    ASSERT_EQ(::stat((Folder() / "profile").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((Folder() / "deep").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(Names(Folder()), (std::vector<std::string>{"deep", "profile"})) << "no temporary file is left";
    EXPECT_EQ(files().Completed(), 2);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWholeAtEveryStageAndPlayGoesOn) {
    LogCapture log;
    std::ofstream(Folder() / "datagame") << "the old profile";
    const std::string big(100000, 'x');
    int failures = 0;
    // A fault up to and including RENAME comes before the target is replaced, so the old text must
    // survive all four.
    for (Files::Stage stage : {Files::Stage::OPEN, Files::Stage::WRITE, Files::Stage::SYNC, Files::Stage::RENAME}) {
        files().SetFault([stage](const fs::path&, Files::Stage at) { return at == stage ? ENOSPC : 0; });
        files().Write("datagame", big);
        files().Flush();
        EXPECT_EQ(OnDisk(Folder() / "datagame"), "the old profile") << static_cast<int>(stage);
        EXPECT_EQ(Names(Folder()), std::vector<std::string>{"datagame"}) << static_cast<int>(stage);
        // Failures adds up over the rounds, 1 to 4, so the expected count is stepped with it.
        EXPECT_EQ(files().Failures(), ++failures);
    }
    EXPECT_NE(log.errors.find((Folder() / "datagame").string()), std::string::npos) << log.errors;
    EXPECT_NE(log.errors.find("No space left"), std::string::npos) << log.errors;

    files().SetFault({});
    files().Write("datagame", "the new profile");
    files().Flush();
    EXPECT_EQ(OnDisk(Folder() / "datagame"), "the new profile");
}

TEST_F(FilesTest, AFolderThatCannotBeMadeFailsTheWriteWithoutAFault) {
    LogCapture log;
    // A plain file in the place of the folder makes the file system itself refuse.
    std::ofstream(Folder() / "blocker") << "a file where a folder should be";
    files().Write("blocker/save.json", "{}");
    files().Flush();
    EXPECT_EQ(files().Failures(), 1);
    EXPECT_NE(log.errors.find("blocker"), std::string::npos) << log.errors;
    EXPECT_EQ(OnDisk(Folder() / "blocker"), "a file where a folder should be");
}

TEST_F(FilesTest, WritesQueuedBehindABusyWriterCoalesceIntoTheNewest) {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false, released = false;
    // Holds the writer inside its first OPEN of "slow". `entered` tells the test that "first" has
    // left the queue and `released` lets the writer go on; a later OPEN finds `entered` set and
    // passes straight through.
    files().SetFault([&](const fs::path& target, Files::Stage stage) {
        if (stage != Files::Stage::OPEN || target.filename() != "slow") return 0;
        std::unique_lock guard(lock);
        if (!entered) {
            entered = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
        }
        return 0;
    });
    files().Write("slow", "first");
    {
        std::unique_lock guard(lock);
        // Without this wait the next writes could replace "first" while it is still queued, and
        // the final count would be lower.
        changed.wait(guard, [&] { return entered; });
    }
    for (const char* text : {"second", "third", "fourth"}) files().Write("slow", text);
    files().Write("other", "one");
    files().Delete("other");
    EXPECT_EQ(files().Read("slow"), "fourth");
    EXPECT_FALSE(files().Exists("other"));
    {
        // Changed under the lock, so the writer cannot miss it between testing the condition and
        // going to sleep.
        std::lock_guard guard(lock);
        released = true;
    }
    changed.notify_all();
    files().Flush();
    EXPECT_EQ(OnDisk(Folder() / "slow"), "fourth");
    EXPECT_FALSE(fs::exists(Folder() / "other"));
    // Six requests were made. "second" and "third" gave way to "fourth", and the write of "other"
    // to its delete, which leaves three.
    EXPECT_EQ(files().Completed(), 3) << "first, fourth, and the delete";
}

TEST_F(FilesTest, DeleteAndReadOfMissingFilesAreQuiet) {
    LogCapture log;
    EXPECT_EQ(files().Read("nothing"), std::nullopt);
    files().Delete("nothing");
    files().Write("here", "x");
    files().Flush();
    files().Delete("here");
    files().Flush();
    EXPECT_FALSE(fs::exists(Folder() / "here"));
    EXPECT_EQ(files().Failures(), 0);
    EXPECT_EQ(log.errors, "");
}

TEST_F(FilesTest, WritesPendingWhenTheWorldEndsStillLand) {
    files().Write("last words", "saved at quit");
    // There is no Flush before this, so ending the world has to finish the queue by itself.
    test.Restart();
    EXPECT_EQ(OnDisk(Folder() / "last words"), "saved at quit");
}

TEST_F(FilesTest, AWriterCutOffAtAnyStepLeavesTheOldFileOrTheNewOneAndNothingAfter) {
    // What the target must hold after a cut at each stage: the old text until the rename is done,
    // the new one from RENAMED on.
    const struct {
        Files::Stage stage;
        const char* left;
    } cases[] = {
        {Files::Stage::OPEN, "old"},   {Files::Stage::WRITE, "old"},   {Files::Stage::SYNC, "old"},
        {Files::Stage::RENAME, "old"}, {Files::Stage::RENAMED, "new"},
    };
    for (const auto& cut : cases) {
        SCOPED_TRACE(static_cast<int>(cut.stage));
        // A cut stays in force for the life of the service, so each case needs a new world. The
        // folder outlives the world and is emptied by hand.
        test.Restart();
        for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
        std::ofstream(Folder() / "save") << "old";
        files().SetFault([&](const fs::path&, Files::Stage at) { return at == cut.stage ? Files::CUT : 0; });
        files().Write("save", "new");
        files().Flush();
        EXPECT_TRUE(files().Cut());
        // With the fault gone, it is the cut alone that must keep the next write and delete from
        // the disk.
        files().SetFault({});
        files().Write("later", "never lands");
        files().Delete("save");
        files().Flush();
        EXPECT_EQ(OnDisk(Folder() / "save"), cut.left);
        EXPECT_FALSE(fs::exists(Folder() / "later"));
        EXPECT_EQ(files().Failures(), 0) << "a cut is no failure to log";
    }
}
