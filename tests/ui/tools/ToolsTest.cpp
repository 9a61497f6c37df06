/*
 * Pins the UI toolkit's conversions, grid helpers, meshes and tweens to values worked out by hand,
 * and checks that degenerate input such as a null camera, a screen without pixels or repeated
 * points still gives a defined, finite answer. The fixture supplies a world; a test makes its own
 * camera where the helper depends on the view, as the results scale with the orthographic size.
 * Tweens move only when the world's time is advanced, so those tests start one, advance past its
 * end and then read the object.
 */
#include "ui/tools/FontTool.h"
#include "ui/tools/SceneGraph.h"
#include "ui/tools/SceneObjectExt2.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using Kwo::FontTool;
using Kwo::Point;
using Kwo::SceneObjectExt2;
using namespace std::chrono_literals;

namespace {

class ToolsTest : public ::testing::Test {
protected:
    // The orthographic size is half the height of the view, so 5 shows 10 world units from bottom
    // to top.
    engine::Camera& MakeCamera(float orthographicSize = 5) {
        auto& camera = test.World().CreateObject("MainCamera").Add<engine::Camera>();
        camera.SetOrthographicSize(orthographicSize);
        return camera;
    }
    engine::SpriteRenderer& Sprite(const std::string& name) {
        auto& sprite = test.World().CreateObject(name).Add<engine::SpriteRenderer>();
        // A fixed size keeps the geometry independent of any image.
        sprite.SetSize({1, 1});
        return sprite;
    }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(ToolsTest, PixelsMillimetresAndWorldUnitsConvertThroughTheCamera) {
    const engine::Camera& camera = MakeCamera(5);
    // The view's 10 units spread over 1920 pixels, so 90 pixels are 0.46875 units. At 160 dpi, 160
    // pixels are one inch, or 25.4 mm, and the third check goes back from there to 160 pixels'
    // worth of units.
    EXPECT_FLOAT_EQ(FontTool::ConvertPixelToWorldLength(&camera, 90), 10.f / 1920 * 90);
    EXPECT_FLOAT_EQ(FontTool::ConvertPixelToMillimeter(&camera, 160), 25.4f);
    EXPECT_FLOAT_EQ(FontTool::ConvertMillimeterToWorldLength(&camera, 25.4f), 10.f / 1920 * 160);
    // Without a camera the answer is -1, which no real length can be.
    EXPECT_EQ(FontTool::ConvertPixelToWorldLength(nullptr, 90), -1);
    EXPECT_EQ(FontTool::ConvertPixelToMillimeter(nullptr, 90), -1);
    // A screen that reports no density counts as 160 dpi; one with no height gives a finite 0.
    test.World().Service<engine::Screen>().SetDpi(0);
    EXPECT_FLOAT_EQ(FontTool::ConvertPixelToMillimeter(&camera, 160), 25.4f);
    test.World().Service<engine::Screen>().SetWindowSize(0, 0);
    const float none = FontTool::ConvertPixelToWorldLength(&camera, 90);
    EXPECT_TRUE(std::isfinite(none));
}

TEST_F(ToolsTest, TheGeneratorAndTheGridHelpersGiveTheKnownValues) {
    int32_t seed = 0;
    // The state is passed by reference and carried on. From 0 it becomes 2531011, and the result
    // is taken from its upper bits: 2531011 / 65536 = 38. The second call must start from that new
    // state to give 7719.
    EXPECT_EQ(FontTool::MS_Rand(seed), 38);
    EXPECT_EQ(seed, 2531011);
    EXPECT_EQ(FontTool::MS_Rand(seed), 7719);
    FontTool::SetSeed(7);
    EXPECT_TRUE(FontTool::UseSeed());

    const Kwo::ByteGrid grid{{0, 2}, {2, 0}, {3, 3}};  // [x][y]
    EXPECT_EQ(FontTool::Grid(grid, -1, 0), 0);
    EXPECT_EQ(FontTool::Grid(grid, Point(2, 1)), 3);
    // The last argument is the value looked for in the block of 2 x 2 cells starting at the given
    // one. Looking for 0 at column 2 matches the two cells past the edge, bits 2 and 4; looking
    // for 2 from (0, 0) matches (1, 0) and (0, 1), bits 2 and 8.
    EXPECT_EQ(FontTool::MarchingSquareVal(grid, 2, 0, 0), 2 | 4);  // beyond the last column reads 0
    EXPECT_EQ(FontTool::MarchingSquareVal(grid, 0, 0, 2), 2 | 8);
    // The cell at (0, 0) next door is 0, yet the set has no 0: empty cells are left out.
    EXPECT_EQ(FontTool::Get5Neighbors(grid, Point(1, 0)), (std::set<uint8_t>{2, 3}));
    EXPECT_EQ(FontTool::FindFirstOccurance(grid, 3), Point(2, 0));
    EXPECT_EQ(FontTool::FindFirstOccurance(grid, 9), Point(-1, -1));
    // The character codes are summed, 65 + 66 = 131, and reduced by the first argument unless that
    // is 0: 131 % 10 = 1. A character outside ASCII counts as one '?', not as its two bytes.
    EXPECT_EQ(FontTool::GetUniqueIndex(0, "AB"), 131);
    EXPECT_EQ(FontTool::GetUniqueIndex(10, "AB"), 1);
    EXPECT_EQ(FontTool::GetUniqueIndex(1000, "\xC3\xA9"), '?');
}

TEST_F(ToolsTest, ALineMeshMitresItsStripAndALineOfNoLengthStaysFinite) {
    const engine::Mesh line = FontTool::CreateLineMesh({{0, 0, 0}, {2, 0, 0}}, 1, 1, false, false, 0);
    // Each point gives a pair of vertices half the width of 1 to either side, and u follows the
    // distance along the line, from 0 to 2.
    EXPECT_EQ(line.vertices, (std::vector<glm::vec3>{{0, -0.5f, 0}, {0, 0.5f, 0}, {2, -0.5f, 0}, {2, 0.5f, 0}}));
    EXPECT_EQ(line.triangles, (std::vector<uint16_t>{0, 3, 2, 0, 1, 3}));
    EXPECT_EQ(line.uvs.front().x, 0);
    EXPECT_EQ(line.uvs.back().x, 2);

    // Coinciding points have no direction and no length; dividing by that length would put NaN
    // into the vertices or the uvs.
    const engine::Mesh dot = FontTool::CreateLineMesh({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 1, 1, false, true, 0);
    for (const glm::vec2& uv : dot.uvs) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    for (const glm::vec3& at : dot.vertices) EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));

