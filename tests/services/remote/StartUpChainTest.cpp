// The start-up chain of remote content (set-up, sign-in, configuration, table downloads, re-reading)
// against the local folder cloud and against a web cloud served on loopback.
#include "data/config/DataConfig.h"
#include "data/remote/Downloads.h"
#include "engine/content/Content.h"
#include "engine/storage/Files.h"
#include "platform/cloud/HttpCloud.h"
#include "services/cloud/CloudGlue.h"
#include "services/testing/ServicesFixture.h"
#include "testing/LoopbackServer.h"

#include <fmt/format.h>

using namespace std::chrono_literals;

namespace {

enum class Backend { Folder, Web };

// Kept short because one test waits for it to run out: the stalled answer there is held back three
// times as long, 1800 ms.
constexpr long WEB_TIMEOUT_MS = 600;

// Each TEST_P below runs once for either backend, with the same expectations for both.
class StartUpChain : public services_testing::ServicesFixture, public ::testing::WithParamInterface<Backend> {
protected:
    StartUpChain() {
        if (GetParam() == Backend::Web) UseWeb();
        shippedLevels = *test.World().Service<engine::Content>().TryReadText("Config/level.csv");
    }

    void UseWeb() {
        platform::WebLimits limits;
        limits.timeoutMs = WEB_TIMEOUT_MS;
        limits.connectTimeoutMs = WEB_TIMEOUT_MS;
        platform::Cloud::Get().SetService(std::make_unique<platform::HttpCloud>(test.World(), server.Url(""), limits));
    }

    platform::LocalCloud& Machine() {
        if (auto* local = platform::Cloud::Get().Local()) return *local;
        return dynamic_cast<platform::HttpCloud&>(platform::Cloud::Get().Service()).Machine();
    }

    void Publish(const std::string& path, const std::string& bytes) {
        if (GetParam() == Backend::Web)
            server.Set("/" + path, bytes);
        else
            PutCloudFile(path, bytes);
    }
    void PublishConfig(const nlohmann::json& values) { Publish("config.json", values.dump()); }
    // The folder cloud counts no requests and gives -1, so callers check for the web backend
    // first.
    int Requests(const std::string& path) { return GetParam() == Backend::Web ? server.Hits("/" + path) : -1; }

    // The shipped level table with the first level's clock changed.
    std::string LevelsWithClock(int seconds) {
        std::string text = shippedLevels;
        const std::string from = "0,0_0,20,80,";
        // Turns "0,0_0,20,80," into "0,0_0,20,95," for 95 seconds. The shipped table has to
        // contain that text: if it is not found, replace throws std::out_of_range.
        text.replace(text.find(from), from.size(), fmt::format("0,0_0,20,{},", seconds));
        return text;
    }

    // Starts the game's remote content and runs frames until the chain has settled.
    void Launch() {
        Carry<DataConfig>("Config");
        Carry<CloudGlue>("Cloud");
        downloads = &Carry<Downloads>("Downloads");
        test.Frames(1);
        Settle();
    }
    void Settle() {
        // Nothing in flight is not proof that the chain is done, as it may not have begun its
        // downloads yet. The condition therefore has to hold for eleven checks; the second half is
        // not evaluated, and so not counted, while a download is running.
        testing_support::FramesUntil(
            test, [&] { return downloads->InFlight().empty() && FramesSettled(); }, 5000ms);
        test.Frames(3);
    }
    // The count is not reset here, so a test that launches again has to set settleFrames to 0
    // first.
    bool FramesSettled() { return ++settleFrames > 10; }

    int FirstClock() { return DataConfig::Instance()->GetLevelConfig(0, 0)->Time; }
    // Tables are published as "ver_level" but stored as "level", so the name passed here is the
    // one without the prefix.
    bool Downloaded(const std::string& table) {
        return test.World().Service<engine::Files>().Exists(std::string("config/") + table + ".csv");
    }

