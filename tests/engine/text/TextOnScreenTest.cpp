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
