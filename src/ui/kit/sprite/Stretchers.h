// Stretch a background, frame or bar sprite to the visible area once, from its camera's resolution
// settings: a sliced or tiled sprite by its dimensions (its size in design pixels), any other by its scale.
//
// The sprite's "dimensions" and "scale" are read and written by name through GetPropValue and
// SetPropValue, so that both stretchers treat every sprite kind alike; the scale of a sprite is its
// object's local scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

// The member of that name ("dimensions" of a sliced or tiled sprite, "scale" of any), or none.
std::optional<glm::vec3> GetPropValue(const engine::SpriteRenderer& sprite, std::string_view member);
// Writes the member when the sprite has one; false when it has none.
bool SetPropValue(engine::SpriteRenderer& sprite, std::string_view member, const glm::vec3& value);

// The sprite's dimensions once fitted to the camera: by the camera's scale mode and the side asked.
class Stretcher : public engine::Component {
public:
    enum class STRETCH_SIDE { VIRTICAL = 0, HORIZONTAL = 1, BOTH = 2 };

    engine::Handle<engine::Camera> cam;
    STRETCH_SIDE side = STRETCH_SIDE::BOTH;
    bool rateMaintain = true;

    void Start() override;

    // The new dimensions for a mode and side, given the present ones d, the native resolution n of the
    // camera and its target resolution t.
    static glm::vec2 Dimensions(engine::ScaleMode mode, STRETCH_SIDE side, bool rateMaintain, glm::vec2 d, glm::vec2 n,
                                glm::vec2 t);

private:
    void StretchByScale(engine::SpriteRenderer* sprite);
    void StretchByDimensions(engine::SpriteRenderer& sprite);
};

namespace Alpha {

class KitSpriteStretcher : public engine::Component {
public:
    enum class STRETCH_SIDE { VIRTICAL = 0, HORIZONTAL = 1, SCREEN = 2 };

    STRETCH_SIDE stretchSide = STRETCH_SIDE::SCREEN;
    bool maintainRate = true;
    bool useDimensions = false;
    engine::Handle<engine::Camera> targetCamera;  // none: the camera named "Main Camera"
    glm::vec3 defaultSize{0};
    glm::vec2 defaultDimensions{0};

    void Awake() override;
    void Start() override;

    STRETCH_SIDE StretchSide() const { return stretchSide; }
    void SetStretchSide(STRETCH_SIDE value);
    void Invalidate();

    // The screen's dimensions for the camera's mode: native (nw, nh) on a screen of W x H pixels, with the
    // ratio of `defaults` kept when asked.
    static glm::vec2 DimensionsForScreen(engine::ScaleMode mode, glm::vec2 native, glm::vec2 screen, bool keepRatio,
                                         glm::vec2 defaults);

private:
    glm::vec2 GetDimensionsForScreen(bool keepRatio) const;
    glm::vec3 GetScaleForScreen(bool keepRatio) const;
    void StretchToVirtical();
    void StretchToHorizontal();
    void StretchToScreen();

    engine::Handle<engine::SpriteRenderer> sprite;
};

}  // namespace Alpha
