// The assembled game's figures. Each run boots the game as its program does (the assembled scenes, "Empty"
// first) in a fresh folder, in a world with no window on the stepped clock, and plays it through the bot's
// real taps. Frame times are the wall time of a world step: update, saving and building the draw list.
#include "Bench.h"

#include "app/bot/Bot.h"
#include "board/game/Mahjong.h"
#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "play/board_view/EndlessMode.h"
#include "play/board_view/UIController.h"
#include "play/hud/ComboTimer.h"
#include "play/scene/PlaySceneHandler.h"
#include "play/tiles/TileUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::Bot;
using testing_support::TestWorld;

constexpr int STARTUPS = 5;
constexpr double BOOT_SECONDS = 20;
constexpr double SETTLE_SECONDS = 3;
constexpr double IDLE_SECONDS = 5;
constexpr double COMBO_SECONDS_AT_MOST = 40;
constexpr int ENDLESS_EARLY = 50;
constexpr int ENDLESS_LATE = 2000;
// Frame times are taken over the pairs just after each mark, whole levels of them, on the thread's
// processor clock: a ratio of two windows seconds apart on the wall measures the machine's other work too.
constexpr int ENDLESS_WINDOW = 100;
// The endless clock is topped up, as a bonus tile would, whenever it runs this low.
constexpr int ENDLESS_LOW_SECONDS = 30;
// Nothing to tap for this long: the game has stalled.
constexpr double STALL_SECONDS = 30;
// A level the bot has not finished in ten minutes of frames is measured that far.
constexpr size_t LEVEL_FRAMES_AT_MOST = 36000;

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(std::ceil(share * values.size())) - 1);
    return values[at];
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024.0 * 1024.0);
}

// The saved board of a launch that names a level and leaves its tiles to the deal.
void WriteLevelSave(const TestWorld& test, int pack, int level, bool daily) {
    std::ofstream(test.Folder() / DataConfig::SAVE_FILE)
        << fmt::format(R"({{"tiles":[],"undo_steps":[],"lastLevel":{},"lastPackage":{},"isDaily":{},)"
                       R"("timeAmount":0,"isTimeGame":0,"tileMatcheds":0}})",
                       level, pack, daily ? 1 : 0);
}

// Taps a free pair and goes on without waiting for it to leave, as a quick player does; false when no pair
// could be tapped this time.
bool TapPair(Bot& bot) {
    if (!bot.BoardTakesTaps()) return false;
    const auto pair = bot.FreePair();
    return pair && bot.TapTile(*(*pair)[0]) && bot.TapTile(*(*pair)[1]);
}

// Unmatched tiles whose views are shown on a camera's screen.
int TilesDrawn(Bot& bot) {
    UIController* board = UIController::Instance();
    if (!board) return 0;
    int drawn = 0;
    for (const auto& held : board->State().tiles) {
        TileUI* view = held.Get();
        if (view && view->GetTile() && !view->GetTile()->IsMatched() && view->GetObject().ActiveInHierarchy() &&
            bot.GetDriver().CentreOnScreen(view->GetObject()))
            ++drawn;
    }
    return drawn;
}

// From a first launch to the end of the first frame drawn with the play scene, the world's making included.
void MeasureStartup(bench::Report& report) {
    std::vector<double> taken;
    for (int run = 0; run < STARTUPS; ++run) {
        const auto start = std::chrono::steady_clock::now();
        TestWorld test;
        Bot bot(test);
        bot.Boot();
        bool present = false;
        for (int frame = 0; frame < BOOT_SECONDS / TestWorld::FRAME && !present; ++frame) {
            present = PlaySceneHandler::Instance() != nullptr;
            test.Frame();
        }
        if (!present) return;
        taken.push_back(Since(start));
    }
    report.Add("startup_ms", bench::Median(taken));
}

// The level with the most tiles, packages and daily levels alike.
struct Largest {
    int pack = 0, level = 0, tiles = 0;
    bool daily = false;
};

Largest FindLargest() {
    Largest best;
    const Data::DataRoot* root = DataContainer::Root();
    if (!root) return best;
    const auto consider = [&](const auto& packs, bool daily) {
        for (size_t pack = 0; pack < packs.size(); ++pack)
            for (size_t level = 0; level < packs[pack].levels.size(); ++level) {
                const int tiles = static_cast<int>(packs[pack].levels[level].tiles.size());
                if (tiles > best.tiles) best = {static_cast<int>(pack), static_cast<int>(level), tiles, daily};
            }
    };
    consider(root->packages, false);
    consider(root->dailyPacks, true);
    return best;
}

