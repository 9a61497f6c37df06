/*
 * Checks where rectangles end up, first with RectTransform alone and then under a Canvas that
 * scales to the window. The plain tests read results right after a setter, without running a
 * frame, so layout has to be up to date by then. A change of window size, by contrast, is taken up
 * on the next frame, and the scaler test runs one before it looks. Tables of cases hold the
 * expected values, and their names appear in a failure.
 */
#include "CanvasTesting.h"

#include "engine/device/Screen.h"

#include <cmath>

using namespace engine;
using canvas_testing::Blank;
using canvas_testing::CanvasTest;

namespace {

// Compares the four parts separately and with a tolerance, so a failure names the case and the
// part that is off.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

}  // namespace

TEST(RectTransform, AnchorsPivotPositionAndSizePlaceARectInItsParent) {
    testing_support::TestWorld test;
    Object& parentObject = test.World().CreateObject("Parent");
    auto& parent = parentObject.Add<RectTransform>();
    parent.SetSizeDelta({400, 200});  // (-200, -100) to (200, 100)

    // inParent is the lower left corner, then width and height, measured from the parent's centre
    // with y upwards.
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect inParent;
    };
    // Size is the anchors' span plus sizeDelta, and position shifts the pivot from the anchor. For
    // the bottom bar that is 400 + 0 wide and 0 + 40 high, with its lower edge at -100 + 5 = -95.
    // For the top right case the pivot lands on (200 - 10, 100 - 10) = (190, 90), and taking off
    // 100 x 50 leaves the corner (90, 40).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"top right, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {90, 40, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {-200, -95, 400, 40}},
        {"left edge, pivot left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {50, 50}, {-180, -25, 50, 50}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}, {0, -100, 200, 200}},
    };
    for (const Case& c : cases) {
        Object& object = test.World().CreateObject("Child", &parentObject);
        auto& drawn = object.Add<Blank>();
        auto& rect = object.Add<RectTransform>();
        rect.Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        ExpectRect(rect.RectInParent(), c.inParent, c.what);
        // The object sits at the pivot, and the drawable takes the rectangle's size and pivot.
        const glm::vec2 pivotPoint(c.inParent.x + c.pivot.x * c.inParent.width,
                                   c.inParent.y + c.pivot.y * c.inParent.height);
        // In the top right case this is 90 + 1 * 100 = 190 across and 40 + 1 * 50 = 90 up.
        EXPECT_NEAR(object.LocalPosition().x, pivotPoint.x, 1e-3) << c.what;
        EXPECT_NEAR(object.LocalPosition().y, pivotPoint.y, 1e-3) << c.what;
        EXPECT_EQ(drawn.fittedSize, glm::vec2(c.inParent.width, c.inParent.height)) << c.what;
        EXPECT_EQ(drawn.fittedPivot, c.pivot) << c.what;
        // Each case starts with a fresh child, so no anchors or size carry over from the one
        // before.
        test.World().DestroyImmediate(object);
    }
}

TEST(RectTransform, ChildrenFollowTheirParentAtOnceAndKeepTheirDepth) {
    testing_support::TestWorld test;
    Object& panelObject = test.World().CreateObject("Panel");
    auto& panel = panelObject.Add<RectTransform>();
    panel.SetSizeDelta({400, 200});
    Object& barObject = test.World().CreateObject("Bar", &panelObject);
    // Layout may write x and y only; this depth is set beforehand to show that it survives.
    barObject.SetLocalPosition({0, 0, -2});
    auto& bar = barObject.Add<RectTransform>();
    bar.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30});
    Object& iconObject = test.World().CreateObject("Icon", &barObject);
    auto& icon = iconObject.Add<RectTransform>();
    icon.Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {20, 20});

    // Only the panel is touched, and no frame runs. The change has to pass through the bar to the
    // icon, its grandchild, by itself.
    panel.SetSizeDelta({600, 300});
    // The panel's top edge is now at 150, so a bar 30 high hanging from it starts at 120 and takes
    // the full width of 600.
    ExpectRect(bar.RectInParent(), {-300, 120, 600, 30}, "bar");
    EXPECT_EQ(barObject.LocalPosition().z, -2);
    // Measured from the bar's pivot, the middle of its top edge: half of 600 to the right and half
    // of 30 down.
    EXPECT_EQ(iconObject.LocalPosition(), glm::vec3(300, -15, 0));
    EXPECT_EQ(icon.Size(), glm::vec2(20, 20));
}

