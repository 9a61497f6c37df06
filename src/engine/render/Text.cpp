/*
 * Lays out text and turns it into textured triangles. The setters only store values: whoever needs
 * the result goes through Layout, which compares the current settings with those in the cache and
 * lays the text out again when one differs. Emit takes that layout, picks the whole pixel size
 * that the glyphs should have on the device, asks the world's GlyphCache for each glyph and
 * gathers quads into Batches. The glyph pages must be published before the batches reach the sink,
 * as the triangles refer to those pages by texture name.
 */
#include "engine/render/Text.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextFont.h"
#include "engine/render/TextGlyphCache.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Holds one layout together with the inputs that produced it. With valid set and face null, the
// font was looked up and not found; layout and preferred then mean nothing.
struct TextLayoutCache {
    // What the layout was made from.
    std::string text;
    std::string font;
    TextStyle style;
    bool rich = true;
    bool valid = false;

    FontFace* face = nullptr;
    TextLayout layout;
    TextLayout preferred;  // at the font size, before best fit
};

namespace {

// Compares exactly, floats included, so the slightest change makes a new layout. A field added to
// TextStyle must be compared here as well, or changing it would leave the old layout in use.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.box == b.box && a.pivot == b.pivot && a.hAlign == b.hAlign &&
           a.vAlign == b.vAlign && a.wrap == b.wrap && a.bestFit == b.bestFit && a.bestFitMin == b.bestFitMin &&
           a.lineSpacing == b.lineSpacing;
}

// Triangles gathered per texture, in the order the textures were first used.
class Batches {
public:
    void Quad(const std::string& texture, Rect area, glm::vec4 uv, Color color) {
        auto& batch = Find(texture);
        // Indices count from the start of their own batch, so a quad added after 8 vertices uses
        // 8, 9, 10 and 8, 10, 11.
        const auto first = static_cast<uint16_t>(batch.vertices.size());
        const float left = area.x, right = area.XMax(), bottom = area.y, top = area.YMax();
        // uv: left, top, right, bottom of the texture, v growing downwards.
        batch.vertices.push_back({{left, top, 0}, {uv.x, uv.y}, color});
        batch.vertices.push_back({{right, top, 0}, {uv.z, uv.y}, color});
        batch.vertices.push_back({{right, bottom, 0}, {uv.z, uv.w}, color});
        batch.vertices.push_back({{left, bottom, 0}, {uv.x, uv.w}, color});
        for (uint16_t corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(static_cast<uint16_t>(first + corner));
    }
    void SendTo(DrawSink& sink) const {
        for (const auto& [texture, batch] : batches)
            sink.Triangles(texture, batch.vertices.data(), batch.vertices.size(), batch.indices.data(),
                           batch.indices.size());
    }

private:
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    // Each batch stays within what 16-bit indices reach.
    static constexpr size_t MAX_VERTICES = 65532;
    // The limit is a multiple of four and each quad adds four vertices, so a batch ends at exactly
    // 65532 and its highest index is 65531. The returned reference holds only until the next batch
    // is added, since the vector may move its elements.
    Batch& Find(const std::string& texture) {
        // Only the latest batch takes more, so that what was emitted first stays below.
        if (!batches.empty() && batches.back().first == texture && batches.back().second.vertices.size() < MAX_VERTICES)
            return batches.back().second;
        batches.emplace_back(texture, Batch{});
        return batches.back().second;
    }
    std::vector<std::pair<std::string, Batch>> batches;
};

// A tag replaces the colour but only scales the opacity: a tag alpha of 0.5 under a base alpha of
// 0.5 gives 0.25, so fading the whole text fades its tagged parts too.
Color Tinted(const std::optional<Color>& tag, const Color& base) {
    return tag ? Color(tag->r, tag->g, tag->b, tag->a * base.a) : base;
}

}  // namespace

void TextRenderer::SetText(std::string value) { text = std::move(value); }

