/*
 * Builds canvas objects under a parent: a bare rectangle, or one with a sprite or text renderer,
 * returned with references to its parts. MakeImage and MakeLabel both start from MakeRect, which
 * copies the parent's layer to the new object.
 */
#include "engine/canvas/Widgets.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

RectTransform& MakeRect(Object& parent, std::string name) {
    Object& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.SetLayer(parent.Layer());
    return object.Add<RectTransform>();
}

ImageParts MakeImage(Object& parent, std::string name, const std::string& sprite, SpriteKind kind) {
    RectTransform& rect = MakeRect(parent, std::move(name));
    Object& object = rect.GetObject();
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetKind(kind);
    renderer.SetBorderScale(1);
    rect.SetPointerTarget(true);
    // Layout hands size and pivot only to drawables present when it runs, so it must run again now
    // that the renderer has been added.
    rect.Refresh();
    return {object, rect, renderer};
}

LabelParts MakeLabel(Object& parent, std::string name, std::string text, float fontSize) {
    RectTransform& rect = MakeRect(parent, std::move(name));
    Object& object = rect.GetObject();
    auto& renderer = object.Add<TextRenderer>();
    renderer.SetText(std::move(text));
    renderer.SetFontSize(fontSize);
    rect.Refresh();
    return {object, rect, renderer};
}

}  // namespace engine
