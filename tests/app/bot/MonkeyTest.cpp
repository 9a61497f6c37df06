// A monkey plays the whole game from a first launch: random taps (on what can be tapped, and anywhere),
// drags, the back key, window sizes, the app sent to the background and back, restarts from what is on
// disk, the device's date moved forwards and back, and the outside services failing and answering late.
// Nothing may throw or log an error (other than a failing service's report of its own failure), coins
// never go below zero, no busy spinner or screen lock stays up past its time, and once the monkey stops,
// a few back-key presses bring back a screen that takes taps, from which the bot reaches a level and
// plays it to its end.
//
// The short run makes 4000 moves over four seeds; the long run a million over 200, in four shards side by side:
//   LUMORA_MONKEY_MOVES=1000000 ctest --preset release -R Monkey -j3 -V
// A failure names its seed and move; LUMORA_MONKEY_SEED=17 (or a range, 1-60) replays just those seeds,
// each with 5000 moves (or LUMORA_MONKEY_MOVES of them).
#include "app/bot/Bot.h"

#include "core/screens/Scene.h"
#include "data/remote/Downloads.h"
#include "data/wallet/CoinManager.h"
#include "data/wallet/Wallet.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/PointerTarget.h"
#include "platform/ads/Ads.h"
#include "platform/cloud/Cloud.h"
#include "platform/games/Games.h"
#include "platform/store/Store.h"
#include "platform/web/WebClient.h"
#include "play/scene/PlaySceneHandler.h"
#include "ui/messages/Indicator.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

using Korvane::Scene;
using testing_support::Bot;
using testing_support::TestWorld;

namespace {

constexpr int MOVES_PER_SEED = 5000;
constexpr long SHORT_RUN_MOVES = 4000;
// The longest a spinner or the screen lock may stay up on the stepped clock while the app is in front.
constexpr double BUSY_LIMIT_SECONDS = 30;
// After the monkey: this many rounds of a pause and a back-key press bring back a screen that takes taps.
constexpr int SETTLE_ROUNDS = 12;
constexpr double SETTLE_SECONDS = 1.5;
// The moves shown with a failure.
constexpr size_t TRAIL = 25;

// Window sizes a player's device or desktop window may take, in pixels; the last are odd on purpose, the
// smallest the desktop window allows among them.
constexpr int WINDOWS[][2] = {{1080, 1920}, {540, 960},   {1080, 2340}, {1536, 2048},
                              {720, 1280},  {2560, 1440}, {1000, 1000}, {270, 480}};

// What can go wrong outside the game, set anew on each fault move and at each launch.
struct Faults {
    bool adsFail = false;
    int adFrames = 1;
    bool storeDown = false;
    bool cloudFails = false;
    bool offline = false;
    int cloudFrames = 0;
    bool gamesOffline = false;
    bool gamesFail = false;
    int gamesFrames = 0;
    platform::Web::Faults web;

