#include "engine/app/App.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Set by SIGTERM and SIGINT; the loop reads it. A handler may do nothing else safely.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int) { stopSignal = 1; }

constexpr const char* ICON_PICTURE = "AppIcon.png";
constexpr const char* PROGRAM = "lumora";
// The smallest window that still shows the portrait screen legibly.
// Buffers at least this large are mapped on their own, so that freeing them gives the memory back.
constexpr int OWN_MAPPING_BYTES = 256 * 1024;
constexpr int MIN_WINDOW_WIDTH = 270;
constexpr int MIN_WINDOW_HEIGHT = 480;

void Fail(const std::string& line) { std::fprintf(stderr, "%s: %s\n", PROGRAM, line.c_str()); }

}  // namespace

glm::vec2 AppWindow::ToScreenPixels(glm::vec2 windowPoint) const {
    glm::vec2 pixel = windowPoint * pixelsPerPoint;
    if (World* world = World::CurrentOrNull()) pixel.x -= static_cast<float>(world->Service<Screen>().OffsetX());
    return pixel;
}

App::App(AppConfig config) : config(std::move(config)) {}

App::~App() {
    world.reset();
    if (display) SDL_DestroyRenderer(display);
    if (drawingWindow) SDL_DestroyWindow(drawingWindow);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) {
        IMG_Quit();
        SDL_Quit();
    }
}

std::optional<std::filesystem::path> App::FindContentFolder(const std::filesystem::path& asked) {
    std::vector<std::filesystem::path> places;
    if (!asked.empty()) {
        places.push_back(asked);
    } else if (const char* set = std::getenv("LUMORA_CONTENT"); set && *set) {
        places.emplace_back(set);
    } else if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside(base);
        SDL_free(base);
        places.push_back(beside / "content");
        places.push_back(beside.parent_path().parent_path() / "share" / "lumora" / "content");
    }
    std::error_code ignored;
    for (const auto& place : places)
        if (std::filesystem::is_directory(place, ignored)) return place;
    return std::nullopt;
}

std::optional<int> App::Open() {
    auto content = FindContentFolder(config.contentFolder);
    if (!content) {
        Fail(config.contentFolder.empty() ? "the content folder is missing (it belongs beside the program)"
                                          : "the content folder " + config.contentFolder.string() + " is missing");
        return 2;
    }

    // Loading decodes pictures into large buffers that live a moment. With the allocator's sliding threshold
    // they would come from the heap after the first, which keeps the high-water mark resident for good.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window's surface is plain memory that takes rectangles; a texture behind it would be copied whole.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail(fmt::format("no display to open a window on ({})", SDL_GetError()));
        return 3;
    }
    sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);

    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const glm::ivec2 start = config.windowSize.x > 0 ? config.windowSize : glm::ivec2(540, 960);
    window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.x, start.y, flags);
    if (!window) {
        Fail(fmt::format("the window cannot be opened ({})", SDL_GetError()));
        return 3;
    }
    // The display draws into textures only, so its own window stays hidden and as small as can be; what
    // changed is read from its canvas into the shown window's surface.
    // Untitled, so that nothing looking for the game by its title finds this one.
    drawingWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!drawingWindow) {
        Fail(fmt::format("the window cannot be opened ({})", SDL_GetError()));
        return 3;
    }
    display = SDL_CreateRenderer(drawingWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!display) {
        Log::Warningf("No accelerated renderer ({}); drawing in software, slowly", SDL_GetError());
        display = SDL_CreateRenderer(drawingWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!display) {
        Fail(fmt::format("nothing can draw on the display ({})", SDL_GetError()));
        return 3;
    }
    if (config.windowSize.x <= 0) {
        PlaceWindow();
        SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    }

    if (!config.clock) {
        ownClock = std::make_unique<SystemClock>();
        config.clock = ownClock.get();
    }
    WorldConfig worldConfig;
    worldConfig.clock = config.clock;
    worldConfig.seed =
        config.seed ? config.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    worldConfig.contentFolder = *content;
    worldConfig.writableFolder = config.writableFolder;
    if (worldConfig.writableFolder.empty())
        if (char* folder = SDL_GetPrefPath("Korvane", "Lumora")) {
            worldConfig.writableFolder = folder;
            SDL_free(folder);
        }
    worldConfig.headless = false;
    instanceLock = InstanceLock::AcquireOrExplain(worldConfig.writableFolder);
    if (!instanceLock) return 1;
    world = std::make_unique<World>(worldConfig);

    world->Service<Input>();
    FitScreen();
    world->Service<Renderer>().AttachDisplay(display, window);
    SetIcon();
    if (!config.hidden) SDL_ShowWindow(window);

    stopSignal = 0;
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    return std::nullopt;
}

