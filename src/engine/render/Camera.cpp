/*
 * Turns a camera's scale mode and drawing surface into a visible world area, and maps points
 * between world units and pixels. PixelSize gives the surface, VisibleSize derives the world area
 * from its shape, and WorldToPixels joins both with the object's position; the two screen
 * conversions go through that matrix. These results are worked out afresh on each call, so a
 * changed mode or a moved camera shows at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::OnEnable() { GetWorld().Service<CameraList>().Add(this); }
void Camera::OnDisable() { GetWorld().Service<CameraList>().Remove(this); }

// A target texture wins over fillsWindow, so the window's size counts only for a camera that draws
// to the screen.
glm::vec2 Camera::PixelSize() const {
    if (target) return {target->Width(), target->Height()};
    const Screen& screen = GetWorld().Service<Screen>();
    if (fillsWindow) return {screen.WindowWidth(), screen.WindowHeight()};
    return {screen.Width(), screen.Height()};
}

bool Camera::Sees(const Object& object) const {
    if (!Draws(object.Layer())) return false;
    if (!root.Id()) return true;
    // A root that was set but no longer resolves makes the camera see nothing, rather than fall
    // back to everything.
    const Object* under = root.Get();
    return under && object.IsDescendantOf(*under);
}

float Camera::OrthographicSize() const { return VisibleSize().y / 2; }

glm::vec2 Camera::VisibleSize() const {
    const glm::vec2 pixels = PixelSize();
    // A surface of no height counts as square, which avoids a division by zero.
    const float aspect = pixels.y > 0 ? pixels.x / pixels.y : 1.f;
    const glm::vec2 native = nativeResolution / PIXELS_PER_UNIT;
    const float nativeAspect = native.x / native.y;
    switch (mode) {
        case ScaleMode::None: return {orthographicSize * 2 * aspect, orthographicSize * 2};
        case ScaleMode::FitWidth: return {native.x, native.x / aspect};
        case ScaleMode::FitHeight: return {native.y * aspect, native.y};
        // With a native 1080 x 1920 (11.25 x 20 units), a 1080 x 2400 surface has aspect 0.45
        // against 0.5625: FitVisible shows 11.25 x 25 units, Fill 9 x 20.
        case ScaleMode::FitVisible:
            // All of the native area shows; the rest of the screen shows more.
            return aspect < nativeAspect ? glm::vec2(native.x, native.x / aspect)
                                         : glm::vec2(native.y * aspect, native.y);
        case ScaleMode::Fill:
            // The native area covers the screen; its overflow is cut.
            return aspect > nativeAspect ? glm::vec2(native.x, native.x / aspect)
                                         : glm::vec2(native.y * aspect, native.y);
        case ScaleMode::StretchToFit: return native;
        case ScaleMode::ClosestMultipleOfTwo:
        case ScaleMode::PixelPerfect: {
            // Whole multiples (or halves) of the native pixel size, the largest that fits.
            float scale = std::min(pixels.x / nativeResolution.x, pixels.y / nativeResolution.y);
            // A fit of 2.7 becomes 2; below 1 it drops to a power of two, so 0.7 becomes 0.5. The
            // lower bound keeps the logarithm finite when the surface has no size.
            scale = scale >= 1 ? std::floor(scale) : std::pow(2.f, std::floor(std::log2(std::max(scale, 1e-3f))));
            return pixels / (scale * PIXELS_PER_UNIT);
        }
    }
    return native;
}

Rect Camera::ScreenExtents() const {
    const glm::vec2 size = VisibleSize();
    const glm::vec3 at = GetObject().WorldPosition();
    return {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
}

glm::mat4 Camera::WorldToPixels() const {
    const glm::vec2 pixels = PixelSize();
    const glm::vec2 size = VisibleSize();
    const glm::vec3 at = GetObject().WorldPosition();
    // x: world left edge -> 0, y: world top edge -> 0 (pixels grow downwards).
    glm::mat4 matrix(1);
    matrix[0][0] = pixels.x / size.x;
    matrix[1][1] = -pixels.y / size.y;
    // The translation puts the camera's position at the middle of the surface: at x = 2 with 96
    // pixels per unit and 1080 pixels of width it is 540 - 192 = 348.
    matrix[3][0] = pixels.x / 2 - at.x * matrix[0][0];
    matrix[3][1] = pixels.y / 2 - at.y * matrix[1][1];
    return matrix;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 pixel) const {
    if (fillsWindow) {
        const Screen& screen = GetWorld().Service<Screen>();
        // The matrix counts from the window's left edge, screen pixels from the portrait screen's,
        // so the offset is added here and taken off again in WorldToScreen.
        pixel.x += static_cast<float>(screen.OffsetX());
    }
    const glm::mat4 inverse = glm::inverse(WorldToPixels());
    const glm::vec4 world = inverse * glm::vec4(pixel, 0, 1);
    return {world.x, world.y, 0};
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& point) const {
    glm::vec2 pixel = glm::vec2(WorldToPixels() * glm::vec4(point.x, point.y, 0, 1));
    if (fillsWindow) pixel.x -= static_cast<float>(GetWorld().Service<Screen>().OffsetX());
    return pixel;
}

std::vector<Camera*> CameraList::Sorted() const {
    // Sorting a copy leaves the stored order of enabling intact to settle equal depths.
    std::vector<Camera*> sorted = cameras;
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return sorted;
}

void CameraList::Add(Camera* camera) {
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
}

void CameraList::Remove(Camera* camera) { std::erase(cameras, camera); }

}  // namespace engine
