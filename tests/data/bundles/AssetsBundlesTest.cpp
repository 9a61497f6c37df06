/*
 * Runs the bundle loader against a loopback HTTP server and a scratch folder on disk, and checks
 * what it announces, holds in memory and leaves in its cache. The fixture writes events as short
 * strings into one journal, so tests compare order as well as outcome. Most tests publish zips and
 * a configuration on the server, fire the core configuration event through Load, then read the
 * journal, the server's hit counts and the cache files. Restart puts a fresh component over the
 * same folder and server, which is how cached bundles are told from fetched ones. The last test
 * opens zips directly, without the fixture.
 */
#include "data/bundles/AssetsBundles.h"
#include "data/bundles/VrxServices.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/Files.h"
#include "testing/LoopbackServer.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <fstream>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;
using testing_support::LoopbackServer;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A zip of the files, in memory.
std::string MakeZip(const Files& files) {
    zip_error_t error;
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's reference to this source. The extra reference keeps the
    // finished bytes readable afterwards, until zip_source_free releases it.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : files) {
        // The final 0 leaves the bytes with the caller. libzip reads them only when the archive is
        // closed, so files must stay alive until then.
        zip_source_t* file = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), file, ZIP_FL_OVERWRITE);
    }
    // The entries are packed and written into the buffer here, so its final size can be asked for
    // only after this call.
    zip_close(archive);
    zip_source_open(buffer);
    // Seeking to the end and asking for the position gives the size; the second seek goes back so
    // that the read starts at the first byte.
    zip_source_seek(buffer, 0, SEEK_END);
    std::string out(static_cast<size_t>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

// Builds one entry of a platform's assets list. atStart chooses the foreground pass (true) or the
// background pass (false). With an empty url the key is left out, and the loader builds the
// address itself: server /b, platform Linux and name tiles lead to /b/Linux/tiles.
Json Bundle(const std::string& name, int version, bool atStart = true, std::string url = {}) {
    Json bundle = {{"asset_bundle_name", name}, {"version", version}, {"IsDownloadWhenStart", atStart}};
    if (!url.empty()) bundle["url_download"] = url;
    return bundle;
}

// Each test gets its own world, server and folders. Only the log handler and the bundle events are
// reached through static functions, so these are the two things that must be connected and
// released with care.
class AssetsBundlesTest : public ::testing::Test {
protected:
    AssetsBundlesTest() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        server.Set("/b/Linux/tiles", MakeZip({{"tiles/a.png", "PNG-A"}, {"tiles/b.png", "PNG-B"}, {"read.txt", "hi"}}));
        server.Set("/b/Linux/music", MakeZip({{"calm.ogg", "OGG"}}));
        Boot();
    }
    // The handler captures this, so it is replaced here, before the members it writes to are
    // destroyed.
    ~AssetsBundlesTest() override { engine::Log::SetHandler({}); }

    // A fresh component in the present world, listening to every event.
    void Boot() {
        test.World().Service<engine::Content>().SetRoot(content.Path());
        bundles = &test.World().CreateObject("AssetsBundles").Add<AssetsBundles>();
        // The events do not belong to one component, so the subscriptions of the previous boot go
        // first. A leftover one would write every event into the journal twice.
        subscriptions.clear();
        subscriptions.push_back(AssetsBundles::OnDownloadConfigCompleted().Connect([this] { Note("config"); }));
        // passes counts starts, not ends, which is why each wait also asks that IsDownloadingAsset
        // is false.
        subscriptions.push_back(AssetsBundles::OnDownloadAllAssetStart().Connect([this] {
            Note("allStart");
            ++passes;
        }));
        // Only the foreground pass shows up here: the expected journals hold two allStart entries
        // but a single allDone.
        subscriptions.push_back(AssetsBundles::OnDownloadAllAssetCompleted().Connect(
            [this](bool ok) { Note(std::string("allDone:") + (ok ? "ok" : "failed")); }));
        subscriptions.push_back(
            AssetsBundles::OnDownloadAssetStart().Connect([this](const std::string& name) { Note("start:" + name); }));
        subscriptions.push_back(AssetsBundles::OnDownloadAssetCompleted().Connect(
            [this](const std::string& name, bool ok) { Note("done:" + name + (ok ? ":ok" : ":failed")); }));
        test.Frame();
    }
    void Restart() {
        // Cache writes must reach the disk before the world is replaced, or the next component
        // could miss a bundle that was just stored. The server with its hit counts, the content
        // folder, errors and warnings all carry over, so a test that counts log lines clears them
        // itself.
        test.World().Service<engine::Files>().Flush();
        test.Restart();
        journal.clear();
        passes = 0;
        Boot();
    }
    void Note(std::string what) { journal.push_back(std::move(what)); }

    // The server address ends in /b, matching the paths set in the constructor. The platform must
    // be Linux to agree with the platform name the component reports.
    Json Platform(Json assets, bool enable = true) {
        return {{"platform", "Linux"}, {"url_server", server.Url("/b")}, {"enable", enable}, {"assets", assets}};
    }
    Json Config(Json assets) { return {{"ListPlatformBundleInfo", Json::array({Platform(std::move(assets))})}}; }

    // Announces a loaded core configuration pointing at the bundle configuration, and waits for both passes.
    void Load(const Json& config, int expectedPasses = 2) {
        server.Set("/bundles.json", config.dump());
        VrxCoreMobileInfo info;
        info.ConfigAppInfo.emplace();
        // ConfigAppInfo is optional and must be given a value before its address can be set.
        info.ConfigAppInfo->UrlAssetBundle = server.Url("/bundles.json");
        // Fires the event directly with success, so no VrxServices object or core configuration
        // file is needed.
        VrxServices::OnLoadConfigCompleted()(info, true);
        // A failed ASSERT leaves only Load, not the test that called it, so the caller's own
        // checks still run after a timeout.
        ASSERT_TRUE(testing_support::FramesUntil(test, [&] {
            // passes adds up until the next Restart. A second Load in the same world must
            // therefore expect 4, not 2.
            return std::count(journal.begin(), journal.end(), "config") > 0 && passes >= expectedPasses &&
                   !bundles->IsDownloadingAsset();
        }));
        // The background pass starts a frame after the foreground pass ends.
        for (int frame = 0; frame < 5; ++frame) {
            test.Frame();
            // Any activity restarts the count. After this reset the loop's increment makes frame
            // 1, so four more idle frames must pass before Load returns; with no activity at all
            // it runs five.
            if (bundles->IsDownloadingAsset()) frame = 0;
        }
    }
    Strings CacheFiles() {
        // Files still waiting to be written would be missing from the listing without this.
        test.World().Service<engine::Files>().Flush();
        Strings files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test.Folder()))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), test.Folder()).generic_string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(files.begin(), files.end());
        // Tests also put other files into this folder, such as outside.zip; only the cache
        // subfolder counts.
        std::erase_if(files, [](const std::string& file) { return !file.starts_with("bundles/"); });
        return files;
    }

    // Members are destroyed from last to first: the subscriptions and the server go before the
    // world, and the content folder outlives the world that reads from it.
    testing_support::ScratchFolder content;
    testing_support::TestWorld test;
    LoopbackServer server;
    // Points into the present world, which owns the component. Restart sets it anew, so a copy
    // must not be kept across one.
    AssetsBundles* bundles = nullptr;
    std::vector<engine::Subscription> subscriptions;
    Strings journal;
    int passes = 0;
    Strings errors;
    Strings warnings;
};

}  // namespace

