// Rich text and line layout, apart from drawing: what TextRenderer shows, placed in local units.
//
// Tags: <color=#rrggbb> or <color=#rrggbbaa> … </color> (nested; the innermost wins), and
// <sprite name="Icons/coin">, an atlas sprite as tall as the line. Anything else in angle brackets, and
// a tag that does not parse, is shown as the text it is.
#pragma once

#include "engine/core/ColorHolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

// One character or one inline sprite of the source, with the colour its tags give it.
struct TextPiece {
    char32_t codepoint = 0;  // 0 for a sprite
    std::string sprite;
    std::optional<Color> color;
};

std::vector<TextPiece> ParseText(std::string_view text, bool rich);

struct TextStyle {
    float fontSize = 40;
    glm::vec2 box{0};
    glm::vec2 pivot{0.5f};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bestFit = false;
    float bestFitMin = 10;
    float lineSpacing = 1;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    glm::vec2 pen{0};  // on the baseline, local units
    std::optional<Color> color;
};

struct PlacedSprite {
    std::string name;
    Rect rect;  // local units
};

struct TextLayout {
    float fontSize = 0;  // after best fit
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    std::vector<float> lineWidths;
    glm::vec2 blockSize{0};  // the lines' extent at that size
    Rect rect;               // the box (or the block when the box is open), placed by the pivot
};

// Width over height of an inline sprite, or none when there is no such sprite.
using SpriteAspect = std::function<std::optional<float>(const std::string& name)>;

TextLayout LayOutText(FontFace& font, const std::vector<TextPiece>& pieces, const TextStyle& style,
                      const SpriteAspect& spriteAspect);

}  // namespace engine
