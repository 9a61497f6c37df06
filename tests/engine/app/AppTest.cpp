/*
 * Drives a whole App with a hidden SDL window and checks how it opens, paces its frames, pauses,
 * quits and fills the window. Open yields an exit status when the app cannot start and nothing
 * when it can, so the tests look at that before they touch the world. Components placed in the
 * world then act from inside the loop: they push SDL events, log callbacks or note frame times,
 * and after Run returns the test reads what they gathered. Tests that need single steps call Pump
 * instead of Run. The timing tests use real clocks, so their limits are bounds with some slack
 * rather than exact counts.
 */
#include "engine/app/App.h"
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "testing/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks that the text is exactly one line: the first newline must also be the last character.
std::string OnlyLine(const std::string& text) {
    // Needed beside the check below, which an empty text would pass: size() - 1 wraps round to the
    // same value as npos.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    return text;
}

// Steers the loop from inside: window events at given frames, then a way to end.
class Probe : public Component {
public:
    // Keeps being called while the window is minimised; otherwise the frame that pushes the
    // restore event would never come and the loop could not end. The comparison with endAt is for
    // equality, so end is called once.
    void Update() override {
        ++frames;
        if (frames == 3) PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (frames == 6) PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        if (frames == 7) PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frames == endAt) end();
    }
    void OnApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { journal.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal.push_back("quit"); }

    static void PushWindowEvent(Uint8 kind) {
        // SDL copies the event into its queue, so a local variable is enough. The loop meets it
        // when it next reads events, not within this call.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        SDL_PushEvent(&event);
    }

    int frames = 0;
    int endAt = 12;
    // Must be set before the loop reaches endAt, since calling an empty std::function throws.
    std::function<void()> end;
    std::vector<std::string> journal;
};

class AppTest : public ::testing::Test {
protected:
    // The basis for the tests, which change single fields. Content and writable data share one
    // scratch folder, and 180 x 320 is a 9:16 portrait, small and quick to draw.
    AppConfig Config() {
        AppConfig config;
        config.contentFolder = folder.Path();
        config.writableFolder = folder.Path();
        config.windowSize = {180, 320};
        config.hidden = true;
        return config;
    }
    // A fixture member, so it outlives the App objects that the test bodies create on top of it.
    testing_support::ScratchFolder folder;
};

}  // namespace

TEST_F(AppTest, AMissingContentFolderEndsWithOneLineAndAFailure) {
    AppConfig config = Config();
    config.contentFolder = folder.Path() / "nowhere";
    App app(config);
    // Capturing starts after the App is constructed, so the one line allowed is the one Open
    // writes.
    testing::internal::CaptureStderr();
    const auto status = app.Open();
    const std::string said = OnlyLine(testing::internal::GetCapturedStderr());
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(*status, 0);
    EXPECT_NE(said.find("nowhere"), std::string::npos) << said;
}

TEST_F(AppTest, NoDisplayEndsWithOneLineAndAFailure) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards the pointer serves
    // just to tell a variable that was unset from one that was empty.
    const std::string before = was ? was : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::optional<int> status;
    std::string said;
    {
        // The inner scope destroys this App while the changed driver name is still in place,
        // before the environment is put back.
        App app(Config());
        testing::internal::CaptureStderr();
        status = app.Open();
        said = OnlyLine(testing::internal::GetCapturedStderr());
    }
    if (was)
        setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    // Fatal checks wait until the environment is restored, because they leave the test at once and
    // later tests would inherit the bad driver.
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(*status, 0);
    EXPECT_NE(said.find("display"), std::string::npos) << said;
}

