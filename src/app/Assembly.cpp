#include "app/Assembly.h"

#include "app/links/BoardDataLinks.h"
#include "core/boot/BootScenes.h"
#include "core/diagnostics/Debugger.h"
#include "core/platform/Context.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace app {
namespace {

constexpr int BACKGROUND_LAYER = 1;
constexpr int UI_LAYER = 5;
constexpr float UNITS_PER_PIXEL = 1.f / engine::Camera::PIXELS_PER_UNIT;
const engine::Color TEXT_BROWN = engine::Rgba8(127, 39, 6);

// A background that fills the whole window, whatever its shape, behind the portrait screen.
void Backdrop(engine::World& world, const char* sprite) {
    engine::Object& eye = world.CreateObject("BackdropCamera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetDepth(-10);
    camera.SetFillsWindow(true);
    camera.SetMode(engine::ScaleMode::Fill);
    camera.SetCullingMask(1u << BACKGROUND_LAYER);
    camera.SetClear(true, engine::Rgba8(36, 78, 48));
    engine::Object& picture = world.CreateObject("Backdrop");
    picture.SetLayer(BACKGROUND_LAYER);
    auto& image = picture.Add<engine::SpriteRenderer>();
    image.SetSprite(sprite);
    image.SetSize(glm::vec2(1620, 2340) * UNITS_PER_PIXEL);
}

engine::Canvas& PortraitCanvas(engine::World& world) {
    engine::Object& eye = world.CreateObject("UICamera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetCullingMask(1u << UI_LAYER);
    engine::Object& root = world.CreateObject("Canvas");
    root.SetLayer(UI_LAYER);
    auto& canvas = root.Add<engine::Canvas>();
    canvas.SetCamera(&camera);
    return canvas;
}

engine::RectTransform& Logo(engine::Object& parent) {
    auto logo = engine::MakeImage(parent, "Logo", "Logo/Logo");
    logo.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 360}, {900, 420});
    logo.rect.SetPointerTarget(false);
    return logo.rect;
}

void BuildEmpty(engine::World& world) { world.CreateObject("Boot").Add<EmptyScene>(); }

void BuildLoading(engine::World& world) {
    Backdrop(world, "Background0/bg");
    engine::Canvas& canvas = PortraitCanvas(world);
    engine::Object& root = canvas.GetObject();
    Logo(root);
    auto bar = engine::MakeImage(root, "ProgressBack", "Skin/ProgressBack", engine::SpriteKind::Sliced);
    bar.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {700, 64});
    bar.rect.SetPointerTarget(false);
    auto fill = engine::MakeImage(bar.object, "ProgressFill", "Skin/ProgressFill", engine::SpriteKind::Sliced);
    fill.rect.SetPointerTarget(false);
    auto label = engine::MakeLabel(root, "ProgressText", "Loading... 11%", 44);
    label.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -340}, {700, 70});
    label.text.SetColor(engine::Color(1));
    label.text.SetOutline(TEXT_BROWN, 4);
    world.CreateObject("Loading").Add<LoadingHandler>(&fill.rect, &label.text);
}

// The main scene: its three roots stand ready for the screens, popups and overlays of the game.
void BuildMainScene(engine::World& world) {
    Backdrop(world, "Background0/bg");
    engine::Canvas& canvas = PortraitCanvas(world);
    Logo(canvas.GetObject());
    engine::Object& main = world.CreateObject("MainScene");
    world.CreateObject("GameScene", &main);
    world.CreateObject("PopupWnd", &main);
    world.CreateObject("UIOverlay", &main);
}

}  // namespace

void Assemble(engine::World& world) {
    Korvane::Diagnostics::Debugger::Application::HandToEngine();
    Korvane::Module::RegisterContextTemplate();
    BoardDataLinks::Connect(world);
    auto& scenes = world.Service<engine::Scenes>();
    scenes.Register("Empty", BuildEmpty);
    scenes.Register("Loading", BuildLoading);
    scenes.Register("MainScene", BuildMainScene);
}

}  // namespace app
