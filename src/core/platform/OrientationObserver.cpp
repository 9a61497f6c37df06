#include "core/platform/OrientationObserver.h"

#include "core/screens/Scene.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

using engine::ScreenOrientation;

namespace {

OrientationState& State() { return engine::World::Current().Service<OrientationState>(); }
engine::Device& TheDevice() { return engine::World::Current().Service<engine::Device>(); }

constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

}  // namespace

ScreenOrientation OrientationObserver::Orientation() { return State().orientation; }
bool OrientationObserver::AndroidLock() { return State().androidLock; }
void OrientationObserver::SetAndroidLock(bool lock) { State().androidLock = lock; }
engine::Signal<ScreenOrientation>& OrientationObserver::onChange() { return State().onChange; }

engine::Camera* OrientationObserver::MainCamera() {
    engine::World& world = engine::World::Current();
    for (engine::Object* tagged : world.FindObjectsWithTag(MAIN_CAMERA_TAG))
        if (auto* camera = tagged->Get<engine::Camera>()) return camera;
    const auto cameras = world.Service<engine::CameraList>().Sorted();
    return cameras.empty() ? nullptr : cameras.front();
}

void OrientationObserver::Awake() {
    State().orientation = TheDevice().Orientation();
    UpdateCamResolution(State().orientation);
    UpdateAndroidScreenLock();
}

void OrientationObserver::Update() {
    const ScreenOrientation current = State().orientation;
    if (IsPortrate()) {
        if (current != ScreenOrientation::PORTRAIT) setOrientation(ScreenOrientation::PORTRAIT);
    } else if (current != ScreenOrientation::LANDSCAPE_LEFT) {
        setOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    }
}

void OrientationObserver::OnApplicationFocus(bool /*focused*/) { UpdateAndroidScreenLock(); }

void OrientationObserver::setOrientation(ScreenOrientation value) {
    State().orientation = value;
    StartRoutine(checkOrientationComplete(value));
}

engine::Routine OrientationObserver::checkOrientationComplete(ScreenOrientation value) {
    UpdateCamResolution(value);
    bool done = false;
    while (!done) {
        engine::Device& device = TheDevice();
        const int width = device.ScreenWidth();
        const int height = device.ScreenHeight();
        done = (value == ScreenOrientation::LANDSCAPE_LEFT && width > height) ||
               (value == ScreenOrientation::PORTRAIT && height > width);
        co_await engine::NextFrame();
    }
    State().onChange(value);
    Korvane::Scene::SendMessage("OnOrientationChanged", engine::Any(value), engine::Delivery::Optional);
}

void OrientationObserver::UpdateCamResolution(ScreenOrientation value) {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    if (value == ScreenOrientation::PORTRAIT)
        camera->SetNativeResolution({PORTRAIT_WIDTH, PORTRAIT_HEIGHT});
    else if (value == ScreenOrientation::LANDSCAPE_LEFT)
        camera->SetNativeResolution({PORTRAIT_HEIGHT, PORTRAIT_WIDTH});
}

bool OrientationObserver::IsPortrate() {
    if (State().androidLock) return true;
    engine::Device& device = TheDevice();
    switch (device.Orientation()) {
        case ScreenOrientation::PORTRAIT:
        case ScreenOrientation::PORTRAIT_UPSIDE_DOWN: return true;
        case ScreenOrientation::LANDSCAPE_LEFT:
        case ScreenOrientation::LANDSCAPE_RIGHT: return false;
        case ScreenOrientation::AUTO_ROTATION: {
            const auto& allowed = device.AllowedRotations();
            return !allowed.landscapeLeft && !allowed.landscapeRight;
        }
        default: return true;
    }
}

void OrientationObserver::OrientationLock(bool lock) {
    if (State().androidLock && !lock) return;
    engine::Device& device = TheDevice();
    device.SetAllowedRotations({!lock, !lock, !lock, !lock});
    if (!lock) device.SetRequestedOrientation(ScreenOrientation::AUTO_ROTATION);
}

void OrientationObserver::UpdateAndroidScreenLock() {
    OrientationLock(State().androidLock);
    if (State().androidLock && State().orientation != ScreenOrientation::PORTRAIT) {
        TheDevice().SetRequestedOrientation(ScreenOrientation::PORTRAIT);
        setOrientation(ScreenOrientation::PORTRAIT);
    }
}
