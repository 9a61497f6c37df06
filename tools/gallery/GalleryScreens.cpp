#include "GalleryScreens.h"

#include "core/screens/Handlers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace gallery {
namespace {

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

}  // namespace gallery