// The pointer leads into the cache and its contents change with the next layout, so callers use it
// at once and don't keep it.
const TextLayout* TextRenderer::Layout() const {
    if (!cache) cache = std::make_shared<TextLayoutCache>();
    const TextStyle style{fontSize, box, pivot, hAlign, vAlign, wrap, bestFit, bestFitMin, lineSpacing};
    TextLayoutCache& made = *cache;
    if (made.valid && made.text == text && made.font == font && made.rich == rich && SameStyle(made.style, style))
        return made.face ? &made.layout : nullptr;

    // Marked valid before the font is looked up, so a missing font is not searched for again on
    // each call, only after a setting changes.
    made.text = text, made.font = font, made.rich = rich, made.style = style, made.valid = true;
    made.face = GetWorld().Service<FontLibrary>().Find(font);
    if (!made.face) return nullptr;
    SpriteAtlases& atlases = GetWorld().Service<SpriteAtlases>();
    // Width over height, for a sprite's room in the line. An unknown name or a frame without
    // height gives no value, which also avoids dividing by zero.
    const SpriteAspect aspect = [&atlases](const std::string& name) -> std::optional<float> {
        auto frame = atlases.Find(name);
        if (!frame || frame->size.y <= 0) return std::nullopt;
        return frame->size.x / frame->size.y;
    };
    const std::vector<TextPiece> pieces = ParseText(text, rich);
    made.layout = LayOutText(*made.face, pieces, style, aspect);
    // Best fit may have shrunk the main layout, so the preferred size comes from a second pass
    // with it turned off. Without best fit both are the same and one pass is enough.
    TextStyle open = style;
    open.bestFit = false;
    made.preferred = style.bestFit ? LayOutText(*made.face, pieces, open, aspect) : made.layout;
    return &made.layout;
}

// Layout has to run first: it creates the cache and brings preferred up to date.
glm::vec2 TextRenderer::PreferredSize() const { return Layout() ? cache->preferred.blockSize : glm::vec2(0); }

float TextRenderer::ShownFontSize() const {
    const TextLayout* layout = Layout();
    return layout ? layout->fontSize : fontSize;
}

Rect TextRenderer::LocalRect() const {
    if (const TextLayout* layout = Layout()) return layout->rect;
    // Without a font the box itself stands in: a 200 by 80 box with its pivot at 0.5, 0.5 gives a
    // rectangle from -100, -40.
    return Rect{-pivot.x * box.x, -pivot.y * box.y, box.x, box.y};
}

