// OrientationObserver: follows the screen's orientation. It switches the main camera's native
// resolution between portrait 640 x 960 and landscape 960 x 640 and, once the screen's width and height
// agree with the new orientation, tells onChange and every screen, popup and overlay handler
// ("OnOrientationChanged", the orientation as engine::ScreenOrientation). Landscape right is taken as
// landscape left. On the desktop the screen stays portrait, so it switches once at most.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/device/Device.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
}

class OrientationObserver : public engine::Component {
public:
    static constexpr float PORTRAIT_WIDTH = 640;
    static constexpr float PORTRAIT_HEIGHT = 960;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    void setOrientation(engine::ScreenOrientation value);
    engine::Routine checkOrientationComplete(engine::ScreenOrientation value);

    static engine::ScreenOrientation Orientation();
    static bool AndroidLock();
    static void SetAndroidLock(bool lock);
    static engine::Signal<engine::ScreenOrientation>& onChange();

    // The main camera's native resolution for the orientation; others change nothing.
    static void UpdateCamResolution(engine::ScreenOrientation value);
    static bool IsPortrate();
    static void OrientationLock(bool lock);
    void UpdateAndroidScreenLock();

    // The camera tagged "MainCamera", else the first camera drawn; none when there is no camera.
    static engine::Camera* MainCamera();
};

struct OrientationState {
    engine::ScreenOrientation orientation = engine::ScreenOrientation::UNKNOWN;
    bool androidLock = false;
    engine::Signal<engine::ScreenOrientation> onChange;
};
