/*
 * Computes how large a sprite must be to cover its camera's view and writes the result as a size
 * or as a scale. Stretcher does this once in Start, beginning from the sprite's present size.
 * Alpha::KitSpriteStretcher records the original size in Awake and Start and derives every fit
 * from it, so fitting again through Invalidate does not build on the previous result. The
 * arithmetic on modes and resolutions sits in static functions that touch no object.
 */
#include "ui/kit/sprite/Stretchers.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"

#include <algorithm>

namespace {

bool HasDimensions(const engine::SpriteRenderer& sprite) {
    return sprite.Kind() == engine::SpriteKind::Sliced || sprite.Kind() == engine::SpriteKind::Tiled;
}

}  // namespace

// A plain sprite asked for "dimensions", like any unknown name, gives no value. Dimensions come
// back with z 0.
std::optional<glm::vec3> GetPropValue(const engine::SpriteRenderer& sprite, std::string_view member) {
    if (member == "dimensions" && HasDimensions(sprite)) return glm::vec3(sprite.Size(), 0);
    if (member == "scale") return sprite.GetObject().LocalScale();
    return std::nullopt;
}

// For "dimensions" the z of the value is dropped; for "scale" all three parts are written.
bool SetPropValue(engine::SpriteRenderer& sprite, std::string_view member, const glm::vec3& value) {
    if (member == "dimensions" && HasDimensions(sprite)) {
        sprite.SetSize(glm::vec2(value));
        return true;
    }
    if (member == "scale") {
        sprite.GetObject().SetLocalScale(value);
        return true;
    }
    return false;
}

// The target's pixels are converted to native ones by the side the mode fixes. BOTH ignores
// rateMaintain, and a mode other than the two handled returns d unchanged. The target's fixed side
// must not be zero, nor d.x where the ratio is kept.
glm::vec2 Stretcher::Dimensions(engine::ScaleMode mode, STRETCH_SIDE side, bool rateMaintain, glm::vec2 d, glm::vec2 n,
                                glm::vec2 t) {
    if (mode == engine::ScaleMode::FitHeight) {
        // Native 720 x 1280 on a 1080 x 2160 target gives 1080 * 1280 / 2160 = 640. A 320 x 100
        // sprite stretched horizontally with its ratio kept then becomes 640 x 200.
        const float f = t.x * (n.y / t.y);
        switch (side) {
            case STRETCH_SIDE::BOTH: return {f, n.y};
            case STRETCH_SIDE::HORIZONTAL: return rateMaintain ? glm::vec2(f, d.y * f / d.x) : glm::vec2(f, d.y);
            case STRETCH_SIDE::VIRTICAL: return {d.x, n.y};
        }
    }
    if (mode == engine::ScaleMode::FitWidth) {
        // The same native size and target give a height of 2160 * 720 / 1080 = 1440.
        const float f = t.y * (n.x / t.x);
        switch (side) {
            case STRETCH_SIDE::BOTH: return {n.x, f};
            case STRETCH_SIDE::HORIZONTAL: return rateMaintain ? glm::vec2(n.x, d.y * n.x / d.x) : glm::vec2(n.x, d.y);
            case STRETCH_SIDE::VIRTICAL: return rateMaintain ? glm::vec2(d.x, f) : d;
        }
    }
    return d;
}

// An object with a drawable but no sprite is still stretched, by scale, with a null sprite passed
// on.
void Stretcher::Start() {
    if (!GetObject().Get<engine::Drawable>()) return;
    auto* sprite = GetObject().Get<engine::SpriteRenderer>();
    if (sprite && HasDimensions(*sprite))
        StretchByDimensions(*sprite);
    else
        StretchByScale(sprite);
}