TEST_F(AppTest, TheLoopPausesOnMinimiseAndRunsTheQuitStepsOnASignal) {
    App app(Config());
    ASSERT_FALSE(app.Open().has_value());
    World& world = app.GetWorld();
    EXPECT_EQ(world.Service<Screen>().Width(), 180);
    EXPECT_EQ(world.Service<Screen>().Height(), 320);
    auto& probe = world.CreateObject("probe").Add<Probe>();
    // The raised signal has to be turned into an ordinary end of the loop; SIGTERM's default
    // action would kill the test process.
    probe.end = [] { std::raise(SIGTERM); };
    int seen = 0;
    auto listening = world.Service<AppWindow>().events.Connect([&](const SDL_Event& event) {
        // Counts the raw window events passed on to listeners. The probe pushes three, and the
        // check below is a lower bound because SDL may send some itself.
        if (event.type == SDL_WINDOWEVENT) ++seen;
    });
    const auto wallStart = std::chrono::steady_clock::now();
    // std::clock measures processor time rather than elapsed time, so the two together tell
    // sleeping from spinning. For a run of 0.2 s the limit below is 0.12 s of processor time.
    const std::clock_t cpuStart = std::clock();
    EXPECT_EQ(app.Run(), 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    EXPECT_EQ(probe.frames, 12);
    // Minimising and restoring arrive as pause and resume, losing the focus as blur, and the quit
    // callback comes last, once.
    EXPECT_EQ(probe.journal, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
    EXPECT_GE(seen, 3);
    // Twelve frames at sixty a second, sleeping between them rather than spinning.
    EXPECT_GE(wall, 11 / 60.0);
    EXPECT_LT(cpu, wall * 0.5 + 0.02);
}

TEST_F(AppTest, ClosingTheWindowEndsTheLoopAndUnchangedFramesAreNotPresented) {
    App app(Config());
    ASSERT_FALSE(app.Open().has_value());
    World& world = app.GetWorld();
    auto& probe = world.CreateObject("probe").Add<Probe>();
    probe.endAt = 20;
    // Ends the loop as closing the window would, through SDL's own quit event. The probe still
    // minimises and restores the window on the way.
    probe.end = [] {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(probe.frames, 20);
    EXPECT_EQ(probe.journal.back(), "quit");
    // The first frame, and the ones after the window came back, are all that were presented.
    EXPECT_LE(world.Service<Renderer>().GetStats().presents, 4);
}

// Counts frames by the wall clock and ends the loop after a while; it draws nothing.
class FrameClock : public Component {
public:
    using Clock = std::chrono::steady_clock;
    void Update() override {
        const double at = std::chrono::duration<double>(Clock::now() - start).count();
        times.push_back(at);
        // The loop may run more updates before it reads the quit event; the flag keeps them from
        // pushing another.
        if (at >= endAt && !ended) {
            ended = true;
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    }
    // The range includes its start and excludes its end, so a frame on the border of two adjoining
    // ranges is counted in one of them.
    int FramesBetween(double from, double to) const {
        return static_cast<int>(
            std::count_if(times.begin(), times.end(), [&](double t) { return t >= from && t < to; }));
    }

    // Set when the component is created, so the times include whatever passes between that and the
    // first frame.
    Clock::time_point start = Clock::now();
    double endAt = 0;
    bool ended = false;
    std::vector<double> times;
};

// With nothing new on screen and no input, the loop slows down after a second. (Only an upper bound on
// the frames: a busy machine makes fewer, never more.)
TEST_F(AppTest, AQuietSpellSlowsTheFrames) {
    App app(Config());
    ASSERT_FALSE(app.Open().has_value());
    auto& clock = app.GetWorld().CreateObject("clock").Add<FrameClock>();
    // Ends the run 0.2 s after the measured window closes, so the window is covered in full.
    clock.endAt = App::QUIET_SECONDS + 1.0;
    EXPECT_EQ(app.Run(), 0);
    // Full rate would be 36 frames in the 0.6 s window; the quiet rate about 9.
    const double from = App::QUIET_SECONDS + 0.2, to = App::QUIET_SECONDS + 0.8;
    // At about 9 frames expected this allows about 12, far from the 36 of the full rate.
    EXPECT_LE(clock.FramesBetween(from, to), 0.6 * App::QUIET_FRAME_RATE + 3);
    EXPECT_GT(clock.FramesBetween(0, from), clock.FramesBetween(from, to));
}

// Moves a square every `gap` seconds in a quiet spell, then every frame.
class Mover : public Component {
public:
    void Update() override {
        // Uses the last time the clock recorded, which can be that of the frame before, or 0 when
        // there is none yet.
        const double at = clock->times.empty() ? 0 : clock->times.back();
        const bool animating = at >= animateFrom;
        // The millisecond of slack lets a frame that comes slightly early count: with a gap of
        // 0.1, a frame 0.0995 s after the last move still moves the square.
        if (animating || at - lastMove >= gap - 1e-3) {
            lastMove = at;
            // x switches between 1 and 0, so a move really alters the picture; setting the same
            // place again would leave nothing new to show.
            GetObject().SetLocalPosition({static_cast<float>(++moves % 2), 0, 0});
        }
    }
    // Read without a null check, so it must be set before the first update.
    const FrameClock* clock = nullptr;
    // lastMove starts at -1 so that the very first update, at time 0, already counts as a gap of 1
    // s.
    double gap = 0, animateFrom = 0, lastMove = -1;
    int moves = 0;
};

// Changes now and then (a clock's second) or ten times a second (a draining dial) keep a spell quiet;
// changes frame after frame end it.
TEST_F(AppTest, TickersKeepASpellQuietAndAnAnimationEndsIt) {
    for (const double gap : {0.3, 0.1}) {
        SCOPED_TRACE(gap);
        App app(Config());
        ASSERT_FALSE(app.Open().has_value());
        World& world = app.GetWorld();
        // Without a camera the square would not be drawn, and its moves would not count as changes
        // on screen.
        world.CreateObject("camera").Add<Camera>().SetFillsWindow(true);
        auto square = std::make_shared<Mesh>();
        square->vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
        square->triangles = {0, 1, 3, 0, 3, 2};
        Object& shape = world.CreateObject("square");
        shape.Add<MeshRenderer>().SetMesh(square);
        auto& clock = world.CreateObject("clock").Add<FrameClock>();
        clock.endAt = App::QUIET_SECONDS + 2.0;
        auto& mover = shape.Add<Mover>();
        mover.clock = &clock;
        mover.gap = gap;
        // Falls exactly at the end of the quiet window measured below. The check for the faster
        // rate starts 0.2 s later, giving the loop time to speed up.
        mover.animateFrom = App::QUIET_SECONDS + 1.2;
        EXPECT_EQ(app.Run(), 0);
        const double quietFrom = App::QUIET_SECONDS + 0.3, quietTo = App::QUIET_SECONDS + 1.2;
        EXPECT_LE(clock.FramesBetween(quietFrom, quietTo), (quietTo - quietFrom) * App::QUIET_FRAME_RATE + 3);
        // Full rate would be 36 frames in these 0.6 s, the quiet one 9.
        EXPECT_GT(clock.FramesBetween(App::QUIET_SECONDS + 1.4, App::QUIET_SECONDS + 2.0),
                  0.6 * App::QUIET_FRAME_RATE + 4);
    }
}

TEST_F(AppTest, WithoutASizeTheWindowIsTheLargestPortraitThatFits) {
    AppConfig config = Config();
    // A size of zero asks the app to choose one itself.
    config.windowSize = {0, 0};
    App app(config);
    ASSERT_FALSE(app.Open().has_value());
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int width = 0, height = 0;
    SDL_GetWindowSize(app.Window(), &width, &height);
    // The tolerance covers the rounding of width and height to whole pixels.
    EXPECT_NEAR(static_cast<double>(width) / height, 9.0 / 16, 0.01);
    EXPECT_LE(height, usable.h);
    EXPECT_LE(width, usable.w);
    // The window has to come close to the usable area in one direction; the right shape alone
    // would also fit a tiny window.
    EXPECT_TRUE(height >= usable.h - 80 || width >= usable.w - 80) << width << " x " << height;
}

TEST_F(AppTest, WindowEventsReachTheInputInScreenPixels) {
    AppConfig config = Config();
    config.windowSize = {640, 360};
    App app(config);
    ASSERT_FALSE(app.Open().has_value());
    World& world = app.GetWorld();
    // A 640 x 360 window shows a 270 x 360 screen with bands of 185 on either side.
    ASSERT_EQ(world.Service<Screen>().OffsetX(), 185);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 200;
    press.button.y = 50;
    SDL_PushEvent(&press);
    ASSERT_TRUE(app.Pump());
    const Input& input = world.Service<Input>();
    EXPECT_TRUE(input.PointerWentDown());
    // The band on the left is taken off: 200 - 185 = 15. The screen fills the window's height, so
    // y stays at 50.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(15, 50));
}

namespace {

// The window's surface as RGBA rows from the top.
std::vector<uint8_t> SurfacePixels(SDL_Window* window, int& width, int& height) {
    // The conversion makes a new surface that must be freed here; the window's own surface belongs
    // to the window and must not be.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return {};
    width = converted->w;
    height = converted->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Copied row by row because a surface row may be padded, making pitch larger than width * 4.
    for (int row = 0; row < height; ++row)
        std::copy_n(static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(row) * converted->pitch,
                    static_cast<size_t>(width) * 4, pixels.data() + static_cast<size_t>(row) * width * 4);
    SDL_FreeSurface(converted);
    // Makes each pixel opaque, so the comparison rests on the colours and not on what the window's
    // format keeps for alpha.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

}  // namespace

// Frames reach the window through its surface, a changed rectangle at a time: after a move, and after the
// window was made larger, the surface holds the whole frame as the draw list draws it.
TEST_F(AppTest, TheWindowsSurfaceShowsEachWholeFrameThroughMovesAndResizes) {
    App app(Config());
    ASSERT_FALSE(app.Open().has_value());
    World& world = app.GetWorld();
    auto& camera = world.CreateObject("camera").Add<Camera>();
    camera.SetFillsWindow(true);
    camera.SetClear(true, Color(0.2f, 0.3f, 0.9f, 1));
    auto square = std::make_shared<Mesh>();
    square->vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    // One corner is half transparent, so the comparison also covers blending over the blue
    // background.
    square->colors = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 0.5f}};
    square->triangles = {0, 1, 3, 0, 3, 2};
    Object& shape = world.CreateObject("square");
    shape.Add<MeshRenderer>().SetMesh(square);
    Renderer& renderer = world.Service<Renderer>();

    // The fatal size checks leave just this lambda, but before the loop, which indexes both
    // buffers by the length of the first.
    const auto expectShown = [&](const char* when, glm::ivec2 size) {
        int width = 0, height = 0, shownWidth = 0, shownHeight = 0;
        const std::vector<uint8_t> drawn = renderer.ReadScreen(width, height);
        const std::vector<uint8_t> shown = SurfacePixels(app.Window(), shownWidth, shownHeight);
        ASSERT_EQ(glm::ivec2(width, height), size) << when;
        ASSERT_EQ(glm::ivec2(shownWidth, shownHeight), size) << when;
        size_t differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != shown[i];
        EXPECT_EQ(differing, 0u) << when;
    };
    ASSERT_TRUE(app.Pump());
    expectShown("first frame", {180, 320});

    const long presents = renderer.GetStats().presents;
    // Moves the square clear of its old place, from -1..1 to 1.5..3.5 across. Both the place it
    // left and the one it reached must be redrawn for the surface to match.
    shape.SetLocalPosition({2.5f, -3, 0});
    ASSERT_TRUE(app.Pump());
    EXPECT_EQ(renderer.GetStats().presents, presents + 1);
    expectShown("a move", {180, 320});

    // Keeps the 9:16 shape at one and a half times the size, so the screen fills the larger window
    // too.
    SDL_SetWindowSize(app.Window(), 270, 480);
    ASSERT_TRUE(app.Pump());
    expectShown("a resize", {270, 480});
}
