/*
 * Turns the screen's shape into device flags and layout corrections. Classify fills one FitReso
 * record per world from the device model or the aspect ratio, and the tablet canvas component
 * reads it later, so classification has to come first. GUIAnchor2 works apart from those flags: it
 * compares its camera's pixel aspect with a 2:3 reference and shifts or scales its element. The
 * camera helpers size a camera to a world area and keep a zoom factor per camera id, from which
 * the next zoom starts.
 */
#include "ui/layout/FitReso.h"

#include "ui/UiServices.h"
#include "ui/anim/AnimationTime.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

#include <array>
#include <fmt/format.h>

namespace {

constexpr std::array<const char*, 7> OLD_MODELS{"iPhone6,1", "iPhone6,2", "iPhone5,3", "iPhone5,4",
                                                "iPhone5,1", "iPhone5,2", "iPhone4,1"};

struct ZoomState {
    std::unordered_map<engine::Serial, float> zoom;  // by camera
};

}  // namespace

FitReso& FitReso::Get() { return engine::World::Current().Service<FitReso>(); }

void FitReso::Classify(const std::string& deviceModel, int width, int height) {
    FitReso& flags = Get();
    for (const char* model : OLD_MODELS)
        if (deviceModel == model) {
            // A listed model ends classification here, so such a device gets no flag derived from
            // its shape.
            flags.IS_IPHONE_5S_BELOW = true;
            return;
        }
    if (height <= 0) return;
    // Width over height: 1080 x 1920 gives 0.5625, which lands in the empty branch and sets
    // nothing, while 1536 x 2048 gives 0.75 and sets IS_IPAD. Bounds are inclusive and tested in
    // rising order; above 0.8 no flag is set.
    const float a = static_cast<float>(width) / static_cast<float>(height);
    if (a <= 0.49f) {
        flags.IS_VERY_TIGHT_WIDTH_PLATFORM = true;
        flags.IS_ASPECT_9_18_ABOVE = true;
    } else if (a <= 0.54f) {
        flags.IS_ASPECT_9_18_ABOVE = true;
    } else if (a <= 0.5625f) {
    } else if (a <= 0.625f) {
        flags.IS_TABLET_7_INCH = true;
    } else if (a <= 0.7f) {
        flags.IS_TABLET_10_INCH = true;
    } else if (a <= 0.8f) {
        flags.IS_IPAD = true;
    }
}

void FitResoLoading::Awake() {
    const auto& screen = GetWorld().Service<engine::Screen>();
    const UiServices& services = UiServices::Get();
    FitReso::Classify(services.deviceModel ? services.deviceModel() : std::string(), screen.Width(), screen.Height());
}

void FitResoCanvasIpad::Start() {
    const FitReso& flags = FitReso::Get();
    if (!(flags.IS_TABLET_10_INCH || flags.IS_IPAD || flags.IS_TABLET_7_INCH)) return;
    if (auto* canvas = GetObject().Get<engine::Canvas>()) canvas->SetMatch(engine::Canvas::MATCH_HEIGHT);
}

// ---- GUIAnchor2 ----

std::string GUIAnchor2::Range::ToString() const { return fmt::format("min({}), max({})", min, max); }

void GUIAnchor2::Awake() {
    position = GetObject().WorldPosition();
    localScale = GetObject().LocalScale();
    RecalcLayout();
}

