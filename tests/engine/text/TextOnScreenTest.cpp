#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextGlyphCache.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A camera over the design screen and one label on a canvas-sized parent (local units are canvas units).
class TextOnScreen : public ::testing::Test {
protected:
    TextOnScreen() : renderer(test.World().Service<Renderer>()) {
        auto& camera = test.World().CreateObject("Camera").Add<Camera>();
        camera.SetMode(ScaleMode::FitVisible);
        Object& canvas = test.World().CreateObject("Canvas");
        canvas.SetLocalScale(glm::vec3(1 / Camera::PIXELS_PER_UNIT));
        Object& labelObject = test.World().CreateObject("Label", &canvas);
        labelObject.SetLocalPosition({-123.3f, 417.7f, 0});
        label = &labelObject.Add<TextRenderer>();
        label->SetText("Score 120");
        label->SetFontSize(48);
    }

    // The glyph batches of the list, and whether every glyph vertex lies on a whole pixel.
    std::vector<std::string> GlyphTextures(bool& onWholePixels) const {
        std::vector<std::string> textures;
        onWholePixels = true;
        const DrawList& list = renderer.Current();
        for (const DrawPass& pass : list.passes) {
            for (const DrawBatch& batch : pass.batches) {
                if (!batch.texture.starts_with(GlyphCache::TEXTURE_PREFIX)) continue;
                textures.push_back(batch.texture);
                for (uint32_t i = 0; i < batch.vertexCount; ++i) {
                    const glm::vec2 at = list.vertices[batch.firstVertex + i].position;
                    onWholePixels = onWholePixels && std::abs(at.x - std::round(at.x)) < 1e-3f &&
                                    std::abs(at.y - std::round(at.y)) < 1e-3f;
                }
            }
        }
        return textures;
    }

    // Each glyph of the list as drawn: its centre and the on-screen directions of its picture's rows
    // (left to right) and columns (top to bottom), in pixels.
    struct DrawnGlyph {
        glm::vec2 centre, across, down;
    };
    std::vector<DrawnGlyph> DrawnGlyphs() const {
        std::vector<DrawnGlyph> drawn;
        const DrawList& list = renderer.Current();
        for (const DrawPass& pass : list.passes)
            for (const DrawBatch& batch : pass.batches) {
                if (!batch.texture.starts_with(GlyphCache::TEXTURE_PREFIX)) continue;
                for (uint32_t i = 0; i + 3 < batch.vertexCount; i += 4) {
                    // A glyph quad's corners, keyed by their place in its picture.
                    glm::vec2 topLeft{}, topRight{}, bottomLeft{}, sum{0};
                    const DrawVertex* quad = &list.vertices[batch.firstVertex + i];
                    const glm::vec2 uvLow =
                        glm::min(glm::min(quad[0].uv, quad[1].uv), glm::min(quad[2].uv, quad[3].uv));
                    for (int k = 0; k < 4; ++k) {
                        sum += quad[k].position;
                        const bool left = quad[k].uv.x == uvLow.x, top = quad[k].uv.y == uvLow.y;
                        if (left && top) topLeft = quad[k].position;
                        if (!left && top) topRight = quad[k].position;
                        if (left && !top) bottomLeft = quad[k].position;
                    }
                    drawn.push_back(
                        {sum / 4.f, glm::normalize(topRight - topLeft), glm::normalize(bottomLeft - topLeft)});
                }
            }
        return drawn;
    }

    testing_support::TestWorld test;
    Renderer& renderer;
    TextRenderer* label = nullptr;
};

}  // namespace

TEST_F(TextOnScreen, AnUnchangedLabelIsPresentedOnceAndAChangedOneAgain) {
    test.Frames(3);
    EXPECT_EQ(renderer.GetStats().presents, 1);
    test.Frames(10);
    EXPECT_EQ(renderer.GetStats().presents, 1);
    label->SetText("Score 125");
    test.Frame();
    EXPECT_EQ(renderer.GetStats().presents, 2);
    test.Frames(10);
    EXPECT_EQ(renderer.GetStats().presents, 2);
}

TEST_F(TextOnScreen, GlyphsFollowTheWindowSizeAndStayOnWholePixels) {
    test.Frame();
    bool whole = false;
    const std::vector<std::string> full = GlyphTextures(whole);
    ASSERT_FALSE(full.empty());
    EXPECT_TRUE(whole);
    test.World().Service<Screen>().SetWindowSize(540, 960);
    test.Frame();
    const std::vector<std::string> half = GlyphTextures(whole);
    ASSERT_FALSE(half.empty());
    EXPECT_TRUE(whole);
    EXPECT_NE(half, full);  // rasterised again at 24 pixels per em
    const GlyphPage* page = test.World().Service<GlyphCache>().Page(half.front());
    ASSERT_NE(page, nullptr);
}

// A label on a turned object, or under a turned parent, on a canvas or in the world, reads along its turned
// baseline: glyphs in order, each upright to the line and not mirrored.
TEST_F(TextOnScreen, TurnedTextKeepsItsGlyphsInOrderAlongTheTurnedLine) {
    struct Case {
        const char* name;
        float own, parent;
        bool onCanvas;
    };
    Object& canvas = *label->GetObject().Parent();
    Object& world = test.World().CreateObject("World");
    Object& holder = test.World().CreateObject("Holder");
    label->GetObject().SetParent(&holder);
    label->GetObject().SetLocalPosition({0, 0, 0});
    label->SetText("AL");
    label->SetBoxSize({170, 60});
    label->SetBestFit(true, 36);
    label->SetOutline(Color(0.5f, 0.2f, 0, 1), 4);
    for (const Case& c : {Case{"level", 0, 0, true}, Case{"quarter", 90, 0, true}, Case{"half", 180, 0, true},
                          Case{"three quarters", 270, 0, true}, Case{"slanted", 30, 0, true},
                          Case{"parent half", 0, 180, true}, Case{"parent and own", 45, 90, true},
                          Case{"world quarter", 90, 0, false}, Case{"world parent half", 0, 180, false}}) {
        SCOPED_TRACE(c.name);
        holder.SetParent(c.onCanvas ? &canvas : &world);
        holder.SetLocalPosition(c.onCanvas ? glm::vec3(200, -300, 0) : glm::vec3(1.5f, -2, 0));
        holder.SetLocalRotation({0, 0, c.parent});
        label->GetObject().SetLocalRotation({0, 0, c.own});
        label->GetObject().SetLocalScale(glm::vec3(c.onCanvas ? 1 : 1 / Camera::PIXELS_PER_UNIT));
        test.Frame();
        const std::vector<DrawnGlyph> glyphs = DrawnGlyphs();
        ASSERT_EQ(glyphs.size(), 4u);  // the outline first, then the fill
        // Counter-clockwise in the world (y up) is clockwise on screen (y down).
        const float turn = glm::radians(c.own + c.parent);
        const glm::vec2 along(std::cos(turn), -std::sin(turn)), below(std::sin(turn), std::cos(turn));
        for (size_t first : {0u, 2u}) {
            const glm::vec2 step = glyphs[first + 1].centre - glyphs[first].centre;
            EXPECT_GT(glm::dot(step, along), 0.95f * glm::length(step)) << "the second glyph follows the first";
            EXPECT_LT(glm::distance(glyphs[first].centre, glyphs[first % 2].centre), 2.f) << "outline under fill";
        }
        for (const DrawnGlyph& glyph : glyphs) {
            EXPECT_GT(glm::dot(glyph.across, along), 0.999f) << "rows run along the line";
            EXPECT_GT(glm::dot(glyph.down, below), 0.999f) << "columns stand upright to it";
        }
    }
}
