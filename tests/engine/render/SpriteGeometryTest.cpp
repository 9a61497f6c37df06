/*
 * Checks the geometry that sprites and meshes emit, without drawing anything. A test sets up a
 * renderer over a small atlas written to the scratch content folder, lets it emit into a recording
 * sink, and compares the positions, texture coordinates, colours and area that arrive. Expected
 * values are worked out by hand from the atlas numbers, so a change to ATLAS shifts them
 * throughout. Positions are in local units with y up, while atlas rectangles count texels from the
 * top left. The last test brings its own sink, because there the result depends on the transform
 * to pixels.
 */
#include "RenderFixture.h"

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <set>

using namespace engine;
using render_testing::Emit;

namespace {

// Panel has uneven borders (left 20, top 10, right 30, bottom 40); Half is stored at half its design size.
constexpr const char* ATLAS = R"({"size": [256, 256], "sprites": {
    "Panel": {"rect": [0, 0, 100, 100], "size": [100, 100], "border": [20, 10, 30, 40]},
    "Half": {"rect": [100, 0, 50, 50], "size": [100, 100], "border": [20, 20, 20, 20]},
    "Pivoted": {"rect": [0, 100, 40, 80], "size": [40, 80], "pivot": [10, 60]},
    "Square": {"rect": [160, 0, 16, 16], "size": [16, 16]}}})";

// The coordinates the vertices use along one axis, near ones merged.
std::vector<float> Distinct(const render_testing::Emitted& emitted, int axis) {
    std::vector<float> values;
    for (const auto& vertex : emitted.vertices) values.push_back(vertex.position[axis]);
    std::sort(values.begin(), values.end());
    std::vector<float> distinct;
    // Each value is compared with the last one kept, which works only because the list is sorted.
    // Slices that share an edge therefore count it once.
    for (float value : values)
        if (distinct.empty() || value - distinct.back() > 1e-3f) distinct.push_back(value);
    return distinct;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed ASSERT leaves only this helper, not the test that called it; it is here so that the
    // loop cannot index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << testing::PrintToString(actual);
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << i;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

std::set<float> DistinctU(const render_testing::Emitted& emitted) {
    std::set<float> values;
    // Scaled by the atlas width of 256 and rounded to a hundredth of a texel, so that float noise
    // neither splits one edge into two set entries nor breaks an exact comparison of sets.
    for (const auto& vertex : emitted.vertices) values.insert(std::round(vertex.uv.x * 256 * 100) / 100);
    return values;
}

class SpriteTest : public render_testing::RenderTest {
protected:
    // The base constructor has already pointed the content root at the folder this writes to, and
    // the atlas must be there before the first SetSprite.
    SpriteTest() { WriteContent("Test.json", ATLAS); }

    // An empty name leaves the renderer without a sprite. Each call makes a new object in the
    // test's world, so renderers made earlier in a test stay alive beside it.
    SpriteRenderer& Make(const std::string& sprite) {
        auto& renderer = World().CreateObject("sprite").Add<SpriteRenderer>();
        if (!sprite.empty()) renderer.SetSprite(sprite);
        return renderer;
    }
};

}  // namespace

