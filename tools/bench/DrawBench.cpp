// The drawing figures: a board of 144 tiles on a background, drawn offscreen by the real renderer at the
// design size. Every other frame moves the tiles, so that it is rasterised and presented; the frames
// between are unchanged and cost only building and comparing the list.
#include "Bench.h"

#include "engine/app/App.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using engine::Object;

constexpr int TILES = 144;
constexpr int COLUMNS = 12;
constexpr int WARM_UP_FRAMES = 10;
constexpr int MEASURED_FRAMES = 300;
constexpr int IDLE_FRAMES = 60;
constexpr double FRAME = 1.0 / 60;
constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;

void BuildBoard(engine::World& world, Object*& board) {
    auto& camera = world.CreateObject("Camera").Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetClear(true, engine::Rgba8(23, 69, 56));
    Object& background = world.CreateObject("Background");
    background.SetLocalPosition({0, 0, 10});
    auto& picture = background.Add<engine::SpriteRenderer>();
    picture.SetSprite("EngineDemo/Background");
    picture.SetNativeSize(UNITS_PER_PIXEL);

    board = &world.CreateObject("Board");
    for (int i = 0; i < TILES; ++i) {
        // Three layers, as a board stacks them; nearer layers sit up and to the left.
        const int layer = i % 3;
        const int cell = i / 3;
        Object& tile = world.CreateObject("Tile", board);
        tile.SetLocalPosition({-4.6f + 1.3f * (cell % COLUMNS) - 0.17f * layer,
                               6.5f - 2.0f * static_cast<float>(cell / COLUMNS) * 1.1f + 0.17f * layer, -layer});
        auto& sprite = tile.Add<engine::SpriteRenderer>();
        sprite.SetSprite("EngineDemo/Tile");
        sprite.SetNativeSize(UNITS_PER_PIXEL * 0.9f);
    }
}

void MeasureDrawing(bench::Report& report) {
    const auto scratch = std::filesystem::temp_directory_path() / "lumora-bench-draw";
    engine::SteppedClock clock;
    engine::AppConfig config;
    config.windowSize = {1080, 1920};
    config.hidden = true;
    config.clock = &clock;
    config.seed = 1;
    config.writableFolder = scratch;
    engine::App app(config);
    if (app.Open()) return;
    engine::World& world = app.GetWorld();
    Object* board = nullptr;
    BuildBoard(world, board);
    auto& renderer = world.Service<engine::Renderer>();

    std::vector<double> changed, unchanged;
    for (int frame = 0; frame < WARM_UP_FRAMES + MEASURED_FRAMES; ++frame) {
        const bool moving = frame % 2 == 0;
        if (moving) board->SetLocalPosition({(frame % 20) * 0.02f, 0, 0});
        clock.Advance(FRAME);
        const auto start = std::chrono::steady_clock::now();
        app.Pump();
        // Reading one pixel back waits for the display to finish the frame, so that its drawing counts.
        uint8_t pixel[4];
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(app.Display(), &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (frame >= WARM_UP_FRAMES) (moving ? changed : unchanged).push_back(ms);
    }
    // A second of a board left alone: nothing is presented.
    const long before = renderer.GetStats().presents;
    for (int frame = 0; frame < IDLE_FRAMES; ++frame) {
        clock.Advance(FRAME);
        app.Pump();
    }
    report.Add("draw_calls", renderer.GetStats().drawCalls);
    report.Add("idle_presents_per_second", static_cast<double>(renderer.GetStats().presents - before));
    report.Add("frame_median_ms", bench::Median(changed));
    report.Add("frame_unchanged_median_ms", bench::Median(unchanged));
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

const bench::Register drawing("drawing", MeasureDrawing);

}  // namespace
