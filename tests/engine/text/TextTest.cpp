/*
 * Checks text on its way from tag parsing through layout to the quads handed to the renderer.
 * Tests work at two levels: ParseText and LayOutText give pens, line widths and block size in
 * local units, while a TextRenderer emitted into a recording sink gives the textured rectangles
 * that would be drawn. The glyph pictures behind those rectangles come from the world's glyph
 * cache and depend on the sink's pixels per unit. Expected values are built from the font's own
 * metrics, which are per unit of font size and so are multiplied by it.
 */
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/render/TextFont.h"
#include "engine/render/TextGlyphCache.h"
#include "engine/render/TextLayout.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One drawn quad reduced to its bounding box, so the order of its corners is lost.
struct Quad {
    std::string texture;
    Rect area;
    glm::vec4 uv;  // left, top, right, bottom
    Color color;
};

// Records what a drawable emits as quads (text emits four corners per quad).
class QuadSink : public DrawSink {
public:
    explicit QuadSink(float pixelsPerUnit = 1) : pixelsPerUnit(pixelsPerUnit) {}
    void Triangles(const std::string& texture, const Vertex* vertices, size_t vertexCount, const uint16_t*,
                   size_t indexCount) override {
        // Two triangles for each quad: three glyphs make 12 vertices and 18 indices.
        EXPECT_EQ(indexCount, vertexCount / 4 * 6);
        for (size_t i = 0; i + 3 < vertexCount; i += 4) {
            glm::vec2 low(vertices[i].position), high(vertices[i].position);
            glm::vec2 uvLow(vertices[i].uv), uvHigh(vertices[i].uv);
            // Low and high are taken over all four corners, so no corner order is assumed. The
            // colour is read from the first corner alone.
            for (size_t k = i; k < i + 4; ++k) {
                low = glm::min(low, glm::vec2(vertices[k].position)),
                high = glm::max(high, glm::vec2(vertices[k].position));
                uvLow = glm::min(uvLow, vertices[k].uv), uvHigh = glm::max(uvHigh, vertices[k].uv);
            }
            quads.push_back({texture, Rect{low.x, low.y, high.x - low.x, high.y - low.y}, glm::vec4(uvLow, uvHigh),
                             vertices[i].color});
        }
    }
    // A canvas drawn at `pixelsPerUnit`, its origin in the middle of a pixel.
    glm::mat4 LocalToPixels() const override {
        glm::mat4 toPixels(1);
        // Local y points up and pixel y down, hence the minus. At 2.5 pixels per unit the local
        // point (10, 20) lands on (540.5 + 25, 960.5 - 50) = (565.5, 910.5).
        toPixels[0][0] = pixelsPerUnit, toPixels[1][1] = -pixelsPerUnit;
        // The half pixels put the origin off the pixel grid, so glyph edges land on whole pixels
        // only if the text moves them there.
        toPixels[3] = glm::vec4(540.5f, 960.5f, 0, 1);
        return toPixels;
    }

    float pixelsPerUnit;
    std::vector<Quad> quads;
};

// Each call draws anew into its own sink, so the results of two calls can be compared. It also
// counts as a use of the glyph size in the cache.
std::vector<Quad> Emitted(const TextRenderer& text, float pixelsPerUnit = 1) {
    QuadSink sink(pixelsPerUnit);
    text.Emit(sink);
    return sink.quads;
}

// Needs at least one quad: with none the start values remain and the result is a rectangle of
// negative size.
Rect Extent(const std::vector<Quad>& quads) {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const Quad& quad : quads) {
        left = std::min(left, quad.area.x), bottom = std::min(bottom, quad.area.y);
        right = std::max(right, quad.area.XMax()), top = std::max(top, quad.area.YMax());
    }
    return Rect{left, bottom, right - left, top - bottom};
}

// Slack widens the outer rectangle on all four sides, in local units.
bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
}

class TextTest : public ::testing::Test {
protected:
    // Makes a further label in the same world. No camera is set up here; tests pull the quads out
    // with Emitted instead.
    TextRenderer& MakeText(std::string content, float size = 40, glm::vec2 box = {0, 0}) {
        auto& text = test.World().CreateObject("text").Add<TextRenderer>();
        text.SetText(std::move(content));
        text.SetFontSize(size);
        text.SetBoxSize(box);
        return text;
    }
    // Needs the default font in the content folder, which is why the sprite test copies it into
    // its own.
    FontFace& Font() { return *test.World().Service<FontLibrary>().Find(TextRenderer::DEFAULT_FONT); }

