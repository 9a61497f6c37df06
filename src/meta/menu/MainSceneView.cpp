/*
 * Builds the main menu's objects and connects them to the handler. The handler is added before the
 * controls, since their callbacks hold a handle to it. It receives two objects in return: the
 * logo, which it moves, and the developer panel, which it shows or hides on entry.
 */
#include "meta/menu/MainSceneView.h"
#include "meta/menu/MainSceneHandler.h"
#include "meta/menu/MenuKit.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "ui/skin/Skin.h"
#include "ui/skin/View.h"

namespace {

constexpr const char* BACKGROUND = "Background2/bg";
constexpr glm::vec2 LOGO_SIZE{900, 400};
constexpr glm::vec2 LOGO_AT{0, 470};
constexpr glm::vec2 GLOW_SIZE{1300, 900};
constexpr glm::vec2 START_SIZE{600, 190};
constexpr glm::vec2 START_AT{0, -260};
constexpr float START_LABEL = 66;
constexpr glm::vec2 SYNC_SIZE{520, 140};
constexpr glm::vec2 SYNC_AT{0, -480};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr float DATA_PANEL_WIDTH = 700;
constexpr float DATA_PANEL_FROM_BOTTOM = 190;

// The handle is resolved at each click, so a button pressed after the handler is gone does
// nothing.
template <class F>
std::function<void()> Call(engine::Handle<MainSceneHandler> self, F member) {
    return [self, member] {
        if (MainSceneHandler* handler = self.Get()) (handler->*member)();
    };
}

}  // namespace

void BuildMainMenuScene(engine::Object& gameSceneRoot) {
    auto screen = menu::MakeScreen(gameSceneRoot, MainSceneHandler::SCENE, BACKGROUND);
    auto& handler = screen.root.Add<MainSceneHandler>();
    engine::Handle<MainSceneHandler> self(&handler);
    engine::Object& canvas = screen.canvas;

    auto glow = engine::MakeImage(canvas, "LogoGlow", "Fx/Glow");
    // Shares the logo's centre and reaches 200 units past it on each side and 250 above and below,
    // so the light shows all round.
    glow.rect.Set(CENTRE, CENTRE, CENTRE, LOGO_AT, GLOW_SIZE);
    glow.rect.SetPointerTarget(false);
    glow.sprite.SetColor(engine::Rgba8(255, 250, 220, 200));
    auto logo = engine::MakeImage(canvas, "Logo", "Logo/Logo");
    logo.rect.Set(CENTRE, CENTRE, CENTRE, LOGO_AT, LOGO_SIZE);
    logo.rect.SetPointerTarget(false);
    // Brings the logo in front of the glow, which has the same centre.
    logo.object.SetLocalPosition(logo.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
    handler.mainAnimator = &logo.object;

    menu::PlaceButton(
        canvas,
        {"StartButton", "Play", Call(self, &MainSceneHandler::OnClickStart), skin::ButtonColour::Green, "Icons/Play"},
        START_SIZE, CENTRE, START_AT, START_LABEL);
    menu::PlaceButton(canvas, {"DataSyncButton", "Save & Load", Call(self, &MainSceneHandler::OnClickDataSync)},
                      SYNC_SIZE, CENTRE, SYNC_AT);

    View panel(canvas);
    panel.Panel("DataSet", DATA_PANEL_WIDTH)
        .Text("DataSetText", "Developer data")
        .Button("DataSelector", "Set up packages", Call(self, &MainSceneHandler::OnClickDataSelector));
    engine::Object& dataSet = panel.PanelObject();
    if (auto* rect = dataSet.Get<engine::RectTransform>()) {
        // Anchor and pivot are both at the bottom middle, so the panel's lower edge stays 190
        // units above the canvas bottom and added rows make it grow upwards.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetAnchoredPosition({0, DATA_PANEL_FROM_BOTTOM});
    }
    // Hidden until the handler's entry switches it on for a profile with cheats enabled.
    dataSet.SetActive(false);
    handler.dataSet = &dataSet;
}