// Covers the whole path, from VrxServices fetching the core configuration to assets read out of
// loaded bundles.
TEST_F(AssetsBundlesTest, ForegroundThenBackgroundPassFromTheCoreConfiguration) {
    // Music is listed first but not marked for the start, so it loads in the second pass, after
    // tiles.
    Json music = Bundle("music", 1, false);
    // This type and sub_type are what the query for Data and Music below finds; tiles has neither
    // and is found as Object.
    music["type"] = 3;
    music["sub_type"] = 2;
    server.Set("/bundles.json", Config(Json::array({music, Bundle("tiles", 1)})).dump());
    server.Set("/core.json", Json({{"ConfigAppInfo", {{"UrlAssetBundle", server.Url("/bundles.json")}}}}).dump());
    VrxServices& services = test.World().CreateObject("VrxServices").Add<VrxServices>();
    services.SetUrlCoreConfig(server.Url("/core.json"));
    services.Init();
    ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return passes >= 2 && !bundles->IsDownloadingAsset(); }));

    EXPECT_EQ(journal, (Strings{"config", "allStart", "start:tiles", "done:tiles:ok", "allDone:ok", "allStart",
                                "start:music", "done:music:ok"}));
    EXPECT_EQ(bundles->PlatformName(), "Linux");
    EXPECT_EQ(bundles->LoadedBundles().size(), 2u);

    auto png = bundles->GetAssetBundleRequest("tiles", "tiles/a.png");
    ASSERT_TRUE(png && png->Asset());
    EXPECT_EQ(*png->Asset()->bytes, "PNG-A");
    // The third argument filters by extension. A known bundle with no match gives a request whose
    // Asset is null, while an unknown bundle gives no request at all.
    EXPECT_FALSE(bundles->GetAssetBundleRequest("tiles", "tiles/a.png", ".txt")->Asset());
    EXPECT_EQ(bundles->GetAssetBundleRequest("sounds", "calm.ogg"), nullptr);

    std::vector<Strings> got;
    // Records one list of names per callback, so got shows how often the callback ran as well as
    // what it received.
    AssetsBundles::OnAssets names = [&](AssetsBundles::Assets assets) {
        Strings list;
        for (const auto& asset : assets) list.push_back(asset.name);
        got.push_back(list);
    };
    bundles->StartRoutine(bundles->AsyncLoadAllAssets("tiles", ".png", names));
    bundles->StartRoutine(bundles->AsyncLoadAllAssets(ETypeAssetBundle::Data, ESubTypeAssetBundle::Music, names));
    bundles->StartRoutine(bundles->AsyncLoadAllAssets(ETypeAssetBundle::Object, names));
    bundles->StartRoutine(bundles->AsyncLoadAllAssets(ETypeAssetBundle::Scene, names));
    bundles->StartRoutine(bundles->AsyncLoadAllAssetsByName("absent", names));
    test.Frames(2);
    // Five routines were started but four lists are expected, the last one empty, so one of the
    // final two queries must not call back at all.
    EXPECT_EQ(got, (std::vector<Strings>{
                       {"tiles/a.png", "tiles/b.png"}, {"calm.ogg"}, {"read.txt", "tiles/a.png", "tiles/b.png"}, {}}));

    // Loaded bundles are passed over, with no events.
    journal.clear();
    // The first two passes are still counted, so the wait is for 4.
    Load(Config(Json::array({music, Bundle("tiles", 1)})), 4);
    EXPECT_EQ(journal, (Strings{"config", "allStart", "allDone:ok", "allStart"}));
}

