// Lumora Mahjong: opens the window and runs the game from its first scene.
#include "app/Assembly.h"
#include "engine/app/App.h"
#include "engine/core/Scenes.h"

int main() {
    engine::App app(engine::AppConfig{});
    if (auto status = app.Open()) return *status;
    engine::World& world = app.GetWorld();
    app::Assemble(world);
    world.Service<engine::Scenes>().Load(app::FIRST_SCENE);
    return app.Run();
}
