// Keeps bottom bars and buttons just above the advertising banner. While the banner counts as active
// (the shared flag is set, the device is online and the first tutorial step is cleared) each anchor sets
// its local y to the banner's height in its camera's world units plus a correction by the screen's
// height in pixels and its shape. Anchors are placed again when the flag changes (at once), and one frame
// after they are enabled or the orientation changes. Switching the flag off moves nothing back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

class BannerAnchor : public engine::Component {
public:
    static bool BannerActive();
    static void SetBannerActive(bool on);

    // The local y for a banner of height `bannerWorld` on a screen of W x H pixels, in the engine scene
    // named `activeScene`.
    static float PlacedY(float bannerWorld, int screenWidth, int screenHeight, const std::string& activeScene);

    void UpdatePosition();
    void UpdatePositionInternal();
    // The orientation observer calls this when the screen turns.
    void OnOrientationChanged() { UpdatePosition(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine CoPlace(engine::Handle<BannerAnchor> anchor);
};
