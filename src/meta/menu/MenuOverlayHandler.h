// The menu bar overlay, "MenuOverlay": heart, star and coin counters with back, shop and heart buttons.
// It picks which counters show by the engine scene on each screen change and by the popup on top; its
// camera stays above the top popup. No screen of the game shows it; shown through
// Korvane::Scene::ShowOverlay it behaves as below.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <string>

namespace engine {
class Camera;
class TextRenderer;
}  // namespace engine

class MenuOverlayHandler : public OverlayHandler {
public:
    static constexpr const char* OVERLAY = "MenuOverlay";
    // The one engine scene the game loads once loading has finished.
    static constexpr const char* ENGINE_SCENE = "MainScene";

    enum class Type { FULL = 0, PACK = 1, LEVEL = 2, COIN_ONLY = 3, HEART_COIN = 4, HIDE = 5 };

    engine::Handle<engine::Camera> cam;
    engine::ObjectRef curtain, heartRoot, coinRoot, starRoot;
    engine::Handle<engine::TextRenderer> heartCount, heartTimeText, coinCountText, starCountText;
    Type type = Type::FULL;

    bool Receive(std::string_view name, const engine::Any& arg) override;
    void OnEnterUIOveray(const engine::Any& param) override;
    void OnLeaveUIOveray() override;

    void OnClickBack();
    void OnClickStore();
    void OnClickHeart();

    void SetUIByType(Type mode);
    // The mode for an engine scene after a screen change, and after a popup closed.
    static Type ModeForSceneChange(const std::string& engineScene);
    static Type ModeForPopupClosed(const std::string& engineScene);
    void RefreshCoin();

private:
    void OnPopupOpened();
    engine::Subscription coinChanged, sceneEntered, sceneLeft, popupOpened, popupClosed;
};

// Builds "MenuOverlay" under the overlay root, inactive until shown.
void BuildMenuOverlay(engine::Object& overlayRoot);