    testing_support::TestWorld test;
};

}  // namespace

TEST_F(TextTest, LinesAlignInTheirBoxOnBothAxes) {
    const glm::vec2 box{600, 300};
    struct Case {
        HAlign h;
        VAlign v;
    };
    for (const Case& c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle},
                          Case{HAlign::Right, VAlign::Bottom}, Case{HAlign::Left, VAlign::Bottom}}) {
        TextRenderer& text = MakeText("Level 12", 40, box);
        text.SetAlignment(c.h, c.v);
        const Rect ink = Extent(Emitted(text));
        const Rect rect = text.LocalRect();
        // The rectangle is centred on the object: 600 by 300 runs from -300 to 300 and from -150
        // to 150.
        EXPECT_EQ(rect, (Rect{-300, -150, 600, 300}));
        // Ink lies within a few pixels (side bearings, the font's gap above capitals) of the edges asked for.
        const float bearing = 6, above = 14;
        switch (c.h) {
            case HAlign::Left: EXPECT_NEAR(ink.x, rect.x, bearing); break;
            case HAlign::Right: EXPECT_NEAR(ink.XMax(), rect.XMax(), bearing); break;
            case HAlign::Center: EXPECT_NEAR(ink.Center().x, 0, 1.5); break;
        }
        // Descent is negative below the baseline. Turned round and multiplied by the font size, it
        // is the room the last line keeps under its baseline, so bottom-aligned ink starts that
        // far above the box's edge.
        const float descent = -Font().Descent() * 40;
        switch (c.v) {
            case VAlign::Top: EXPECT_NEAR(ink.YMax(), rect.YMax(), above); break;
            case VAlign::Bottom: EXPECT_NEAR(ink.y, rect.y + descent, 1.5); break;  // no descenders in the text
            case VAlign::Middle: EXPECT_NEAR(ink.Center().y, 0, above); break;
        }
        EXPECT_TRUE(Inside(ink, rect, 1.5f));  // a glyph picture has a pixel of margin
    }
}

TEST_F(TextTest, WrapsAtWordsInsideTheBoxWidthAndKeepsLinesApart) {
    const std::string words = "Collect three stars on every level to open the next chapter";
    TextRenderer& text = MakeText(words, 40, {360, 0});
    text.SetAlignment(HAlign::Left, VAlign::Top);
    const std::vector<Quad> quads = Emitted(text);
    const Rect ink = Extent(quads);
    // Half the box width of 360 lies on either side of the origin; the half unit allows for glyph
    // edges moved to whole pixels.
    EXPECT_LE(ink.XMax(), 180 + 0.5f);
    EXPECT_GE(ink.x, -180 - 0.5f);

    // The same text, size and width laid out directly, because the emitted quads do not tell line
    // widths or pens.
    const TextLayout layout = LayOutText(Font(), ParseText(words, true), {40, {360, 0}}, {});
    ASSERT_GE(layout.lineWidths.size(), 3u);
    for (float width : layout.lineWidths) EXPECT_LE(width, 360);
    // Each line starts a word: the pen of the first glyph of a line follows a space in the source.
    std::vector<float> baselines;
    // Glyphs come in reading order and share one pen.y along a line, so a change of pen.y marks
    // the next line.
    for (const PlacedGlyph& glyph : layout.glyphs)
        if (baselines.empty() || glyph.pen.y != baselines.back()) baselines.push_back(glyph.pen.y);
    ASSERT_EQ(baselines.size(), layout.lineWidths.size());
    // y grows upwards, so an earlier baseline has the larger value and the difference is positive.
    for (size_t i = 1; i < baselines.size(); ++i)
        EXPECT_NEAR(baselines[i - 1] - baselines[i], Font().LineSkip() * 40, 1e-3);
    // A space moves the pen but places no glyph. The text is plain ASCII, so its bytes count its
    // characters.
    EXPECT_EQ(layout.glyphs.size(), words.size() - std::count(words.begin(), words.end(), ' '));
    // The preferred size is the wrapped block; without wrapping it is one long line.
    EXPECT_NEAR(text.PreferredSize().y, layout.blockSize.y, 1e-3);
    text.SetWrap(false);
    EXPECT_GT(text.PreferredSize().x, 360);
    // One line is as tall as ascent to descent; LineSkip comes in only between two baselines.
    EXPECT_NEAR(text.PreferredSize().y, (Font().Ascent() - Font().Descent()) * 40, 1e-3);

    // Line spacing scales the step between baselines.
    TextStyle spaced{40, {360, 0}};
    spaced.lineSpacing = 1.5f;
    const TextLayout airy = LayOutText(Font(), ParseText(words, true), spaced, {});
    // Spacing must not change where lines break, or the two heights below could not be compared.
    ASSERT_EQ(airy.lineWidths.size(), layout.lineWidths.size());
    // A block of n lines has n - 1 steps, and each grows by half a LineSkip. With four lines the
    // block gains 3 * 0.5 * 40 = 60 times LineSkip.
    EXPECT_NEAR(airy.blockSize.y - layout.blockSize.y, 0.5f * Font().LineSkip() * 40 * (layout.lineWidths.size() - 1),
                1e-3);

    // A line break is kept, and a word longer than the box stands alone on its line.
    const TextLayout broken = LayOutText(Font(), ParseText("a\nUnbreakablewordhere b", true), {40, {200, 0}}, {});
    // The lines are "a", the long word, and "b". The word is not split, so its line runs past the
    // 200 of the box.
    ASSERT_EQ(broken.lineWidths.size(), 3u);
    EXPECT_GT(broken.lineWidths[1], 200);
}

