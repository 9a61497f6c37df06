// The board mid-game: "PlayBoard" (the first level) and "PlayBoard-144" (a level of 144 tiles), each with
// a tile selected, a pair hinted and blocked tiles dimmed, over the first theme's background, with a pair
// already in the undo tray; and "PlayBoard-match", a pair at the moment it meets.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "app/links/BoardDataLinks.h"
#include "board/game/Mahjong.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/remote/DataSprites.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/layout/WideBackdrop.h"
#include "play/board_view/UIController.h"
#include "play/hud/MissionItem.h"
#include "play/tiles/TileUI.h"

#include <memory>

namespace {

using engine::Object;
using engine::World;

constexpr float UNITS_PER_PIXEL = 1.0f / engine::Camera::PIXELS_PER_UNIT;
// Frames at 60 a second: the entrance has ended by the first, the pair has landed by the second.
constexpr int MATCH_AFTER_FRAMES = 60;
constexpr int SELECT_AFTER_FRAMES = 140;
constexpr double SETTLE_SECONDS = 3.2;
constexpr int BUMP_FRAMES = 29;

struct KeepModel : engine::Component {
    std::unique_ptr<board::Mahjong> model;
};

// A free pair, as views.
std::pair<TileUI*, TileUI*> FreePair(UIController& board, const board::Mahjong& model) {
    const board::TileList free = model.GetMatchableTiles();
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j) {
            if (!board::TileUtil::IsTwoTileMatchable(*free[i], *free[j])) continue;
            TileUI* a = board.GetTileByPos(model.GetTilePos(*free[i]));
            TileUI* b = board.GetTileByPos(model.GetTilePos(*free[j]));
            if (a && b) return {a, b};
        }
    return {nullptr, nullptr};
}

void BuildBoardPicture(World& world, int pack, int level, bool selectAndHint = true) {
    world.CreateObject("Config").Add<DataConfig>();
    world.CreateObject("Sprites").Add<DataSprites>();
    app::BoardDataLinks::Connect(world);
    Object& play = gallery::MainSceneWithPlayScene(world);
    auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetClear(true, engine::Rgba8(30, 60, 40));
    camera.SetRoot(&play);
    auto& background = world.CreateObject("Background", &play).Add<engine::SpriteRenderer>();
    background.SetSprite("Background0/bg");
    background.SetNativeSize(UNITS_PER_PIXEL);
    background.GetObject().SetLocalPosition({0, 0, 50});
    background.GetObject().Add<WideBackdrop>().SetCamera(&camera);
    RegisterHudTemplates();
    UIController& board = BuildTileBoard(play, camera);
    Korvane::Scene::ChangeTo("PlayScene");
    auto& keep = play.Add<KeepModel>();
    engine::Handle<KeepModel> held(&keep);
    engine::Handle<UIController> controller(&board);
    TaskManager::DoNextFrame(
        [held, controller, pack, level] {
            if (!held || !controller) return;
            DataConfig::Instance()->ClearData();
            held->model = std::make_unique<board::Mahjong>(pack, level, controller.Get(), false, false, false);
        },
        1);
    // One pair into the tray, then a tile selected and another pair hinted.
    TaskManager::DoNextFrame(
        [held, controller] {
            if (!held || !controller || !held->model) return;
            auto [a, b] = FreePair(*controller, *held->model);
            if (!a || !b) return;
            controller->OnClickTile(a);
            controller->OnClickTile(b);
        },
        MATCH_AFTER_FRAMES);
    if (!selectAndHint) return;
    TaskManager::DoNextFrame(
        [held, controller] {
            if (!held || !controller || !held->model) return;
            controller->FocusHint();
            for (const auto& tile : held->model->GetMatchableTiles()) {
                TileUI* view = controller->GetTileByPos(held->model->GetTilePos(*tile));
                if (view && !view->IsHintOn()) {
                    controller->OnClickTile(view);
                    break;
                }
            }
        },
        SELECT_AFTER_FRAMES);
}

const gallery::Register firstLevel(
    "PlayBoard", [](World& world) { BuildBoardPicture(world, 0, 0); }, SETTLE_SECONDS);
// The pair at its bump: the two tiles side by side in front of the board, and the burst.
const gallery::Register matchMoment(
    "PlayBoard-match", [](World& world) { BuildBoardPicture(world, 0, 0, false); },
    (MATCH_AFTER_FRAMES + BUMP_FRAMES) / 60.0);
const gallery::Register largeLevel(
    "PlayBoard-144", [](World& world) { BuildBoardPicture(world, 6, 48); }, SETTLE_SECONDS);

}  // namespace
