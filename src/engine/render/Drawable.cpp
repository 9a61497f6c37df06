/*
 * Works out the colour a drawable is shown in and the world box around a local rectangle.
 * Drawables and clips share the same box calculation, so both follow their object's world matrix.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine {
namespace {

Bounds TransformedRect(const Object& object, const Rect& rect) {
    const glm::mat4& matrix = object.WorldMatrix();
    const glm::vec2 corners[4] = {
        {rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}};
    Bounds bounds;
    // All four corners are needed: under a rotation any of them can become an extreme, and the
    // result is the box around the turned rectangle.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at = glm::vec2(matrix * glm::vec4(corners[i], 0, 1));
        if (i == 0) {
            bounds.min = bounds.max = at;
        } else {
            bounds.min = glm::min(bounds.min, at);
            bounds.max = glm::max(bounds.max, at);
        }
    }
    return bounds;
}

}  // namespace

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Color Drawable::EffectiveColor() const {
    Color shown = color;
    // The walk starts at the drawable's own object; two enabled groups of alpha 0.5 leave a
    // quarter of the colour's own alpha.
    for (const Object* at = &GetObject(); at; at = at->Parent())
        for (const AlphaGroup* group : at->GetAll<AlphaGroup>())
            if (group->Enabled()) shown.a *= group->Alpha();
    return shown;
}

Color Drawable::EffectiveColor(const DrawSink& sink) const {
    const std::optional<float> alpha = sink.GroupAlpha();
    if (!alpha) return EffectiveColor();
    Color shown = color;
    shown.a *= *alpha;
    return shown;
}

Bounds Drawable::WorldBounds() const { return TransformedRect(GetObject(), LocalRect()); }

Bounds RectClip::WorldArea() const { return TransformedRect(GetObject(), area); }

}  // namespace engine
