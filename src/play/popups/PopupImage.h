// A picture placed on a popup's panel: centred on `at` (canvas units from the middle of its parent), of
// `size`, a little nearer than its parent by `lift`, and letting taps through to what lies under it.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"

#include <glm/vec2.hpp>

#include <string>

inline engine::ImageParts PopupImage(engine::Object& parent, const std::string& name, const std::string& sprite,
                                     glm::vec2 at, glm::vec2 size, float lift = 0.01f) {
    constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
    auto image = engine::MakeImage(parent, name, sprite);
    image.rect.Set(MIDDLE, MIDDLE, MIDDLE, at, size);
    image.rect.SetPointerTarget(false);
    image.object.SetLocalPosition(image.object.LocalPosition() + glm::vec3(0, 0, -lift));
    return image;
}
