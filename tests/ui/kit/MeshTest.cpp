/*
 * Checks the generated flat meshes, quads as well as discs and rings, and two components that
 * drive colours and fill: a button that tints its target and a progress gauge. Shapes are compared
 * vertex by vertex and index by index, so a change in vertex order or winding fails here even if
 * the picture looks the same. Some meshes are built by running a frame and others by calling
 * BuildMesh directly. The button test sends real pointer input through the main camera, so its
 * collider has to lie under the pixel that is pressed.
 */
#include "KitTesting.h"

#include "engine/input/PointerTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/kit/mesh/ColorButton.h"
#include "ui/kit/mesh/PlaneMeshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;
using kit_testing::KitTest;

namespace {

using Triangles = std::vector<uint16_t>;

const Color RED(1, 0, 0, 1);
const Color GREY(0.5f, 0.5f, 0.5f, 1);

class MeshTest : public KitTest {};

}  // namespace

TEST_F(MeshTest, AQuadSpansItsRegionAndTextureAndTakesColoursOnlyOnePerVertex) {
    Object& object = World().CreateObject("quad");
    auto& quad = object.Add<PlaneMeshObject>();
    // The region is x, y, width and height, multiplied by the scale: x runs from -1 * 3 to 1 * 3,
    // y from -2 * 0.5 to 2 * 0.5. The z scale of 7 has nothing to act on.
    quad.region = {-1, -2, 2, 4};
    quad.uv = {0.25f, 0.5f, 0.5f, 0.25f};
    quad.scale = {3, 0.5f, 7};
    quad.colors = std::vector<Color>(3, RED);
    test.Frame();

    const Mesh& mesh = *object.Get<MeshRenderer>()->GetMesh();
    EXPECT_EQ(mesh.vertices, (std::vector<glm::vec3>{{-3, -1, 0}, {-3, 1, 0}, {3, -1, 0}, {3, 1, 0}}));
    // Corners go bottom left, top left, bottom right, top right. The texture rectangle is also
    // origin plus size, so u ends at 0.25 + 0.5 and v at 0.5 + 0.25.
    EXPECT_EQ(mesh.uvs, (std::vector<glm::vec2>{{0.25f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.5f}, {0.75f, 0.75f}}));
    EXPECT_EQ(mesh.triangles, (Triangles{0, 1, 3, 0, 3, 2}));
    EXPECT_TRUE(mesh.colors.empty()) << "three colours for four vertices are not used";

    quad.colors = std::vector<Color>(4, RED);
    // SetColor must reach the mesh in the renderer at once; no frame runs before the check.
    quad.SetColor(GREY);
    EXPECT_EQ(object.Get<MeshRenderer>()->GetMesh()->colors, std::vector<Color>(4, GREY));

    quad.colors.reset();
    // Keeps the mesh itself to compare by identity, so a rebuild with equal contents would fail
    // too.
    const auto before = quad.BuiltMesh();
    quad.SetColor(RED);
    EXPECT_EQ(quad.BuiltMesh(), before) << "no colours: nothing to recolour";
    EXPECT_EQ(quad.GetColor(), Color(1, 1, 1, 1));
}

TEST_F(MeshTest, DiscsAndRingsAreCutIntoSegmentsThatWrapAround) {
    struct Case {
        int segments;
        float inner;
        size_t vertices;
        Triangles triangles;
    };
    // A disc has one vertex per segment on the rim and the centre last, so 4 segments give 5. A
    // ring has an inner and an outer vertex per segment, even and odd, so 3 give 6. The last
    // segment must wrap to the first vertices instead of running past the end.
    const Case cases[] = {
        {4, 0, 5, {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}},
        {3, 0.5f, 6, {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 1, 4, 1, 0}},
    };
    for (const Case& c : cases) {
        Object& object = World().CreateObject("spot");
        auto& spot = object.Add<PlaneRoundSpotObject>();
        spot.divideCount = c.segments;
        spot.innerRadius = c.inner;
        spot.outerRadius = 2;
        spot.BuildMesh();
        const Mesh& mesh = *spot.BuiltMesh();
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.segments;
        EXPECT_EQ(mesh.triangles, c.triangles) << c.segments;
        EXPECT_EQ(mesh.uvs, std::vector<glm::vec2>(c.vertices, glm::vec2(0)));
        // Segment 0 lies half a segment clockwise of straight up, on the rim.
        const glm::vec3 first = mesh.vertices[c.inner > 0 ? 1 : 0];
        // For 4 segments this is 45 degrees, putting the first rim vertex at about (1.41, 1.41) on
        // radius 2. For 3 it is 60 degrees, giving about (1.73, 1).
        const float half = PlaneRoundSpotObject::TWO_PI / static_cast<float>(c.segments) / 2;
        EXPECT_NEAR(first.x, 2 * std::sin(half), 1e-5);
        EXPECT_NEAR(first.y, 2 * std::cos(half), 1e-5);
    }
}