TEST_F(AssetsBundlesTest, AnUnchangedVersionComesFromTheCacheAndANewOneReplacesIt) {
    Load(Config(Json::array({Bundle("tiles", 3)})));
    EXPECT_EQ(server.Hits("/b/Linux/tiles"), 1);
    // The version is part of the file name, so a new version can never be mistaken for the old
    // file.
    EXPECT_EQ(CacheFiles(), (Strings{"bundles/tiles.v3.bundle"}));

    Restart();
    Load(Config(Json::array({Bundle("tiles", 3)})));
    // Nothing is in memory after the restart, so an unchanged hit count means that the bundle came
    // from disk.
    EXPECT_EQ(server.Hits("/b/Linux/tiles"), 1);
    // Index 3 follows config, allStart and start:tiles.
    EXPECT_EQ(journal[3], "done:tiles:ok");
    ASSERT_TRUE(bundles->GetAssetBundleRequest("tiles", "tiles/b.png")->Asset());

    Restart();
    Load(Config(Json::array({Bundle("tiles", 4)})));
    EXPECT_EQ(server.Hits("/b/Linux/tiles"), 2);
    // The v3 file is gone: storing version 4 also removed the older one.
    EXPECT_EQ(CacheFiles(), (Strings{"bundles/tiles.v4.bundle"}));
}

