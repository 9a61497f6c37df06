// The rasteriser's figures: a board of 144 tiles of the first tile set on its background, drawn offscreen by
// the real renderer at the design size, each frame timed up to the display having finished it. Every other frame
// moves the tiles, so that it is rasterised and presented; the frames between are unchanged and cost only building
// and comparing the list.
#include "Bench.h"

#include "engine/app/App.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using engine::Object;

constexpr int TILES = 144;
constexpr int COLUMNS = 8;
constexpr int ROWS = 6;
constexpr int FACES = 42;
// The face of a tile, in world units.
constexpr glm::vec2 TILE_SIZE{1.34f, 2.08f};
constexpr int WARM_UP_FRAMES = 10;
constexpr int MEASURED_FRAMES = 300;
constexpr double FRAME = 1.0 / 60;
constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;

void BuildBoard(engine::World& world, Object*& board) {
    auto& camera = world.CreateObject("Camera").Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetClear(true, engine::Rgba8(23, 69, 56));
    Object& background = world.CreateObject("Background");
    background.SetLocalPosition({0, 0, 10});
    auto& picture = background.Add<engine::SpriteRenderer>();
    picture.SetSprite("Background0/bg");
    picture.SetNativeSize(UNITS_PER_PIXEL);

    // Three layers of 8 x 6 faces; each layer lies up and to the left of the one below, as a stack shows.
    board = &world.CreateObject("Board");
    for (int i = 0; i < TILES; ++i) {
        const int layer = i / (COLUMNS * ROWS);
        const int cell = i % (COLUMNS * ROWS);
        Object& tile = world.CreateObject("Tile", board);
        tile.SetLocalPosition({(cell % COLUMNS - (COLUMNS - 1) / 2.0f) * TILE_SIZE.x - 0.17f * layer,
                               ((ROWS - 1) / 2.0f - cell / COLUMNS) * TILE_SIZE.y + 0.17f * layer, -layer});
        auto& sprite = tile.Add<engine::SpriteRenderer>();
        sprite.SetSprite("Tiles0/tile_" + std::to_string(1 + i % FACES));
        sprite.SetNativeSize(UNITS_PER_PIXEL);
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
    report.Add("raster_frame_median_ms", bench::Median(changed));
    report.Add("raster_unchanged_median_ms", bench::Median(unchanged));
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

const bench::Register raster("raster", MeasureDrawing);

}  // namespace