    testing_support::LoopbackServer server;
    std::string shippedLevels;
    Downloads* downloads = nullptr;
    int settleFrames = 0;
};

TEST_P(StartUpChain, ChangedTableIsDownloadedStoredAndReadAndNotAgainNextStart) {
    // Of the versions, just "7" asks for a download. The empty one is not stored. Of the numbers,
    // 12 and 240 are stored as integers, while "x" is not a number and leaves no key behind.
    PublishConfig({{"level_", "7"},
                   {"general_", ""},
                   {"itemconfig_", "1"},
                   {"number_level_show_rating", "12"},
                   {"number_level_show_interstitialads", "x"},
                   {"number_second_show_interstitial", "240"}});
    Publish("config/ver_level.csv", LevelsWithClock(95));
    Launch();

    EXPECT_EQ(FirstClock(), 95);
    EXPECT_EQ(Stored().GetString("level_"), "7");
    EXPECT_FALSE(Stored().HasKey("general_"));
    EXPECT_TRUE(Downloaded("level"));
    EXPECT_FALSE(Downloaded("ver_level"));
    EXPECT_EQ(Stored().GetInt("number_level_show_rating"), 12);
    EXPECT_FALSE(Stored().HasKey("number_level_show_interstitialads"));
    EXPECT_EQ(Stored().GetInt("number_second_show_interstitial"), 240);

    Stored().Save();
    test.World().Service<engine::Files>().Flush();
    test.Restart();
    UseLocalCloud();
    // The server belongs to the fixture and outlives the restart, so the published files are still
    // there and its hit count spans both starts.
    if (GetParam() == Backend::Web) UseWeb();
    settleFrames = 0;
    Launch();
    EXPECT_EQ(FirstClock(), 95);  // the stored copy is read at the start
    if (GetParam() == Backend::Web) {
        // One request over two starts shows that the stored version 7 kept the second start from
        // fetching the table again.
        EXPECT_EQ(Requests("config/ver_level.csv"), 1);
    }
}

TEST_P(StartUpChain, UnchangedVersionsDownloadNothing) {
    PublishConfig({{"level_", "1"}, {"general_", "1"}, {"itemconfig_", "1"}});
    Publish("config/ver_level.csv", LevelsWithClock(95));
    Launch();
    // 80 is the clock of the shipped table; the 95 on offer must not be read.
    EXPECT_EQ(FirstClock(), 80);
    EXPECT_FALSE(Downloaded("level"));
    if (GetParam() == Backend::Web) {
        EXPECT_EQ(Requests("config/ver_level.csv"), 0);
    }
}

TEST_P(StartUpChain, FailedDownloadsKeepTheGoodCopyAndTheVersion) {
    // A good copy from an earlier run, at version 3.
    std::filesystem::create_directories(test.Folder() / "config");
    // Three clocks tell the copies apart: 80 is shipped, 90 is the stored copy and 95 is the one
    // on offer.
    test.World().Service<engine::Files>().Write("config/level.csv", LevelsWithClock(90));
    Stored().SetString("level_", "3");

    // A valid table padded with newlines past the limit, so its size is the one thing wrong with
    // it.
    const std::string tooLarge = LevelsWithClock(95) + std::string(Downloads::MEGABYTE_KIB * 1024, '\n');
    const std::string levels = LevelsWithClock(95);
    // Half a table still begins like a proper one, so looking at its start would not be enough to
    // reject it.
    const std::string cutOff = levels.substr(0, levels.size() / 2);
    struct Case {
        const char* what;
        std::optional<std::string> object;
    };
    const Case cases[] = {{"missing", std::nullopt},
                          {"too large", tooLarge},
                          {"cut off", cutOff},
                          {"not a table", std::string("PK\x03\x04 no table here")}};
    for (const auto& c : cases) {
        PublishConfig({{"level_", "4"}});
        if (c.object)
            Publish("config/ver_level.csv", *c.object);
        else if (GetParam() == Backend::Web)
            server.Remove("/config/ver_level.csv");
        else
            std::filesystem::remove(CloudFolder() / "config/ver_level.csv");
        Launch();
        // The version must stay at 3. Stored as 4, it would match the cloud's at the next start,
        // and the table would not be fetched again.
        EXPECT_EQ(Stored().GetString("level_"), "3") << c.what;
        EXPECT_EQ(*test.World().Service<engine::Files>().Read("config/level.csv"), LevelsWithClock(90)) << c.what;
        EXPECT_EQ(FirstClock(), 90) << c.what;
        // Removing the three objects and running a frame lets the next case launch the chain
        // afresh in the same world, with the stored copy and version still in place.
        for (auto* object : {test.World().FindObject("Config"), test.World().FindObject("Cloud"),
                             test.World().FindObject("Downloads")})
            test.World().Destroy(*object);
        test.Frames(1);
        settleFrames = 0;
    }
}

TEST_P(StartUpChain, OfflineChecksNothing) {
    PublishConfig({{"level_", "7"}});
    Publish("config/ver_level.csv", LevelsWithClock(95));
    Carry<DataConfig>("Config");
    Carry<CloudGlue>("Cloud");
    // The network goes down before any frame has run and before Downloads exists, so the chain
    // meets an unreachable cloud from its first step.
    platform::Cloud::Get().Network().SetReachable(false);
    downloads = &Carry<Downloads>("Downloads");
    test.Frames(1);
    Settle();
    EXPECT_FALSE(Downloaded("level"));
    EXPECT_FALSE(Stored().HasKey("level_"));
    EXPECT_TRUE(Korvane::Platform::CheckAndFixedCloud());
    EXPECT_EQ(downloads->Download(DownloadType::Config, "ver_level", {}, {}), Downloads::UNREACHABLE);
}

// The last argument names the runs, so results read "Folder" and "Web" instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Clouds, StartUpChain, ::testing::Values(Backend::Folder, Backend::Web),
                         [](const auto& info) { return info.param == Backend::Web ? "Web" : "Folder"; });