TEST_F(TextTest, BestFitShrinksJustEnoughToEndWithinTheBox) {
    const glm::vec2 box{420, 130};
    TextRenderer& text = MakeText("You got +25 coins for watching the whole video", 60, box);
    text.SetBestFit(true, 12);
    const float shown = text.ShownFontSize();
    EXPECT_LT(shown, 60);
    EXPECT_GT(shown, 12);
    EXPECT_TRUE(Inside(Extent(Emitted(text)), text.LocalRect(), 1.5f));
    const TextLayout fitted = LayOutText(Font(), ParseText(text.Text(), true), {shown, box}, {});
    // Allows 0.1 percent for rounding, so up to 130.13 for a height of 130.
    EXPECT_LE(fitted.blockSize.y, box.y * 1.001f);
    // A size a little larger would not fit.
    const TextLayout larger = LayOutText(Font(), ParseText(text.Text(), true), {shown * 1.04f, box}, {});
    // Bounds the search from above: if 30 were shown, 31.2 must already overflow. Either axis may
    // give way first, the height through an added line or the width through a long word.
    EXPECT_TRUE(larger.blockSize.y > box.y || larger.blockSize.x > box.x);
    // The preferred size stays that of the font size asked for.
    EXPECT_GT(text.PreferredSize().y, box.y);

    // Text that fits keeps its size; text that cannot fit stops at the minimum.
    TextRenderer& small = MakeText("Play", 60, box);
    small.SetBestFit(true, 12);
    EXPECT_EQ(small.ShownFontSize(), 60);
    // Without a space there is nowhere to wrap, so the row of letters is too wide even at 12.
    TextRenderer& huge = MakeText(std::string(400, 'W'), 60, {100, 50});
    huge.SetBestFit(true, 12);
    EXPECT_EQ(huge.ShownFontSize(), 12);
}

