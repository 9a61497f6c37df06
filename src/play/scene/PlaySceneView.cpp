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
#include "play/scene/CoinCount.h"
#include "play/scene/PlaySceneHandler.h"
#include "ui/buttons/TouchItem.h"
#include "ui/layout/CanvasFit.h"
#include "ui/skin/PressLook.h"
#include "ui/skin/Skin.h"
#include "ui/sound/SoundHelper.h"

#include <string>

namespace {

// Cameras of the screen, back to front; "cam", the screen's own, is the front one, so that popups open
// above all of them.
constexpr float BACKGROUND_DEPTH = 1;
constexpr float BOARD_DEPTH = 2;
constexpr float HUD_DEPTH = 3;
constexpr float OVERLAY_DEPTH = 4;

// The background takes taps over all of any window.
constexpr float CATCHER_SIZE = 60;

constexpr float TOP_MARGIN = 14;
constexpr float SIDE_MARGIN = 24;
constexpr float PAUSE_SIZE = 120;
constexpr float COUNTER_WIDTH = 250;
constexpr float COUNTER_HEIGHT = 84;
constexpr float COUNTER_ICON = 72;
constexpr float VIDEO_SIZE = 120;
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

void BuildHead(engine::Object& canvas, PlaySceneHandler& handler, PlaySceneView& view) {
    engine::Handle<PlaySceneHandler> self(&handler);
    auto& head = engine::MakeRect(canvas, "Hud");
    head.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, PlaySceneView::HUD_HEIGHT});
    view.hud = &head;
    engine::Object& top = head.GetObject();

    TouchItem& pause = IconButton(top, "PauseButton", "Pause", skin::ButtonColour::Blue, PAUSE_SIZE,
                                  OnHandler(self, [](PlaySceneHandler& at) { at.OnClickPause(); }));
    pause.GetObject().Get<engine::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {SIDE_MARGIN, -TOP_MARGIN},
                                                        {PAUSE_SIZE, PAUSE_SIZE});

    auto title = engine::MakeLabel(top, "Title", "", skin::TEXT_BODY);
    title.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -TOP_MARGIN - PAUSE_SIZE / 2}, {560, 70});
    skin::StyleText(title.text, skin::TEXT_BODY, skin::WHITE, skin::BROWN);
    title.text.SetBestFit(true, skin::TEXT_SMALL);
    handler.TxtTop = &title.text;

    // The coins, and the video that earns more.
    auto counter = engine::MakeImage(top, "Coins", skin::COUNTER, engine::SpriteKind::Sliced);
    counter.rect.Set({1, 1}, {1, 1}, {1, 0.5f}, {-SIDE_MARGIN - VIDEO_SIZE + 30, -TOP_MARGIN - PAUSE_SIZE / 2},
                     {COUNTER_WIDTH, COUNTER_HEIGHT});
    auto coin = engine::MakeImage(counter.object, "Coin", "Icons/Coin");
    coin.rect.Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {6, 0}, {COUNTER_ICON, COUNTER_ICON});
    coin.rect.SetPointerTarget(false);
    Front(coin.object);
    auto amount = engine::MakeLabel(counter.object, "CoinText", "0", skin::TEXT_BODY);
    amount.rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-90, 0});
    skin::StyleText(amount.text, skin::TEXT_BODY, skin::WHITE, skin::BROWN);
    Front(amount.object);
    TouchItem& video = IconButton(top, "AdsButton", "Video", skin::ButtonColour::Orange, VIDEO_SIZE,
                                  OnHandler(self, [](PlaySceneHandler& at) { at.OnAds(); }));
    video.GetObject().Get<engine::RectTransform>()->Set({1, 1}, {1, 1}, {1, 1}, {-SIDE_MARGIN, -TOP_MARGIN},
                                                        {VIDEO_SIZE, VIDEO_SIZE});
    amount.object.Add<CoinCount>();

    auto& widgets = engine::MakeRect(top, "HudWidgets");
    widgets.Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, PlaySceneView::HUD_HEIGHT - PAUSE_SIZE - TOP_MARGIN});
}

void BuildOverlay(engine::Object& overlayRoot) {
    engine::World& world = overlayRoot.GetWorld();
    engine::Object& overlay = world.CreateObject(PlayOverlayHandler::OVERLAY_NAME, &overlayRoot);
    auto& handler = overlay.Add<PlayOverlayHandler>();
    engine::Object& flying = world.CreateObject("Flying", &overlay);
    engine::Camera& camera = MakeCamera(overlay, "cam", OVERLAY_DEPTH, flying);
    handler.cam = &camera;
    overlay.SetActive(false);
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
    backCamera.SetMode(engine::ScaleMode::Fill);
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
    engine::Object& board = world.CreateObject("BoardTile", &root);
    engine::Camera& boardCamera = MakeCamera(root, "boardCam", BOARD_DEPTH, board);
    handler.ObjBoardTile = board.Ref();
    handler.boardCam = &boardCamera;
    handler.bgChanger = &changer;

    // The head and the bar, on a canvas fitted to any window.
    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    engine::Camera& hudCamera = MakeCamera(root, "cam", HUD_DEPTH, canvasObject);
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.SetCamera(&hudCamera);
    canvasObject.Add<CanvasFit>();
    handler.cam = &hudCamera;
    BuildHead(canvasObject, handler, view);
    BotButtonActions actions{OnHandler(self, [](PlaySceneHandler& at) { at.OnClickUndo(); }),
                             OnHandler(self, [](PlaySceneHandler& at) { at.OnClickHint(); }),
                             OnHandler(self, [](PlaySceneHandler& at) { at.OnClickShuffle(); })};
    BotButtonManager& bar = BotButtonView::Build(canvasObject, actions);
    view.bar = &bar;
    view.barRect = bar._rect;

    if (engine::Object* overlays = Sibling(gameSceneRoot, Korvane::Scene::kUIOverlayName)) BuildOverlay(*overlays);
    root.SetActive(false);
    return view;
}
