/*
 * Checks the game's layer over the cloud services: set-up, sign-in, remote values, downloads,
 * crash keys and storage per user. Requests are made on one glue object and mostly answered
 * through a callback some frames later, so the tests step frames before they look at the answer.
 * The local cloud serves files from a folder and can be told to fail, to delay its answers or to
 * give a certain user ID. Storage per user needs a sign-in first.
 */
#include "services/cloud/CloudGlue.h"
#include "services/testing/ServicesFixture.h"

#include <optional>

using services_testing::ServicesFixture;

namespace {

class Glue : public ServicesFixture {
protected:
    Glue() : glue(Carry<CloudGlue>("Cloud")) { glue.IsPersistence = true; }
    CloudGlue& glue;
};

TEST_F(Glue, SetUpAnswersLaterAndSetsBothFlags) {
    std::optional<bool> answer;
    glue.Init([&](bool ok) { answer = ok; });
    // The callback must not run inside Init, even when the service is ready at once.
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(Korvane::Platform::FinishedCheckCloud());
    test.Frames(1);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(glue.CloudInitialized());
    EXPECT_TRUE(Korvane::Platform::FinishedCheckCloud());
    EXPECT_TRUE(Korvane::Platform::CheckAndFixedCloud());
}

TEST_F(Glue, UnavailableServiceFailsTheSetUpAndCanBeRetried) {
    Cloud().SetDependencyStatus(platform::DependencyStatus::UnavailableUpdating);
    Cloud().SetDelayFrames(3);
    std::optional<bool> answer;
    glue.Init([&](bool ok) { answer = ok; });
    // A delay of three frames means that the answer comes on the fourth.
    test.Frames(3);
    EXPECT_FALSE(answer.has_value());
    test.Frames(1);
    EXPECT_EQ(answer, false);
    // The check counts as finished although it failed. Code that waits for the cloud has to read
    // both flags, since the first tells only that an answer is there.
    EXPECT_TRUE(Korvane::Platform::FinishedCheckCloud());
    EXPECT_FALSE(Korvane::Platform::CheckAndFixedCloud());
    EXPECT_FALSE(glue.CloudInitialized());

    Cloud().SetDependencyStatus(platform::DependencyStatus::Available);
    // A failed set-up leaves the same object ready for another try. The delay is still three
    // frames, hence the four frames below.
    glue.Init([&](bool ok) { answer = ok; });
    test.Frames(4);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(Korvane::Platform::CheckAndFixedCloud());
}

TEST_F(Glue, SignInRunsExactlyOneOutcome) {
    struct Case {
        bool failing;
        std::string userId;
        int successes, failures;
        bool signedIn;
    };
    // The second case is the odd one: a sign-in that works but gives no user ID runs the success
    // callback, yet the player does not count as signed in. The third fails even though an ID is
    // set.
    const Case cases[] = {{false, "player-1", 1, 0, true}, {false, "", 1, 0, false}, {true, "player-1", 0, 1, false}};
    for (const auto& c : cases) {
        // Clears the sign-in of the case before, so that IsSignIn tells about this one alone.
        glue.SignOut();
        Cloud().SetFailing(c.failing);
        Cloud().SetUserIdGiven(c.userId);
        int successes = 0, failures = 0;
        glue.SignInAnonymous([&] { ++successes; }, [&] { ++failures; });
        test.Frames(2);
        EXPECT_EQ(successes, c.successes) << c.userId;
        EXPECT_EQ(failures, c.failures) << c.userId;
        EXPECT_EQ(glue.IsSignIn(), c.signedIn) << c.userId;
    }
}

TEST_F(Glue, RemoteValuesArriveWhenOnlineAndNeverOffline) {
    PutCloudFile("config.json", R"({"level_": "7", "number_level_show_rating": 12, "general_": ""})");
    platform::Cloud::Get().Network().SetReachable(false);
    int answers = 0;
    glue.FecthValue([&] { ++answers; });
    test.Frames(3);
    // Offline, the callback is not called at all, not even to report a failure. Callers must not
    // wait for it.
    EXPECT_EQ(answers, 0);

    platform::Cloud::Get().Network().SetReachable(true);
    glue.FecthValue([&] { ++answers; });
    test.Frames(1);
    // Exactly one answer: the request made offline is not taken up again when the network returns.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(glue.RemoteGetValue("level_"), "7");
    // A number in the file is handed out as text, 12 as "12". A key that is not in the file reads
    // as empty, the same as one stored empty.
    EXPECT_EQ(glue.RemoteGetValue("number_level_show_rating"), "12");
    EXPECT_EQ(glue.RemoteGetValue("general_"), "");
    EXPECT_EQ(glue.RemoteGetValue("itemconfig_"), "");
}

TEST_F(Glue, FailedFetchKeepsTheActiveValues) {
    PutCloudFile("config.json", R"({"level_": "7"})");
    int answers = 0;
    glue.FecthValue([&] { ++answers; });
    test.Frames(1);
    PutCloudFile("config.json", "{\"level_\": \"8\"");  // cut off
    glue.FecthValue([&] { ++answers; });
    test.Frames(1);
    // The callback runs after the failed fetch too, so it does not tell whether new values came
    // in.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(glue.RemoteGetValue("level_"), "7");
}

TEST_F(Glue, DownloadsGiveTheBytesOrNothing) {
    PutCloudFile("Tables/level.csv", std::string(2048, 'x'));
    PutCloudFile("secret.txt", "outside the storage");
    // The helper writes inside the cloud folder, so the file is moved out afterwards. The paths
    // below then name a file that exists and is still refused.
    std::filesystem::rename(CloudFolder() / "secret.txt", test.Folder() / "secret.txt");
    struct Case {
        std::string path;
        int64_t limitKiB;
        bool ok;
    };
    // The file has 2048 bytes, exactly 2 KiB, so the limit is inclusive. With a limit of 1 KiB the
    // download fails as a whole and gives no partial data.
    const Case cases[] = {{"Tables/level.csv", 2, true},
                          {"Tables/level.csv", 1, false},
                          {"Tables/missing.csv", 5, false},
                          {"../secret.txt", 5, false},
                          {(test.Folder() / "secret.txt").string(), 5, false},
                          {"", 5, false}};
    for (const auto& c : cases) {
        std::optional<bool> ok;
        CloudGlue::Bytes bytes;
        glue.DownloadFileFromPath(c.path, c.limitKiB, [&](bool success, CloudGlue::Bytes data) {
            ok = success;
            bytes = std::move(data);
        });
        test.Frames(1);
        // The optional tells a missing answer from a negative one, and stopping here keeps the
        // next line from reading an empty optional.
        ASSERT_TRUE(ok.has_value()) << c.path;
        EXPECT_EQ(*ok, c.ok) << c.path;
        EXPECT_EQ(bytes.has_value(), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(bytes->size(), 2048u);
        }
    }
}

TEST_F(Glue, LevelCrashKeyHoldsTheLevelText) {
    glue.UpdateLevelCrashReport("2 : 14");
    EXPECT_EQ(Cloud().CrashKeys().at("Level"), "2 : 14");
    EXPECT_EQ(Records("crash_key").at(0)["value"], "2 : 14");
}

TEST_F(Glue, UserDataLivesUnderTheUserAndNeedsASignIn) {
    std::optional<bool> stored;
    glue.UploadUserDataFromPath("saves", "progress", [&](bool ok) { stored = ok; });
    EXPECT_EQ(stored, false);  // not signed in: refused at once

    glue.SignInAnonymous({}, {});
    test.Frames(1);
    // Forgets the refusal from before, so that the value checked next can only come from the
    // second upload.
    stored.reset();
    glue.UploadUserDataFromPath("saves", "progress", [&](bool ok) { stored = ok; });
    test.Frames(1);
    EXPECT_EQ(stored, true);
    EXPECT_TRUE(std::filesystem::exists(CloudFolder() / "saves" / platform::LocalCloud::LOCAL_USER_ID));

    CloudGlue::Bytes read;
    // The user ID is added by the glue, so reading needs just the folder name given at the upload.
    glue.GetUserStorage("saves", [&](bool, CloudGlue::Bytes bytes) { read = std::move(bytes); });
    test.Frames(1);
    EXPECT_EQ(read, "progress");

    std::optional<DownloadData> data;
    glue.GetUrlFromPath("assetbundle/Android/tile4", [&](bool, std::optional<DownloadData> found) { data = found; });
    test.Frames(2);
    ASSERT_TRUE(data.has_value());
    // The local path drops the first folder, while the URL keeps the whole path:
    // "assetbundle/Android/tile4" becomes "Android/tile4".
    EXPECT_EQ(data->local, "Android/tile4");
    EXPECT_EQ(data->url, "file://" + (CloudFolder() / "assetbundle/Android/tile4").string());
}

}  // namespace