TEST_F(TextTest, OutlineIsDrawnFirstAroundEachGlyphInItsColour) {
    TextRenderer& text = MakeText("Go!", 80);
    text.SetColor(Rgba8(255, 255, 255));
    const std::vector<Quad> plain = Emitted(text);
    ASSERT_EQ(plain.size(), 3u);
    text.SetOutline(Rgba8(127, 39, 6), 4);
    const std::vector<Quad> outlined = Emitted(text);
    ASSERT_EQ(outlined.size(), 6u);
    // All outlines come before all fills, at 0 to 2 and 3 to 5, so the outline of one glyph cannot
    // cover the fill of its neighbour.
    for (size_t i = 0; i < 3; ++i) {
        const Quad& behind = outlined[i];
        const Quad& fill = outlined[i + 3];
        EXPECT_EQ(behind.color, Rgba8(127, 39, 6));
        EXPECT_EQ(fill.color, Rgba8(255, 255, 255));
        // Adding an outline must not move or resize the fill.
        EXPECT_EQ(fill.area, plain[i].area);
        // The outline grows the glyph by its width on every side.
        EXPECT_NEAR(fill.area.x - behind.area.x, 4, 1.01);
        // Both pictures sit on whole pixels, and a pixel is one unit here, so the growth may be
        // off by one; the extra 0.01 is for float rounding.
        EXPECT_NEAR(behind.area.XMax() - fill.area.XMax(), 4, 1.01);
        EXPECT_NEAR(fill.area.y - behind.area.y, 4, 1.01);
        EXPECT_NEAR(behind.area.YMax() - fill.area.YMax(), 4, 1.01);
    }
}

