// The engine's own picture: a background that fills any window, sliced panels at several sizes, radial and
// linear fills, a tiled strip, stacked tiles in depth order and a clipped list scrolled so that rows are
// cut at both edges. World units: the design screen is 11.25 x 20, y up, the middle at the origin.
#include "Gallery.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <string>

namespace {

using engine::Object;
using engine::SpriteKind;
using engine::SpriteRenderer;
using engine::World;

constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;
constexpr int BACKGROUND_LAYER = 1;

SpriteRenderer& AddSprite(World& world, Object* parent, const std::string& sprite, glm::vec3 at, glm::vec2 size,
                          SpriteKind kind = SpriteKind::Simple) {
    Object& object = world.CreateObject(sprite.empty() ? "Rect" : sprite, parent);
    object.SetLocalPosition(at);
    auto& renderer = object.Add<SpriteRenderer>();
    if (!sprite.empty()) renderer.SetSprite(sprite);
    renderer.SetKind(kind);
    renderer.SetBorderScale(UNITS_PER_PIXEL);
    if (size.x > 0)
        renderer.SetSize(size);
    else
        renderer.SetNativeSize(UNITS_PER_PIXEL);
    return renderer;
}

engine::TextRenderer& Label(World& world, Object* parent, const std::string& text, glm::vec3 at, float size,
                            engine::Color color = engine::Rgba8(127, 39, 6)) {
    Object& object = world.CreateObject("Label", parent);
    object.SetLocalPosition(at);
    auto& label = object.Add<engine::TextRenderer>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    return label;
}

void BuildCameras(World& world) {
    Object& backdrop = world.CreateObject("BackdropCamera");
    auto& wide = backdrop.Add<engine::Camera>();
    wide.SetDepth(-1);
    wide.SetFillsWindow(true);
    wide.SetMode(engine::ScaleMode::Fill);
    wide.SetNativeResolution({1440, 1920});
    wide.SetCullingMask(1u << BACKGROUND_LAYER);
    wide.SetClear(true, engine::Rgba8(23, 69, 56));
    Object& background = world.CreateObject("Background");
    background.SetLayer(BACKGROUND_LAYER);
    auto& picture = background.Add<SpriteRenderer>();
    picture.SetSprite("EngineDemo/Background");
    picture.SetNativeSize(UNITS_PER_PIXEL);

    Object& main = world.CreateObject("MainCamera");
    auto& camera = main.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetCullingMask(~(1u << BACKGROUND_LAYER));
}

void BuildPanels(World& world) {
    Object& row = world.CreateObject("Panels");
    row.SetLocalPosition({0, 7.4f, 0});
    AddSprite(world, &row, "EngineDemo/Panel", {-4.1f, 0, 0}, {2.0f, 2.0f}, SpriteKind::Sliced);
    AddSprite(world, &row, "EngineDemo/Panel", {-1.2f, 0, 0}, {3.0f, 3.0f}, SpriteKind::Sliced);
    AddSprite(world, &row, "EngineDemo/Panel", {3.0f, 0, 0}, {4.6f, 2.4f}, SpriteKind::Sliced);
    // A panel smaller than its borders keeps its shape.
    AddSprite(world, &row, "EngineDemo/Panel", {-4.1f, -1.5f, 0}, {1.0f, 0.7f}, SpriteKind::Sliced);
    AddSprite(world, &row, "EngineDemo/Badge", {3.0f, 0.35f, -0.1f}, {0, 0});
    Label(world, &row, "Sliced <color=#2f7d3a>panels</color>", {3.0f, -0.6f, -0.1f}, 0.42f);
}

void BuildFills(World& world) {
    Object& row = world.CreateObject("Fills");
    row.SetLocalPosition({0, 3.6f, 0});
    const float amounts[] = {0.125f, 0.4f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        auto& dial = AddSprite(world, &row, "EngineDemo/Dial", {-4.2f + 2.8f * i, 0, 0}, {2.2f, 2.2f});
        dial.SetFill(engine::FillMethod::Radial360, amounts[i], true, 2);
    }
    const float levels[] = {0.3f, 0.65f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        auto& badge = AddSprite(world, &row, "EngineDemo/Badge", {-4.4f + 1.3f * i, -1.8f, 0}, {1.0f, 1.0f});
        badge.SetFill(engine::FillMethod::Vertical, levels[i]);
    }
    auto& half = AddSprite(world, &row, "EngineDemo/Badge", {-0.5f, -1.8f, 0}, {1.0f, 1.0f});
    half.SetFill(engine::FillMethod::Horizontal, 0.5f, true, 1);
    auto& strip = AddSprite(world, &row, "EngineDemo/Badge", {2.6f, -1.8f, 0}, {4.6f, 0.8f}, SpriteKind::Tiled);
    strip.SetBorderScale(0.8f / 96);
}

void BuildTiles(World& world) {
    Object& stack = world.CreateObject("Tiles");
    stack.SetLocalPosition({-3.2f, -0.9f, 0});
    // Nearer tiles have smaller z and lie up and left; made in the wrong order on purpose.
    for (int layer = 0; layer < 3; ++layer) {
        auto& tile =
            AddSprite(world, &stack, "EngineDemo/Tile", {0.4f * layer, -0.25f * layer, -1.0f * (2 - layer)}, {0, 0});
        tile.GetObject().SetName("Tile" + std::to_string(layer));
    }
    auto& flipped = AddSprite(world, &stack, "EngineDemo/Tile", {3.6f, -0.25f, 0}, {0, 0});
    flipped.SetFlip(true, false);
    // A burst of sparks, caught in the air.
    Object& sparks = world.CreateObject("Sparks", &stack);
    sparks.SetLocalPosition({7.2f, 0.2f, -2});
    engine::ParticleSettings burst;
    burst.looping = false;
    burst.rate = 0;
    burst.bursts = {{0, 40}};
    burst.lifetime = {1.2f, 1.8f};
    burst.speed = {0.6f, 1.6f};
    burst.spread = 360;
    burst.gravity = {0, -1.5f};
    burst.startSize = {0.25f, 0.5f};
    burst.endSizeScale = 0.4f;
    burst.colorOverLife = {{0, engine::Rgba8(255, 236, 150)}, {1, engine::Rgba8(255, 170, 60, 0)}};
    burst.sprite = "Fx/Sparkle";
    sparks.Add<engine::ParticleSystem>().SetSettings(burst);
}

void BuildList(World& world) {
    Object& frame = world.CreateObject("List");
    frame.SetLocalPosition({0, -6.6f, 0});
    AddSprite(world, &frame, "EngineDemo/Panel", {0, 0, 0}, {10.2f, 6.6f}, SpriteKind::Sliced);
    Object& viewport = world.CreateObject("Viewport", &frame);
    viewport.SetLocalPosition({0, 0, -0.1f});
    viewport.Add<engine::RectClip>().SetArea({-4.6f, -2.85f, 9.2f, 5.7f});
    Object& content = world.CreateObject("Content", &viewport);
    // Scrolled part way, so that the first and the last visible rows are cut.
    content.SetLocalPosition({0, 1.0f, 0});
    for (int row = 0; row < 6; ++row) {
        Object& cell = world.CreateObject("Row" + std::to_string(row), &content);
        cell.SetLocalPosition({0, 3.1f - 1.45f * row, 0});
        auto& body = cell.Add<SpriteRenderer>();
        body.SetSprite("EngineDemo/Cell");
        body.SetKind(SpriteKind::Sliced);
        body.SetBorderScale(UNITS_PER_PIXEL);
        body.SetSize({8.8f, 1.3f});
        AddSprite(world, &cell, "EngineDemo/Badge", {-3.7f, 0, -0.01f}, {0, 0});
        // Plain rectangles: a track, and a bar filled part way.
        auto& track = AddSprite(world, &cell, "", {1.0f, 0, -0.01f}, {5.6f, 0.36f});
        track.SetColor(engine::Rgba8(222, 200, 160));
        auto& meter = AddSprite(world, &cell, "", {1.0f, 0, -0.02f}, {5.6f, 0.36f});
        meter.SetFill(engine::FillMethod::Horizontal, 0.2f + 0.15f * row);
        meter.SetColor(engine::Rgba8(88, 170, 72));
        Label(world, &cell, "Level " + std::to_string(row + 1), {-1.6f, 0.34f, -0.03f}, 0.36f);
    }
}

void BuildEngine(World& world) {
    BuildCameras(world);
    BuildPanels(world);
    BuildFills(world);
    BuildTiles(world);
    BuildList(world);
}

const gallery::Register engine("Engine", BuildEngine);

}  // namespace