TEST_F(AssetsBundlesTest, ADamagedCacheEntryIsFetchedAgain) {
    Load(Config(Json::array({Bundle("tiles", 1)})));
    test.World().Service<engine::Files>().Flush();
    const auto cached = test.Folder() / "bundles/tiles.v1.bundle";
    std::string bytes;
    {
        std::ifstream in(cached, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // One byte of an asset changed (small assets are stored as they are), cut short, overwritten, emptied.
    const size_t asset = bytes.find("PNG-A");
    ASSERT_NE(asset, std::string::npos);
    std::string flipped = bytes;
    // Turns the P (0x50) into p (0x70). The length and the zip structure stay intact, so only a
    // check of the contents can notice it.
    flipped[asset] ^= 0x20;
    const std::string damages[] = {flipped, bytes.substr(0, bytes.size() / 2), std::string(bytes.size(), 'x'), ""};
    for (size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE(i);
        const std::string& damaged = damages[i];
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the restart reads it.
        std::ofstream(cached, std::ios::binary | std::ios::trunc) << damaged;
        Restart();
        // Warnings survive Restart; clearing them makes the count below belong to this round
        // alone.
        warnings.clear();
        Load(Config(Json::array({Bundle("tiles", 1)})));
        // The first load made one request and each damaged copy adds one: round 0 expects 2, round
        // 3 expects 5.
        EXPECT_EQ(server.Hits("/b/Linux/tiles"), static_cast<int>(i) + 2);
        EXPECT_EQ(journal[3], "done:tiles:ok");
        EXPECT_EQ(warnings.size(), 1u);
        // The good copy is stored under the same name again, and the next round damages that one.
        EXPECT_EQ(CacheFiles(), (Strings{"bundles/tiles.v1.bundle"}));
    }
}

TEST_F(AssetsBundlesTest, AFailedBundleIsReportedAndThePassGoesOn) {
    // The server delivers this body, so the failure comes from opening it; missing fails at the
    // request. Each logs one error, and neither leaves a cache file.
    server.Set("/b/Linux/broken", "this is not a zip");
    Load(Config(Json::array({Bundle("broken", 1), Bundle("missing", 1), Bundle("tiles", 1)})));
    EXPECT_EQ(journal, (Strings{"config", "allStart", "start:broken", "done:broken:failed", "start:missing",
                                "done:missing:failed", "start:tiles", "done:tiles:ok", "allDone:failed", "allStart"}));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(CacheFiles(), (Strings{"bundles/tiles.v1.bundle"}));
}

TEST_F(AssetsBundlesTest, NoBundleNameLeadsItsCacheFileOutOfTheCacheFolder) {
    const Strings names = {"../../escape", "..", ".", "a/b\\c", "%2E%2E", "/abs/olute", "C:\\win", "nul\x01"};
    Json assets = Json::array();
    // An explicit address lets all the names share one zip, so the name affects only the cache
    // file and not the request.
    for (const std::string& name : names) assets.push_back(Bundle(name, 1, true, server.Url("/b/Linux/tiles")));
    Load(Config(assets));
    EXPECT_EQ(bundles->LoadedBundles().size(), names.size());
    const Strings files = CacheFiles();
    // As many files as names also shows that no two names were turned into the same file name.
    EXPECT_EQ(files.size(), names.size());
    for (const std::string& file : files) {
        // The only slash allowed is the one after bundles.
        EXPECT_EQ(std::count(file.begin(), file.end(), '/'), 1) << file;
        EXPECT_TRUE(file.ends_with(".bundle")) << file;
    }
    // From bundles, two steps up would end beside the scratch folder, which is where an unchanged
    // first name would land.
    EXPECT_FALSE(std::filesystem::exists(test.Folder().parent_path() / "escape.v1.bundle"));
    for (const std::string& name : names) {
        const auto file = BundleCache::FileOf(BundleCache::CacheName(name), 7);
        ASSERT_TRUE(file) << name;
        // Normalizing resolves any dots first, so bundles/../x would give an empty parent and fail
        // here.
        EXPECT_EQ(std::filesystem::path(*file).lexically_normal().parent_path(), "bundles") << name;
    }
    EXPECT_FALSE(BundleCache::FileOf("", 1));
}

TEST_F(AssetsBundlesTest, LocalAddressesReachOnlyTheShippedContent) {
    const std::string zip = MakeZip({{"local.txt", "shipped"}});
    std::ofstream(content.Path() / "local.zip", std::ios::binary) << zip;
    // A copy outside the content, and a link inside the content that points at it.
    const auto outside = test.Folder() / "outside.zip";
    std::ofstream(outside, std::ios::binary) << zip;
    // The link's path lies inside the content but its target does not, so comparing path text
    // alone would let it through.
    std::filesystem::create_symlink(outside, content.Path() / "link.zip");
    const std::string root = content.Path().string();
    // The first two addresses name the same shipped zip, through the StreamingAssets alias and by
    // full path. climb starts with the content root and leaves it again through two dots, so a
    // plain prefix test would accept it.
    Load(Config(Json::array({
        Bundle("streaming", 1, true, "file://StreamingAssets/local.zip"),
        Bundle("direct", 1, true, "file://" + root + "/local.zip"),
        Bundle("climb", 1, true,
               "file://" + root + "/../" + outside.parent_path().filename().string() + "/outside.zip"),
        Bundle("absolute", 1, true, "file://" + outside.string()),
        Bundle("linked", 1, true, "file://" + root + "/link.zip"),
        Bundle("system", 1, true, "file:///etc/hostname"),
    })));
    EXPECT_EQ(journal,
              (Strings{"config", "allStart", "start:streaming", "done:streaming:ok", "start:direct", "done:direct:ok",
                       "start:climb", "done:climb:failed", "start:absolute", "done:absolute:failed", "start:linked",
                       "done:linked:failed", "start:system", "done:system:failed", "allDone:failed", "allStart"}));
    EXPECT_EQ(*bundles->GetAssetBundleRequest("streaming", "local.txt")->Asset()->bytes, "shipped");
    // Even the two bundles that loaded are not copied into the cache, since they came from local
    // files.
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(AssetsBundlesTest, AddressesOfBundles) {
    test.World().Service<engine::Content>().SetRoot("/data/app");
    struct Case {
        std::string url;
        std::string server;
        std::string name;
        std::string address;
    };
    // A plain name is joined to server and platform with exactly one slash, whether or not the
    // server ends in one. A name that starts with a slash is used as it is, an address without a
    // scheme is ignored, and empty parts add no slashes.
    const Case cases[] = {
        {"", "http://cdn/b", "tiles", "http://cdn/b/Android/tiles"},
        {"", "http://cdn/b/", "tiles", "http://cdn/b/Android/tiles"},
        {"", "http://cdn/b", "/root/tiles", "/root/tiles"},
        {"relative/path", "http://cdn", "tiles", "http://cdn/Android/tiles"},
        {"https://other/x.zip", "http://cdn", "tiles", "https://other/x.zip"},
        {"file://StreamingAssets/x", "http://cdn", "tiles", "jar:file:///data/app!/assets/x"},
        {"", "", "", "Android"},
    };
    for (const Case& one : cases) {
        VrxBundleInfo info;
        info.Name = one.name;
        info.UrlDownload = one.url;
        EXPECT_EQ(AssetsBundles::AddressOf(info, one.server, "Android"), one.address) << one.url << " " << one.name;
    }
}

TEST_F(AssetsBundlesTest, ARefusedConfigurationCountsAsAFailedFetch) {
    bundles->SetTextConfigLocal(Config(Json::array({Bundle("tiles", 1)})).dump());
    // In turn: text cut short, a list at the top, assets that are not a list, a type that is not
    // accepted, and a version given as text.
    const std::string refused[] = {"{\"ListPlatformBundleInfo\":[", "[]",
                                   R"({"ListPlatformBundleInfo":[{"assets":"x"}]})",
                                   R"({"ListPlatformBundleInfo":[{"platform":"Linux","assets":[{"type":9}]}]})",
                                   R"({"ListPlatformBundleInfo":[{"platform":"Linux","assets":[{"version":"1"}]}]})"};
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        Restart();
        // Restart made a new component, so the local text must be handed over again before the
        // event fires.
        bundles->SetTextConfigLocal(Config(Json::array({Bundle("tiles", 1)})).dump());
        errors.clear();
        // Load takes a parsed Json value and could not publish malformed text, so its steps are
        // repeated here by hand.
        server.Set("/bundles.json", text);
        VrxCoreMobileInfo info;
        info.ConfigAppInfo.emplace();
        info.ConfigAppInfo->UrlAssetBundle = server.Url("/bundles.json");
        VrxServices::OnLoadConfigCompleted()(info, true);
        ASSERT_TRUE(testing_support::FramesUntil(test, [&] { return passes >= 2 && !bundles->IsDownloadingAsset(); }));
        EXPECT_EQ(errors.size(), 1u);
        // Only the local text names tiles, so finding it proves that the fallback was used.
        EXPECT_EQ(bundles->LoadedBundles().count("tiles"), 1u);
    }
}

TEST_F(AssetsBundlesTest, PassesThatLoadNothing) {
    // No entry for this platform.
    Json other = Platform(Json::array({Bundle("tiles", 1)}));
    other["platform"] = "Android";
    // Expects 0 passes because no allStart is sent when no entry fits; waiting for 2 would time
    // out.
    Load(Json({{"ListPlatformBundleInfo", Json::array({other})}}), 0);
    EXPECT_EQ(journal, (Strings{"config", "allDone:failed"}));

    // An entry switched off fails the foreground pass.
    Restart();
    Load(Json({{"ListPlatformBundleInfo", Json::array({Platform(Json::array({Bundle("tiles", 1)}), false)})}}), 0);
    EXPECT_EQ(journal, (Strings{"config", "allDone:failed"}));

    // Another loading method loads nothing and succeeds.
    Restart();
    // The method belongs to the component, so it is set after Restart and before Load.
    bundles->SetDownloadAssetBundleMethod(EDownloadAssetBundleMethod::WebRequest);
    Load(Config(Json::array({Bundle("tiles", 1)})));
    EXPECT_EQ(journal, (Strings{"config", "allStart", "allDone:ok", "allStart"}));
    EXPECT_TRUE(bundles->LoadedBundles().empty());
    EXPECT_EQ(server.Hits("/b/Linux/tiles"), 0);
}

TEST(ContentBundle, OpensOnlyWholeZipsWithinTheLimits) {
    // Ten megabytes of zeros pack into a few kilobytes.
    const std::string bomb = MakeZip({{"zeros.bin", std::string(size_t{10} << 20, '\0')}});
    // The packed size must stay under 102,400 bytes for the next check to mean anything: the limit
    // of 1,048,576 then applies to the unpacked size.
    EXPECT_LT(bomb.size(), size_t{100} << 10);
    std::string error;
    EXPECT_EQ(ContentBundle::Open(bomb, error, size_t{1} << 20), nullptr);
    EXPECT_NE(error.find("unpacks to more than"), std::string::npos) << error;

    // Two entries, each within the limit, together beyond it.
    const std::string pair = MakeZip({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    EXPECT_EQ(ContentBundle::Open(pair, error, 1000), nullptr);
    // 600 and 600 make exactly 1200, so a total equal to the limit is still accepted.
    auto opened = ContentBundle::Open(pair, error, 1200);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Names(), (Strings{"a", "b"}));
    EXPECT_EQ(opened->All(".png").size(), 0u);

    Files many;
    // The loop includes MAX_ENTRIES itself and so makes one entry too many. Each name is a
    // different number, because equal names would replace each other in MakeZip.
    for (size_t i = 0; i <= ContentBundle::MAX_ENTRIES; ++i) many.emplace_back(std::to_string(i), "x");
    EXPECT_EQ(ContentBundle::Open(MakeZip(many), error), nullptr);
    EXPECT_EQ(ContentBundle::Open("", error), nullptr);
    // Starts with the signature of a zip's first header, but no central directory follows.
    EXPECT_EQ(ContentBundle::Open("PK\x03\x04 and then nothing", error), nullptr);
}