TEST_F(TextTest, ColorTagsTintTheirGlyphsAndNest) {
    TextRenderer& text = MakeText("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e");
    text.SetColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
    const std::vector<Quad> quads = Emitted(text);
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0].color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // A tag replaces red, green and blue, but its alpha is multiplied by that of the text: 1 * 0.5
    // here, and 128 / 255 * 0.5, about 0.25, for the tag ending in 80.
    EXPECT_EQ(quads[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(quads[2].color, Color(0, 1, 0, 128 / 255.f * 0.5f));
    // Closing the inner tag goes back to the enclosing red, not to the colour of the text.
    EXPECT_EQ(quads[3].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(quads[4].color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    text.SetRichText(false);
    // With rich text off the tags are ordinary characters. The source has no spaces, so each of
    // its characters gives one quad.
    EXPECT_EQ(Emitted(text).size(), text.Text().size());
}

TEST_F(TextTest, MalformedTagsShowAsTheirText) {
    for (const std::string source : {"<color=#12345>x", "<color=red>x", "</color>x", "<sprite>x", "<sprite name=>x",
                                     "<b>x</b>", "a < b", "<color=#ff0000", "<sprite name=\"Icons/coin>"}) {
        std::u32string shown;
        for (const TextPiece& piece : ParseText(source, true)) {
            EXPECT_EQ(piece.codepoint == 0, false) << source;
            EXPECT_FALSE(piece.color) << source;
            shown += piece.codepoint;
        }
        // The sources are ASCII, so widening each byte gives its code point and the pieces can be
        // compared with the source directly.
        EXPECT_EQ(shown, std::u32string(source.begin(), source.end())) << source;
    }
    // A broken UTF-8 byte is one replacement character, and the rest reads on.
    const auto pieces = ParseText("\xE2\x82x\xC3\xA9", true);
    // The bytes E2 82 open a three-byte sequence that the x cuts short. Together they give one
    // U+FFFD, and the x is not swallowed. C3 A9 is a complete é.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].codepoint, 0xFFFDu);
    EXPECT_EQ(pieces[1].codepoint, U'x');
    EXPECT_EQ(pieces[2].codepoint, U'é');
}

TEST_F(TextTest, SpriteTagPlacesTheAtlasSpriteInlineAsTallAsTheLine) {
    // A content folder with the font and a small atlas of two icons.
    testing_support::ScratchFolder content;
    // The font is copied too, because the new folder takes the place of the usual content root as
    // a whole.
    const auto font = test.World().Config().contentFolder / TextRenderer::DEFAULT_FONT;
    std::filesystem::create_directories(content.Path() / "Fonts");
    std::filesystem::copy_file(font, content.Path() / TextRenderer::DEFAULT_FONT);
    std::ofstream(content.Path() / "Icons.json")
        << R"({"size":[256,128],"sprites":{"coin":{"rect":[0,0,96,96],"size":[96,96]},)"
           R"("timer":{"rect":[128,0,64,128],"size":[64,128]}}})";
    test.World().Service<Content>().SetRoot(content.Path());

    TextRenderer& text = MakeText(R"(You got +5 <sprite name="Icons/coin"> and <sprite name="Icons/timer" index=0>)");
    text.SetAlignment(HAlign::Left, VAlign::Middle);
    const std::vector<Quad> quads = Emitted(text);
    std::vector<Quad> sprites;
    // Icons.json describes the picture Icons.png, so the texture name tells sprite quads from
    // glyph quads.
    for (const Quad& quad : quads)
        if (quad.texture == "Icons.png") sprites.push_back(quad);
    ASSERT_EQ(sprites.size(), 2u);
    // Ascent minus the negative descent is the full height of a line. Sprites are scaled to it and
    // keep their proportions: 96 by 96 becomes as wide as the line is tall, 64 by 128 half as
    // wide.
    const float line = (Font().Ascent() - Font().Descent()) * 40;
    EXPECT_NEAR(sprites[0].area.height, line, 1e-3);
    EXPECT_NEAR(sprites[0].area.width, line, 1e-3);
    EXPECT_NEAR(sprites[1].area.width, line / 2, 1e-3);
    // The sprite's rectangle divided by the atlas size. For the timer, 128 / 256 = 0.5 on the left
    // and (128 + 64) / 256 = 0.75 on the right, over the full height.
    EXPECT_EQ(sprites[0].uv, glm::vec4(0, 0, 96 / 256.f, 96 / 128.f));
    EXPECT_EQ(sprites[1].uv, glm::vec4(0.5f, 0, 0.75f, 1));
    // Inline: after "+5", before "and", on the same line as the words.
    const Rect before = Extent(std::vector<Quad>(quads.begin(), quads.begin() + 8));
    // Quads are not in reading order: the glyphs come first and the sprites after them. Quads 0 to
    // 7 are the letters of "You", "got" and "+5", and 8 to 10 those of "and".
    const Rect between = Extent(std::vector<Quad>(quads.begin() + 8, quads.begin() + 11));
    EXPECT_GT(sprites[0].area.x, before.XMax());
    EXPECT_LT(sprites[0].area.XMax(), between.x);
    EXPECT_GT(sprites[1].area.x, between.XMax());
    // The sprite fills the line from descent to ascent, so it reaches past the ink of the words at
    // both ends.
    EXPECT_LT(sprites[0].area.y, before.y);
    EXPECT_GT(sprites[0].area.YMax(), before.YMax());
    // The second sprite ends the text, so its right edge measured from the left of the box is the
    // width of the whole line.
    EXPECT_NEAR(text.PreferredSize().x, sprites[1].area.XMax() - text.LocalRect().x, 1e-3);

    // A sprite the atlas lacks is reported by name, takes no room and draws nothing.
    std::vector<std::string> errors;
    Log::SetHandler([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    TextRenderer& missing = MakeText(R"(a<sprite name="Icons/gem">b)");
    const std::vector<Quad> drawn = Emitted(missing);
    // The handler refers to the local `errors`. It is taken off before the first ASSERT, which
    // could leave the test early with the handler still set.
    Log::SetHandler(nullptr);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(missing.PreferredSize().x, MakeText("ab").PreferredSize().x, 1e-3);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Icons/gem"), std::string::npos);
}

TEST_F(TextTest, MissingFontIsAnErrorNamingItsPathAndDrawsNothing) {
    std::vector<std::string> errors;
    Log::SetHandler([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    TextRenderer& text = MakeText("Hello");
    text.SetFont("Fonts/Missing.ttf");
    EXPECT_TRUE(Emitted(text).empty());
    // Drawn twice and then measured, yet one error is expected below: a missing font is reported
    // once and not on each use.
    EXPECT_TRUE(Emitted(text).empty());
    EXPECT_EQ(text.PreferredSize(), glm::vec2(0));
    Log::SetHandler(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Fonts/Missing.ttf"), std::string::npos);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheShownPixelSizeAndDroppedWhenUnused) {
    TextRenderer& text = MakeText("Hi", 40);
    const std::vector<Quad> small = Emitted(text, 1);
    const std::vector<Quad> large = Emitted(text, 2.5f);
    ASSERT_EQ(small.size(), 2u);
    ASSERT_EQ(large.size(), 2u);
    GlyphCache& cache = test.World().Service<GlyphCache>();
    // One entry for each pixel size: 40 * 1 and 40 * 2.5 = 100.
    EXPECT_EQ(cache.SizeCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The same place in local units, to within a pixel, from pictures of 40 and 100 pixels per em.
        EXPECT_NEAR(small[i].area.x, large[i].area.x, 1);
        EXPECT_NEAR(small[i].area.YMax(), large[i].area.YMax(), 1);
        EXPECT_NE(small[i].texture, large[i].texture);
        const GlyphPage* smallPage = cache.Page(small[i].texture);
        const GlyphPage* largePage = cache.Page(large[i].texture);
        ASSERT_TRUE(smallPage && largePage);
        // The uv span times the page height is the height of the glyph's picture in pixels.
        const float smallPixels = (small[i].uv.w - small[i].uv.y) * smallPage->height;
        const float largePixels = (large[i].uv.w - large[i].uv.y) * largePage->height;
        // The ratio is not exactly 2.5, because pictures have whole pixel sizes and a margin that
        // does not grow with the font.
        EXPECT_NEAR(largePixels / smallPixels, 2.5, 0.15);
        // Each glyph covers whole device pixels, one per pixel of its picture.
        const float left = 540.5f + large[i].area.x * 2.5f, top = 960.5f - large[i].area.YMax() * 2.5f;
        // `left` and `top` repeat the sink's LocalToPixels by hand. YMax is used because the upper
        // edge in local units is the smaller y in pixels.
        EXPECT_NEAR(left, std::round(left), 1e-3);
        EXPECT_NEAR(top, std::round(top), 1e-3);
        // Width on the device equals width in the page, so the picture is drawn one to one and is
        // not resampled.
        EXPECT_NEAR(large[i].area.width * 2.5f, (large[i].uv.z - large[i].uv.x) * largePage->width, 1e-3);
    }
    // The picture holds the glyph: its middle row is inked.
    const GlyphPage* page = cache.Page(small[0].texture);
    // The first glyph is the H, whose crossbar lies near the middle of its picture.
    const int middle = static_cast<int>((small[0].uv.y + small[0].uv.w) / 2 * page->height);
    int inked = 0;
    // Pixels lie row by row with four bytes each, and + 3 picks the alpha. Counting those above
    // 128 leaves out faint edge pixels.
    for (int x = static_cast<int>(small[0].uv.x * page->width); x < small[0].uv.z * page->width; ++x)
        inked += page->pixels[(middle * page->width + x) * 4 + 3] > 128;
    EXPECT_GT(inked, 4);

    // Only the larger size is drawn from now on; the smaller one goes, and its page with it.
    for (long frame = 0; frame <= GlyphCache::UNUSED_FRAMES + 1; ++frame) {
        // Runs UNUSED_FRAMES + 2 times, enough to pass the limit. Emitting within the loop keeps
        // the size of 100 in use while that of 40 ages.
        test.Frame();
        Emitted(text, 2.5f);
    }
    EXPECT_EQ(cache.SizeCount(), 1u);
    EXPECT_EQ(cache.Page(small[0].texture), nullptr);
    EXPECT_NE(cache.Page(large[0].texture), nullptr);
}

TEST_F(TextTest, PairsAreSpacedAsTheFontKernsThem) {
    const TextLayout kerned = LayOutText(Font(), ParseText("To", true), {100}, {});
    ASSERT_EQ(kerned.glyphs.size(), 2u);
    const float gap = kerned.glyphs[1].pen.x - kerned.glyphs[0].pen.x;
    // At size 100 the o has to move in by more than 5 units, a twentieth of the font size, so a
    // rounding difference cannot pass for kerning.
    EXPECT_LT(gap, Font().Advance(U'T') * 100 - 5);
    // A space between them ends the pair.
    const TextLayout spaced = LayOutText(Font(), ParseText("T o", true), {100}, {});
    // The space places no glyph, so glyph 1 is still the o. Its distance is the plain sum of both
    // advances, which shows that T and o are not kerned across the space.
    EXPECT_NEAR(spaced.glyphs[1].pen.x - spaced.glyphs[0].pen.x, (Font().Advance(U'T') + Font().Advance(U' ')) * 100,
                1e-3);
}
