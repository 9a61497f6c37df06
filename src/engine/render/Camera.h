// An orthographic camera. Cameras draw in order of depth (higher on top), each the objects whose layer
// is in its mask, and pointer hit tests go through them from the top one down.
//
// The visible area follows the scale mode: with None it is 2 x orthographicSize tall and as wide as the
// screen's shape allows; the other modes fit a native resolution (pixels of the design screen,
// PIXELS_PER_UNIT to a world unit) to the screen, as a sprite toolkit camera does.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class RenderTexture;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower left corner (y up)
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x <= XMax() && point.y >= y && point.y <= YMax();
    }
    bool operator==(const Rect&) const = default;
};

enum class ScaleMode { None, FitWidth, FitHeight, FitVisible, StretchToFit, ClosestMultipleOfTwo, PixelPerfect, Fill };

class Camera : public Component {
public:
    static constexpr float PIXELS_PER_UNIT = 96;

    void OnEnable() override;
    void OnDisable() override;

    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    bool Draws(int layer) const { return (cullingMask >> layer) & 1u; }
    // With a root, the camera draws (and hit tests) only that object's subtree: each screen's camera
    // sees its own screen, however many are open.
    engine::ObjectRef Root() const { return root; }
    void SetRoot(const Object* object) { root = engine::ObjectRef(object); }
    // Whether the camera draws the object: its layer is in the mask and it lies under the root.
    bool Sees(const Object& object) const;

    ScaleMode Mode() const { return mode; }
    void SetMode(ScaleMode value) { mode = value; }
    glm::vec2 NativeResolution() const { return nativeResolution; }
    void SetNativeResolution(glm::vec2 pixels) { nativeResolution = pixels; }

    // Clearing before drawing (only the lowest camera usually clears).
    bool Clears() const { return clears; }
    void SetClear(bool on, Color color = Color(0, 0, 0, 1)) { clears = on, clearColor = color; }
    Color ClearColor() const { return clearColor; }
    // Draws over the whole window rather than the portrait screen (backgrounds).
    bool FillsWindow() const { return fillsWindow; }
    void SetFillsWindow(bool on) { fillsWindow = on; }
    // Draws into a texture instead of the screen; none for the screen.
    RenderTexture* Target() const { return target; }
    void SetTarget(RenderTexture* texture) { target = texture; }

    // Pixel size of what this camera draws into: the screen, the window or its target.
    glm::vec2 PixelSize() const;
    // The visible area in world units, and as a rectangle around the camera's position.
    glm::vec2 VisibleSize() const;
    Rect ScreenExtents() const;
    float PixelsPerWorldUnit() const { return PixelSize().y / VisibleSize().y; }

    // Screen pixels have their origin at the top left of the portrait screen, y down.
    glm::vec3 ScreenToWorld(glm::vec2 pixel) const;
    glm::vec2 WorldToScreen(const glm::vec3& point) const;
    // World to pixels of the camera's own drawing surface (what the renderer uses).
    glm::mat4 WorldToPixels() const;

private:
    float orthographicSize = 10;
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;
    ScaleMode mode = ScaleMode::None;
    glm::vec2 nativeResolution{1080, 1920};
    bool clears = false;
    Color clearColor{0, 0, 0, 1};
    bool fillsWindow = false;
    RenderTexture* target = nullptr;
    engine::ObjectRef root;
};

// The enabled cameras of the world, lowest depth first (equal depths in the order they were enabled).
class CameraList {
public:
    std::vector<Camera*> Sorted() const;
    void Add(Camera* camera);
    void Remove(Camera* camera);

private:
    std::vector<Camera*> cameras;
};

}  // namespace engine