void GUIAnchor2::RecalcLayout() {
    engine::Camera* camera = viewCamera.Get();
    if (!camera) {
        if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) engine::Log::Warning("Invalid Camera !!!");
        const auto cameras = GetWorld().Service<engine::CameraList>().Sorted();
        if (cameras.empty()) return;  // no camera at all: the element stays as laid out
        camera = cameras.front();
    }
    _aspect = IsPortrate() ? 2.f / 3.f : 1.5f;
    const float A = _aspect;
    const glm::vec2 pixels = camera->PixelSize();
    if (pixels.y <= 0) return;
    float c = pixels.x / pixels.y;
    // Brings a landscape window to the portrait side of the comparison: 1920 x 1080 gives 1.78,
    // which becomes 0.5625.
    if ((c < 1 && A > 1) || (c > 1 && A < 1)) c = 1 / c;
    if (c == A || c <= range.min || c >= range.max) return;

    engine::Object& object = GetObject();
    const glm::vec3 p = position;
    const glm::vec3 cam = camera->GetObject().WorldPosition();
    // Half the view's height, so s * A and s * c are its half widths at the reference and the
    // actual aspect. With s = 5, A = 0.667 and c = 0.5625 a left anchor moves right by 5 * 0.104 =
    // 0.52 at rate 1, and a right anchor moves left by as much.
    const float s = camera->OrthographicSize();
    const float r = rate;
    if (anchor.left && anchor.right)
        object.SetWorldPosition({r * ((p.x - cam.x) * c / A) + cam.x, p.y, p.z});
    else if (anchor.left)
        object.SetWorldPosition({p.x + r * (s * (A - c)), p.y, p.z});
    else if (anchor.right)
        object.SetWorldPosition({p.x - r * (s * (A - c)), p.y, p.z});
    if (scale == eScaleType::ALL) object.SetLocalScale(object.LocalScale() * (r * c / A));
    if (scale == eScaleType::HORIZON) object.SetLocalScale({localScale.x * (r * c / A), localScale.y, localScale.z});

    // From here on the view is narrower than 2:3. With the same numbers g = 0.185, so a top anchor
    // rises by 0.93 and a bottom anchor sinks by 0.93.
    if (c >= A) return;
    const float g = A / c - 1;
    if (anchor.top && anchor.bottom)
        object.SetWorldPosition({p.x, r * (A * (p.y - cam.y) / c) + cam.y, p.z});
    else if (anchor.top)
        object.SetWorldPosition({p.x, p.y + g * s * r, p.z});
    else if (anchor.bottom)
        object.SetWorldPosition({p.x, p.y - g * s * r, p.z});
    if (scale == eScaleType::ORTH_ALL) object.SetLocalScale(object.LocalScale() * (A * r / c));
    if (scale == eScaleType::ORTH_HORIZON)
        object.SetLocalScale({localScale.x, localScale.y * (A * r / c), localScale.z});
}

// ---- CameraExt ----

namespace Alpha {

void CameraExt::FitOrthgraphicSizeToWorld(engine::Camera& camera, glm::vec2 worldSize) {
    if (worldSize.x > worldSize.y) return;
    if (camera.Mode() == engine::ScaleMode::None)
        camera.SetOrthographicSize(worldSize.y * 0.5f);
    else
        FitOrthgraphicSizeToWorld(camera, worldSize, {0, 0});
}

void CameraExt::FitOrthgraphicSizeToWorld(engine::Camera& camera, glm::vec2 worldSize, glm::vec2 /*offset*/) {
    if (worldSize.x > worldSize.y) return;
    // A fitted camera shows its native height; that many world units tall.
    const glm::vec2 native = camera.NativeResolution();
    if (native.y <= 0) return;
    // Both axes take the same factor, which keeps the native aspect while the height becomes
    // worldSize.y * PIXELS_PER_UNIT.
    camera.SetNativeResolution(native * (worldSize.y * engine::Camera::PIXELS_PER_UNIT / native.y));
}

float CameraExt::ZoomFactor(const engine::Camera& camera) {
    const auto& zooms = engine::World::Current().Service<ZoomState>().zoom;
    const auto found = zooms.find(camera.Id());
    return found == zooms.end() ? 1.f : found->second;
}

void CameraExt::ChangeZoomFactorWithWorld(engine::Camera& camera, glm::vec2 worldSize) {
    if (worldSize.x > worldSize.y) return;
    engine::World::Current().Service<ZoomState>().zoom[camera.Id()] = worldSize.y * 0.4f;
}

void CameraExt::ZoomCameraToPosition(engine::Camera& camera, engine::Object& target, glm::vec3 position, float zoom,
                                     std::function<void()> callback) {
    auto& tweens = engine::World::Current().Service<engine::Tweens>();
    // Has to precede the reads of the factor and the size below, since a zoom still running on
    // this camera changes both.
    tweens.CompleteTarget(&camera.GetObject());
    tweens.LocalMove(target, position, AnimationTime::CAMERA_ZOOM_TIME);
    engine::Handle<engine::Camera> held(&camera);
    const float from = ZoomFactor(camera);
    // The size at factor 1. A size of 4 at factor 2 gives 8, so zooming to 4 ends at 8 / 4 = 2.
    const float baseSize = camera.OrthographicSize() * from;
    auto zooming = tweens.Value(from, zoom, AnimationTime::CAMERA_ZOOM_TIME, [held, baseSize](float factor) {
        engine::Camera* zoomed = held.Get();
        // The camera may be gone before the tween ends, and the size is divided by the factor, so
        // zero must not pass.
        if (!zoomed || factor <= 0) return;
        engine::World::Current().Service<ZoomState>().zoom[zoomed->Id()] = factor;
        zoomed->SetOrthographicSize(baseSize / factor);
    });
    // This tag ties the zoom to the object that CompleteTarget is given on the next call.
    zooming.SetTarget(&camera.GetObject());
    if (callback) zooming.OnComplete(std::move(callback));
}

}  // namespace Alpha