    // Rounded corners: each right angle becomes three points.
    const engine::Mesh outline = FontTool::CreateBoundMeshFromRect({0, 0, 4, 2}, 0.1f, 0.5f, 1, 0);
    EXPECT_EQ(outline.vertices.size(), 2u * 15);
}

TEST_F(ToolsTest, SpinsFadesAndBlinksOnObjects) {
    engine::Object& wheel = Sprite("Wheel").GetObject();
    SceneObjectExt2::Round(wheel, 2, 1, true);
    test.Advance(1.2s);
    // Two full turns read as -720: the angle is not wrapped back to 0, and the wheel turns towards
    // negative z.
    EXPECT_NEAR(wheel.LocalRotation().z, -720, 1e-3);
    // A count of -1 has no end, so the tween is still active after 5.5 s.
    auto forever = SceneObjectExt2::Round(wheel, 1, -1, false);
    test.Advance(5.5s);
    EXPECT_TRUE(forever.IsActive());

    engine::SpriteRenderer& plate = Sprite("Plate");
    SceneObjectExt2::FadeOut(plate.GetObject(), 0.3f, false);
    test.Advance(0.5s);
    // With false the object itself stays active, and only its renderer is switched off once the
    // fade is done.
    EXPECT_TRUE(plate.GetObject().ActiveSelf());
    EXPECT_FALSE(plate.Enabled());
    EXPECT_NEAR(plate.GetColor().a, 0, 1e-4);

    engine::SpriteRenderer& lamp = Sprite("Lamp");
    int halves = 0;
    // A step is half a blink, so three blinks report six, and the last one leaves the lamp
    // transparent.
    SceneObjectExt2::Blink2(lamp.GetObject(), 3, 0.2f, 0.8f).OnStepComplete([&halves] { ++halves; });
    test.Advance(1s);
    EXPECT_EQ(halves, 6);
    EXPECT_NEAR(lamp.GetColor().a, 0, 1e-4);
    EXPECT_EQ(SceneObjectExt2::Blink(lamp.GetObject(), -1).IsActive(), false);
}

TEST_F(ToolsTest, PositionFromBottomPutsTheBottomEdgeOnTheViewsBottom) {
    MakeCamera(10);
    engine::SpriteRenderer& bar = Sprite("Bar");
    bar.SetSize({4, 2});
    SceneObjectExt2::PositionFromBottom(bar.GetObject(), 0);
    // The view reaches down to -10 and the bar is 2 high, so its centre sits 1 above that, at -9.
    // In the next check 96 pixels are 20 / 1920 * 96 = 1 unit, which lifts it to -8.
    EXPECT_FLOAT_EQ(bar.GetObject().LocalPosition().y, 1 - 10);
    SceneObjectExt2::PositionFromBottom(bar.GetObject(), 96);
    EXPECT_FLOAT_EQ(bar.GetObject().LocalPosition().y, 1 - 10 + 20.f / 1920 * 96);
    // A screen of no pixels, and a blink of no frequency, still give finite values.
    test.World().Service<engine::Screen>().SetWindowSize(0, 0);
    SceneObjectExt2::PositionFromBottom(bar.GetObject(), 96);
    EXPECT_TRUE(std::isfinite(bar.GetObject().LocalPosition().y));
    SceneObjectExt2::Blink(bar.GetObject(), 0);
    test.Frames(3);
    EXPECT_TRUE(std::isfinite(bar.GetColor().a));
}

TEST_F(ToolsTest, TheGradientAndTheSceneMapsGiveFiniteAnswersOnEdgeInput) {
    auto& gradient = test.World().CreateObject("Label").Add<Kwo::Gradient>();
    std::vector<engine::Vertex> quad(4);
    // Gives the corners (0, 0), (1, 0), (0, 1) and (1, 1), so vertex 0 lies on the bottom edge and
    // vertex 3 on the top.
    for (size_t i = 0; i < 4; ++i) quad[i].position = {static_cast<float>(i % 2), static_cast<float>(i / 2), 0};
    gradient.ModifyMesh(quad);
    EXPECT_EQ(quad[0].color, gradient.bottomColor);
    EXPECT_EQ(quad[3].color, gradient.topColor);
    // The three vertices share one height, so there is no span to blend over and each takes the
    // bottom colour.
    std::vector<engine::Vertex> flat(3);
    gradient.ModifyMesh(flat);
    for (const auto& vertex : flat) EXPECT_EQ(vertex.color, gradient.bottomColor);

    const auto graph =
        Kwo::SceneGraph::Parse(R"({"uScenes": [{"name": "Main", "scenes": ["PlayScene"], "popups": []}]})");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->uScenes.at(0).scenes, std::vector<std::string>{"PlayScene"});
    std::vector<std::string> logged;
    engine::Log::SetHandler([&logged](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    // The bad word stands after the first line break, hence Line:2 in the message. The parse gives
    // no graph and logs exactly one line.
    EXPECT_FALSE(Kwo::SceneGraph::Parse("{\n  \"uScenes\": [ oops ]\n}"));
    engine::Log::SetHandler(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(logged[0].rfind("Scenemaps", 0), 0u);
    EXPECT_NE(logged[0].find(" on Line:2  Col:"), std::string::npos) << logged[0];
}
