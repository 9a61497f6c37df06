/*
 * Runs the menu bar: builds its camera, counters and buttons, then switches the counters as scenes
 * and popups change. BuildMenuOverlay fills the handler's handles, and the methods skip a handle
 * that is empty. Entering subscribes to the coin, scene and popup signals, which lead to
 * RefreshCoin or SetUIByType; leaving drops those subscriptions. The scene signals and the
 * popup-closed signal put the same fixed scene name through two different tables, so they can end
 * in different modes.
 */
#include "meta/menu/MenuOverlayHandler.h"

#include "meta/menu/MenuKit.h"

#include "core/screens/Scene.h"
#include "data/model/DataContainer.h"
#include "data/model/DataModel.h"
#include "data/wallet/CoinManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "ui/layout/CanvasFit.h"
#include "ui/skin/View.h"
#include "ui/sound/SoundHelper.h"

#include <fmt/format.h>

namespace {

constexpr float BAR_FROM_TOP = 90;
// Distance between the centres of hearts and stars, which stand at x -170 and 170.
constexpr float COUNTER_GAP = 340;
constexpr glm::vec2 ROUND_BUTTON{140, 140};
constexpr float EDGE = 100;
constexpr int HEARTS_SHOWN = 5;

// Empty when no popup is open, which matches none of the names OnPopupOpened tests.
std::string CurrentPopupName() {
    engine::Object* popup = Korvane::Scene::CurrentPopup();
    return popup ? popup->Name() : std::string();
}

}  // namespace

// Used when a screen is entered or left. For ENGINE_SCENE, "MainScene", it gives HIDE, so a screen
// change hides the counters.
MenuOverlayHandler::Type MenuOverlayHandler::ModeForSceneChange(const std::string& engineScene) {
    if (engineScene == "MainScene" || engineScene == "PlayScene") return Type::HIDE;
    if (engineScene == "LevelScene") return Type::LEVEL;
    if (engineScene == "PackageScene") return Type::PACK;
    return Type::FULL;
}

// "MainScene" has no case here and falls through to FULL, so closing a popup brings the three
// counters back where a screen change would hide them.
MenuOverlayHandler::Type MenuOverlayHandler::ModeForPopupClosed(const std::string& engineScene) {
    if (engineScene == "LevelScene") return Type::LEVEL;
    if (engineScene == "PackageScene") return Type::PACK;
    if (engineScene == "PlayScene") return Type::HIDE;
    return Type::FULL;
}

bool MenuOverlayHandler::Receive(std::string_view name, const engine::Any& arg) {
    // The bar's own back reaches the bar too; there is nothing behind the bar to go back to.
    if (name == "OnClickBack") return true;
    return OverlayHandler::Receive(name, arg);
}

void MenuOverlayHandler::OnEnterUIOveray(const engine::Any& /*param*/) {
    // The signals hold this handle and not the handler itself, so one that fires after the handler
    // is gone does nothing.
    engine::Handle<MenuOverlayHandler> self(this);
    auto follow = [self](auto action) {
        return [self, action] {
            if (MenuOverlayHandler* handler = self.Get()) action(*handler);
        };
    };
    coinChanged = CoinManager::onUpdateCoin().Connect(follow([](MenuOverlayHandler& h) { h.RefreshCoin(); }));
    auto changed = follow([](MenuOverlayHandler& h) { h.SetUIByType(ModeForSceneChange(ENGINE_SCENE)); });
    sceneEntered = Korvane::Scene::onSceneEntered().Connect(changed);
    sceneLeft = Korvane::Scene::onSceneLeaved().Connect(changed);
    popupOpened = Korvane::Scene::onPopupOpened().Connect(follow([](MenuOverlayHandler& h) { h.OnPopupOpened(); }));
    popupClosed = Korvane::Scene::onPopupClosed().Connect(
        follow([](MenuOverlayHandler& h) { h.SetUIByType(ModeForPopupClosed(ENGINE_SCENE)); }));
    // The signal reports later changes; this call replaces the "0" the counter was built with.
    RefreshCoin();
}

void MenuOverlayHandler::OnLeaveUIOveray() {
    // Undoes the raise made in SetUIByType, so the bar's camera does not keep its depth above the
    // popup after leaving.
    if (Korvane::Scene::IsPopupOpen())
        if (engine::Camera* camera = cam.Get()) camera->SetDepth(0);
    coinChanged.Reset();
    sceneEntered.Reset();
    sceneLeft.Reset();
    popupOpened.Reset();
    popupClosed.Reset();
}

void MenuOverlayHandler::OnPopupOpened() {
    // Popups not named here leave the current mode and camera depth as they are.
    const std::string name = CurrentPopupName();
    if (name == "StorePopup" || name == "HeartPopup")
        SetUIByType(Type::HEART_COIN);
    else if (name == "ContinuePopup" || name == "PurchaseItemPopup")
        SetUIByType(Type::COIN_ONLY);
}

