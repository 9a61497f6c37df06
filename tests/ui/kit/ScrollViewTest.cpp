/*
 * Tests a row of world-space items that is dragged sideways and settles on one of them. The
 * fixture builds four items 3 units apart under a root, and the scroller moves that root, so the
 * row rests at -3 times the current index. Strokes go in as screen pixels through the main camera;
 * a second object records the begin, scroll and end messages in the order they arrive. Tests then
 * let time run so that the row can settle before its position is read.
 */
#include "KitTesting.h"

#include "engine/core/Messages.h"
#include "engine/input/PointerTarget.h"
#include "ui/kit/scroll/ScrollView.h"

#include <vector>

using namespace engine;
using kit_testing::KitTest;

namespace {

using namespace std::chrono_literals;

// The quarter that decides a release is 0.75 units at this spacing, and the drag lengths below are
// chosen around it.
constexpr float SPACING = 3;

// Hears the scroller's messages by name.
class Owner : public Component {
public:
    // Takes only messages that carry an object reference; others are refused and leave no trace in
    // `heard`.
    bool Receive(std::string_view name, const Any& arg) override {
        if (!AnyAs<ObjectRef>(arg)) return false;
        heard.emplace_back(name);
        return true;
    }
    std::vector<std::string> heard;
};

class ScrollViewTest : public KitTest {
protected:
    ScrollViewTest() {
        Object& object = World().CreateObject("Scroller");
        // Wide and tall enough that strokes, which start at the world origin, begin on the
        // scroller.
        object.Add<BoxCollider>().SetSize({11, 6, 0});
        Object& root = World().CreateObject("Items", &object);
        // Off until the items, root and message names are set, so the scroller starts with a
        // complete row.
        object.SetActive(false);
        scroller = &object.Add<ScrollView>();
        scroller->itemRoot = root.Ref();
        for (int i = 0; i < 4; ++i) {
            Object& item = World().CreateObject("Item" + std::to_string(i), &root);
            item.SetLocalPosition({SPACING * static_cast<float>(i), 0, 0});
            scroller->items.push_back(item.Ref());
        }
        Object& listener = World().CreateObject("Owner");
        owner = &listener.Add<Owner>();
        scroller->targetObject = listener.Ref();
        scroller->messageScrollBegin = "OnScrollBegin";
        scroller->messageScroll = "OnScroll";
        scroller->messageScrollEnd = "OnScrollEnd";
        scroller->onScroll = [this](ScrollView&) { ++scrolls; };
        object.SetActive(true);
        test.Frame();
        // Drops whatever was sent while starting, so a test sees only the messages it causes
        // itself.
        owner->heard.clear();
    }

    float RootX() const { return scroller->itemRoot.Get()->LocalPosition().x; }
    // Strokes from the world origin by (dx, dy) units. With `lift` false the pointer stays down,
    // so the row can be examined in mid-drag and the test has to release it.
    void DragBy(float dx, float dy = 0, bool lift = true, int steps = 10) {
        Stroke(WorldPixel({0, 0}), WorldPixel({dx, dy}), steps, lift);
    }

    ScrollView* scroller = nullptr;
    Owner* owner = nullptr;
    int scrolls = 0;
};

}  // namespace

TEST_F(ScrollViewTest, AReleaseMovesOnPastAQuarterOfTheSpacingAndOtherwiseReturns) {
    struct Case {
        float dx;
        int from;
        int settles;
    };
    const Case cases[] = {
        {-0.9f, 0, 1},                // 30 % towards the next item
        {-0.6f, 0, 0},                // 20 %
        {0.9f, 2, 1},                 // 30 % towards the previous item
        {0.6f, 2, 2},  {1.0f, 0, 0},  // away from the row's start
        {-1.0f, 3, 3},                // past its end
    };
    for (const Case& c : cases) {
        // A duration of 0 places the row at once, so each case starts at rest on its own item.
        scroller->SetScrollIndex(c.from, 0);
        test.Frame();
        DragBy(c.dx);
        driver.Advance(3s);
        EXPECT_EQ(scroller->GetScrollIndex(), c.settles) << c.dx << " from " << c.from;
        EXPECT_NEAR(RootX(), -SPACING * static_cast<float>(c.settles), 1e-4) << c.dx << " from " << c.from;
    }
}

