// Every file the game reads, broken on purpose and fed to it: the files of the writable folder (the saved
// board, the profile, the settings, the game services' and the store's files, the services override and
// downloaded tables) and the built content (the data model, the tables, the string and theme tables, the
// stand-in cloud's configuration) each go through a launch that draws frames, a quit that saves, and a
// second launch that must read back all the game wrote. Tile-set bundles go through opening and reading
// every asset. No mutation may crash or hang the game.
//
// The short run does a few thousand mutations; the long run spreads as many as it is given over the files:
//   LUMORA_FUZZ=100000 ctest --preset release -R Fuzz -V
// (under `cmake --preset sanitize` as well, with --preset sanitize).
#include "app/bot/Bot.h"
#include "app/fuzz/Mutator.h"

#include "data/bundles/ContentBundle.h"
#include "data/storage/EncryptionHelper.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "play/board_view/UIController.h"
#include "core/screens/Scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

using testing_support::Bot;
using testing_support::Mutator;
using testing_support::ScratchFolder;
using testing_support::TestWorld;
namespace fs = std::filesystem;

namespace {

constexpr int SHORT_RUN = 3000;
constexpr double LAUNCH_SECONDS = 3;

int Mutations() {
    const char* set = std::getenv("LUMORA_FUZZ");
    return set ? std::max(1, std::atoi(set)) : SHORT_RUN;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct ErrorCount {
    ErrorCount() {
        engine::Log::SetHandler([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(lock);
            if (level == engine::LogLevel::Error) lines += std::string(text) + "\n";
        });
    }
    ~ErrorCount() { engine::Log::SetHandler({}); }
    std::string Take() {
        std::lock_guard guard(lock);
        return std::exchange(lines, {});
    }
    std::mutex lock;
    std::string lines;
};

// A launch that goes as far as a board or a popup, with frames drawn on the way.
void Launch(Bot& bot) {
    bot.Boot();
    bot.WaitUntil([&] { return bot.BoardTakesTaps() || Korvane::Scene::IsPopupOpen(); }, LAUNCH_SECONDS);
    bot.WaitUntil([] { return false; }, 0.1);
}

// The built content as links to the real one, so that one file of it can be swapped for broken bytes.
class ContentFarm {
public:
    explicit ContentFarm(const fs::path& real) {
        for (const auto& entry : fs::directory_iterator(real)) Link(entry.path(), folder.Path() / entry.path().filename());
    }
    const fs::path& Path() const { return folder.Path(); }
    // Makes the folders of `relative` real, so that its file can be replaced alone.
    void Open(const fs::path& relative) {
        fs::path at = folder.Path();
        for (const auto& part : relative.parent_path()) {
            at /= part;
            if (!fs::is_symlink(at)) continue;
            const fs::path target = fs::read_symlink(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const auto& entry : fs::directory_iterator(target)) Link(entry.path(), at / entry.path().filename());
        }
    }
    void Swap(const fs::path& relative, const std::string& bytes) {
        fs::remove(folder.Path() / relative);
        Put(folder.Path() / relative, bytes);
    }
    void Restore(const fs::path& relative, const fs::path& real) {
        fs::remove(folder.Path() / relative);
        Link(real / relative, folder.Path() / relative);
    }

private:
    static void Link(const fs::path& target, const fs::path& at) { fs::create_symlink(fs::absolute(target), at); }
    ScratchFolder folder;
};

// The files a player's folder holds after a first session: a level begun and a pair matched.
std::map<std::string, std::string> PlayedFolder() {
    TestWorld test;
    Bot bot(test);
    bot.Boot();
    EXPECT_TRUE(bot.WaitForPopup("TutorialPopup", 20));
    bot.Press("LetsPlay");
    EXPECT_TRUE(bot.WaitForBoard());
    EXPECT_TRUE(bot.MatchPair());
    bot.WaitUntil([] { return false; }, 1);
    test.Restart();
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(test.Folder()))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), test.Folder()).string()] = Slurp(entry.path());
    return files;
}

struct Target {
    std::string name;
    bool content;  // in the built content, else in the writable folder
    std::string seed;
};

}  // namespace

