// The overlay "PlayOverlay" of the play scene: a camera above the board for what flies over it (the match
// sparks, the coins). Shown by the play scene with the package as parameter and closed when it is left.
// While it is entered with a network, the banner anchors stand down: the bar itself makes room.
#pragma once

#include "core/screens/Handlers.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

class PlayOverlayHandler : public OverlayHandler {
public:
    static constexpr const char* OVERLAY_NAME = "PlayOverlay";

    engine::Handle<engine::Camera> cam;

    void OnEnterUIOveray(const engine::Any& param) override;
    void OnLeaveUIOveray() override;

    // The overlay camera's world point for a screen point.
    glm::vec3 GetPlayOverlayPosition(glm::vec2 screenPoint) const;
    // The booster item mode the board reports (0 for the first levels, 2 with a clock, else 1); the play
    // scene draws no booster buttons of its own, so these keep only the mode.
    void UpdateItems(int mode) { itemMode = mode; }
    void ReleaseItems() {}
    void StopWaitTimer() {}
    int ItemMode() const { return itemMode; }

    // The open overlay's handler, or none.
    static PlayOverlayHandler* Find();

private:
    int itemMode = 0;
};