TEST_F(CanvasTest, TheScalerFitsTheReferenceToTallAndWideScreens) {
    Object& corner = Box("Corner", {0, 0}, {100, 100}).GetObject();
    // Replaces the centred placement that Box gives: the box now hangs 10 units in from the top
    // right corner.
    corner.Get<RectTransform>()->Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100});

    struct Case {
        const char* what;
        int width, height;
        float match;
        float scale;  // screen pixels per canvas unit
    };
    // Matching width gives width / 1080, and matching height gives height / 1920. A match of 0.5
    // takes the geometric mean of the two, here the root of 1440 / 1080 times 1, about 1.155.
    const Case cases[] = {
        {"9:16, by width", 1080, 1920, Canvas::MATCH_WIDTH, 1},
        {"9:21, by width", 1080, 2520, Canvas::MATCH_WIDTH, 1},
        {"9:21, by height", 1080, 2520, Canvas::MATCH_HEIGHT, 2520.f / 1920},
        {"3:4, by width", 1440, 1920, Canvas::MATCH_WIDTH, 1440.f / 1080},
        {"3:4, by height", 1440, 1920, Canvas::MATCH_HEIGHT, 1},
        {"3:4, half and half", 1440, 1920, 0.5f, std::sqrt(1440.f / 1080)},
        {"half size, by width", 540, 960, Canvas::MATCH_WIDTH, 0.5f},
    };
    for (const Case& c : cases) {
        canvas->SetMatch(c.match);
        World().Service<Screen>().SetWindowSize(c.width, c.height);  // fitted again on the next frame
        test.Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.what;
        // The canvas covers the whole window in its own units. At 1080 x 2520 by height the scale
        // is 1.3125, so it is about 823 wide and 1920 high.
        EXPECT_NEAR(canvas->Size().x, c.width / c.scale, 1e-2) << c.what;
        EXPECT_NEAR(canvas->Size().y, c.height / c.scale, 1e-2) << c.what;
        // The corner box keeps 10 canvas units from the screen's top right corner, whatever the shape.
        const glm::vec2 at = camera->WorldToScreen(corner.WorldPosition());
        EXPECT_NEAR(at.x, c.width - 10 * c.scale, 0.05) << c.what;
        // Screen y counts down from the top, so the inset itself is the expected value.
        EXPECT_NEAR(at.y, 10 * c.scale, 0.05) << c.what;
        const auto shown = driver.CentreOnScreen(corner);
        ASSERT_TRUE(shown) << c.what;
        // The object sits at its top right pivot, but the driver aims at the middle: the inset of
        // 10 plus half of 100 makes 60.
        EXPECT_NEAR(shown->x, c.width - 60 * c.scale, 0.05) << c.what;
    }
}

TEST_F(CanvasTest, OnTheDesignScreenACanvasUnitIsADesignPixel) {
    // Canvas units are design pixels, so the canvas object shrinks them to world units.
    EXPECT_NEAR(canvas->GetObject().LocalScale().x, 1 / Camera::PIXELS_PER_UNIT, 1e-7);
    // Screen y runs down and canvas y up, so 50 pixels less than the centre's 960 is 50 units
    // above it.
    const glm::vec2 point = canvas->ScreenToCanvas({540 + 100, 960 - 50});
    EXPECT_NEAR(point.x, 100, 1e-3);
    EXPECT_NEAR(point.y, 50, 1e-3);
}
