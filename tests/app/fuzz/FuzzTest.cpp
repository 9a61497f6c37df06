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

#include "core/screens/Scene.h"
#include "data/bundles/ContentBundle.h"
#include "data/config/DataConfig.h"
#include "data/config/MyCSV.h"
#include "data/config/SaveState.h"
#include "data/localization/Locale.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/EncryptionHelper.h"
#include "data/storage/ServiceSettings.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/Settings.h"
#include "platform/games/Games.h"
#include "platform/store/Store.h"
#include "services/consent/Consent.h"
#include "ui/themes/Theme.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <unordered_map>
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
constexpr int LAUNCH_EVERY = 50;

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
        for (const auto& entry : fs::directory_iterator(real))
            Link(entry.path(), folder.Path() / entry.path().filename());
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

using Json = nlohmann::ordered_json;
using Reader = std::function<void(engine::World&, const std::string& bytes)>;

// How the game reads a file when it loads it, in a world over the broken file with nothing else made: the
// way most mutations go, as a whole launch takes a second. None for a file only a launch reads.
Reader ReaderOf(const std::string& name) {
    if (name == "save")
        return [](engine::World&, const std::string& bytes) {
            const std::string_view text = std::string_view(bytes).starts_with("\xEF\xBB\xBF")
                                              ? std::string_view(bytes).substr(3)
                                              : std::string_view(bytes);
            if (auto read = SaveState::FromJson(engine::ParseJson<Json>(text))) {
                EXPECT_TRUE(SaveState::FromJson(Json::parse(read->ToJson()))) << "its own write does not read";
            }
        };
    if (name == "datagame")
        return [](engine::World&, const std::string&) {
            DataGameSave::CheckInit();
            DataGameSave::SaveToLocal();
        };
    if (name == "settings.json")
        return [](engine::World& world, const std::string&) {
            world.Service<engine::Settings>().SetInt("fuzz", 1);
            world.Service<engine::Settings>().Save();
        };
    if (name == "games.json")
        return [](engine::World& world, const std::string&) { platform::LocalGameServices games(world); };
    if (name == "store-ledger.json")
        return [](engine::World& world, const std::string&) { platform::LocalStore store(world); };
    if (name == "services.json" || name == "Config/Services.json")
        return [](engine::World&, const std::string&) {
            ServiceSettings().GetString(ServiceSettings::PROFILE_PASS_PHRASE);
        };
    if (name.ends_with("level.csv"))
        return [](engine::World&, const std::string& bytes) {
            nlohmann::ordered_map<std::string, LevelConfig> levels;
            std::string error;
            DataConfig::ReadLevels(MyCSV::ReadTable(bytes), levels, true, error);
        };
    if (name.ends_with("itemconfig.csv"))
        return [](engine::World&, const std::string& bytes) {
            DataConfig::ItemLists items;
            std::string error;
            DataConfig::ReadItems(MyCSV::ReadTable(bytes), items, error);
        };
    if (name.ends_with("general.csv")) return [](engine::World&, const std::string& bytes) { MyCSV::ReadTable(bytes); };
    if (name == "Config/Data.json")
        return [](engine::World&, const std::string& bytes) {
            std::string error;
            Data::DataRoot::FromJson(engine::ParseJson<Json>(bytes), error);
        };
    if (name.ends_with("LangText.csv") || name == "StringTable.csv")
        return [](engine::World&, const std::string& bytes) {
            std::unordered_map<std::string, std::string> table;
            Locale::LoadStringTable(bytes, LocaleType::EN, table);
        };
    if (name == "Config/ThemeSettings.json")
        return [](engine::World&, const std::string& bytes) { Theme::Parse(bytes); };
    if (name == "Config/ConsentSettings.json")
        return [](engine::World&, const std::string&) { ConsentSetting::Load(); };
    return {};
}

// The files a launch reads from the writable folder, and from the built content.
const std::vector<std::string> FOLDER_FILES = {
    "save",          "datagame",         "settings.json",         "games.json",        "store-ledger.json",
    "services.json", "config/level.csv", "config/itemconfig.csv", "config/general.csv"};
const std::vector<std::string> CONTENT_FILES = {
    "Config/Data.json",     "Config/level.csv",          "Config/itemconfig.csv",     "Config/general.csv",
    "Config/LangText.csv",  "Config/ThemeSettings.json", "Config/SoundSettings.json", "Config/ConsentSettings.json",
    "Config/Services.json", "StringTable.csv",           "Cloud/config.json"};
const std::string BUNDLES = "tile-set bundles";

std::vector<std::string> AllTargets() {
    std::vector<std::string> all = FOLDER_FILES;
    all.insert(all.end(), CONTENT_FILES.begin(), CONTENT_FILES.end());
    all.push_back(BUNDLES);
    return all;
}

class Fuzz : public ::testing::TestWithParam<std::string> {};

// How many mutations of `name` the run makes, so that all files together make as many as it is given. A
// file only a launch reads takes every LAUNCH_EVERY-th of an even share, through launches alone; the files
// with a reader share the rest.
int ShareOf(const std::string& name) {
    const std::vector<std::string> targets = AllTargets();
    const int even = std::max(1, Mutations() / static_cast<int>(targets.size()));
    const auto launchesOnly = [](const std::string& target) { return target != BUNDLES && !ReaderOf(target); };
    if (launchesOnly(name)) return even;
    const int byLaunches = (even + LAUNCH_EVERY - 1) / LAUNCH_EVERY;
    const auto without = std::count_if(targets.begin(), targets.end(), launchesOnly);
    const int rest = std::max(0, Mutations() - static_cast<int>(without) * byLaunches);
    const int readers = static_cast<int>(targets.size() - static_cast<size_t>(without));
    return std::max(1, (rest + readers - 1) / readers);
}

