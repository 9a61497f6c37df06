#include "play/scene/PlaySceneView.h"

#include "core/screens/Scene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "play/bar/BotButtonManager.h"
#include "play/bar/BotButtonView.h"
#include "play/bar/PlayOverlayHandler.h"
#include "play/bar/PlaySceneBackgroundChanger.h"
#include "play/board_view/UIController.h"
#include "play/hud/ComboTimer.h"
#include "play/hud/MissionItem.h"
#include "play/hud/ScoreProgress.h"
#include "play/scene/CoinCount.h"
#include "play/scene/WorldFollower.h"
#include "play/scene/PlaySceneHandler.h"
#include "ui/buttons/TouchItem.h"
#include "ui/layout/CanvasFit.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include <string>

namespace {

// Cameras of the screen, back to front; "cam", the screen's own, is the front one, so that popups open
// above all of them. The bar lies under the board's camera, so that the undo tray riding in it and the
// pairs flying down to it are drawn over its plate.
constexpr float BACKGROUND_DEPTH = 1;
constexpr float BAR_DEPTH = 1.5f;
constexpr float BOARD_DEPTH = 2;
constexpr float HUD_DEPTH = 3;
constexpr float OVERLAY_DEPTH = 4;

// The background takes taps over all of any window.
constexpr float CATCHER_SIZE = 60;

// The head: a row of controls and gauges, and a line of text under it, on one plate.
constexpr const char* PLATE = "PlayHud/Plate";
constexpr float PLATE_INSET = 6;
constexpr float PLATE_LIFT = 14;  // the plate's rim reaches over the screen's top edge
constexpr float TOP_MARGIN = 10;
constexpr float SIDE_MARGIN = 30;
// The head's content keeps the portrait width on wider windows, centred; only its plate spans them.
constexpr float CONTENT_WIDTH = 1080 - 2 * SIDE_MARGIN;
constexpr float ROW_HEIGHT = 120;
constexpr float LINE_GAP = 0;
constexpr float LINE_HEIGHT = 44;
constexpr float GAP = 14;
constexpr float BUTTON_SIZE = 120;
constexpr float COMBO_SHOWN = 124;
constexpr float STAR_SCALE = 0.6f;
constexpr float STAR_SHOWN_WIDTH = ScoreProgress::BAR_WIDTH * STAR_SCALE;
constexpr float STAR_LIFT = -6;
constexpr float CLOCK_SCALE = 0.6f;
constexpr float CLOCK_SHOWN_WIDTH = TIME_WIDGET_WIDTH * CLOCK_SCALE;
constexpr float STAR_GAP = 36;  // the first star reaches left of its bar
constexpr float MIDDLE_WIDTH = CLOCK_SHOWN_WIDTH + STAR_GAP + STAR_SHOWN_WIDTH;
constexpr float MIDDLE_X = (BUTTON_SIZE + GAP + COMBO_SHOWN - BUTTON_SIZE) / 2;
constexpr float COUNTER_WIDTH = 210;
constexpr float COUNTER_ICON = 52;
constexpr float FRONT = -0.01f;

void Front(engine::Object& object) { object.SetLocalPosition(object.LocalPosition() + glm::vec3(0, 0, FRONT)); }

bool MayTap() { return !Korvane::Scene::IsPopupShowing(); }

engine::Camera& MakeCamera(engine::Object& parent, const char* name, float depth, engine::Object& sees) {
    engine::Object& eye = parent.GetWorld().CreateObject(name, &parent);
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetDepth(depth);
    camera.SetRoot(&sees);
    return camera;
}

// A square skin button with an icon, for the head of the screen.
TouchItem& IconButton(engine::Object& parent, const std::string& name, const std::string& icon,
                      skin::ButtonColour colour, float size, std::function<void()> action) {
    const std::string rest = skin::ButtonSprite(colour);
    auto button = engine::MakeImage(parent, name, rest, engine::SpriteKind::Sliced);
    button.rect.SetSizeDelta({size, size});
    auto& touch = button.object.Add<TouchItem>();
    button.object.Add<PressLook>(rest, skin::ButtonSprite(colour, true));
    touch.onClick.ConnectForever([action] {
        if (!MayTap()) return;
        if (action) action();
    });
    auto image = engine::MakeImage(button.object, "Icon", "Icons/" + icon);
    image.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 5}, {size * 0.66f, size * 0.66f});
    image.rect.SetPointerTarget(false);
    Front(image.object);
    return touch;
}

std::function<void()> OnHandler(engine::Handle<PlaySceneHandler> handler, std::function<void(PlaySceneHandler&)> call) {
    return [handler, call] {
        if (PlaySceneHandler* at = handler.Get()) call(*at);
    };
}

engine::Object* Sibling(engine::Object& gameSceneRoot, const char* rootName) {
    engine::Object* main = gameSceneRoot.Parent();
    if (!main) return nullptr;
    for (engine::Object* child : main->Children())
        if (child->Name().find(rootName) != std::string::npos) return child;
    return nullptr;
}