TEST_F(MeshTest, ASpotColoursFromTheCentreToTheRimAndBlursOnlyOnANewColour) {
    Object& object = World().CreateObject("spot");
    auto& spot = object.Add<PlaneRoundSpotObject>();
    spot.divideCount = 4;
    spot.BuildMesh();
    // The centre is the last vertex and takes the inner colour; the rim vertices come first and
    // take the outer one.
    EXPECT_EQ(spot.BuiltMesh()->colors.back(), Color(1, 1, 1, 1));
    EXPECT_EQ(spot.BuiltMesh()->colors.front(), Color(0, 0, 0, 1));
    EXPECT_EQ(spot.BoundsSize(), glm::vec3(1)) << "the bounds are the radius, not the diameter";

    const auto before = spot.BuiltMesh();
    spot.SetColorOuterBlur(Color(1, 1, 1, 1));
    EXPECT_EQ(spot.BuiltMesh(), before);
    EXPECT_EQ(spot.outerColor, Color(0, 0, 0, 1)) << "the same colour changes nothing, rim included";

    spot.SetColorOuterBlur(RED);
    EXPECT_EQ(spot.innerColor, RED);
    // The rim takes the new colour's red, green and blue with alpha 0, so the spot fades out
    // towards its edge.
    EXPECT_EQ(spot.outerColor, Color(1, 0, 0, 0));
    spot.SetColor(GREY);
    EXPECT_EQ(spot.BuiltMesh()->colors, std::vector<Color>(5, GREY));
}

TEST_F(MeshTest, AColourButtonTintsEveryPartWhileHeldAndRestoresTheColourOfTheLastPart) {
    Object& target = World().CreateObject("target");
    auto& sprite = target.Add<SpriteRenderer>();
    sprite.SetColor(Color(0, 0, 1, 1));
    auto& quad = target.Add<PlaneMeshObject>();
    quad.colors = std::vector<Color>(4, Color(0, 1, 0, 1));

    Object& button = World().CreateObject("button");
    // Gives the button a hit area of 2 x 2 units around the world origin, which WorldPixel({0, 0})
    // maps to the screen's centre, (540, 960).
    button.Add<BoxCollider>().SetSize({2, 2, 0});
    auto& press = button.Add<KitPressButton>();
    // The button, target and colours are filled in while the object is off, so the component finds
    // them when it first runs.
    button.SetActive(false);
    auto& colour = button.Add<ColorButton>();
    colour.button = &press;
    colour.targetObject = target.Ref();
    colour.downColor = RED;
    colour.upColorOriginal = true;
    button.SetActive(true);
    test.Frame();
    EXPECT_EQ(colour.originalColor, Color(0, 1, 0, 1)) << "the quad comes last and wins";

    Input().PointerDown(WorldPixel({0, 0}));
    test.Frame();
    EXPECT_EQ(sprite.GetColor(), RED);
    EXPECT_EQ(quad.GetColor(), RED);
    Input().PointerUp(WorldPixel({0, 0}));
    test.Frame();
    // One original colour is kept for the whole target, so the sprite, which began blue, comes
    // back green like the quad.
    EXPECT_EQ(sprite.GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(quad.GetColor(), Color(0, 1, 0, 1));

    colour.randomColor = true;
    // The colour is picked at random, so the press is repeated; each pick has to come from the
    // static table.
    for (int i = 0; i < 12; ++i) {
        colour.OnPress();
        EXPECT_NE(std::find(ColorButton::colors.begin(), ColorButton::colors.end(), sprite.GetColor()),
                  ColorButton::colors.end());
    }
}

TEST_F(MeshTest, TheGaugeCountsWholePercentsThenSaysDone) {
    Object& gauge = World().CreateObject("gauge");
    Object& loading = World().CreateObject("Loading", &gauge);
    auto& text = World().CreateObject("Percent", &gauge).Add<TextRenderer>();
    auto& bar = World().CreateObject("Bar", &gauge).Add<SpriteRenderer>();
    auto& progress = gauge.Add<RadialProgress>();
    progress.LoadingText = loading.Ref();
    progress.ProgressIndicator = &text;
    progress.LoadingBar = &bar;
    // With no speed the value holds still at 99.9, which shows that the text cuts the fraction
    // off: 99%, not 100%.
    progress.speed = 0;
    progress.currentValue = 99.9f;
    test.Frame();
    EXPECT_EQ(text.Text(), "99%");
    EXPECT_TRUE(loading.ActiveSelf());
    EXPECT_NEAR(bar.FillAmount(), 0.999f, 1e-5);

    progress.speed = 60;  // one unit a frame
    // Two steps take 99.9 past 100. The fill may overshoot, hence the check for at least 1 and not
    // for equality.
    test.Frames(2);
    EXPECT_EQ(text.Text(), "Done");
    EXPECT_FALSE(loading.ActiveSelf());
    EXPECT_GE(bar.FillAmount(), 1);
}
