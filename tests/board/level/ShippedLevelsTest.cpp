// Every level the game ships, dealt with several seeds: the deal must never need its fallback, and playing
// its pairs in the order placed, through the game's own Match, must win.
#include "board/game/Mahjong.h"
#include "board/testing/BoardFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>

using namespace board;
using namespace board_testing;

namespace {

// Seeds count from 1 up to and including this number, so it multiplies the running time of the
// whole test.
constexpr int SEEDS = 4;

// The environment variable wins; otherwise the folder is looked up relative to the working
// directory.
std::filesystem::path ContentFolder() {
    const char* set = std::getenv("LUMORA_CONTENT");
    return set ? std::filesystem::path(set) : std::filesystem::path("content");
}

// The level records of the built data model.
class JsonLevels : public ILevelSource {
public:
    std::map<std::pair<int, bool>, std::vector<LevelRecord>> packs;

    // A pack's key is its position in the JSON list. A pack without levels gets no entry in the
    // map, so LevelCount reports -1 for it, as for a pack that does not exist. A level without a
    // "tiles" key becomes a record with no tiles.
    explicit JsonLevels(const nlohmann::json& root) {
        for (bool daily : {false, true}) {
            const auto& list = root.value(daily ? "dailyPacks" : "packages", nlohmann::json::array());
            for (size_t p = 0; p < list.size(); ++p)
                for (const auto& level : list[p].value("levels", nlohmann::json::array())) {
                    LevelRecord record;
                    record.tiles = level.value("tiles", std::vector<std::string>{});
                    if (level.contains("tileSet") && level["tileSet"].is_array())
                        record.tileSet = level["tileSet"].get<std::vector<int>>();
                    packs[{static_cast<int>(p), daily}].push_back(std::move(record));
                }
        }
    }
    int LevelCount(int pack, bool daily) const override {
        auto found = packs.find({pack, daily});
        return found == packs.end() ? -1 : static_cast<int>(found->second.size());
    }
    // Both lookups throw when out of range, so callers must check LevelCount first.
    const LevelRecord& Record(int pack, int level, bool daily) const override {
        return packs.at({pack, daily}).at(level);
    }
    // With no rows, clock and stars fall back to the defaults of Level.
    std::optional<LevelRow> Row(int, int) const override { return std::nullopt; }
};

}  // namespace

TEST(ShippedLevels, EveryLevelDealsAndItsOrderWinsThroughMatch) {
    const auto file = ContentFolder() / "Config" / "Data.json";
    std::ifstream in(file);
    // Absent content skips the test instead of failing it, whereas a file that is there but cannot
    // be parsed fails below.
    if (!in) GTEST_SKIP() << "no built levels at " << file << " (build the levels content first)";
    // The last argument turns exceptions off: bad JSON yields a discarded value for the next line
    // to catch.
    const auto root = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(root.is_discarded()) << file << " is not JSON";
    const JsonLevels levels(root);
    if (levels.packs.empty()) GTEST_SKIP() << file << " holds no levels yet";

    int played = 0;
    std::vector<std::string> restarted;
    double worstMs = 0;
    std::string worst;
    for (const auto& [key, records] : levels.packs) {
        const auto [pack, daily] = key;
        for (size_t level = 0; level < records.size(); ++level)
            for (uint64_t seed = 1; seed <= SEEDS; ++seed) {
                const std::string name =
                    fmt::format("{} {} level {} seed {}", daily ? "month" : "package", pack, level, seed);
                SeededRandom random(seed);
                BoardLinks links;
                links.levels = &levels;
                links.random = &random;
                // Must exist before the game, because the deal runs in the game's constructor and
                // its log lines would otherwise be missed. A single line logged there fails the
                // level.
                LogCapture log;
                const auto start = std::chrono::steady_clock::now();
                Mahjong game(pack, static_cast<int>(level), nullptr, daily, false, false, links);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                if (ms > worstMs) worstMs = ms, worst = name;
                ASSERT_FALSE(game.CurrentLevel().DealFellBack()) << name << " needed the deal's fallback";
                // Starting the deal over is tolerated and just listed at the end; falling back is
                // a failure.
                if (game.CurrentLevel().DealFreshStarts() > 0) restarted.push_back(name);
                ASSERT_TRUE(log.lines.empty()) << name << ": " << log.lines.front();
                // Equal counts show that no string was skipped and no odd random tile was dropped.
                ASSERT_EQ(game.CurrentLevel().TileData().size(), records[level].tiles.size()) << name;
                for (const auto& [a, b] : game.CurrentLevel().DealOrder()) {
                    const TilePtr first =
                        game.Item(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.layer));
                    const TilePtr second =
                        game.Item(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.layer));
                    ASSERT_TRUE(first && second) << name;
                    // Matchable also requires both tiles to be free at this moment. Since the
                    // pairs are replayed in order, this proves that each pair is opened by the
                    // ones removed before it.
                    ASSERT_TRUE(TileUtil::IsTwoTileMatchable(*first, *second)) << name;
                    game.Match(first, second);
                }
                ASSERT_EQ(game.State(), GameState::WIN) << name;
                ++played;
            }
    }
    std::printf("%d deals played to a win; slowest %.2f ms (%s)\n", played, worstMs, worst.c_str());
    for (const auto& name : restarted) std::printf("  dealt after a fresh start: %s\n", name.c_str());
}
