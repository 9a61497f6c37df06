// Anything whose colour can be read and written by name "color": sprites, texts, meshes.
// Fades, tints and blinks work on this interface rather than on a concrete drawable.
#pragma once

#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;  // red, green, blue, alpha in 0..1

inline Color Rgba8(int r, int g, int b, int a = 255) { return Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f); }

class ColorHolder {
public:
    virtual ~ColorHolder() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace engine
