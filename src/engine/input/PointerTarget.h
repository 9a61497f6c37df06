// What the pointer can hit: a rectangle in an object's local units. World objects carry a BoxCollider;
// canvas rectangles can be marked as targets (RectTransform). While enabled on an active object a
// target is known to the pointer router.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class PointerTarget : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The area that takes the pointer, in local units (x, y; the object's z = 0 plane), or none when this
    // target takes no pointer now.
    virtual std::optional<Rect> PointerArea() const = 0;
};

// A box in local units around `center`; flat drawing only tests its x and y.
class BoxCollider : public PointerTarget {
public:
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value) { center = value; }
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value) { size = value; }

    std::optional<Rect> PointerArea() const override;

private:
    glm::vec3 center{0};
    glm::vec3 size{1, 1, 0};
};

}  // namespace engine
