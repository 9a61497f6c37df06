// The engine's own picture: a background that fills any window, sliced panels at several sizes with text in
// them (sizes, wrapping, alignment, an outline and both tags), radial and linear fills, a tiled strip,
// stacked tiles in depth order, a burst of particles and a clipped list scrolled so that rows are cut at
// both edges. World units: the design screen is 11.25 x 20, y up, the middle at the origin.
#include "Gallery.h"

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <string>

namespace {

using engine::Object;
using engine::SpriteKind;
using engine::SpriteRenderer;
using engine::World;

// One registered callback runs a builder for each part of the screen, and the builders share
// nothing but the world, the constants and the two helpers for sprites and text. Most parts hang
// from a row or frame object, so positions inside them are relative to it and a whole part moves
// by changing one line. Two cameras divide the world by layer: one draws the background alone, the
// other everything else. Within a part, small negative z offsets keep text and badges in front of
// what they lie on.
constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;
// Used as a bit number in the cameras' 32-bit culling masks, so it has to stay between 0 and 31,
// and no other object may be put on this layer.
constexpr int BACKGROUND_LAYER = 1;
const engine::Color BROWN = engine::Rgba8(127, 39, 6);
const engine::Color WHITE = engine::Rgba8(255, 255, 255);

// An empty sprite name leaves the sprite unset and gives a plain rectangle. Only the width decides
// the sizing: {0, 0} asks for the native size, while a positive width takes both numbers as they
// are.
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

// Starts out brown and centred vertically; callers change the colour, outline or pivot on the
// returned renderer.
engine::TextRenderer& AddText(World& world, Object* parent, const std::string& content, glm::vec3 at, float size,
                              glm::vec2 box = {0, 0}, engine::HAlign align = engine::HAlign::Center) {
    Object& object = world.CreateObject("Text", parent);
    object.SetLocalPosition(at);
    auto& text = object.Add<engine::TextRenderer>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetBoxSize(box);
    text.SetAlignment(align, engine::VAlign::Middle);
    text.SetColor(BROWN);
    return text;
}

void BuildCameras(World& world) {
    Object& backdrop = world.CreateObject("BackdropCamera");
    auto& wide = backdrop.Add<engine::Camera>();
    wide.SetDepth(-1);
    wide.SetFillsWindow(true);
    wide.SetMode(engine::ScaleMode::Fill);
    wide.SetNativeResolution({1440, 1920});
    // The mask here is 1 << 1 = 2 and the main camera's is its complement, so an object is drawn
    // by one of the two and never by both. If the masks overlapped, the background would also
    // appear at the main camera's scale.
    wide.SetCullingMask(1u << BACKGROUND_LAYER);
    // Only this camera is told to clear; clearing again in the main camera would wipe the
    // background already drawn.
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
    AddText(world, &row, "Aa", {-4.1f, 0, -0.1f}, 0.9f);
    // The box is 2.4 wide in a panel of 3.0, which leaves 0.3 on either side and forces the line
    // to wrap.
    AddText(world, &row, "Wrapped text stays inside its panel", {-1.2f, 0, -0.1f}, 0.4f, {2.4f, 2.4f});
    AddSprite(world, &row, "EngineDemo/Badge", {1.4f, 0.45f, -0.1f}, {0, 0});
    AddText(world, &row, "Level <color=#2f8a2a>27</color>", {3.5f, 0.45f, -0.1f}, 0.5f, {2.8f, 0.8f},
            engine::HAlign::Right);
    // A raw string, because the sprite tag carries quotes of its own.
    AddText(world, &row, R"(+25 <sprite name="EngineDemo/Badge"> won)", {3.0f, -0.45f, -0.1f}, 0.42f, {3.8f, 0.8f},
            engine::HAlign::Left);
}

void BuildFills(World& world) {
    Object& row = world.CreateObject("Fills");
    row.SetLocalPosition({0, 3.6f, 0});
    // An eighth of a turn, 144 degrees, three quarters and a full turn, so that the cut edge falls
    // in different quarters and the complete dial is covered too.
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
    // Continues the row of badges at the same step: they stand at -4.4, -3.1 and -1.8, and this
    // one at -0.5.
    auto& half = AddSprite(world, &row, "EngineDemo/Badge", {-0.5f, -1.8f, 0}, {1.0f, 1.0f});
    half.SetFill(engine::FillMethod::Horizontal, 0.5f, true, 1);
    auto& strip = AddSprite(world, &row, "EngineDemo/Badge", {2.6f, -1.8f, 0}, {4.6f, 0.8f}, SpriteKind::Tiled);
    // At this scale 96 pixels come to 0.8 units, exactly the height of the strip.
    strip.SetBorderScale(0.8f / 96);
}

void BuildTiles(World& world) {
    Object& stack = world.CreateObject("Tiles");
    stack.SetLocalPosition({-3.2f, -0.9f, 0});
    // Nearer tiles have smaller z and lie up and left; made in the wrong order on purpose.
    for (int layer = 0; layer < 3; ++layer) {
        // Layer 0 is made first with z -2 and layer 2 last with z 0, so drawing in order of
        // creation instead of depth would show the wrong tile on top.
        auto& tile =
            AddSprite(world, &stack, "EngineDemo/Tile", {0.4f * layer, -0.25f * layer, -1.0f * (2 - layer)}, {0, 0});
        // The helper names an object after its sprite, which would leave all three with the same
        // name.
        tile.GetObject().SetName("Tile" + std::to_string(layer));
    }
    auto& flipped = AddSprite(world, &stack, "EngineDemo/Tile", {3.6f, -0.25f, 0}, {0, 0});
    flipped.SetFlip(true, false);
}

void BuildSparks(World& world) {
    Object& burst = world.CreateObject("Sparks");
    burst.SetLocalPosition({3.5f, -1.0f, -0.5f});
    auto& particles = burst.Add<engine::ParticleSystem>();
    engine::ParticleSettings settings;
    settings.looping = false;
    settings.rate = 0;
    // All 50 sparks leave at time 0 and nothing follows, as the rate is 0 and the system does not
    // loop. The limit of 50 just holds them, so raise both together.
    settings.bursts = {{0, 50}};
    settings.maxParticles = 50;
    // Even the shortest life outlasts the 0.4 s before the capture, so no spark has gone by then.
    settings.lifetime = {1.0f, 1.6f};
    settings.speed = {1.2f, 3.0f};
    settings.spread = 360;
    settings.gravity = {0, -2.0f};
    settings.startSize = {0.25f, 0.5f};
    settings.endSizeScale = 0.3f;
    settings.shape = engine::EmitShape::Circle;
    settings.radius = 0.3f;
    // At 0.4 s a spark is between 0.4 / 1.6 = 0.25 and 0.4 / 1.0 = 0.4 of its life, on the way
    // from the first colour to the second. Alpha falls only after the half, so all are still
    // opaque.
    settings.colorOverLife = {
        {0, engine::Rgba8(255, 250, 200)}, {0.5f, engine::Rgba8(255, 200, 80)}, {1, engine::Rgba8(255, 120, 40, 0)}};
    settings.sprite = "EngineDemo/Spark";
    particles.SetSettings(settings);
    // Has no parent, so these are world coordinates; z -1 puts it in front of the sparks at -0.5.
    auto& title = AddText(world, nullptr, "Match!", {3.5f, -0.9f, -1}, 0.9f);
    title.SetColor(WHITE);
    title.SetOutline(BROWN, 0.06f);
}

void BuildList(World& world) {
    Object& frame = world.CreateObject("List");
    frame.SetLocalPosition({0, -6.6f, 0});
    AddSprite(world, &frame, "EngineDemo/Panel", {0, 0, 0}, {10.2f, 6.6f}, SpriteKind::Sliced);
    Object& viewport = world.CreateObject("Viewport", &frame);
    viewport.SetLocalPosition({0, 0, -0.1f});
    // The area is a corner and a size, reaching from -2.85 to 2.85 in height. The panel is a
    // sibling of the viewport and not a child, so its border is not clipped.
    viewport.Add<engine::RectClip>().SetArea({-4.6f, -2.85f, 9.2f, 5.7f});
    Object& content = world.CreateObject("Content", &viewport);
    // Scrolled part way, so that the first and the last visible rows are cut.
    content.SetLocalPosition({0, 1.0f, 0});
    for (int row = 0; row < 6; ++row) {
        Object& cell = world.CreateObject("Row" + std::to_string(row), &content);
        // With the scroll of 1.0 the rows are centred at 4.1 - 1.45 * row and reach 0.65 either
        // way. Row 0 starts at 3.45 and is hidden, row 1 (2.0 to 3.3) is cut at 2.85, rows 2 to 4
        // are whole, and row 5 (-3.8 to -2.5) is cut at -2.85.
        cell.SetLocalPosition({0, 3.1f - 1.45f * row, 0});
        auto& body = cell.Add<SpriteRenderer>();
        body.SetSprite("EngineDemo/Cell");
        body.SetKind(SpriteKind::Sliced);
        body.SetBorderScale(UNITS_PER_PIXEL);
        body.SetSize({8.8f, 1.3f});
        AddSprite(world, &cell, "EngineDemo/Badge", {-3.7f, 0, -0.01f}, {0, 0});
        auto& label = AddText(world, &cell, "Row " + std::to_string(row + 1), {-3.05f, 0, -0.01f}, 0.42f);
        // Pivoting on the left edge lines the labels up at -3.05 whatever their length.
        label.SetPivot({0, 0.5f});
        // Plain rectangles: a track, and a bar filled part way.
        auto& track = AddSprite(world, &cell, "", {1.9f, 0, -0.01f}, {3.8f, 0.36f});
        track.SetColor(engine::Rgba8(222, 200, 160));
        auto& meter = AddSprite(world, &cell, "", {1.9f, 0, -0.02f}, {3.8f, 0.36f});
        // Runs from 0.2 in row 0 to 0.95 in row 5; a seventh row would pass 1. The meter has the
        // track's size and lies just in front, so the track shows where the fill ends.
        meter.SetFill(engine::FillMethod::Horizontal, 0.2f + 0.15f * row);
        meter.SetColor(engine::Rgba8(88, 170, 72));
    }
}

void BuildEngine(World& world) {
    BuildCameras(world);
    BuildPanels(world);
    BuildFills(world);
    BuildTiles(world);
    BuildSparks(world);
    BuildList(world);
}

// Long enough for the sparks to spread, short enough that they still glow.
const gallery::Register engine("Engine", BuildEngine, 0.4);

}  // namespace