void App::PlaceWindow() {
    SDL_Rect usable;
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetDisplayUsableBounds(index, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // The largest 9:16 window whose frame fits the usable area.
    int height = usable.h - top - bottom;
    int width = static_cast<int>(std::floor(height * PORTRAIT_ASPECT));
    if (width > usable.w - left - right) {
        width = usable.w - left - right;
        height = static_cast<int>(std::floor(width / PORTRAIT_ASPECT));
    }
    width = std::max(width, MIN_WINDOW_WIDTH);
    height = std::max(height, MIN_WINDOW_HEIGHT);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, usable.x + (usable.w - width) / 2,
                          usable.y + top + (usable.h - top - bottom - height) / 2);
}

void App::FitScreen() {
    int pixelsWide = 0, pixelsHigh = 0, pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    // The screen has the pixels of the surface frames are shown on.
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        pixelsWide = surface->w;
        pixelsHigh = surface->h;
    } else {
        SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
    }
    Screen& screen = world->Service<Screen>();
    screen.SetWindowSize(pixelsWide, pixelsHigh);
    float dpi = 0;
    if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        screen.SetDpi(dpi);
    world->Service<AppWindow>().SetPixelsPerPoint(pointsWide > 0 ? static_cast<float>(pixelsWide) / pointsWide : 1.f);
    world->Service<Renderer>().Invalidate();
}

void App::SetIcon() {
    Content& content = world->Service<Content>();
    if (!content.Exists(ICON_PICTURE)) return;
    if (SDL_Surface* icon = IMG_Load(content.Resolve(ICON_PICTURE)->string().c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } else {
        Log::Warningf("The icon {} cannot be read: {}", ICON_PICTURE, IMG_GetError());
    }
}

void App::Handle(const SDL_Event& event) {
    lastInput = std::chrono::steady_clock::now();
    Input& input = world->Service<Input>();
    input.SetPixelsPerPoint(world->Service<AppWindow>().PixelsPerPoint());
    input.HandleEvent(event);
    world->Service<AppWindow>().events(event);
    if (event.type == SDL_QUIT) {
        closing = true;
        return;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // The display's textures are gone: start afresh, loading pictures again as they are drawn.
        world->Service<Renderer>().AttachDisplay(display, window);
        return;
    }
    // The hidden drawing window is no window the player sees.
    if (event.type != SDL_WINDOWEVENT || event.window.windowID == SDL_GetWindowID(drawingWindow)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closing = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED: world->NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            world->NotifyPause(false);
            world->Service<Renderer>().Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world->NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world->NotifyFocus(false); break;
        // What was on the window may be gone; the unchanged frame must be shown again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: world->Service<Renderer>().Invalidate(); break;
        default: break;
    }
}

bool App::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    if (stopSignal) closing = true;
    if (closing || world->QuitRequested()) return false;
    world->Step();
    return !world->QuitRequested();
}

int App::Run() {
    using Seconds = std::chrono::duration<double>;
    auto next = std::chrono::steady_clock::now();
    bool quiet = false;
    while (true) {
        // Sleep in the event wait until the next frame is due; events wake it early and are handled at once,
        // and in a quiet spell the first one runs the next frame at once.
        for (auto now = std::chrono::steady_clock::now(); now < next && !stopSignal && !closing;
             now = std::chrono::steady_clock::now()) {
            const int waitMs = std::max(1, static_cast<int>(std::ceil(Seconds(next - now).count() * 1000)));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, waitMs)) {
                Handle(event);
                if (quiet) break;
            }
        }
        if (!Pump()) break;
        const auto now = std::chrono::steady_clock::now();
        const long presents = world->Service<Renderer>().GetStats().presents;
        shownInARow = presents != presentsSeen ? shownInARow + 1 : 0;
        presentsSeen = presents;
        if (shownInARow >= (quiet ? 3 : 2)) lastAnimated = now;
        const bool calm = Seconds(now - lastInput).count() > QUIET_SECONDS;
        quiet = calm && Seconds(now - lastAnimated).count() > QUIET_SHOWN_SECONDS;
        const int rate = quiet ? QUIET_FRAME_RATE : world->GetTime().TargetFrameRate();
        const Seconds frame(1.0 / (rate > 0 ? rate : DEFAULT_FRAME_RATE));
        next = std::min(next, now) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
        // After a stall, start counting again rather than running frames back to back.
        if (next < now) next = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
    }
    if (!quitSent) {
        quitSent = true;
        world->NotifyQuit();
    }
    return 0;
}

}  // namespace engine
