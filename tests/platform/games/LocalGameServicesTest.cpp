// The local game services: answers come later, what they hold is kept in its own file across a restart,
// a spoiled file is passed over, and the switches make it fail or go offline.
#include "engine/storage/Files.h"
#include "platform/games/Games.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the services in a test world whose folder holds their file, so that a test can write to it,
// restart and look at what was read.
class LocalGames : public ::testing::Test {
protected:
    // Looked up anew at each call, so no test holds a reference across a restart.
    platform::LocalGameServices& Games() { return *platform::GameServices::Get().Local(); }
    // The answer comes on a later frame, so one is run before the caller relies on being signed
    // in.
    void SignIn() {
        Games().Authenticate({});
        test.Frame();
    }
    testing_support::TestWorld test;
};

TEST_F(LocalGames, KeepsSignInScoresAndProgressInItsFile) {
    SignIn();
    Games().AddRival("best", 900);
    Games().AddRival("best", 100);
    Games().ReportScore("best", 500, {});
    Games().ReportScore("best", 200, {});  // a lower score keeps the best
    Games().ReportProgress("first", 40, {});
    Games().ReportProgress("first", 20, {});  // progress never falls
    // The state has to be on disk before the restart, which reads it back.
    test.World().Service<engine::Files>().Flush();
    test.Restart();

    EXPECT_TRUE(Games().Authenticated());
    EXPECT_EQ(Games().BestScore("best"), 500);
    EXPECT_EQ(Games().Progress("first"), 40.0);
    std::optional<platform::PlayerRank> rank;
    Games().LoadRank("best", [&](auto answer) { rank = answer; });
    EXPECT_FALSE(rank);  // never inside the call
    test.Frame();
    ASSERT_TRUE(rank);
    // The best score of 500 stands between the rivals at 900 and 100, hence second place.
    EXPECT_EQ(rank->rank, 2);
    EXPECT_EQ(rank->userId, "local-player");
}

TEST_F(LocalGames, OfflineAndFailingServicesAnswerNo) {
    Games().SetOffline(true);
    // Gathers the answers in order of arrival: the offline sign-in, the failed score, the failed
    // progress, then the delayed score that succeeds.
    std::vector<bool> answers;
    Games().Authenticate([&](bool ok) { answers.push_back(ok); });
    test.Frame();
    Games().SetOffline(false);
    SignIn();
    Games().SetFailing(true);
    Games().ReportScore("best", 10, [&](bool ok) { answers.push_back(ok); });
    Games().ReportProgress("first", 10, [&](bool ok) { answers.push_back(ok); });
    platform::PlayerStats stats;
    Games().LoadPlayerStats([&](platform::PlayerStats got) { stats = got; });
    // The calls above were made while failing and still answer no on the next frame; the delay and
    // the recovery count for calls made from here on.
    Games().SetDelayFrames(2);
    Games().SetFailing(false);
    Games().ReportScore("best", 10, [&](bool ok) { answers.push_back(ok); });
    test.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_GT(stats.statusCode, 0);
    test.Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(Games().BestScore("absent"));

    // Going offline takes effect at once, with no frame run, and hides the sign-in made earlier.
    Games().SetOffline(true);
    EXPECT_FALSE(Games().Authenticated());
    EXPECT_EQ(Games().LocalUserId(), "");
    EXPECT_FALSE(Games().ShowLeaderboards({}));
}

TEST_F(LocalGames, ASpoiledFileIsPassedOver) {
    // The texts run from no JSON at all to JSON of the wrong shape. In the last one a valid
    // sign-in beside a bad achievement is not taken either: one bad part spoils the whole file.
    const char* spoiled[] = {"not json", "[]", R"({"signedIn":"yes"})",
                             R"({"boards":{"best":{"best":"9","rivals":[]}}})",
                             R"({"signedIn":true,"achievements":{"first":"done"}})"};
    for (const char* text : spoiled) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the restart reads it.
        std::ofstream(test.Folder() / platform::LocalGameServices::FILE_NAME) << text;
        test.Restart();
        EXPECT_FALSE(Games().Authenticated()) << text;
        EXPECT_FALSE(Games().BestScore("best")) << text;
        EXPECT_FALSE(Games().Progress("first")) << text;
        // Kept aside: the next save starts a new file and the spoiled bytes stay.
        Games().ReportProgress("first", 10, {});
        test.World().Service<engine::Files>().Flush();
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(test.Folder())) {
            if (!entry.path().filename().string().starts_with(std::string(platform::LocalGameServices::FILE_NAME) +
                                                              ".unreadable-"))
                continue;
            std::ifstream in(entry.path());
            // Counts a file only if its bytes equal the spoiled text, so an altered copy would not
            // do.
            kept += std::string(std::istreambuf_iterator<char>(in), {}) == text;
            // Removed so that the next round finds only its own file.
            std::filesystem::remove(entry.path());
        }
        EXPECT_EQ(kept, 1) << text;
    }
}

}  // namespace
