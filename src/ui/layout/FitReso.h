// Screen fitting: device-class flags set once from the device model and the screen's shape, a canvas
// that matches the height on tablets, a one-time anchor that keeps an element against an edge (or its
// proportional place between two) for the camera's actual shape, and camera helpers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Camera;
class Object;
}  // namespace engine

struct FitReso {
    bool IS_VERY_TIGHT_WIDTH_PLATFORM = false;
    bool IS_ASPECT_9_18_ABOVE = false;
    bool IS_IPHONE_5S_BELOW = false;
    bool IS_IPHONE_X = false;
    bool IS_IPAD = false;
    bool IS_TABLET_10_INCH = false;
    bool IS_TABLET_7_INCH = false;
    float PopupWinLoseScale = 1;

    // The flags of the running world.
    static FitReso& Get();
    // Sets the flags for a device model and a screen of W x H pixels; flags are only ever set.
    static void Classify(const std::string& deviceModel, int width, int height);
};

// Classifies the device once, when created; it belongs in the first scene.
class FitResoLoading : public engine::Component {
public:
    void Awake() override;
};

// Makes the canvas on its object match the height on tablets.
class FitResoCanvasIpad : public engine::Component {
public:
    void Start() override;
};

class GUIAnchor2 : public engine::Component {
public:
    enum class eScaleType { NONE = 0, ALL = 1, HORIZON = 2, ORTH_ALL = 3, ORTH_HORIZON = 4 };
    struct Range {
        float min = 0;
        float max = 2;
        std::string ToString() const;
    };
    struct Anchor {
        bool left = false, right = false, top = false, bottom = false;
    };

    engine::Handle<engine::Camera> viewCamera;
    Range range;
    Anchor anchor;
    eScaleType scale = eScaleType::NONE;
    float rate = 1;
    glm::vec3 position{0};
    glm::vec3 localScale{1};
    float _aspect = 1.5f;

    // Whether the screen counts as portrait: always, in this game.
    static bool IsPortrate() { return true; }
    void Awake() override;
    void RecalcLayout();
};

namespace Alpha {

class CameraExt {
public:
    // A plain camera: half the world height, when the area is not wider than tall.
    static void FitOrthgraphicSizeToWorld(engine::Camera& camera, glm::vec2 worldSize);
    // A fitted camera (a native resolution): the native height that shows the area's height.
    static void FitOrthgraphicSizeToWorld(engine::Camera& camera, glm::vec2 worldSize, glm::vec2 offset);
    static void ChangeZoomFactorWithWorld(engine::Camera& camera, glm::vec2 worldSize);
    // Moves `target` to `position` and zooms the camera (its orthographic size) by `zoom` over the
    // camera zoom time; the callback follows the zoom.
    static void ZoomCameraToPosition(engine::Camera& camera, engine::Object& target, glm::vec3 position, float zoom,
                                     std::function<void()> callback = {});
    static float ZoomFactor(const engine::Camera& camera);
};

}  // namespace Alpha