// Width and height are scaled separately, without regard to side or rateMaintain: bounds of 2 x 4
// in a view of 6 x 8 give the scale (3, 2, 1).
void Stretcher::StretchByScale(engine::SpriteRenderer* sprite) {
    engine::Camera* camera = cam.Get();
    auto* drawable = GetObject().Get<engine::Drawable>();
    if (!camera || !drawable) return;
    // The bounds are to be measured at scale 1, otherwise the former scale would enter the new
    // one. With empty bounds the object keeps this scale of 1.
    GetObject().SetLocalScale(glm::vec3(1));
    const glm::vec2 bounds = drawable->WorldBounds().Size();
    if (bounds.x <= 0 || bounds.y <= 0) return;
    const engine::Rect extents = camera->ScreenExtents();
    const glm::vec3 scale(extents.width / bounds.x, extents.height / bounds.y, 1);
    if (sprite)
        SetPropValue(*sprite, "scale", scale);
    else
        GetObject().SetLocalScale(scale);
}

void Stretcher::StretchByDimensions(engine::SpriteRenderer& sprite) {
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    const glm::vec2 d(GetPropValue(sprite, "dimensions").value_or(glm::vec3(0)));
    // Our cameras carry their own native resolution, and the target resolution is the design screen's.
    const glm::vec2 native = camera->NativeResolution();
    const glm::vec2 target = camera->PixelSize();
    SetPropValue(sprite, "dimensions", glm::vec3(Dimensions(camera->Mode(), side, rateMaintain, d, native, target), 0));
}

