// The root of a canvas: a world object drawn by a camera whose units are design pixels. The scaler fits
// a reference resolution (1080 x 1920) to the camera's pixels by matching its width, its height or a
// blend of the two (match 0 = width, 1 = height, blended in log space), so that a canvas unit is
// ScaleFactor() screen pixels. The canvas's RectTransform gets the resulting size, its object the scale
// (1/96 world unit per canvas unit on the design screen) and the camera's position. It fits again when
// the screen's version changes. A canvas kept within the screen lays out on the portrait screen even when
// its camera fills a wider window, so that what is anchored to its edges stays beside the layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;

class Canvas : public Component {
public:
    static constexpr float MATCH_WIDTH = 0;
    static constexpr float MATCH_HEIGHT = 1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Camera* GetCamera() const { return camera.Get(); }
    void SetCamera(Camera* value);
    glm::vec2 ReferenceResolution() const { return reference; }
    void SetReferenceResolution(glm::vec2 value);
    float Match() const { return match; }
    void SetMatch(float value);
    bool WithinScreen() const { return withinScreen; }
    void SetWithinScreen(bool value);

    // Screen pixels per canvas unit, and the canvas's size in canvas units.
    float ScaleFactor() const { return scaleFactor; }
    glm::vec2 Size() const { return size; }
    // A screen pixel in the canvas root's units (origin at its centre, y up).
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;

    void Fit();

private:
    Handle<Camera> camera;
    glm::vec2 reference{1080, 1920};
    float match = MATCH_WIDTH;
    bool withinScreen = false;
    float scaleFactor = 1;
    glm::vec2 size{1080, 1920};
    int fittedVersion = -1;
};

}  // namespace engine
