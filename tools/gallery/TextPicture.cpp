// Text as the game shows it: Quicksand Bold from 34 to 120 canvas units, brown on cream and white with an
// outline on colour, the colour and sprite tags, wrapped paragraphs aligned three ways, a best fit, and a
// burst of particles. Everything sits on a canvas-sized parent, so that local units are canvas units
// (1080 x 1920, the middle at the origin).
#include "Gallery.h"

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <string>

namespace {

using engine::HAlign;
using engine::Object;
using engine::TextRenderer;
using engine::VAlign;
using engine::World;

constexpr float CANVAS_SCALE = 1.0f / engine::Camera::PIXELS_PER_UNIT;
const engine::Color BROWN = engine::Rgba8(127, 39, 6);
const engine::Color CREAM = engine::Rgba8(255, 246, 224);
const engine::Color WHITE = engine::Rgba8(255, 255, 255);

engine::SpriteRenderer& AddRect(World& world, Object& parent, glm::vec3 at, glm::vec2 size, engine::Color color) {
    Object& object = world.CreateObject("Rect", &parent);
    object.SetLocalPosition(at);
    auto& rect = object.Add<engine::SpriteRenderer>();
    rect.SetSize(size);
    rect.SetColor(color);
    return rect;
}

TextRenderer& AddText(World& world, Object& parent, const std::string& content, glm::vec2 at, float size,
                      glm::vec2 box = {0, 0}, HAlign align = HAlign::Center) {
    Object& object = world.CreateObject("Text", &parent);
    object.SetLocalPosition({at, -1});
    auto& text = object.Add<TextRenderer>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetBoxSize(box);
    text.SetAlignment(align, VAlign::Middle);
    text.SetColor(BROWN);
    return text;
}

// A box's edges as thin rectangles, to show where a text was asked to stay.
void AddFrame(World& world, Object& parent, glm::vec2 at, glm::vec2 size) {
    const engine::Color line = engine::Rgba8(200, 170, 120);
    AddRect(world, parent, {at.x, at.y + size.y / 2, 0}, {size.x, 2}, line);
    AddRect(world, parent, {at.x, at.y - size.y / 2, 0}, {size.x, 2}, line);
    AddRect(world, parent, {at.x - size.x / 2, at.y, 0}, {2, size.y}, line);
    AddRect(world, parent, {at.x + size.x / 2, at.y, 0}, {2, size.y}, line);
}

void BuildText(World& world) {
    Object& cameraObject = world.CreateObject("MainCamera");
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetClear(true, engine::Rgba8(23, 69, 56));

    Object& canvas = world.CreateObject("Canvas");
    canvas.SetLocalScale(glm::vec3(CANVAS_SCALE));
    AddRect(world, canvas, {0, 0, 1}, {1080, 1920}, CREAM);

    // Sizes, left aligned in one column.
    const float sizes[] = {34, 40, 48, 60, 72, 90, 120};
    float y = 880;
    for (float size : sizes) {
        y -= size * 0.62f;
        auto& line = AddText(world, canvas,
                             std::to_string(static_cast<int>(size)) + (size < 90 ? ": Match two tiles" : ": Match!"),
                             {-500, y}, size);
        line.SetPivot({0, 0.5f});
        y -= size * 0.65f;
    }

    // White with an outline, on a coloured band.
    AddRect(world, canvas, {0, 140, 0}, {1080, 200}, engine::Rgba8(76, 160, 70));
    auto& perfect = AddText(world, canvas, "Perfect!", {-230, 140}, 120);
    perfect.SetColor(WHITE);
    perfect.SetOutline(BROWN, 6);
    auto& level = AddText(world, canvas, "Level 27", {300, 170}, 48);
    level.SetColor(WHITE);
    level.SetOutline(engine::Rgba8(40, 90, 36), 3);
    auto& small = AddText(world, canvas, "3 stars", {300, 100}, 34);
    small.SetColor(WHITE);
    small.SetOutline(engine::Rgba8(40, 90, 36), 2);

    // The two tags.
    AddText(world, canvas, R"(You got +25 <sprite name="EngineDemo/Badge"> and a <sprite name="EngineDemo/Spark">)",
            {0, -20}, 48);
    AddText(world, canvas,
            "<color=#d23c1e>Red</color>, <color=#2a70c8>blue <color=#2a70c860>and faded</color></color>, "
            "<b>not a tag</b>",
            {0, -90}, 40);

    // Wrapped paragraphs, aligned three ways in boxes of the same width.
    const std::string paragraph =
        "Tap two free tiles that match. A tile is free when nothing lies on it and one side is open.";
    const HAlign aligns[] = {HAlign::Left, HAlign::Center, HAlign::Right};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-350.f + 350 * i, -300};
        AddFrame(world, canvas, at, {320, 300});
        auto& text = AddText(world, canvas, paragraph, at, 36, {320, 300}, aligns[i]);
        text.SetAlignment(aligns[i], i == 0 ? VAlign::Top : i == 1 ? VAlign::Middle : VAlign::Bottom);
    }

    // Best fit: the same words at 60 shrink until they fit the box.
    AddFrame(world, canvas, {-200, -580}, {560, 150});
    auto& fitted =
        AddText(world, canvas, "Watch a video to earn 50 coins and keep your stars", {-200, -580}, 60, {560, 150});
    fitted.SetBestFit(true, 20);
    AddText(world, canvas, "best fit", {250, -580}, 34);

    // Particles: a burst of sparks on a dark disc of colour.
    AddRect(world, canvas, {0, -800, 0}, {1080, 240}, engine::Rgba8(60, 52, 110));
    Object& burst = world.CreateObject("Sparks", &canvas);
    burst.SetLocalPosition({0, -800, -2});
    auto& particles = burst.Add<engine::ParticleSystem>();
    engine::ParticleSettings settings;
    settings.looping = false;
    settings.rate = 0;
    settings.bursts = {{0, 60}};
    settings.maxParticles = 60;
    settings.lifetime = {1.0f, 1.6f};
    settings.speed = {120, 300};
    settings.spread = 360;
    settings.gravity = {0, -200};
    settings.startSize = {24, 48};
    settings.endSizeScale = 0.3f;
    settings.spin = {-180, 180};
    settings.shape = engine::EmitShape::Circle;
    settings.radius = 30;
    settings.colorOverLife = {
        {0, engine::Rgba8(255, 250, 200)}, {0.5f, engine::Rgba8(255, 200, 80)}, {1, engine::Rgba8(255, 120, 40, 0)}};
    settings.sprite = "EngineDemo/Spark";
    particles.SetSettings(settings);
}

const gallery::Register text("Text", BuildText, 0.4);

}  // namespace