TEST_F(SpriteTest, SlicedBordersKeepTheirSizeAndShrinkTogetherWhenTheSpriteIsSmaller) {
    struct Case {
        glm::vec2 size;
        float borderScale;
        std::vector<float> columns, rows;
    };
    // Borders are listed left, top, right, bottom. At 300 x 200 the columns are -150, -150 + 20,
    // 150 - 30 and 150, and the rows, from the bottom up, -100, -100 + 40, 100 - 10 and 100. At
    // width 25 the borders of 20 + 30 are halved to 10 + 15, which leaves three distinct columns;
    // the height of 100 still holds 40 + 10, so the rows keep their full borders.
    const Case cases[] = {
        {{300, 200}, 1, {-150, -130, 120, 150}, {-100, -60, 90, 100}},
        // World units: 96 design pixels to a unit.
        {{3, 2}, 1.f / 96, {-1.5f, -1.2917f, 1.1875f, 1.5f}, {-1, -0.5833f, 0.8958f, 1}},
        // Narrower than both borders: they keep their ratio and the middle vanishes.
        {{25, 100}, 1, {-12.5f, -2.5f, 12.5f}, {-50, -10, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        auto& panel = Make("Test/Panel");
        panel.SetKind(SpriteKind::Sliced);
        panel.SetBorderScale(c.borderScale);
        panel.SetSize(c.size);
        const auto emitted = Emit(panel);
        ExpectNear(Distinct(emitted, 0), c.columns);
        ExpectNear(Distinct(emitted, 1), c.rows);
        // The edges alone would not show a slice missing or drawn twice; the summed area does.
        EXPECT_NEAR(emitted.Area(), c.size.x * c.size.y, 1e-3);
    }
}

TEST_F(SpriteTest, SlicedTextureEdgesFollowThePictureEvenWhenItIsStoredSmaller) {
    auto& half = Make("Test/Half");
    half.SetKind(SpriteKind::Sliced);
    half.SetSize({400, 100});
    // Borders of 20 design pixels are 10 texels; the outer edges sit half a texel inside the cell.
    EXPECT_EQ(DistinctU(Emit(half)), (std::set<float>{100.5f, 110, 140, 149.5f}));
    // Positions use the design size, not the stored one: the border is 20 units wide although its
    // picture has only 10 texels.
    ExpectNear(Distinct(Emit(half), 0), {-200, -180, 180, 200});
}

TEST_F(SpriteTest, RadialFillCoversItsShareOfTheSpriteFromItsOrigin) {
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float share;
        glm::vec2 quadrant;  // the sign of every point, 0 for either
    };
    // The angle is measured as if the sides were equal, so an eighth ends exactly at a corner.
    // From the right, 0.125 covers the triangle of centre, middle of the right edge and bottom
    // right corner: 50 * 25 / 2 = 625, an eighth of 5000. A true 45 degrees on this 100 x 50
    // rectangle would cover 937.5.
    const Case cases[] = {
        {0, 0, true, 0, {0, 0}},
        {0.25f, 0, true, 0.25f, {-1, -1}},  // from the bottom, clockwise on screen: to the left
        {0.25f, 0, false, 0.25f, {1, -1}},
        {0.25f, 2, true, 0.25f, {1, 1}},     // from the top towards the right
        {0.125f, 1, true, 0.125f, {1, -1}},  // from the right, downwards
        {0.625f, 3, true, 0.625f, {0, 0}},   // the sweep is by angle: shares match at eighths
        {1, 0, true, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " from " << c.origin << (c.clockwise ? " clockwise" : ""));
        auto& dial = Make("Test/Panel");
        dial.SetSize({100, 50});
        dial.SetFill(FillMethod::Radial360, c.amount, c.clockwise, c.origin);
        const auto emitted = Emit(dial);
        EXPECT_NEAR(emitted.Area(), c.share * 100 * 50, 1e-2);
        for (const auto& vertex : emitted.vertices) {
            // Multiplying by the expected sign turns both directions into one test for not
            // negative; the small slack admits points on the axes, such as the centre.
            if (c.quadrant.x != 0) {
                EXPECT_GE(vertex.position.x * c.quadrant.x, -1e-4f);
            }
            if (c.quadrant.y != 0) {
                EXPECT_GE(vertex.position.y * c.quadrant.y, -1e-4f);
            }
        }
    }
}

TEST_F(SpriteTest, LinearFillsCutTheQuadAndItsTextureFromTheOrigin) {
    auto& bar = Make("Test/Square");
    bar.SetSize({100, 40});
    // The cut lies at -50 + 0.3 * 100 = -20, and in the texture at 160.5 + 0.3 * 15 = 165. Moving
    // only one of the two would squeeze the picture instead of cutting it.
    bar.SetFill(FillMethod::Horizontal, 0.3f);
    auto emitted = Emit(bar);
    ExpectNear(emitted.Min(), {-50, -20});
    ExpectNear(emitted.Max(), {-20, 20});
    // 15 texels of the cell's span, from its left edge.
    EXPECT_EQ(DistinctU(emitted), (std::set<float>{160.5f, 165}));

    // Origin 1 fills from the right: the bar covers 20 to 50 and the texture 175.5 - 4.5 = 171 to
    // 175.5.
    bar.SetFill(FillMethod::Horizontal, 0.3f, true, 1);
    emitted = Emit(bar);
    ExpectNear(emitted.Min(), {20, -20});
    EXPECT_EQ(DistinctU(emitted), (std::set<float>{171, 175.5f}));

    // Without an origin the vertical fill grows from the bottom, here to -20 + 0.25 * 40 = -10.
    bar.SetFill(FillMethod::Vertical, 0.25f);
    emitted = Emit(bar);
    ExpectNear(emitted.Max(), {50, -10});
}

TEST_F(SpriteTest, PivotComesFromTheAtlasAndPlacesTheRectangle) {
    // No size is set, so the rectangle takes the design size. The pivot's y is turned over to
    // count from the bottom, 1 - 60 / 80 = 0.25, which puts the lower left corner at (-0.25 * 40,
    // -0.25 * 80).
    auto& sprite = Make("Test/Pivoted");
    // The index gives the pixel (10, 60) from the top left of a 40 x 80 picture.
    EXPECT_EQ(sprite.Pivot(), glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(sprite.LocalRect(), (Rect{-10, -20, 40, 80}));
    sprite.SetPivot({0, 1});
    EXPECT_EQ(sprite.LocalRect(), (Rect{0, -80, 40, 80}));
    // Native size scales the 40 x 80 design size to 20 x 40 and keeps the pivot set above, so the
    // top edge stays at y 0.
    sprite.SetNativeSize(0.5f);
    EXPECT_EQ(sprite.LocalRect(), (Rect{0, -40, 20, 40}));
}

TEST_F(SpriteTest, FlipsMirrorThePictureInsideItsRectangle) {
    auto& sprite = Make("Test/Pivoted");
    const auto plain = Emit(sprite);
    // The rectangle runs from -10 to 30 across and -20 to 60 up. Mirroring about its middle takes
    // x to 20 - x and leaves the bounds alone; mirroring about the pivot would move the sprite to
    // -30 to 10.
    sprite.SetFlip(true, false);
    const auto flipped = Emit(sprite);
    ASSERT_EQ(plain.vertices.size(), flipped.vertices.size());
    EXPECT_EQ(flipped.Min(), plain.Min());
    EXPECT_EQ(flipped.Max(), plain.Max());
    for (size_t i = 0; i < plain.vertices.size(); ++i) {
        // Same texture corner, at the mirrored place across the rectangle (which lies off the pivot).
        EXPECT_EQ(flipped.vertices[i].uv, plain.vertices[i].uv);
        EXPECT_FLOAT_EQ(flipped.vertices[i].position.x, -10 + 30 - plain.vertices[i].position.x);
        EXPECT_FLOAT_EQ(flipped.vertices[i].position.y, plain.vertices[i].position.y);
    }
    sprite.SetFlip(false, true);
    EXPECT_FLOAT_EQ(Emit(sprite).vertices[0].position.y, -20 + 60 - plain.vertices[0].position.y);
}

TEST_F(SpriteTest, TiledSpritesRepeatAtDesignSizeAndCutTheLastCopy) {
    auto& strip = Make("Test/Square");
    strip.SetKind(SpriteKind::Tiled);
    strip.SetSize({40, 16});
    const auto emitted = Emit(strip);
    // Tiles of 16 start at the left edge, so 40 units hold two whole copies and one of 8. Each
    // copy has four vertices of its own, which makes vertex 9 the second one of the third copy, on
    // its cut right edge.
    ExpectNear(Distinct(emitted, 0), {-20, -4, 12, 20});
    EXPECT_EQ(emitted.vertices.size(), 12u);
    EXPECT_NEAR(emitted.Area(), 40 * 16, 1e-3);
    // The last copy is half a tile wide and shows the left half of the picture.
    EXPECT_NEAR(emitted.vertices[9].uv.x * 256, 160.5f + 7.5f, 1e-3);
}

TEST_F(SpriteTest, PlainRectanglesAndColoursThroughAlphaGroups) {
    Object& outer = World().CreateObject("outer");
    outer.Add<AlphaGroup>().SetAlpha(0.5f);
    Object& inner = World().CreateObject("inner", &outer);
    inner.Add<AlphaGroup>().SetAlpha(0.5f);
    // A second group on the same object, disabled with alpha 0: were it counted, the product would
    // be 0 instead of 0.8 * 0.5 * 0.5 = 0.2.
    auto& off = inner.Add<AlphaGroup>();
    off.SetAlpha(0);
    off.SetEnabled(false);
    auto& rect = World().CreateObject("rect", &inner).Add<SpriteRenderer>();
    rect.SetSize({10, 4});
    rect.SetColor({1, 0.5f, 0, 0.8f});
    EXPECT_EQ(rect.EffectiveColor(), Color(1, 0.5f, 0, 0.2f));
    const auto emitted = Emit(rect);
    EXPECT_EQ(emitted.texture, "");
    EXPECT_NEAR(emitted.Area(), 40, 1e-4);
    EXPECT_EQ(emitted.vertices[0].color, Color(1, 0.5f, 0, 0.2f));
}

TEST_F(SpriteTest, WorldBoundsFollowTheTransform) {
    Object& parent = World().CreateObject("parent");
    // The parent's scale acts after the child's rotation. Turned by 90 degrees, the height of 50
    // lies along x and is doubled to 100, the width of 100 lies along y unscaled, and the position
    // 10 becomes 20.
    parent.SetLocalScale({2, 1, 1});
    auto& sprite = World().CreateObject("child", &parent).Add<SpriteRenderer>();
    sprite.SetSize({100, 50});
    sprite.GetObject().SetLocalPosition({10, 0, 0});
    sprite.GetObject().SetLocalRotation({0, 0, 90});
    const Bounds bounds = sprite.WorldBounds();
    EXPECT_NEAR(bounds.min.x, 20 - 50, 1e-3);
    EXPECT_NEAR(bounds.max.x, 20 + 50, 1e-3);
    EXPECT_NEAR(bounds.min.y, -50, 1e-3);
    EXPECT_NEAR(bounds.max.y, 50, 1e-3);
}

TEST_F(SpriteTest, MissingOrBrokenContentIsAnErrorNamingItOnce) {
    WriteContent("Broken.json", "{\"size\": [4, 4], \"sprites\": ");
    struct Case {
        std::string sprite;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"Nope/Panel", {"Nope.json"}},
        {"Test/Absent", {"Test/Absent", "Test.json"}},
        {"Broken/Panel", {"Broken.json"}},
        {"NoAtlas", {"NoAtlas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        errors.clear();
        auto& sprite = Make(c.sprite);
        EXPECT_EQ(sprite.Frame(), nullptr);
        EXPECT_TRUE(Emit(sprite).vertices.empty());
        ASSERT_EQ(errors.size(), 1u);
        for (const auto& name : c.named) EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
        // A second renderer asking for the same missing sprite must add no error, so the failure
        // has to be remembered beyond the renderer that first met it.
        Make(c.sprite);
        EXPECT_EQ(errors.size(), 1u);
    }
    // A good sprite of a good atlas still loads after all that.
    EXPECT_NE(Make("Test/Panel").Frame(), nullptr);
}

TEST_F(SpriteTest, MeshesLoadFromContentAndDrawTinted) {
    WriteContent("Meshes/Fan.json", R"({"vertices": [[0, 0, 0], [4, 0, 0], [0, 2, 0]], "uvs": [[0, 1], [1, 1], [0, 0]],
        "colors": [[255, 0, 0, 255], [0, 255, 0, 255], [0, 0, 255, 128]], "triangles": [0, 1, 2], "texture": "Fx.png"})");
    // One vertex, but triangle indices up to 2.
    WriteContent("Meshes/Bad.json", R"({"vertices": [[0, 0, 0]], "triangles": [0, 1, 2]})");
    auto mesh = Mesh::Load("Meshes/Fan.json");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->BoundsRect(), (Rect{0, 0, 4, 2}));
    auto& renderer = World().CreateObject("mesh").Add<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetColor({1, 1, 1, 0.5f});
    const auto emitted = Emit(renderer);
    EXPECT_EQ(emitted.texture, "Fx.png");
    EXPECT_NEAR(emitted.Area(), 4, 1e-5);
    // The tint multiplies the vertex colour, alpha included: 0.5 * 128 / 255.
    EXPECT_EQ(emitted.vertices[2].color, Color(0, 0, 1, 0.5f * 128 / 255.f));

    for (const char* path : {"Meshes/Bad.json", "Meshes/Gone.json"}) {
        errors.clear();
        EXPECT_EQ(Mesh::Load(path), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    }
}

// Drawn through a transform to pixels, a bar's cut edge lies on a whole pixel, so that a bar draining by
// slivers emits the same corners until its edge reaches the next pixel.
TEST_F(SpriteTest, LinearFillsCutOnWholePixelsOfWhatTheyAreDrawnOn) {
    class OnPixels final : public DrawSink {
    public:
        glm::mat4 LocalToPixels() const override { return toPixels; }
        void Triangles(const std::string&, const Vertex* vertices, size_t count, const uint16_t*, size_t) override {
            for (size_t i = 0; i < count; ++i)
                edges.push_back(glm::vec2(toPixels * glm::vec4(vertices[i].position, 1)));
        }
        // Pixel x is 10.3 + 0.47 * x and pixel y is 5 - 0.47 * y: neither the offset nor the scale
        // is whole, so the bar's own edges fall between pixels and y points down.
        glm::mat4 toPixels = glm::scale(glm::translate(glm::mat4(1), {10.3f, 5, 0}), {0.47f, -0.47f, 1});
        std::vector<glm::vec2> edges;
    };
    auto& bar = Make("Test/Square");
    bar.SetSize({100, 40});
    const auto cutEdge = [&](FillMethod method, float amount, int origin) {
        bar.SetFill(method, amount, true, origin);
        OnPixels sink;
        bar.Emit(sink);
        // The cut is the edge farthest from the origin: the smallest coordinate when filling from
        // the far side, otherwise the largest. Pixel y is negated below so that larger means
        // higher for vertical fills too.
        float edge = origin == 1 ? 1e9f : -1e9f;
        for (const glm::vec2 at : sink.edges) {
            const float along = method == FillMethod::Horizontal ? at.x : -at.y;
            edge = origin == 1 ? std::min(edge, along) : std::max(edge, along);
        }
        return edge;
    };
    // The bar spans pixels -13.2 to 33.8 across (47 pixels), 14.4 to -4.4 up.
    EXPECT_NEAR(cutEdge(FillMethod::Horizontal, 0.3f, 0), 1, 1e-3f);
    // Unrounded, the cuts are -13.2 + 47 * 0.3 = 0.9, then 1.135 for 0.305 and 2.31 for 0.33,
    // giving 1, 1 and 2. From the right it is 33.8 - 14.1 = 19.7, so 20; upwards -14.4 + 0.4 *
    // 18.8 = -6.88, so -7.
    EXPECT_NEAR(cutEdge(FillMethod::Horizontal, 0.305f, 0), 1, 1e-3f);
    EXPECT_NEAR(cutEdge(FillMethod::Horizontal, 0.33f, 0), 2, 1e-3f);
    EXPECT_NEAR(cutEdge(FillMethod::Horizontal, 0.3f, 1), 20, 1e-3f);
    EXPECT_NEAR(cutEdge(FillMethod::Vertical, 0.4f, 0), -7, 1e-3f);
    // Full and empty stay whole and empty.
    EXPECT_NEAR(cutEdge(FillMethod::Horizontal, 1, 0), 33.8f, 1e-4f);
}