// The head of the screen, on a cream plate: pause, the combo dial, the star bar over the clock and the
// video for coins on one row; the title and the coins held on the row under it.
void BuildHead(engine::Object& canvas, PlaySceneHandler& handler, UIController& board, PlaySceneView& view) {
    engine::Handle<PlaySceneHandler> self(&handler);
    auto& head = engine::MakeRect(canvas, "Hud");
    head.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PlaySceneView::HUD_HEIGHT});
    view.hud = &head;
    engine::Object& top = head.GetObject();
    auto plate = engine::MakeImage(top, "Plate", PLATE, engine::SpriteKind::Sliced);
    plate.rect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, PLATE_LIFT},
                   {-2 * PLATE_INSET, PlaySceneView::HUD_HEIGHT + PLATE_LIFT});

    auto& row = engine::MakeRect(top, "Row");
    row.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -TOP_MARGIN}, {CONTENT_WIDTH, ROW_HEIGHT});
    engine::Object& line = row.GetObject();

    TouchItem& pause = IconButton(line, "PauseButton", "Pause", skin::ButtonColour::Blue, BUTTON_SIZE,
                                  OnHandler(self, [](PlaySceneHandler& at) { at.OnClickPause(); }));
    pause.GetObject().Get<engine::RectTransform>()->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                        {BUTTON_SIZE, BUTTON_SIZE});

    auto& comboSlot = engine::MakeRect(line, "ComboSlot");
    comboSlot.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {BUTTON_SIZE + GAP + COMBO_SHOWN / 2, 0},
                  {COMBO_SIZE, COMBO_SIZE});
    comboSlot.GetObject().SetLocalScale(glm::vec3(COMBO_SHOWN / COMBO_SIZE, COMBO_SHOWN / COMBO_SIZE, 1));
    board.scene.comboTimer = &BuildComboTimer(comboSlot.GetObject());

    // The clock beside the star bar, between the dial and the video.
    auto& middle = engine::MakeRect(line, "Middle");
    middle.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {MIDDLE_X, 0}, {MIDDLE_WIDTH, ROW_HEIGHT});
    auto& clockSlot = engine::MakeRect(middle.GetObject(), "TimeMission");
    clockSlot.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {CLOCK_SHOWN_WIDTH / 2, 0},
                  {TIME_WIDGET_WIDTH, TIME_WIDGET_HEIGHT});
    clockSlot.GetObject().SetLocalScale(glm::vec3(CLOCK_SCALE, CLOCK_SCALE, 1));
    board.scene.timeMissionRoot = clockSlot.GetObject().Ref();
    board.scene.timeMissionItem = &BuildTimeMissionItem(clockSlot.GetObject());
    auto& starSlot = engine::MakeRect(middle.GetObject(), "StarSlot");
    starSlot.Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-STAR_SHOWN_WIDTH / 2, STAR_LIFT},
                 {ScoreProgress::BAR_WIDTH, ScoreProgress::STAR_SIZE});
    starSlot.GetObject().SetLocalScale(glm::vec3(STAR_SCALE, STAR_SCALE, 1));
    board.scene.scoreProgress = &BuildScoreProgress(starSlot.GetObject());
    auto& goals = engine::MakeRect(middle.GetObject(), "Goals");
    board.scene.missionRoot = goals.GetObject().Ref();

    TouchItem& video = IconButton(line, "AdsButton", "Video", skin::ButtonColour::Orange, BUTTON_SIZE,
                                  OnHandler(self, [](PlaySceneHandler& at) { at.OnAds(); }));
    video.GetObject().Get<engine::RectTransform>()->Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0},
                                                        {BUTTON_SIZE, BUTTON_SIZE});

    // The second row: the title, and the coins held.
    auto& second = engine::MakeRect(top, "Line");
    second.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -TOP_MARGIN - ROW_HEIGHT - LINE_GAP}, {CONTENT_WIDTH, LINE_HEIGHT});
    auto title = engine::MakeLabel(second.GetObject(), "Title", "", skin::TEXT_SMALL);
    title.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-COUNTER_WIDTH / 2, 0}, {-COUNTER_WIDTH - GAP, 0});
    skin::StyleText(title.text, skin::TEXT_SMALL, skin::BROWN);
    title.text.SetBestFit(true, skin::TEXT_SMALL);
    handler.TxtTop = &title.text;
    board.scene.endlessScoreText = &title.text;

    auto counter = engine::MakeImage(second.GetObject(), "Coins", skin::COUNTER, engine::SpriteKind::Sliced);
    counter.rect.Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {COUNTER_WIDTH, LINE_HEIGHT});
    counter.rect.SetPointerTarget(false);
    auto coin = engine::MakeImage(counter.object, "Coin", "Icons/Coin");
    coin.rect.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {COUNTER_ICON / 2 - 4, 0}, {COUNTER_ICON, COUNTER_ICON});
    coin.rect.SetPointerTarget(false);
    Front(coin.object);
    auto amount = engine::MakeLabel(counter.object, "CoinText", "0", skin::TEXT_SMALL);
    amount.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {COUNTER_ICON / 2, 1}, {-COUNTER_ICON - 16, 0});
    skin::StyleText(amount.text, skin::TEXT_SMALL, skin::WHITE, skin::BROWN);
    Front(amount.object);
    amount.object.Add<CoinCount>();
}

