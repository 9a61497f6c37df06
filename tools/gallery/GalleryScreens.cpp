/*
 * Builds the object tree that stands in for the game's main scene and can furnish its play scene
 * with a camera, a wide background and a grid of tiles. PlaySceneBehind starts from
 * MainSceneWithPlayScene, so both give the same roots. Both return the play object, which callers
 * use as the parent for their own pieces.
 */
#include "GalleryScreens.h"

#include "core/screens/Handlers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/layout/WideBackdrop.h"

#include <string>

namespace gallery {
namespace {

constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;
constexpr float FACE_W = 1.34f;
constexpr float FACE_H = 2.08f;
constexpr int ROW_TILES = 5;
constexpr float TOP_BASE = 1.0f;
constexpr float TOP_PER_ROW = 0.5f;
constexpr int FACES = 42;
const engine::Color BEHIND_CLEAR = engine::Rgba8(30, 60, 40);

class QuietScene : public SceneHandler {
public:
    void OnEnterScene(const engine::Any& /*param*/) override {}
};

}  // namespace

engine::Object& MainSceneWithPlayScene(engine::World& world) {
    engine::Object& main = world.CreateObject("MainScene");
    engine::Object& scenes = world.CreateObject("GameScene", &main);
    world.CreateObject("PopupWnd", &main);
    world.CreateObject("UIOverlay", &main);
    engine::Object& play = world.CreateObject("PlayScene", &scenes);
    play.Add<QuietScene>();
    return play;
}

engine::Object& PlaySceneBehind(engine::World& world, int rows) {
    engine::Object& play = MainSceneWithPlayScene(world);
    auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, BEHIND_CLEAR);
    camera.SetRoot(&play);
    auto& background = world.CreateObject("bg", &play).Add<engine::SpriteRenderer>();
    background.SetSprite("Background0/bg");
    background.SetNativeSize(UNITS_PER_PIXEL);
    background.GetObject().SetLocalPosition({0, 0, 5});
    background.GetObject().Add<WideBackdrop>().SetCamera(&camera);
    // The rows sit a little above the middle, where a popup leaves them in view.
    const float top = TOP_BASE + TOP_PER_ROW * rows;
    for (int n = 0; n < rows * ROW_TILES; ++n) {
        engine::Object& tile = world.CreateObject("tile", &play);
        // Columns run from -2 to 2 face widths, so a row is centred on x = 0. With three rows top
        // is 2.5, and the rows sit at 2.5, 0.42 and -1.66. Each tile is 0.01 nearer than the one
        // before, so no two share a depth.
        tile.SetLocalPosition({(n % ROW_TILES - 2) * FACE_W, top - (n / ROW_TILES) * FACE_H, -0.01f * n});
        auto& sprite = tile.Add<engine::SpriteRenderer>();
        // Faces step by seven and wrap at 42: tile_1, 8, 15, 22, 29, 36, then tile_1 again at n =
        // 6.
        sprite.SetSprite("Tiles0/tile_" + std::to_string(1 + (n * 7) % FACES));
        sprite.SetNativeSize(UNITS_PER_PIXEL);
    }
    return play;
}

}  // namespace gallery