TEST_F(ScrollViewTest, TheRowFollowsTheFingerAtFullSpeedTowardsItsTargetAndAtHalfAwayFromIt) {
    // 0.05 units are 4.8 pixels. The press alone sends the begin message, before any movement
    // passes the margin.
    DragBy(-0.05f, 0, false);
    EXPECT_EQ(RootX(), 0) << "within the margin nothing moves";
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(owner->heard, std::vector<std::string>{"OnScrollBegin"});
    Input().PointerUp(WorldPixel({-0.05f, 0}));
    driver.Advance(1s);
    owner->heard.clear();

    DragBy(-1.2f, 0, false);
    EXPECT_NEAR(RootX(), -1.2f, 1e-3);
    EXPECT_EQ(scrolls, 1) << "once, on passing the margin";
    Input().PointerUp(WorldPixel({-1.2f, 0}));
    driver.Advance(3s);
    // The drag of 1.2 was more than a quarter of the spacing and moved on to item 1, so the row is
    // put back to the first.
    scroller->SetScrollIndex(0, 0);

    DragBy(1.2f, 0, false);
    EXPECT_NEAR(RootX(), 0.6f, 1e-3) << "the first item dragged away from the row";
    Input().PointerUp(WorldPixel({1.2f, 0}));
    driver.Advance(3s);
    EXPECT_NEAR(RootX(), 0, 1e-4);

    DragBy(0, 1.5f);
    EXPECT_EQ(RootX(), 0) << "a drag across the row moves nothing";
}

TEST_F(ScrollViewTest, ADragPastAWholeSpacingCommitsAtOnceAndFollowsOnFromThere) {
    // Forty steps of 0.1 unit. At 3 units the index becomes 1 and the drag counts on from there;
    // the unit left over is more than 0.75, so the release goes on to item 2.
    DragBy(-4, 0, false, 40);
    EXPECT_EQ(scroller->GetScrollIndex(), 1) << "switched while still held";
    EXPECT_NEAR(RootX(), -4, 0.15);
    Input().PointerUp(WorldPixel({-4, 0}));
    driver.Advance(3s);
    EXPECT_EQ(scroller->GetScrollIndex(), 2) << "the drag went on past a quarter of the next spacing";
    EXPECT_EQ(owner->heard.back(), "OnScrollEnd");
}

TEST_F(ScrollViewTest, MovesClampToTheLastItemAndSettleAtOnceWithoutABounceSpeed) {
    // Index 10 is cut to the last of four items, 3, at -3 * 3 = -9. With no duration both messages
    // are sent within the call.
    scroller->SetScrollIndex(10, 0);
    EXPECT_EQ(scroller->GetScrollIndex(), 3);
    EXPECT_EQ(RootX(), -9);
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"OnScroll", "OnScrollEnd"}));

    // With a duration the call itself moves nothing; the row arrives once the half second has
    // passed.
    scroller->SetScrollIndex(0, 0.5f);
    EXPECT_EQ(RootX(), -9);
    driver.Advance(0.6s);
    EXPECT_EQ(RootX(), 0);

    scroller->bounceBackSpeed = 0;
    // The stroke ends with the frame of the release and no more time is given, so the row must
    // already be on item 1.
    DragBy(-1.2f);
    EXPECT_EQ(RootX(), -SPACING) << "settled on the frame of the release";
}

TEST_F(ScrollViewTest, WhileTheGameIsStoppedThePointerIsIgnored) {
    World().GetTime().SetTimeScale(0);
    DragBy(-2);
    EXPECT_EQ(RootX(), 0);
    // Not even the begin message is sent while time stands still. The same stroke works again once
    // the scale is back at 1.
    EXPECT_TRUE(owner->heard.empty());
    World().GetTime().SetTimeScale(1);
    DragBy(-2);
    driver.Advance(3s);
    EXPECT_EQ(scroller->GetScrollIndex(), 1);
}
