// Builders of the plain canvas pieces: a rectangle, an image and a label, each a new object under
// `parent` on the parent's layer, with a RectTransform centred on the parent (size 100 x 100 until set).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <string>

namespace engine {

class Object;
class RectTransform;

RectTransform& MakeRect(Object& parent, std::string name);

struct ImageParts {
    Object& object;
    RectTransform& rect;
    SpriteRenderer& sprite;
};
// An image takes the pointer (it blocks what lies under it) unless told otherwise.
ImageParts MakeImage(Object& parent, std::string name, const std::string& sprite, SpriteKind kind = SpriteKind::Simple);

struct LabelParts {
    Object& object;
    RectTransform& rect;
    TextRenderer& text;
};
LabelParts MakeLabel(Object& parent, std::string name, std::string text, float fontSize = 40);

}  // namespace engine