TEST(Fuzz, NoBrokenFileCrashesOrHangsALaunchADrawnFrameOrTheSaveAfterIt) {
    const int total = Mutations();
    const char* given = std::getenv("LUMORA_CONTENT");
    const std::string realContent = given ? given : "content";
    const fs::path content = fs::absolute(realContent);
    std::map<std::string, std::string> folder = PlayedFolder();
    for (const char* name : {"save", "datagame", "settings.json"}) ASSERT_TRUE(folder.count(name)) << name;
    // Files a first session need not write, as another session would leave them.
    folder.try_emplace("store-ledger.json", R"({"owned":["iap.vrx.mahjong.removeads","iap.vrx.mahjong.unlock"]})");
    folder.try_emplace("games.json", 
                       R"({"signedIn":true,"boards":{"stars":{"best":12,"rivals":[5,40]}},"achievements":{"first":100.0},)"
                       R"("stats":{"churnProbability":0.1,"daysSinceLastPlayed":2,"numberOfPurchases":1,)"
                       R"("numberOfSessions":3,"sessionPercentile":0.5,"spendPercentile":0.2}})");
    folder.try_emplace("services.json", Slurp(content / "Config/Services.json"));
    for (const char* table : {"level", "itemconfig", "general"})
        folder.try_emplace(fmt::format("config/{}.csv", table), Slurp(content / fmt::format("Config/{}.csv", table)));

    std::vector<Target> targets;
    for (const auto& [name, bytes] : folder)
        if (name.find(".unreadable-") == std::string::npos) targets.push_back({name, false, bytes});
    for (const char* name : {"Config/Data.json", "Config/level.csv", "Config/itemconfig.csv", "Config/general.csv",
                             "Config/LangText.csv", "Config/ThemeSettings.json", "Config/SoundSettings.json",
                             "Config/ConsentSettings.json", "Config/Services.json", "StringTable.csv",
                             "Cloud/config.json"})
        if (fs::exists(content / name)) targets.push_back({name, true, Slurp(content / name)});
    std::vector<std::string> bundles;
    if (fs::exists(content / "Cloud"))
        for (const auto& entry : fs::recursive_directory_iterator(content / "Cloud"))
            if (entry.is_regular_file() && entry.path().extension() != ".json") bundles.push_back(Slurp(entry.path()));

    std::vector<std::string> donors;
    for (const Target& target : targets) donors.push_back(target.seed);
    const Mutator mutator(donors);
    ContentFarm farm(content);
    ::setenv("LUMORA_CONTENT", farm.Path().c_str(), 1);
    std::mt19937_64 random(20261229);
    ErrorCount errors;

    // The profile is enciphered: half its mutations break the text inside, so that they reach its reader.
    const auto start = std::chrono::steady_clock::now();
    const int bundleShare = bundles.empty() ? 0 : total / 20;
    const int launches = total - bundleShare;
    int done = 0;
    for (int i = 0; i < launches; ++i, ++done) {
        const Target& target = targets[static_cast<size_t>(i) % targets.size()];
        const bool inside = target.name == "datagame" && (i / targets.size()) % 2 == 1;
        SCOPED_TRACE(fmt::format("mutation {} of {}{}", i, target.name, inside ? " (deciphered)" : ""));
        TestWorld test(static_cast<uint64_t>(i));
        std::string broken;
        if (inside) {
            const auto plain = EncryptionHelper::Decrypt(target.seed, true);
            ASSERT_TRUE(plain);
            broken = EncryptionHelper::Encrypt(mutator.Mutate(*plain, random), true);
        } else {
            broken = mutator.Mutate(target.seed, random);
        }
        for (const auto& [name, bytes] : folder) Put(test.Folder() / name, bytes);
        if (target.content) {
            farm.Open(target.name);
            farm.Swap(target.name, broken);
        } else {
            Put(test.Folder() / target.name, broken);
        }
        test.Restart();  // over the broken file
        {
            Bot bot(test);
            Launch(bot);
            test.Restart();  // the quit saves
            errors.Take();
            Launch(bot);
            test.World().Service<engine::Files>().Flush();
            const std::string second = errors.Take();
            if (!target.content) {
                EXPECT_EQ(second, "") << "the second launch cannot read what the first one wrote after "
                                      << target.name << " was broken";
            }
        }
        if (target.content) farm.Restore(target.name, content);
        if (::testing::Test::HasFailure()) break;
    }
    for (int i = 0; i < bundleShare && !::testing::Test::HasFailure(); ++i, ++done) {
        const std::string broken = mutator.Mutate(bundles[static_cast<size_t>(i) % bundles.size()], random);
        std::string error;
        if (auto bundle = ContentBundle::Open(broken, error)) {
            for (const BundleAsset& asset : bundle->All()) EXPECT_TRUE(asset.bytes);
        }
    }
    ::setenv("LUMORA_CONTENT", realContent.c_str(), 1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("fuzz: {} mutations of {} files and {} bundles in {:.0f} s\n", done, targets.size(), bundles.size(),
               seconds);
}
