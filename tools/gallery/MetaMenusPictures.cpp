// The menus as a player meets them: the main menu (MainScene.png), the chapter list (PackageScene.png),
// the level list of the first chapter and of a later one (LevelScene.png, LevelScene-Chapter7.png), the
// menu bar over the main menu (MenuOverlay.png), and the lock and chapter-clear popups
// (PackageLockPopup.png, PackageClearPopup.png), and the older paged views that no screen opens: package
// items locked and open (PackageScene-Pager.png) and a page of level items (LevelScene-Grid.png). A player part-way
// through the first chapter: stars on its first levels, some on the second chapter, the current level shining.
#include "Gallery.h"
#include "GalleryScreens.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "core/tasks/TaskManager.h"
#include "data/config/DataConfig.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/profile/DataGameModel.h"
#include "data/profile/DataGameSave.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "meta/daily/DailySceneView.h"
#include "meta/levels/LevelItem.h"
#include "meta/levels/LevelSceneHandler.h"
#include "meta/levels/LevelSceneView.h"
#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MainSceneView.h"
#include "meta/menu/MenuOverlayHandler.h"
#include "meta/packages/PackageItem.h"
#include "meta/packages/PackageSceneHandler.h"
#include "meta/packages/PackageSceneView.h"
#include "progress/director/Director.h"
#include "services/purchases/IAPConfig.h"
#include "ui/kit/scroll/KitUIScrollPage.h"
#include "ui/skin/Skin.h"

namespace {

using engine::Object;
using engine::World;

constexpr int OPEN_AFTER_FRAMES = 3;
constexpr int CURRENT_LEVEL = 7;
constexpr int STARS[] = {3, 3, 2, 3, 1, 2, 3};

// The main scene with every menu screen, a quiet play scene, and a player's progress.
void Stage(World& world) {
    world.CreateObject("Config").Add<DataConfig>();
    world.CreateObject("IAPConfig").Add<IAPConfig>();
    Object& play = gallery::MainSceneWithPlayScene(world);
    auto& camera = world.CreateObject("cam", &play).Add<engine::Camera>();
    camera.SetRoot(&play);
    Object& scenes = *play.Parent();
    BuildMainMenuScene(scenes);
    BuildPackageScene(scenes);
    BuildLevelScene(scenes);
    BuildDailyScene(scenes);  // its buttons show on the chapters and the levels
    for (Object* root : world.Roots())
        if (Object* overlays = root->FindInDescendants("UIOverlay")) BuildMenuOverlay(*overlays);
    MakePackageLockPopup();
    MakePackageClearPopup();

    Data::DataRoot* data = DataContainer::Root();
    auto& first = data->packages[0];
    for (size_t i = 0; i < std::size(STARS); ++i) {
        auto& record = first.levels[i].record();
        record.isOpened = true;
        record.clearCount = 1;
        record.earnedStar = STARS[i];
    }
    first.levels[CURRENT_LEVEL].record().isOpened = true;
    for (int i = 0; i < 4; ++i) data->packages[1].levels[static_cast<size_t>(i)].record().earnedStar = 3 - i % 2;
    DataGameSave::CheckInit();
    if (DataGameModel* profile = DataGameSave::data()) {
        profile->CurPackage = 0;
        profile->CurLevel = CURRENT_LEVEL;
    }
}

void Later(std::function<void()> act) { TaskManager::DoNextFrame(std::move(act), OPEN_AFTER_FRAMES); }

void BuildMainMenu(World& world) {
    Stage(world);
    Korvane::Scene::ChangeTo(MainSceneHandler::SCENE);
}

void BuildPackages(World& world) {
    Stage(world);
    Korvane::Scene::ChangeTo(PackageSceneHandler::SCENE);
}

void BuildLevels(World& world, int package) {
    Stage(world);
    GameStatics::Get().ChapterSelect = package;
    Director::BuildLevelMeshDic(package, [package] {
        Korvane::Scene::ChangeTo(LevelSceneHandler::SCENE, engine::Params{package, 0});
    });
}

void BuildOverlay(World& world) {
    BuildMainMenu(world);
    Later([] { Korvane::Scene::ShowOverlay(MenuOverlayHandler::OVERLAY); });
}

void BuildLockPopup(World& world) {
    BuildPackages(world);
    Later([] { Korvane::Scene::ShowPopup(PackageItem::LOCK_POPUP); });
}

void BuildClearPopup(World& world) {
    BuildLevels(world, 0);
    Later([] { Korvane::Scene::ShowPopup(PackageClearPopupHandler::POPUP, false); });
}

// A pager of the older views on a screen's canvas, in front of the list, fed by the screen's handler.
KitUIScrollPage& Pager(Object& screen, glm::vec2 size, int width, int height, glm::vec2 item) {
    Object& canvas = *screen.FindInDescendants("Canvas");
    auto dim = engine::MakeImage(canvas, "Shade", "Skin/Dim", engine::SpriteKind::Sliced);
    dim.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    dim.sprite.SetColor(skin::DIM);
    dim.object.SetLocalPosition(dim.object.LocalPosition() + glm::vec3(0, 0, -0.5f));
    engine::RectTransform& view = engine::MakeRect(canvas, "Pager");
    view.SetSizeDelta(size);
    view.GetObject().SetLocalPosition(view.GetObject().LocalPosition() + glm::vec3(0, 0, -1));
    engine::RectTransform& content = engine::MakeRect(view.GetObject(), "Content");
    auto& pager = view.GetObject().Add<KitUIScrollPage>();
    pager.SetContent(&content);
    pager.packageWidth = width;
    pager.packageHeight = height;
    pager.levelSize = item;
    pager.listener = &screen;
    return pager;
}

void BuildPackagePager(World& world) {
    BuildPackages(world);
    Later([] {
        Object* screen = Korvane::Scene::CurrentScene();
        KitUIScrollPage& pager = Pager(*screen, {1000, 1000}, 2, 3, {300, 300});
        pager.levelTemplate = [](Object& page) -> Object& { return MakePackageItem(page).GetObject(); };
        pager.BuildPages(6);
        int number = 0;
        for (Object* view : pager.LevelViews(0))
            if (auto* item = view->Get<PackageItem>()) item->Init(number++);
    });
}

void BuildLevelGrid(World& world) {
    BuildLevels(world, 0);
    Later([] {
        Object* screen = Korvane::Scene::CurrentScene();
        KitUIScrollPage& pager = Pager(*screen, {1000, 1400}, 3, 4, {240, 300});
        pager.levelTemplate = [](Object& page) -> Object& { return MakeLevelItem(page).GetObject(); };
        pager.BuildPages(12);
    });
}

const gallery::Register mainMenu("MainScene", BuildMainMenu, 1.5);
const gallery::Register packages("PackageScene", BuildPackages, 1.5);
const gallery::Register levels(
    "LevelScene", [](World& world) { BuildLevels(world, 0); }, 1.5);
const gallery::Register laterLevels(
    "LevelScene-Chapter7", [](World& world) { BuildLevels(world, 7); }, 1.5);
const gallery::Register overlay("MenuOverlay", BuildOverlay, 1.5);
const gallery::Register lockPopup("PackageLockPopup", BuildLockPopup, 1.5);
const gallery::Register packagePager("PackageScene-Pager", BuildPackagePager, 1.5);
const gallery::Register levelGrid("LevelScene-Grid", BuildLevelGrid, 2.0);
const gallery::Register clearPopup("PackageClearPopup", BuildClearPopup, 2.0);

}  // namespace