class WebCloud : public services_testing::ServicesFixture {};

TEST_F(WebCloud, StalledAndCutShortAnswersFail) {
    testing_support::LoopbackServer server;
    platform::WebLimits limits;
    limits.timeoutMs = WEB_TIMEOUT_MS;
    platform::Cloud::Get().SetService(std::make_unique<platform::HttpCloud>(test.World(), server.Url(""), limits));
    server.Set("/stalled.csv", {200, "a,b\n", std::chrono::milliseconds(3 * WEB_TIMEOUT_MS)});
    // The body has 4 bytes against the 4096 given last. The download has to fail although the
    // status is 200.
    server.Set("/short.csv", {200, "a,b\n", {}, 4096});
    server.Set("/fine.csv", "a,b\n");
    auto& glue = Carry<CloudGlue>("Cloud");
    // The server answers one connection at a time, so the stalled answer goes last.
    std::map<std::string, bool> outcome;
    // The path is captured by value because the loop variable moves on before the answers come;
    // outcome is shared by reference and has to outlive all five downloads.
    for (const char* path : {"fine.csv", "short.csv", "../fine.csv", "a b.csv", "stalled.csv"})
        glue.DownloadFileFromPath(path, 1, [&outcome, path](bool ok, auto) { outcome[path] = ok; });
    ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return outcome.size() == 5; }));
    EXPECT_TRUE(outcome["fine.csv"]);
    EXPECT_FALSE(outcome["short.csv"]);
    EXPECT_FALSE(outcome["../fine.csv"]);
    EXPECT_FALSE(outcome["a b.csv"]);
    EXPECT_FALSE(outcome["stalled.csv"]);
    // Five downloads but three requests: the path with ".." and the one with a blank fail without
    // reaching the server.
    EXPECT_EQ(server.TotalHits(), 3);
}

class DownloadCodes : public services_testing::ServicesFixture {};

TEST_F(DownloadCodes, SongHereOfflineAndInFlight) {
    Carry<CloudGlue>("Cloud");
    auto& downloads = Carry<Downloads>("Downloads");
    test.Frames(3);
    std::filesystem::create_directories(Downloads::LocalSongPath());
    // The song file is put in place by hand, so the request for it finds it here and starts no
    // download.
    std::ofstream(Downloads::GetLocalFullSongPath("calm")) << "ogg";
    PutCloudFile("config/ver_general.csv", "Name,Note,Unit,Value\nx,y,z,1\n");

    EXPECT_EQ(downloads.Download(DownloadType::Song, "calm", {}, {}), Downloads::ALREADY_HERE);
    int done = 0, failed = 0;
    EXPECT_TRUE(downloads.DownloadAsset(
        DownloadType::Config, "ver_general", 1, [&] { ++done; }, [&] { ++failed; }, true));
    // The same table is still in flight, so this call is turned down and its callbacks must stay
    // silent. Steps of 10 would show them: done would be 11 instead of 1.
    EXPECT_FALSE(downloads.DownloadAsset(
        DownloadType::Config, "ver_general", 1, [&] { done += 10; }, [&] { failed += 10; }, true));
    test.Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Downloads::IsConfigDownloaded("general"));

    for (const char* bad : {"../save", "a/b", "..", ""}) {
        // A name that is empty or could lead to another folder gives an empty path, and a song of
        // such a name counts as not downloaded.
        EXPECT_EQ(Downloads::GetLocalPath(DownloadType::Config, bad), "") << bad;
        EXPECT_FALSE(Downloads::IsSongDownloaded(bad)) << bad;
    }
    platform::Cloud::Get().Network().SetReachable(false);
    EXPECT_EQ(downloads.Download(DownloadType::Song, "other", {}, {}), Downloads::UNREACHABLE);
    bool rawFailed = false;
    downloads.DownloadAsset(
        "Themes/tile4.zip", [](std::string) {}, [&] { rawFailed = true; });
    // No frame runs after the call, so while offline the failure callback has to come before
    // DownloadAsset returns.
    EXPECT_TRUE(rawFailed);
}

}  // namespace
