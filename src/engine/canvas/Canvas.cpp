/*
 * Sizes and places the canvas object so that it covers its camera's view in design units. Every
 * setter ends in Fit, and Update calls it again once the screen's version differs from the last
 * one fitted. ScreenToCanvas relies on the scale and position that Fit left on the object.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Awake() {
    if (!GetObject().Get<RectTransform>()) GetObject().Add<RectTransform>();
    // A camera set beforehand is kept; otherwise the object and its parents are searched.
    if (!camera) camera = GetObject().GetInParent<Camera>();
}

void Canvas::OnEnable() { Fit(); }

void Canvas::Update() {
    if (GetWorld().Service<Screen>().Version() != fittedVersion) Fit();
}

void Canvas::SetCamera(Camera* value) {
    camera = value;
    Fit();
}

void Canvas::SetReferenceResolution(glm::vec2 value) {
    reference = value;
    Fit();
}

void Canvas::SetMatch(float value) {
    match = std::clamp(value, 0.f, 1.f);
    Fit();
}

void Canvas::SetWithinScreen(bool value) {
    withinScreen = value;
    Fit();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixel) const {
    const Camera* through = camera.Get();
    // Without a camera the result equals the canvas centre, so callers can't tell the two apart.
    if (!through) return {0, 0};
    const glm::vec3 world = through->ScreenToWorld(pixel);
    const glm::vec3 local = GetObject().InverseTransformPoint(world);
    return {local.x, local.y};
}

void Canvas::Fit() {
    Camera* through = camera.Get();
    if (!through) return;
    const Screen& screen = GetWorld().Service<Screen>();
    // Noted only once there is a camera, and before the size checks: an empty view waits for the
    // next version instead of being retried every frame.
    fittedVersion = screen.Version();
    const glm::vec2 seen = through->PixelSize();
    const glm::vec2 visible = through->VisibleSize();
    // The screen lies centred in the window, as the camera's view does.
    const glm::vec2 pixels =
        withinScreen && through->FillsWindow() ? glm::min(seen, glm::vec2(screen.Width(), screen.Height())) : seen;
    if (pixels.x <= 0 || pixels.y <= 0 || seen.y <= 0 || reference.x <= 0 || reference.y <= 0) return;
    const float byWidth = std::log2(pixels.x / reference.x);
    const float byHeight = std::log2(pixels.y / reference.y);
    // With 2160 x 1920 pixels and a 1080 x 1920 reference the logs are 1 and 0: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    scaleFactor = std::exp2(byWidth + (byHeight - byWidth) * match);
    size = pixels / scaleFactor;
    // Divides by the full view's height, not the narrowed one, because `visible` spans the full
    // view too.
    const float unit = scaleFactor * visible.y / seen.y;  // world units per canvas unit
    Object& object = GetObject();
    object.SetLocalScale({unit, unit, unit});
    const glm::vec3 at = through->GetObject().WorldPosition();
    // Keeps its own z, so following the camera does not change the canvas's depth.
    object.SetWorldPosition({at.x, at.y, object.WorldPosition().z});
    if (auto* rect = object.Get<RectTransform>()) rect->SetSizeDelta(size);
}

}  // namespace engine