engine::Object& FittedCanvas(engine::Object& root, const char* name, const char* cameraName, float depth) {
    engine::Object& canvasObject = root.GetWorld().CreateObject(name, &root);
    engine::Camera& camera = MakeCamera(root, cameraName, depth, canvasObject);
    canvasObject.Add<engine::Canvas>().SetCamera(&camera);
    canvasObject.Add<CanvasFit>();
    return canvasObject;
}

PlayOverlayHandler& BuildOverlay(engine::Object& overlayRoot) {
    engine::World& world = overlayRoot.GetWorld();
    engine::Object& overlay = world.CreateObject(PlayOverlayHandler::OVERLAY_NAME, &overlayRoot);
    auto& handler = overlay.Add<PlayOverlayHandler>();
    engine::Object& flying = world.CreateObject("Flying", &overlay);
    engine::Camera& camera = MakeCamera(overlay, "cam", OVERLAY_DEPTH, flying);
    handler.cam = &camera;
    overlay.SetActive(false);
    return handler;
}

}  // namespace

PlaySceneView BuildPlayScene(engine::Object& gameSceneRoot) {
    engine::World& world = gameSceneRoot.GetWorld();
    engine::Object& root = world.CreateObject(PlaySceneHandler::SCENE_NAME, &gameSceneRoot);
    PlaySceneView view;
    view.root = root.Ref();
    auto& handler = root.Add<PlaySceneHandler>();
    view.handler = &handler;
    engine::Handle<PlaySceneHandler> self(&handler);

    // The scenery, which also takes the taps that miss every tile and control.
    engine::Object& background = world.CreateObject("Background", &root);
    engine::Camera& backCamera = MakeCamera(root, "bgCam", BACKGROUND_DEPTH, background);
    // The scenery keeps the size of the portrait layout; the bands of a wider window get a dimmed copy of it.
    backCamera.SetMode(engine::ScaleMode::FitVisible);
    backCamera.SetFillsWindow(true);
    backCamera.SetClear(true, engine::Rgba8(36, 78, 48));
    engine::Object& scenery = world.CreateObject("Scenery", &background);
    auto& changer = background.Add<PlaySceneBackgroundChanger>();
    changer._bgParent = scenery.Ref();
    auto& catcher = background.Add<engine::BoxCollider>();
    catcher.SetCenter({0, 0, 1});
    catcher.SetSize({CATCHER_SIZE, CATCHER_SIZE, 0});
    background.Add<TouchItem>().onClick.ConnectForever(OnHandler(self, [](PlaySceneHandler& at) { at.OnClickBG(); }));

    // The board, in world units of the design screen.
    engine::Object& boardTile = world.CreateObject("BoardTile", &root);
    engine::Camera& boardCamera = MakeCamera(root, "boardCam", BOARD_DEPTH, boardTile);
    UIController& board = BuildTileBoard(boardTile, boardCamera);
    handler.ObjBoardTile = boardTile.Ref();
    handler.boardCam = &boardCamera;
    handler.bgChanger = &changer;
    handler.controller = &board;
    board.scene.bgChanger = &changer;
    board.scene.tutorialBlocker = world.CreateObject("TutorialBlocker", &boardTile).Ref();

    // The head and the bar, each on a canvas fitted to any window.
    engine::Object& headCanvas = FittedCanvas(root, "Canvas", "cam", HUD_DEPTH);
    handler.cam = Korvane::Scene::GetCamera(&root);
    BuildHead(headCanvas, handler, board, view);
    engine::Object& barCanvas = FittedCanvas(root, "BarCanvas", "barCam", BAR_DEPTH);
    BotButtonActions actions{OnHandler(self, [](PlaySceneHandler& at) { at.OnClickUndo(); }),
                             OnHandler(self, [](PlaySceneHandler& at) { at.OnClickHint(); }),
                             OnHandler(self, [](PlaySceneHandler& at) { at.OnClickShuffle(); })};
    BotButtonManager& bar = BotButtonView::Build(barCanvas, actions);
    view.bar = &bar;
    view.barRect = bar._rect;
    // The undo tray rides in the bar, beside the undo button.
    if (engine::Object* traySlot = bar.GetObject().FindInDescendants("TraySlot"))
        if (engine::Object* tray = board.scene.undoTrans.Get()) traySlot->Add<WorldFollower>().Follow(*tray);

    if (engine::Object* overlays = Sibling(gameSceneRoot, Korvane::Scene::kUIOverlayName))
        board.scene.playOverlay = &BuildOverlay(*overlays);
    root.SetActive(false);
    return view;
}