// Points the test worlds at another content folder while it lives.
class ContentAt {
public:
    ContentAt(const fs::path& folder, std::string real) : real(std::move(real)) {
        ::setenv("LUMORA_CONTENT", folder.c_str(), 1);
    }
    ContentAt(const ContentAt&) = delete;
    ContentAt& operator=(const ContentAt&) = delete;
    ~ContentAt() { ::setenv("LUMORA_CONTENT", real.c_str(), 1); }

private:
    std::string real;
};

}  // namespace

// Each file's share of the run: every LAUNCH_EVERY-th mutation through a launch, a quit and a second launch
// that must read all the first one wrote without an error; the others through the file's reader.
TEST_P(Fuzz, NoBrokenFileCrashesOrHangsALaunchADrawnFrameOrTheSaveAfterIt) {
    const std::string& name = GetParam();
    const int share = ShareOf(name);
    const char* given = std::getenv("LUMORA_CONTENT");
    const std::string realContent = given ? given : "content";
    const fs::path content = fs::absolute(realContent);

    std::map<std::string, std::string> folder = PlayedFolder();
    for (const char* file : {"save", "datagame", "settings.json"}) ASSERT_TRUE(folder.count(file)) << file;
    // Files a first session need not write, as another session would leave them.
    folder.try_emplace("store-ledger.json", R"({"owned":["iap.vrx.mahjong.removeads","iap.vrx.mahjong.package"]})");
    folder.try_emplace(
        "games.json",
        R"({"signedIn":true,"boards":{"stars":{"best":12,"rivals":[5,40]}},"achievements":{"first":100.0},)"
        R"("stats":{"churnProbability":0.1,"daysSinceLastPlayed":2,"numberOfPurchases":1,)"
        R"("numberOfSessions":3,"sessionPercentile":0.5,"spendPercentile":0.2}})");
    folder.try_emplace("services.json", Slurp(content / "Config/Services.json"));
    for (const char* table : {"level", "itemconfig", "general"})
        folder.try_emplace(fmt::format("config/{}.csv", table), Slurp(content / fmt::format("Config/{}.csv", table)));
    std::erase_if(folder, [](const auto& entry) { return entry.first.find(".unreadable-") != std::string::npos; });

    std::vector<std::string> donors;
    for (const auto& [file, bytes] : folder) donors.push_back(bytes);
    for (const std::string& file : CONTENT_FILES) donors.push_back(Slurp(content / file));
    const Mutator mutator(donors);
    std::mt19937_64 random(std::hash<std::string>()(name));
    const auto start = std::chrono::steady_clock::now();
    int done = 0, launched = 0;

    if (name == BUNDLES) {
        std::vector<std::string> bundles;
        for (const auto& entry : fs::recursive_directory_iterator(content / "Cloud"))
            if (entry.is_regular_file() && entry.path().extension() != ".json") bundles.push_back(Slurp(entry.path()));
        ASSERT_FALSE(bundles.empty());
        for (; done < share; ++done) {
            const std::string broken = mutator.Mutate(bundles[static_cast<size_t>(done) % bundles.size()], random);
            std::string error;
            if (auto bundle = ContentBundle::Open(broken, error)) {
                for (const BundleAsset& asset : bundle->All()) EXPECT_TRUE(asset.bytes);
            }
        }
        fmt::print("fuzz: {} mutations of {} opened\n", done, name);
        return;
    }

    const bool inContent = !folder.count(name);
    const std::string seed = inContent ? Slurp(content / name) : folder.at(name);
    ASSERT_FALSE(seed.empty()) << name;
    const Reader reader = ReaderOf(name);
    ContentFarm farm(content);
    if (inContent) farm.Open(name);
    const ContentAt farmed(farm.Path(), realContent);
    ErrorCount errors;
    for (int i = 0; i < share && !::testing::Test::HasFailure(); ++i) {
        const bool launch = i % LAUNCH_EVERY == 0;
        if (!launch && !reader) continue;
        // The profile is enciphered: half its mutations break the text inside, so that they reach its reader.
        const bool inside = name == "datagame" && i % 2 == 1;
        SCOPED_TRACE(fmt::format("mutation {} of {}{}", i, name, inside ? " (deciphered)" : ""));
        TestWorld test(static_cast<uint64_t>(i));
        std::string broken;
        if (inside) {
            const auto plain = EncryptionHelper::Decrypt(seed, true);
            ASSERT_TRUE(plain);
            broken = EncryptionHelper::Encrypt(mutator.Mutate(*plain, random), true);
        } else {
            broken = mutator.Mutate(seed, random);
        }
        for (const auto& [file, bytes] : folder) Put(test.Folder() / file, bytes);
        if (inContent)
            farm.Swap(name, broken);
        else
            Put(test.Folder() / name, broken);
        test.Restart();  // over the broken file
        ++done;
        if (!launch) {
            reader(test.World(), broken);
            continue;
        }
        ++launched;
        Bot bot(test);
        Launch(bot);
        test.Restart();  // the quit saves
        errors.Take();
        Launch(bot);
        test.World().Service<engine::Files>().Flush();
        const std::string second = errors.Take();
        if (!inContent) {
            EXPECT_EQ(second, "") << "the second launch cannot read what the first one wrote";
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("fuzz: {} mutations of {}, {} of them through a launch, in {:.0f} s\n", done, name, launched, seconds);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, Fuzz, ::testing::ValuesIn(AllTargets()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
