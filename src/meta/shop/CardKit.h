// The pieces the shop and settings lay out by hand, where the view builder's stacking does not fit: a
// rectangle placed from the top centre of its parent, a picture, a label and a button of any size. They
// are made of the same skin as View (a button plays "click", answers a press and asks the tap guard).
#pragma once

#include "ui/skin/View.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace engine {
class Object;
class RectTransform;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace cardkit {

// `at` is the centre of the piece, measured from the top centre of the parent (y grows downward).
engine::RectTransform& Box(engine::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size);
engine::SpriteRenderer& Picture(engine::Object& parent, const std::string& name, const std::string& sprite,
                                glm::vec2 at, glm::vec2 size, bool sliced = false);
engine::TextRenderer& Label(engine::Object& parent, const std::string& name, const std::string& text, glm::vec2 at,
                            glm::vec2 size, float fontSize, bool onColour = false);
engine::Object& Button(engine::Object& parent, const ButtonSetup& setup, glm::vec2 at, glm::vec2 size,
                       const TapGuard& guard);

}  // namespace cardkit