// Applies a mode: the camera depth first, then which groups are active. It reads the popup state
// at the moment of the call, so a later change of that state needs another call.
void MenuOverlayHandler::SetUIByType(Type mode) {
    if (engine::Camera* camera = cam.Get()) {
        // One above the popup's camera draws the bar over the popup: depth 10 gives 11. With no
        // popup, or no popup camera, the bar goes to 0.
        engine::Camera* top = Korvane::Scene::IsPopupOpen() ? Korvane::Scene::PopupCamera() : nullptr;
        camera->SetDepth(top ? top->Depth() + 1 : 0);
    }
    // FULL, LEVEL and PACK show the three counters, HEART_COIN drops the stars, COIN_ONLY keeps
    // just the coins and HIDE shows none.
    const bool heart = mode == Type::FULL || mode == Type::LEVEL || mode == Type::PACK || mode == Type::HEART_COIN;
    const bool star = mode == Type::FULL || mode == Type::LEVEL || mode == Type::PACK;
    const bool coin = mode != Type::HIDE;
    if (engine::Object* group = heartRoot.Get()) group->SetActive(heart);
    if (engine::Object* group = starRoot.Get()) group->SetActive(star);
    if (engine::Object* group = coinRoot.Get()) group->SetActive(coin);
    // The star total is read from the data in this mode; the others leave the text as it was.
    if (mode == Type::PACK)
        if (Data::DataRoot* root = DataContainer::Root())
            if (auto* text = starCountText.Get()) text->SetText(std::to_string(root->TotalEarnedStarCount()));
}

void MenuOverlayHandler::RefreshCoin() {
    if (auto* text = coinCountText.Get()) text->SetText(fmt::format("{:d}", CoinManager::Amount()));
}

void MenuOverlayHandler::OnClickBack() {
    SoundHelper::Play("click");
    Korvane::Scene::SendMessage("OnClickBack");
}

void MenuOverlayHandler::OnClickStore() {
    // Tested before the sound, so a tap while a popup is open stays silent and opens no second
    // one.
    if (Korvane::Scene::IsPopupOpen()) return;
    SoundHelper::Play("click");
    menu::ShowPopup("StorePopup", std::string("Overlay"), [](const engine::Any&) {});
}

void MenuOverlayHandler::OnClickHeart() {
    if (Korvane::Scene::IsPopupOpen()) return;
    SoundHelper::Play("click");
    menu::ShowPopup("HeartPopup", std::string("Overlay"), [](const engine::Any&) {});
}

void BuildMenuOverlay(engine::Object& overlayRoot) {
    engine::World& world = engine::World::Current();
    engine::Object& root = world.CreateObject(MenuOverlayHandler::OVERLAY, &overlayRoot);
    auto& handler = root.Add<MenuOverlayHandler>();
    engine::Handle<MenuOverlayHandler> self(&handler);
    auto& camera = world.CreateObject("cam", &root).Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    camera.SetFillsWindow(true);
    camera.SetRoot(&root);
    handler.cam = &camera;
    engine::Object& canvasObject = world.CreateObject("Canvas", &root);
    canvasObject.Add<engine::Canvas>().SetCamera(&camera);
    canvasObject.Add<CanvasFit>();

    // Makes one counter and hands its object and value text back through the two references, which
    // are the handler's own members. The text handle stays unset if the counter has no "Value"
    // descendant.
    auto counter = [&](const std::string& name, const std::string& icon, float x, engine::ObjectRef& group,
                       engine::Handle<engine::TextRenderer>& text) {
        View bar(canvasObject);
        bar.Counter(name, icon, "0");
        engine::Object& made = bar.Last();
        if (auto* rect = made.Get<engine::RectTransform>()) {
            // Both anchors sit at the top centre, so the position is an offset from there: the
            // hearts land at (-170, -90).
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetAnchoredPosition({x, -BAR_FROM_TOP});
        }
        group = &made;
        if (engine::Object* value = made.FindInDescendants("Value")) text = value->Get<engine::TextRenderer>();
    };
    counter("Hearts", "Menus/Heart", -COUNTER_GAP / 2, handler.heartRoot, handler.heartCount);
    counter("Stars", "Icons/star_on", COUNTER_GAP / 2, handler.starRoot, handler.starCountText);
    counter("Coins", "Icons/Coin", 0, handler.coinRoot, handler.coinCountText);
    if (auto* hearts = handler.heartCount.Get()) hearts->SetText(std::to_string(HEARTS_SHOWN));
    // The coins sit below the pair, so that the three read as one bar on the narrowest window.
    if (auto* rect = handler.coinRoot.Get() ? handler.coinRoot->Get<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, -BAR_FROM_TOP - 110});

    // Turns a member function into a button callback that looks the handler up again at the tap
    // and does nothing if it is gone.
    auto call = [self](void (MenuOverlayHandler::*member)()) {
        return [self, member] {
            if (MenuOverlayHandler* h = self.Get()) (h->*member)();
        };
    };
    // Anchors are fractions of the canvas with y pointing up: {0, 1} is the top left corner, so
    // back sits 100 in and 90 down. The shop mirrors it on the right, and the heart button hangs
    // 160 below the shop.
    menu::PlaceButton(
        canvasObject,
        {"OverlayBack", "", call(&MenuOverlayHandler::OnClickBack), skin::ButtonColour::Blue, "Icons/Back"},
        ROUND_BUTTON, {0, 1}, {EDGE, -BAR_FROM_TOP});
    menu::PlaceButton(
        canvasObject,
        {"OverlayShop", "", call(&MenuOverlayHandler::OnClickStore), skin::ButtonColour::Blue, "Icons/Shop"},
        ROUND_BUTTON, {1, 1}, {-EDGE, -BAR_FROM_TOP});
    menu::PlaceButton(
        canvasObject,
        {"OverlayHeart", "", call(&MenuOverlayHandler::OnClickHeart), skin::ButtonColour::Orange, "Menus/Heart"},
        ROUND_BUTTON, {1, 1}, {-EDGE, -BAR_FROM_TOP - 160});
    root.SetActive(false);
}
