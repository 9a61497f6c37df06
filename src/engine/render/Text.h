// Text drawn from a TrueType font, crisp at any window size (glyphs are rasterised at the pixel size
// they are shown at). Alignment, wrapping inside a box, best fit, an outline, and two rich-text tags:
// <color=#rrggbb[aa]>…</color> and <sprite name="Icons/coin">.
#pragma once

#include "engine/render/Drawable.h"

#include <memory>
#include <string>

namespace engine {

class FontFace;
struct TextLayout;
struct TextLayoutCache;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextRenderer : public Drawable {
public:
    static constexpr const char* DEFAULT_FONT = "Fonts/Main.ttf";

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetFont(std::string contentPath) { font = std::move(contentPath); }
    // Em size in local units (canvas units on a canvas).
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    void SetAlignment(HAlign horizontal, VAlign vertical) { hAlign = horizontal, vAlign = vertical; }
    // The box the text is laid out in, in local units, centred on the pivot; 0 in x means one line that
    // grows as long as it needs.
    glm::vec2 BoxSize() const { return box; }
    void SetBoxSize(glm::vec2 value) { box = value; }
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value) { pivot = value; }
    // On a canvas the rectangle gives the box and the pivot.
    void FitToRect(glm::vec2 rectSize, glm::vec2 rectPivot) override { SetBoxSize(rectSize), SetPivot(rectPivot); }
    void SetWrap(bool on) { wrap = on; }
    // Shrinks the font (not below minSize) until the text fits its box.
    void SetBestFit(bool on, float minSize = 10) { bestFit = on, bestFitMin = minSize; }
    void SetOutline(Color outlineColor, float width) { outline = outlineColor, outlineWidth = width; }
    void SetLineSpacing(float factor) { lineSpacing = factor; }
    void SetRichText(bool on) { rich = on; }

    // The size the text needs at its font size, in local units (width limited by the box when wrapping).
    glm::vec2 PreferredSize() const;
    // The font size used after best fit.
    float ShownFontSize() const;

    Rect LocalRect() const override;
    void Emit(DrawSink& sink) const override;

    // Glyph pixel sizes stay within these; a larger text is drawn from magnified glyphs.
    static constexpr int MIN_PIXELS = 4;
    static constexpr int MAX_PIXELS = 512;

private:
    // The layout for the current settings, made again only when one of them changed; none without a font.
    const TextLayout* Layout() const;

    std::string text;
    std::string font = DEFAULT_FONT;
    float fontSize = 40;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    glm::vec2 box{0};
    glm::vec2 pivot{0.5f};
    bool wrap = true;
    bool bestFit = false;
    float bestFitMin = 10;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
    float lineSpacing = 1;
    bool rich = true;
    mutable std::shared_ptr<TextLayoutCache> cache;
};

}  // namespace engine
