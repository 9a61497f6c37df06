/*
 * Connects the program's parts and registers its scenes by name without building one. Assemble
 * runs the links first, then gives the scene service three builder functions to call when a scene
 * of that name is loaded. The loading screen is put together here from a backdrop, a portrait
 * canvas with its own camera, a logo and a progress bar, and its handler receives the bar's fill
 * and the text. The first-scene constant has to match one of the names registered here.
 */
#include "app/Assembly.h"

#include "app/MainScene.h"
#include "app/links/BoardDataLinks.h"
#include "app/links/GameLinks.h"
#include "app/links/ServiceLinks.h"
#include "core/boot/BootScenes.h"
#include "core/diagnostics/Debugger.h"
#include "core/platform/Context.h"
#include "ui/messages/MessageBlock.h"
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

constexpr int UI_LAYER = 5;
const engine::Color TEXT_BROWN = engine::Rgba8(127, 39, 6);

engine::Canvas& PortraitCanvas(engine::World& world) {
    engine::Object& eye = world.CreateObject("UICamera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    // The mask is 1 shifted left by 5, so 32, and this camera sees layer 5 alone. The canvas root
    // goes on the same layer; if the two differed, the interface would not be drawn.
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
    // The handler gets plain addresses of the fill's rectangle and the label, so neither object
    // may be destroyed while the handler still uses them.
    world.CreateObject("Loading").Add<LoadingHandler>(&fill.rect, &label.text);
}

}  // namespace

void Assemble(engine::World& world) {
    Korvane::Diagnostics::Debugger::Application::HandToEngine();
    // Has to come before RegisterContextTemplate, because it adds the social component that
    // belongs to the context.
    GameLinks::Connect(world);
    Korvane::Module::RegisterContextTemplate();
    BoardDataLinks::Connect(world);
    ServiceLinks::Connect(world);
    MessageBlock::RegisterTemplate(world);
    auto& scenes = world.Service<engine::Scenes>();
    scenes.Register("Empty", BuildEmpty);
    scenes.Register("Loading", BuildLoading);
    scenes.Register("MainScene", BuildMainScene);
}

}  // namespace app