// The largest level with its HUD: its draw calls, presents while the clock runs and nobody taps, and the
// frames of the bot matching it to its end.
void MeasureLargestLevel(bench::Report& report) {
    TestWorld test;
    Bot bot(test);
    bot.Boot();
    if (!bot.WaitUntil([] { return DataContainer::Root() != nullptr; }, BOOT_SECONDS)) return;
    const Largest largest = FindLargest();
    test.Restart();
    WriteLevelSave(test, largest.pack, largest.level, largest.daily);
    bot.Boot();
    bot.WaitUntil([&] { return bot.BoardTakesTaps() || Korvane::Scene::IsPopupOpen("TutorialPopup"); }, BOOT_SECONDS);
    if (Korvane::Scene::IsPopupOpen("TutorialPopup") && bot.WaitForPopup("TutorialPopup")) bot.Press("LetsPlay");
    if (!bot.WaitForBoard(BOOT_SECONDS)) return;
    report.Add("largest_level_tiles", largest.tiles);

    auto& renderer = test.World().Service<engine::Renderer>();
    bot.WaitUntil([] { return false; }, SETTLE_SECONDS);
    report.Add("draw_calls", renderer.GetStats().drawCalls);

    // The first pair starts the clock; then the board is left alone. A player thinking has let the combo
    // dial run down: its draining is the answer to the last match, so the count starts once it is empty.
    if (!bot.MatchPair()) return;
    bot.WaitUntil([] { return false; }, SETTLE_SECONDS);
    bot.WaitUntil(
        [&test] {
            const engine::Object* dial = test.World().FindObject("ComboTimer");
            const ComboTimer* combo = dial ? dial->Get<ComboTimer>() : nullptr;
            return !combo || combo->Ratio() <= 0;
        },
        COMBO_SECONDS_AT_MOST);
    const long before = renderer.GetStats().presents;
    bot.WaitUntil([] { return false; }, IDLE_SECONDS);
    report.Add("idle_presents_per_s", static_cast<double>(renderer.GetStats().presents - before) / IDLE_SECONDS);

    std::vector<double> frames;
    test.RecordSteps(&frames);
    const board::Mahjong* game = PlaySceneHandler::CurrentGame();
    while (game == PlaySceneHandler::CurrentGame() && game->State() == board::GameState::PLAY &&
           frames.size() < LEVEL_FRAMES_AT_MOST)
        if (!TapPair(bot)) test.Frame();
    test.RecordSteps(nullptr);
    report.Add("frame_median_ms", bench::Median(frames));
    report.Add("frame_p99_ms", Percentile(frames, 0.99));
}

// The endless mode from the home popup, played past 2,000 pairs; then a restart resumes it.
void MeasureEndless(bench::Report& report) {
    TestWorld test;
    Bot bot(test);
    bot.Boot();
    if (!bot.WaitForPopup("TutorialPopup", BOOT_SECONDS) || !bot.Press("LetsPlay") || !bot.WaitForBoard()) return;
    if (!bot.Press("HomeButton") || !bot.WaitForPopup("LevelPopup") || !bot.Press("MenuEndless")) return;
    if (!bot.WaitUntil([] { return GameStatics::Get().IsTimeGame; }, 5) || !bot.WaitForBoard()) return;

    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<double> early, late;
    int pairs = 0;
    board::Mahjong* game = PlaySceneHandler::CurrentGame();
    double stalled = 0;
    while (pairs < ENDLESS_LATE + ENDLESS_WINDOW && game && game == PlaySceneHandler::CurrentGame()) {
        if (UIController* board = UIController::Instance();
            board && board->GetRemainTime() < ENDLESS_LOW_SECONDS && game->State() == board::GameState::PLAY)
            board->AddBonusTimer();
        const auto after = [pairs](int mark) { return pairs >= mark && pairs < mark + ENDLESS_WINDOW; };
        test.RecordSteps(after(ENDLESS_EARLY)  ? &early
                         : after(ENDLESS_LATE) ? &late
                                               : nullptr,
                         TestWorld::StepClock::THREAD);
        if (!TapPair(bot)) {
            test.Frame();
            stalled += TestWorld::FRAME;
            if (stalled > STALL_SECONDS) {
                std::fprintf(stderr, "endless: stalled at %s\n", bot.Situation().c_str());
                break;
            }
            continue;
        }
        stalled = 0;
        const int before = pairs;
        if (UIController* board = UIController::Instance()) pairs = board->EndlessScore() / EndlessMode::SCORE_PER_PAIR;
        if (before < ENDLESS_EARLY && pairs >= ENDLESS_EARLY) report.Add("endless_rss_mb_50", ResidentMb());
        if (before < ENDLESS_LATE && pairs >= ENDLESS_LATE) report.Add("endless_rss_mb_2000", ResidentMb());
    }
    test.RecordSteps(nullptr);
    report.Add("endless_pairs", pairs);
    report.Add("endless_wall_s", Since(wallStart) / 1000);
    // A run that stalls short of the mark has no growth figure; the restart is still checked where it stopped.
    if (pairs >= ENDLESS_LATE + ENDLESS_WINDOW) {
        report.Add("endless_growth", bench::Median(late) / bench::Median(early));
    } else {
        report.Add("endless_rss_mb_stalled", ResidentMb());
    }

    bot.WaitUntil([] { return !UIController::Instance() || !UIController::Instance()->IsBoardAnimating(); }, 5);
    const int drawnBefore = TilesDrawn(bot);
    test.World().Service<engine::Files>().Flush();
    test.Restart();
    bot.Boot();
    const bool resumed = bot.WaitForBoard(BOOT_SECONDS);
    bot.WaitUntil([] { return false; }, SETTLE_SECONDS);
    report.Add("endless_restart_tiles", drawnBefore);
    report.Add("endless_restart_whole", resumed && drawnBefore > 0 && TilesDrawn(bot) == drawnBefore ? 1 : 0);
}

const bench::Register startup("game_startup", MeasureStartup);
const bench::Register largestLevel("game_largest_level", MeasureLargestLevel);
const bench::Register endless("game_endless", MeasureEndless);

}  // namespace