void TextRenderer::Emit(DrawSink& sink) const {
    const TextLayout* layout = Layout();
    if (!layout || layout->fontSize <= 0) return;
    FontFace& face = *cache->face;

    // Local units to device pixels; when unknown, the design screen's pixels.
    glm::mat4 toPixels = sink.LocalToPixels();
    if (toPixels == glm::mat4(0)) {
        const glm::vec3 scale = GetObject().WorldScale() * Camera::PIXELS_PER_UNIT;
        toPixels = glm::mat4(1);
        // The y scale is negative because local y grows upwards and device rows grow downwards.
        toPixels[0][0] = scale.x, toPixels[1][1] = -scale.y;
    }
    // The length of the transformed y axis, so rotation does not alter the glyph size and a
    // horizontal stretch has no say in it.
    const float pixelsPerUnit = glm::length(glm::vec2(toPixels[1]));
    if (pixelsPerUnit <= 0) return;
    const int wanted = static_cast<int>(std::lround(layout->fontSize * pixelsPerUnit));
    // A font size of 40 at 1.5 pixels per unit wants 60 pixels, and each glyph pixel covers 1/1.5
    // units. At 25 pixels per unit it wants 1000, gets 512, and each glyph pixel covers 40/512
    // units instead.
    const int pixels = std::clamp(wanted, MIN_PIXELS, MAX_PIXELS);
    // A glyph pixel is a device pixel, unless the size had to be clamped.
    const float unitsPerPixel = pixels == wanted ? 1 / pixelsPerUnit : layout->fontSize / pixels;
    // A visible outline is at least one pixel wide, however thin it would come out at this scale.
    const int outlinePixels = outlineWidth > 0 && outline.a > 0
                                  ? std::max(1, static_cast<int>(std::lround(outlineWidth / unitsPerPixel)))
                                  : 0;
    // Where the text lies unrotated, each pen moves to the nearest whole device pixel.
    const bool upright = std::abs(toPixels[0][1]) < 1e-4f && std::abs(toPixels[1][0]) < 1e-4f &&
                         std::abs(toPixels[0][0]) > 0 && std::abs(toPixels[1][1]) > 0;
    auto snapped = [&](glm::vec2 pen) {
        if (!upright) return pen;
        const glm::vec2 at(toPixels * glm::vec4(pen, 0, 1));
        // A pen at device x 10.3 shifts by -0.3 pixels, which at 1.5 pixels per unit is -0.2 local
        // units. Dividing by the signed scale keeps the direction right on the flipped y axis.
        const glm::vec2 shift = glm::round(at) - at;
        return pen + glm::vec2(shift.x / toPixels[0][0], shift.y / toPixels[1][1]);
    };

    GlyphCache& glyphs = GetWorld().Service<GlyphCache>();
    const long frame = GetWorld().GetTime().FrameCount();
    const Color base = EffectiveColor(sink);
    Batches batches;
    auto addGlyph = [&](const PlacedGlyph& placed, int outlineSize, const Color& color) {
        const GlyphImage& image = glyphs.Glyph(face, pixels, outlineSize, placed.codepoint, frame);
        if (image.Blank()) return;
        const GlyphPage* page = glyphs.Page(GlyphCache::TextureName(image.page));
        const glm::vec2 pen = snapped(placed.pen);
        // The image's top is measured upwards from the baseline, so its lower edge is top minus
        // height: 30 - 40 puts it 10 pixels below the baseline.
        const Rect area{pen.x + image.left * unitsPerPixel, pen.y + (image.top - image.height) * unitsPerPixel,
                        image.width * unitsPerPixel, image.height * unitsPerPixel};
        const glm::vec4 uv{static_cast<float>(image.x) / page->width, static_cast<float>(image.y) / page->height,
                           static_cast<float>(image.x + image.width) / page->width,
                           static_cast<float>(image.y + image.height) / page->height};
        batches.Quad(GlyphCache::TextureName(image.page), area, uv, color);
    };

    // All outlines come before any fill, so the outline of one glyph never covers the face of its
    // neighbour.
    if (outlinePixels > 0) {
        const Color outlineColor(outline.r, outline.g, outline.b, outline.a * base.a);
        for (const PlacedGlyph& placed : layout->glyphs) addGlyph(placed, outlinePixels, outlineColor);
    }
    for (const PlacedGlyph& placed : layout->glyphs) addGlyph(placed, 0, Tinted(placed.color, base));
    SpriteAtlases& atlases = GetWorld().Service<SpriteAtlases>();
    for (const PlacedSprite& placed : layout->sprites) {
        auto sprite = atlases.Find(placed.name);
        if (!sprite || sprite->atlasSize.x <= 0 || sprite->atlasSize.y <= 0) continue;
        const glm::vec4 uv{sprite->rect.x / sprite->atlasSize.x, sprite->rect.y / sprite->atlasSize.y,
                           sprite->rect.XMax() / sprite->atlasSize.x, sprite->rect.YMax() / sprite->atlasSize.y};
        // White keeps the sprite's own colours; only the opacity follows the text.
        batches.Quad(sprite->texture, placed.rect, uv, Color(1, 1, 1, base.a));
    }
    glyphs.Publish();
    batches.SendTo(sink);
}

}  // namespace engine
