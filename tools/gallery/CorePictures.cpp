// Pictures of the core framework's effects: the transitions' covers and the popup entrance in flight.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "core/screens/Handlers.h"
#include "core/screens/PopupAnimation.h"
#include "core/screens/Scene.h"
#include "core/screens/ScreenEffects.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/layout/WideBackdrop.h"

namespace {

// Each picture here is a scene built by a callback handed to a static registration, and the
// callback runs only when that picture is drawn or shown. The transition pictures put a camera and
// a tile backdrop under one root and then start the effect over them. The popup picture does the
// same on the play scene's board and adds a popup assembled by hand. The number closing each
// registration is the time the effect runs before the capture, so it decides how far along it is
// caught.
constexpr float UNITS_PER_PIXEL = 1.f / engine::Camera::PIXELS_PER_UNIT;

// A themed board behind the effects, so that what they cover shows.
void Backdrop(engine::World& world, engine::Object& parent) {
    auto& background = world.CreateObject("bg", &parent).Add<engine::SpriteRenderer>();
    background.SetSprite("Background0/bg");
    background.SetNativeSize(UNITS_PER_PIXEL * 1.35f);
    background.GetObject().Add<WideBackdrop>();
    const char* faces[] = {"tile_1", "tile_12", "tile_23", "tile_31", "tile_35", "tile_40"};
    for (int i = 0; i < 6; ++i) {
        engine::Object& tile = world.CreateObject("tile", &parent);
        // Two rows of three, each tile slightly nearer than the one before so that no two share a
        // depth: tile 4 gets x (4 % 3 - 1) * 1.5 = 0, y 1 * -2.2 + 1.1 = -1.1 and z -1.04.
        tile.SetLocalPosition({(i % 3 - 1) * 1.5f, (i / 3) * -2.2f + 1.1f, -1 - i * 0.01f});
        auto& sprite = tile.Add<engine::SpriteRenderer>();
        sprite.SetSprite(std::string("Tiles0/") + faces[i]);
        sprite.SetNativeSize(UNITS_PER_PIXEL);
    }
}

engine::Camera& SceneCamera(engine::World& world, engine::Object& root) {
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, {0.1f, 0.2f, 0.1f, 1});
    camera.SetRoot(&root);
    return camera;
}

void Spotlight(engine::World& world, const std::string& mode) {
    engine::Object& root = world.CreateObject("board");
    SceneCamera(world, root);
    Backdrop(world, root);
    GUISceneSpotlight::Show(1.0f, mode);
}

const gallery::Register star(
    "Transition-StarSpotlight", [](engine::World& world) { Spotlight(world, "StarSpotlight"); }, 0.55);
const gallery::Register hexagon(
    "Transition-HexagonSpotlight", [](engine::World& world) { Spotlight(world, "HexagonSpotlight"); }, 0.55);
const gallery::Register custom(
    "Transition-Custom", [](engine::World& world) { Spotlight(world, "Custom"); }, 0.55);
const gallery::Register fade(
    "Transition-Fade",
    [](engine::World& world) {
        engine::Object& root = world.CreateObject("board");
        SceneCamera(world, root);
        Backdrop(world, root);
        GUISceneFader::FadeOut(1.0f, 1);
    },
    0.5);

// Ignores the data it is entered with, since the picture builds the popup's content itself.
class SamplePopup : public PopupHandler {
public:
    void OnEnterPopup(const engine::Any&) override {}
};

// The popup stack showing a popup that flies in from below, caught on its way.
const gallery::Register entrance(
    "PopupAnimation-entrance",
    [](engine::World& world) {
        engine::Object& board = gallery::MainSceneWithPlayScene(world);
        SceneCamera(world, board).SetDepth(1);
        Backdrop(world, board);
        // The result is used without a check, so PopupWnd has to be in the world by this line.
        engine::Object& popups = *world.FindObject("PopupWnd");
        engine::Object& popup = world.CreateObject("SamplePopup", &popups);
        popup.Add<SamplePopup>();
        auto& camera = world.CreateObject("cam", &popup).Add<engine::Camera>();
        camera.SetMode(engine::ScaleMode::FitVisible);
        camera.SetRoot(&popup);
        // Lies at z 1, behind the panel at 0, and at 40 x 40 units reaches well past the design
        // screen.
        engine::Object& dim = world.CreateObject("dim", &popup);
        dim.SetLocalPosition({0, 0, 1});
        auto& dark = dim.Add<engine::SpriteRenderer>();
        dark.SetSprite("Skin/Dim");
        dark.SetSize({40, 40});
        engine::Object& panel = world.CreateObject("panel", &popup);
        auto& frame = panel.Add<engine::SpriteRenderer>();
        frame.SetSprite("Skin/Panel");
        frame.SetKind(engine::SpriteKind::Sliced);
        frame.SetBorderScale(UNITS_PER_PIXEL);
        frame.SetSize({9, 7});
        // A child of the panel, so it travels with it as the panel is moved; at 3.4 it sits across
        // the top edge of the 7 unit high panel, which is at 3.5.
        engine::Object& ribbon = world.CreateObject("ribbon", &panel);
        ribbon.SetLocalPosition({0, 3.4f, -0.1f});
        auto& title = ribbon.Add<engine::SpriteRenderer>();
        title.SetSprite("Skin/Ribbon");
        title.SetKind(engine::SpriteKind::Sliced);
        title.SetBorderScale(UNITS_PER_PIXEL);
        title.SetSize({7.5f, 170 * UNITS_PER_PIXEL});
        // The settings point at the camera, the panel and the dimming sprite, so the animation is
        // added only once all three exist.
        PopupAnimation::Settings settings;
        settings.cam = &camera;
        settings.target = &panel;
        settings.Sub = &dark;
        settings.showDirection = PopupAnimation::DIRECTION::UP;
        popup.Add<PopupAnimation>(settings);
        Korvane::Scene::ChangeTo("PlayScene");
        // Shown by the name given to the object above. The capture follows after 0.08 * 60 + 0.5 =
        // 5.3, cut to 5 frames, while the panel is still moving.
        Korvane::Scene::ShowPopup("SamplePopup");
    },
    0.08);

}  // namespace