namespace Alpha {

// useDimensions is only ever switched off here, for sprites that have none; a sliced sprite with
// it unset is stretched by scale. The default dimensions must be read before Start first
// overwrites them.
void KitSpriteStretcher::Awake() {
    sprite = GetObject().Get<engine::SpriteRenderer>();
    if (!sprite.Get() || !HasDimensions(*sprite.Get()))
        useDimensions = false;
    else
        defaultDimensions = glm::vec2(GetPropValue(*sprite.Get(), "dimensions").value_or(glm::vec3(0)));
    // A camera assigned beforehand takes precedence. If none is found either way, Invalidate does
    // nothing until one is assigned.
    if (!targetCamera.Get()) {
        if (engine::Object* main = GetWorld().FindObject("Main Camera")) targetCamera = main->Get<engine::Camera>();
        if (!targetCamera.Get()) engine::Log::Error("Stretcher : Camera is null.");
    }
}

// The local size has to be recorded before Invalidate, which divides the view's extents by it.
void KitSpriteStretcher::Start() {
    if (auto* own = sprite.Get()) {
        const engine::Rect local = own->LocalRect();
        defaultSize = glm::vec3(local.width, local.height, 0);
    }
    Invalidate();
}

void KitSpriteStretcher::SetStretchSide(STRETCH_SIDE value) {
    stretchSide = value;
    Invalidate();
}

// This check is what lets the stretching methods below dereference both handles, so they should be
// reached only through here. It also makes a side set before Awake merely stored.
void KitSpriteStretcher::Invalidate() {
    if (!targetCamera.Get() || !sprite.Get()) return;
    switch (stretchSide) {
        case STRETCH_SIDE::VIRTICAL: StretchToVirtical(); break;
        case STRETCH_SIDE::HORIZONTAL: StretchToHorizontal(); break;
        case STRETCH_SIDE::SCREEN: StretchToScreen(); break;
    }
}

// For native 720 x 1280 on a 1080 x 2160 screen, FitWidth gives 720 x 1440, FitHeight 640 x 1280
// and StretchToFit 640 x 1440. Other modes return 1 x 1 before the ratio is considered. Neither
// side of the screen may be zero.
glm::vec2 KitSpriteStretcher::DimensionsForScreen(engine::ScaleMode mode, glm::vec2 native, glm::vec2 screen,
                                                  bool keepRatio, glm::vec2 defaults) {
    glm::vec2 result;
    switch (mode) {
        case engine::ScaleMode::FitWidth: result = {native.x, native.x / screen.x * screen.y}; break;
        case engine::ScaleMode::FitHeight: result = {native.y / screen.y * screen.x, native.y}; break;
        case engine::ScaleMode::StretchToFit:
            result = {native.y / screen.y * screen.x, native.x / screen.x * screen.y};
            break;
        default: return {1, 1};
    }
    // The smaller factor wins, so the result fits inside the screen: defaults of 100 x 100 in 720
    // x 1440 have factors 7.2 and 14.4 and give 720 x 720. A zero default skips this step, as it
    // would divide by zero.
    if (keepRatio && defaults.x != 0 && defaults.y != 0) {
        const float cx = result.x / defaults.x, cy = result.y / defaults.y;
        if (cx < cy)
            result.y = cx * defaults.y;
        else if (cx > cy)
            result.x = defaults.x * cy;
    }
    return result;
}

glm::vec2 KitSpriteStretcher::GetDimensionsForScreen(bool keepRatio) const {
    const engine::Camera& camera = *targetCamera.Get();
    return DimensionsForScreen(camera.Mode(), camera.NativeResolution(), camera.PixelSize(), keepRatio,
                               defaultDimensions);
}

// Only the width is compared. With the ratio kept the factor is capped at 1, so a sprite 4 wide in
// a view 6 wide stays at 1 instead of 1.5. A width of zero gives 1.
glm::vec3 KitSpriteStretcher::GetScaleForScreen(bool keepRatio) const {
    const float w = defaultSize.x != 0 ? targetCamera.Get()->ScreenExtents().width / defaultSize.x : 1;
    return keepRatio ? glm::vec3(std::min(w, 1.f), std::min(w, 1.f), 1) : glm::vec3(w, 1, 1);
}

void KitSpriteStretcher::StretchToVirtical() {
    engine::SpriteRenderer& own = *sprite.Get();
    if (useDimensions) {
        // Asked for without the ratio, because keeping it there could reduce the height; here the
        // height is reached in full and the width follows. Defaults of 200 x 100 and a height of
        // 1280 give 2560 x 1280.
        const float h = GetDimensionsForScreen(false).y;
        const glm::vec2 d = maintainRate ? glm::vec2(defaultDimensions.x * h / defaultDimensions.y, h)
                                         : glm::vec2(defaultDimensions.x, h);
        SetPropValue(own, "dimensions", glm::vec3(d, 0));
        return;
    }
    // A vertical stretch by scale fills the height, keeping the ratio when asked.
    const float h = defaultSize.y != 0 ? targetCamera.Get()->ScreenExtents().height / defaultSize.y : 1;
    SetPropValue(own, "scale", maintainRate ? glm::vec3(h, h, 1) : glm::vec3(1, h, 1));
}

void KitSpriteStretcher::StretchToHorizontal() {
    engine::SpriteRenderer& own = *sprite.Get();
    if (useDimensions) {
        // The mirror case: the full width is taken first and the height derived from it, which
        // needs a default width other than zero.
        const float w = GetDimensionsForScreen(false).x;
        const glm::vec2 d = maintainRate ? glm::vec2(w, defaultDimensions.y * w / defaultDimensions.x)
                                         : glm::vec2(w, defaultDimensions.y);
        SetPropValue(own, "dimensions", glm::vec3(d, 0));
        return;
    }
    const glm::vec3 s = GetScaleForScreen(false);
    SetPropValue(own, "scale", maintainRate ? glm::vec3(s.x, s.x, 1) : glm::vec3(s.x, 1, 1));
}

void KitSpriteStretcher::StretchToScreen() {
    engine::SpriteRenderer& own = *sprite.Get();
    if (useDimensions)
        SetPropValue(own, "dimensions", glm::vec3(GetDimensionsForScreen(maintainRate), 0));
    else
        SetPropValue(own, "scale", GetScaleForScreen(maintainRate));
}

}  // namespace Alpha