    void Apply() const {
        if (auto* ads = platform::Ads::Get().Local()) {
            ads->SetFailLoads(adsFail);
            ads->SetLoadFrames(adFrames);
        }
        if (auto* store = platform::Store::Get().Local()) store->SetUnavailable(storeDown);
        platform::Cloud& cloud = platform::Cloud::Get();
        if (auto* local = cloud.HasService() ? cloud.Local() : nullptr) {
            local->SetFailing(cloudFails);
            local->SetDelayFrames(cloudFrames);
        }
        cloud.Network().SetReachable(!offline);
        if (auto* games = platform::GameServices::Get().Local()) {
            games->SetOffline(gamesOffline);
            games->SetFailing(gamesFail);
            games->SetDelayFrames(gamesFrames);
        }
        platform::Web::Get().SetFaults(web);
    }
};

// The run is cut into shards that ctest runs side by side; shard k plays the seeds whose remainder by SHARDS is k.
constexpr int SHARDS = 4;

struct Plan {
    std::vector<uint64_t> seeds;
    int moves;  // each
};

Plan PlanOf(int shard) {
    const char* moves = std::getenv("LUMORA_MONKEY_MOVES");
    const long total = moves ? std::stol(moves) : SHORT_RUN_MOVES;
    Plan plan;
    if (const char* asked = std::getenv("LUMORA_MONKEY_SEED")) {
        const std::string text(asked);
        const size_t dash = text.find('-');
        const uint64_t first = std::stoull(text.substr(0, dash));
        const uint64_t last = dash == std::string::npos ? first : std::stoull(text.substr(dash + 1));
        for (uint64_t seed = first; seed <= last; ++seed)
            if (static_cast<int>(seed % SHARDS) == shard) plan.seeds.push_back(seed);
        plan.moves = moves ? static_cast<int>(total) : MOVES_PER_SEED;
        return plan;
    }
    const long seeds = std::max<long>(SHARDS, (total + MOVES_PER_SEED - 1) / MOVES_PER_SEED);
    for (long seed = 1; seed <= seeds; ++seed)
        if (seed % SHARDS == shard) plan.seeds.push_back(seed);
    plan.moves = static_cast<int>(total / seeds);
    return plan;
}

// The services write their failures as error lines; those are the failures the monkey made, not faults of
// the game. Each is excused when its service was made to fail since the launch.
struct Excuse {
    const char* opening;
    bool (*failed)(const Faults&);
};
bool GamesFailed(const Faults& f) { return f.gamesOffline || f.gamesFail || f.offline; }
bool StoreFailed(const Faults& f) { return f.storeDown; }
bool CloudFailed(const Faults& f) { return f.cloudFails || f.offline || f.web.offline || f.web.failAll; }
const Excuse EXCUSES[] = {
    {"GameCenter >>> Sign-In Failed", GamesFailed},
    {"GameCenter >>> Submit Achievement Failed", GamesFailed},
    {"Anonymous sign-in failed", CloudFailed},
    {"Cloud download failed", CloudFailed},
    {"Cloud upload of", CloudFailed},
    {"Cloud request for", CloudFailed},
    {"Could not resolve all cloud dependencies", CloudFailed},
    {Downloads::FAILURE_TEXT, CloudFailed},
    {"IAPManager: FAIL. Not initialized.", StoreFailed},
    {"IAPManager: FAIL. Not purchasing product", StoreFailed},
};

bool Excused(const std::string& line, const Faults& since) {
    return std::any_of(std::begin(EXCUSES), std::end(EXCUSES), [&](const Excuse& excuse) {
        return line.rfind(excuse.opening, 0) == 0 && excuse.failed(since);
    });
}

// Every fault that was on at some time.
void Include(Faults& into, const Faults& now) {
    into.adsFail |= now.adsFail;
    into.storeDown |= now.storeDown;
    into.cloudFails |= now.cloudFails;
    into.offline |= now.offline;
    into.gamesOffline |= now.gamesOffline;
    into.gamesFail |= now.gamesFail;
    into.web.offline |= now.web.offline;
    into.web.failAll |= now.web.failAll;
}

class RandomPlayer {
public:
    RandomPlayer(TestWorld& test, Bot& bot, uint64_t seed, const std::vector<std::string>& errors)
        : test(test), bot(bot), random(seed), errors(errors) {}

    // Stops at the first move that fails the test.
    void Play(int moves) {
        for (move = 0; move < moves && !::testing::Test::HasFailure(); ++move) {
            Move();
            Check();
        }
    }

    // The last moves made, for a failure's message.
    std::string Trail() const {
        std::string text;
        for (const std::string& line : trail) text += "\n  " + line;
        return text;
    }
    int Moves() const { return move; }

