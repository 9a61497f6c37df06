/*
 * Times how long board::Level takes to build a level, in two passes: a median over many seeds of
 * one made-up board, and the slowest deal among the shipped levels. Both passes feed the level
 * through an in-memory source, so reading files is not part of any timing. Figures leave through a
 * callback, which lets the same measure run under the bench's registry or from a small main of its
 * own. Log output is silenced for the whole run, and deals that fell back are counted instead.
 */
#include "DealBench.h"

#include "board/level/Level.h"
#include "board/level/TileString.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace bench {

namespace {

// An odd count, so that the sorted times have one true middle, index 150.
constexpr int MEDIAN_DEALS = 301;
constexpr int SEEDS_PER_LEVEL = 10;
// Each deal of the worst figure is timed this often and its fastest run kept, so that a moment the machine
// spent elsewhere is not taken for a slow deal.
constexpr int RUNS_PER_DEAL = 3;

// Must be filled before a level is built from it: Record hands out references into `packs`, and
// throws for a pack or level that is not there.
class Levels : public board::ILevelSource {
public:
    std::map<std::pair<int, bool>, std::vector<board::LevelRecord>> packs;

    int LevelCount(int pack, bool daily) const override {
        auto found = packs.find({pack, daily});
        // A pack that does not exist answers -1, which keeps it apart from one with 0 levels.
        return found == packs.end() ? -1 : static_cast<int>(found->second.size());
    }
    const board::LevelRecord& Record(int pack, int level, bool daily) const override {
        return packs.at({pack, daily}).at(level);
    }
    std::optional<board::LevelRow> Row(int, int) const override { return std::nullopt; }
};

// The environment variable wins, then the folder beside the executable, and a relative "content"
// if the link cannot be read.
std::filesystem::path ContentFolder() {
    if (const char* set = std::getenv("LUMORA_CONTENT")) return set;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("content") : self.parent_path() / "content";
}

// Adds nothing when the file is missing or is not valid JSON; the caller then finds no shipped
// levels to time.
void ReadShipped(Levels& levels) {
    std::ifstream in(ContentFolder() / "Config" / "Data.json");
    if (!in) return;
    // The false turns parse exceptions off, so bad text comes back as a discarded value.
    const auto root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded()) return;
    for (bool daily : {false, true}) {
        const auto& list = root.value(daily ? "dailyPacks" : "packages", nlohmann::json::array());
        for (size_t p = 0; p < list.size(); ++p)
            for (const auto& level : list[p].value("levels", nlohmann::json::array())) {
                board::LevelRecord record;
                record.tiles = level.value("tiles", std::vector<std::string>{});
                if (level.contains("tileSet") && level["tileSet"].is_array())
                    record.tileSet = level["tileSet"].get<std::vector<int>>();
                // Appending in file order makes a level's index here its position in its pack.
                levels.packs[{static_cast<int>(p), daily}].push_back(std::move(record));
            }
    }
}

// 144 random tiles in three layers: 9 x 8, then 8 x 7 half a tile in, then 4 x 4 on top.
board::LevelRecord Board144() {
    board::LevelRecord record;
    // Positions count half tiles, so neighbours lie 2 apart and an offset of 1 shifts a layer by
    // half a tile both ways. `left` shifts it sideways only: the top layer starts at x = 5. The
    // layers hold 72 + 56 + 16 = 144 tiles.
    auto add = [&](int w, int h, int offset, int left, int layer) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                record.tiles.push_back(
                    board::TileString{0, false, left + 2 * x + offset, 2 * y + offset, layer}.Format(false));
    };
    add(9, 8, 0, 0, 0);
    add(8, 7, 1, 0, 1);
    add(4, 4, 0, 5, 2);
    return record;
}

// Milliseconds to build (decode and deal) one level.
double TimeLevel(const board::BoardLinks& links, int pack, int level, bool daily, bool& fellBack) {
    const auto start = std::chrono::steady_clock::now();
    board::Level built(pack, level, nullptr, daily, false, links);
    const auto end = std::chrono::steady_clock::now();
    // Read after the clock has stopped, and overwritten by each call, so a caller sees its latest
    // build only.
    fellBack = built.DealFellBack();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

void MeasureDeal(const DealFigure& report) {
    // The fallback's log line would flood the figures; it is counted instead.
    engine::Log::SetHandler([](engine::LogLevel, std::string_view) {});
    int fallbacks = 0;
    bool fellBack = false;

    Levels single;
    single.packs[{0, false}].push_back(Board144());
    std::vector<double> times;
    for (int seed = 1; seed <= MEDIAN_DEALS; ++seed) {
        // A fresh generator for each seed gives the same 301 boards on every run of the bench. It
        // must outlive the build, since the links hold just a pointer to it.
        board::SeededRandom random(seed);
        board::BoardLinks links;
        links.levels = &single;
        links.random = &random;
        times.push_back(TimeLevel(links, 0, 0, false, fellBack));
        fallbacks += fellBack;
    }
    std::sort(times.begin(), times.end());
    report("deal_median_ms", times[times.size() / 2]);

    Levels shipped;
    ReadShipped(shipped);
    double worst = 0;
    int count = 0;
    for (const auto& [key, records] : shipped.packs)
        for (size_t level = 0; level < records.size(); ++level, ++count)
            for (int seed = 1; seed <= SEEDS_PER_LEVEL; ++seed) {
                board::BoardLinks links;
                links.levels = &shipped;
                double fastest = 0;
                for (int run = 0; run < RUNS_PER_DEAL; ++run) {
                    // The same seed deals the same board each run.
                    board::SeededRandom random(seed);
                    links.random = &random;
                    const double ms = TimeLevel(links, key.first, static_cast<int>(level), key.second, fellBack);
                    // The first run is taken as it is, because the initial 0 would win every min.
                    // Runs of 3.1, 2.4 and 2.9 ms leave 2.4.
                    fastest = run == 0 ? ms : std::min(fastest, ms);
                }
                worst = std::max(worst, fastest);
                // Outside the loop over runs, so a deal that falls back counts once, not three
                // times.
                fallbacks += fellBack;
            }
    // With no shipped levels there is no worst deal to report, and deal_levels then shows 0.
    if (count > 0) report("deal_worst_ms", worst);
    report("deal_levels", count);
    report("deal_fallbacks", fallbacks);
    // Takes the silencing handler out again for whatever runs after this measure.
    engine::Log::SetHandler({});
}

}  // namespace bench

#if __has_include("Bench.h")
#include "Bench.h"

// Registers while statics are initialized, before main walks the list.
static const bench::Register boardDeal("board_deal", [](bench::Report& report) {
    bench::MeasureDeal([&report](const std::string& name, double value) { report.Add(name, value); });
});
#else
// Until the bench's registry is here, the deal's figures run on their own.
int main() {
    bench::MeasureDeal([](const std::string& name, double value) { std::printf("%s %.6g\n", name.c_str(), value); });
    return 0;
}
#endif