    // Every target a tap at its centre would reach now.
    std::vector<engine::Object*> Tappable(bool clickOnly) {
        std::vector<engine::Object*> found;
        const engine::PointerRouter& router = bot.GetDriver().GetInput().Router();
        for (engine::Object* root : test.World().Roots())
            for (engine::PointerTarget* target : root->GetAllInChildren<engine::PointerTarget>()) {
                engine::Object& object = target->GetObject();
                if (!target->IsActiveAndEnabled()) continue;
                if (clickOnly && !engine::PointerRouter::FindHandler(&object, engine::PointerEventKind::Click))
                    continue;
                const auto pixel = bot.GetDriver().CentreOnScreen(object);
                if (!pixel) continue;
                const auto hit = router.HitTest(*pixel);
                if (hit.object && hit.interactable && (hit.object == &object || hit.object->IsDescendantOf(object)))
                    found.push_back(&object);
            }
        return found;
    }

    // The error lines since the last look, after the monkey stopped.
    void CheckErrors() {
        for (; checkedErrors < errors.size(); ++checkedErrors)
            EXPECT_TRUE(Excused(errors[checkedErrors], sinceLaunch))
                << "logged after the monkey: " << errors[checkedErrors] << Trail();
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    glm::vec2 AnyPixel() {
        const engine::Screen& screen = test.World().Service<engine::Screen>();
        const float side = static_cast<float>(screen.OffsetX());
        return {std::uniform_real_distribution<float>(-side, screen.Width() + side)(random),
                std::uniform_real_distribution<float>(0, static_cast<float>(screen.Height()))(random)};
    }
    void Note(std::string line) {
        trail.push_back(fmt::format("{}: {} (on {})", move, line, Facing()));
        if (trail.size() > TRAIL) trail.pop_front();
    }
    static std::string Facing() {
        const engine::Object* popup = Scene::CurrentPopup();
        const engine::Object* screen = Scene::CurrentScene();
        return popup ? popup->Name() : screen ? screen->Name() : "nothing";
    }

    // One move, chosen by weight.
    void Move() {
        enum Kind { TAP_CONTROL, TAP_ANYWHERE, DRAG, BACK, WAIT, PAIR, WINDOW, PAUSE, RESTART, DATE, FAULTS, COUNT };
        static constexpr int WEIGHTS[COUNT] = {34, 14, 7, 10, 14, 10, 2, 2, 1, 2, 4};
        std::discrete_distribution<int> pick(std::begin(WEIGHTS), std::end(WEIGHTS));
        auto& driver = bot.GetDriver();
        switch (pick(random)) {
            case TAP_CONTROL: {
                const std::vector<engine::Object*> targets = Tappable(false);
                if (targets.empty()) {
                    Note("nothing to tap");
                    test.Frame();
                    break;
                }
                engine::Object* target = targets[Below(static_cast<int>(targets.size()))];
                Note("tap " + target->Name());
                driver.TapAt(*driver.CentreOnScreen(*target));
                break;
            }
            case TAP_ANYWHERE: {
                const glm::vec2 at = AnyPixel();
                Note(fmt::format("tap at {:.0f},{:.0f}", at.x, at.y));
                driver.TapAt(at);
                break;
            }
            case DRAG: {
                const glm::vec2 from = AnyPixel(), to = AnyPixel();
                const double seconds = Chance(0.5) ? testing_support::Driver::FLICK_SECONDS : 0.6;
                Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
                driver.Drag(from, to, seconds);
                break;
            }
            case BACK:
                Note("back");
                driver.Back();
                break;
            case WAIT: {
                const int frames = Chance(0.8) ? 1 + Below(30) : 60 + Below(600);
                Note(fmt::format("wait {} frames", frames));
                test.Frames(frames);
                break;
            }
            case PAIR:
                Note("a pair");
                if (bot.BoardTakesTaps()) bot.MatchPair();
                test.Frame();
                break;
            case WINDOW: {
                const auto& size = WINDOWS[Below(static_cast<int>(std::size(WINDOWS)))];
                Note(fmt::format("window {}x{}", size[0], size[1]));
                test.World().Service<engine::Screen>().SetWindowSize(size[0], size[1]);
                test.Frame();
                break;
            }
            case PAUSE: {
                const int frames = Below(120);
                Note(fmt::format("to the background for {} frames", frames));
                test.World().NotifyFocus(false);
                test.World().NotifyPause(true);
                test.Frames(frames);
                test.World().NotifyPause(false);
                test.World().NotifyFocus(true);
                test.Frame();
                break;
            }
            case RESTART:
                Note("restart");
                Restart();
                break;
            case DATE: {
                // Mostly a day or so either way, sometimes weeks or months.
                const int hours = Chance(0.7) ? Below(61) - 20 : Below(24 * 90) - 24 * 45;
                Note(fmt::format("date moved {} hours", hours));
                test.Clock().ShiftCalendar(std::chrono::hours(hours));
                test.Frame();
                break;
            }
            case FAULTS: {
                RollFaults();
                Note(fmt::format("faults: ads {} store {} cloud {} offline {} games {}/{} web {}/{}", faults.adsFail,
                                 faults.storeDown, faults.cloudFails, faults.offline, faults.gamesOffline,
                                 faults.gamesFail, faults.web.offline, faults.web.failAll));
                faults.Apply();
                Include(sinceLaunch, faults);
                test.Frame();
                break;
            }
        }
    }

    void RollFaults() {
        faults.adsFail = Chance(0.3);
        faults.adFrames = Chance(0.7) ? 1 : 1 + Below(300);
        faults.storeDown = Chance(0.3);
        faults.cloudFails = Chance(0.3);
        faults.offline = Chance(0.2);
        faults.cloudFrames = Chance(0.7) ? 0 : Below(300);
        faults.gamesOffline = Chance(0.3);
        faults.gamesFail = Chance(0.3);
        faults.gamesFrames = Chance(0.7) ? 0 : Below(300);
        faults.web.offline = Chance(0.2);
        faults.web.failAll = Chance(0.2);
        faults.web.delaySeconds = Chance(0.7) ? 0 : Below(20);
    }

    void Restart() {
        test.Restart();
        sinceLaunch = faults;
        bot.Boot();
        faults.Apply();
        busySince.reset();
        test.Frame();
    }

    // What must hold after every move.
    void Check() {
        for (; checkedErrors < errors.size(); ++checkedErrors)
            ASSERT_TRUE(Excused(errors[checkedErrors], sinceLaunch)) << "logged: " << errors[checkedErrors] << Trail();
        if (Korvane::Wallet::IsValid()) {
            ASSERT_GE(CoinManager::Amount(), 0) << Trail();
        }
        const bool busy = Indicator::IsShown() || Scene::IsLocked();
        if (!busy) {
            busySince.reset();
        } else if (!busySince) {
            busySince = bot.Seconds();
        } else {
            ASSERT_LT(bot.Seconds() - *busySince, BUSY_LIMIT_SECONDS)
                << (Scene::IsLocked() ? "the screen lock" : "the spinner") << " stays up" << Trail();
        }
    }

    TestWorld& test;
    Bot& bot;
    std::mt19937_64 random;
    const std::vector<std::string>& errors;
    size_t checkedErrors = 0;
    Faults faults, sinceLaunch;
    int move = 0;
    std::deque<std::string> trail;
    std::optional<double> busySince;
};

// A screen takes taps: nothing is locked, moving or spinning, and some control can be pressed.
bool TakesTaps(RandomPlayer& monkey) {
    return !Scene::IsLocked() && !Indicator::IsShown() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing() &&
           !monkey.Tappable(true).empty();
}

// What keeps taps out, for a failure's message.
std::string WhyNoTaps(RandomPlayer& monkey) {
    return fmt::format(
        "locked {}, busy indicator {}, a popup showing {} or closing {}, {} controls a tap reaches, time scale {}; ",
        Scene::IsLocked(), Indicator::IsShown(), Scene::IsPopupShowing(), Scene::IsPopupClosing(),
        monkey.Tappable(true).size(), engine::World::Current().GetTime().TimeScale());
}

// The buttons that lead on from a popup that ignores the back key (an ad card, the play scene's home popup),
// in the order a player would try them.
constexpr const char* WAYS_ON[] = {"LetsPlay", "Play", "Next", "Claim",  "Get",     "Continue",
                                   "Close",    "OK",   "Exit", "Cancel", "MenuExit"};

// From wherever the monkey left the game to a level on the board: the back key closes popups and leads
// back to the main menu, whose start button opens a level; a popup that ignores the back key is left by
// one of its buttons.
bool ReachABoard(Bot& bot, RandomPlayer& monkey) {
    for (int round = 0; round < 3 * SETTLE_ROUNDS; ++round) {
        if (bot.WaitUntil([&] { return bot.BoardTakesTaps(); }, SETTLE_SECONDS)) return true;
        engine::Object* popup = Scene::CurrentPopup();
        const engine::Object* screen = Scene::CurrentScene();
        if (!popup) {
            if (screen && screen->Name() == "MainScene")
                bot.Press("StartButton");
            else
                bot.GetDriver().Back();
            continue;
        }
        bot.GetDriver().Back();
        if (bot.WaitUntil([&] { return Scene::CurrentPopup() != popup; }, SETTLE_SECONDS)) continue;
        const std::vector<engine::Object*> tappable = monkey.Tappable(true);
        for (const char* name : WAYS_ON) {
            const auto found = std::find_if(tappable.begin(), tappable.end(), [&](engine::Object* object) {
                return object->Name() == name && object->IsDescendantOf(*popup);
            });
            if (found == tappable.end()) continue;
            bot.GetDriver().TapAt(*bot.GetDriver().CentreOnScreen(**found));
            break;
        }
    }
    return false;
}

}  // namespace

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomPlayWithFailingServicesNeverJamsLosesCoinsOrLogsAnError) {
    const Plan plan = PlanOf(GetParam());
    std::vector<std::string> errors;
    engine::Log::SetWatcher([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const auto wallStart = std::chrono::steady_clock::now();
    long moves = 0;
    int levelsEnded = 0;
    for (const uint64_t seed : plan.seeds) {
        if (::testing::Test::HasFailure()) break;
        SCOPED_TRACE(fmt::format("seed {} (LUMORA_MONKEY_SEED={} replays it)", seed, seed));
        fmt::print("monkey: seed {}\n", seed);
        std::fflush(stdout);
        errors.clear();
        TestWorld test(seed);
        Bot bot(test);
        RandomPlayer monkey(test, bot, seed, errors);
        bot.Boot();
        monkey.Play(plan.moves);
        moves += monkey.Moves();
        if (::testing::Test::HasFailure()) break;

        // The outside recovers, the player presses back a few times, and the game answers.
        Faults{}.Apply();
        bool answers = false;
        for (int round = 0; round < SETTLE_ROUNDS && !answers; ++round) {
            answers = bot.WaitUntil([&] { return TakesTaps(monkey); }, SETTLE_SECONDS);
            if (!answers) bot.GetDriver().Back();
        }
        ASSERT_TRUE(answers) << "nothing takes taps: " << WhyNoTaps(monkey) << bot.Situation() << monkey.Trail();
        ASSERT_TRUE(ReachABoard(bot, monkey))
            << "no level reached: " << WhyNoTaps(monkey) << bot.Situation() << monkey.Trail();
        const Bot::Ending ending = bot.PlayToEnd();
        EXPECT_TRUE(ending == Bot::Ending::Cleared || ending == Bot::Ending::Failed || ending == Bot::Ending::Revive)
            << Bot::Describe(ending) << "; " << bot.Situation() << monkey.Trail();
        ++levelsEnded;
        monkey.CheckErrors();
        EXPECT_GE(CoinManager::Amount(), 0);
    }
    engine::Log::SetWatcher(nullptr);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    fmt::print(
        "monkey: shard {} of {}: {} seeds, {} moves, {} levels played to their end afterwards, {:.1f} s on the wall\n",
        GetParam() + 1, SHARDS, plan.seeds.size(), moves, levelsEnded, wall);
}

INSTANTIATE_TEST_SUITE_P(Shards, Monkey, ::testing::Range(0, SHARDS));
