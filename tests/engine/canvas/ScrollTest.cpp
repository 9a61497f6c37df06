/*
 * Checks scrolling by finger, flick and wheel, nested scroll views, and a list that reuses a few
 * cells for many items. Gestures go through the input or the driver, and the outcome is read from
 * ContentPosition, where y grows from 0 as a vertical list moves towards its end. Glides and
 * springs need time, so tests advance the driver before they look at a resting place. ListViewTest
 * builds on ScrollTest and compares the list's cells with the scroll position at that moment.
 */
#include "CanvasTesting.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Input.h"

#include <cmath>

using namespace engine;
using canvas_testing::CanvasTest;

namespace {

using namespace std::chrono_literals;

// Builds vertical lists for the scroll tests. Content of 3000 in a view of 800 leaves 2200 to
// scroll.
class ScrollTest : public CanvasTest {
protected:
    // A vertical view of 600 x 800 at the canvas's centre over content 3000 high, its top at the view's top.
    ScrollRect& MakeList(Object& parent, std::string name, glm::vec2 at) {
        RectTransform& view = Box(parent, std::move(name), at, {600, 800});
        auto& scroll = view.GetObject().Add<ScrollRect>();
        RectTransform& content = Box(view.GetObject(), "Content", {0, 0}, {0, 0});
        // Box turns the pointer on; content gives it up, so a press on its empty area lands on the
        // view.
        content.SetPointerTarget(false);
        // Stretched across the view's width and hung from its top edge by a top pivot, so position
        // 0 shows the start of the list.
        content.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000});
        scroll.SetContent(&content);
        return scroll;
    }
    Input& GetInput() { return World().Service<Input>(); }
};

}  // namespace

TEST_F(ScrollTest, ADragMovesTheContentWithTheFingerAndItGlidesToRest) {
    ScrollRect& list = MakeList(canvas->GetObject(), "List", {0, 0});
    GetInput().PointerDown(Pixel({0, -300}));
    test.Frame();
    // Sixty steps of 5 units move the finger up by 300, and the content has to follow one to one.
    for (int i = 1; i <= 60; ++i) {
        GetInput().PointerMove(Pixel({0, -300 + 5.f * i}));
        test.Frame();
    }
    EXPECT_NEAR(list.ContentPosition().y, 300, 0.5);
    // Releases where the last move ended, so the release adds no movement of its own.
    GetInput().PointerUp(Pixel({0, 0}));
    test.Frame();
    const float released = list.ContentPosition().y;
    EXPECT_GT(list.Velocity().y, 200);  // 300 a second at the end of the drag
    driver.Advance(5s);
    EXPECT_EQ(list.Velocity(), glm::vec2(0));
    const float rest = list.ContentPosition().y;
    EXPECT_GT(rest, released + 100);
    // A speed that keeps a fixed fraction r each second covers v / ln(1 / r) in total before it
    // dies out. That is the upper bound for a release at 300 a second, with one unit to spare.
    EXPECT_LT(rest, released + 300 / std::log(1 / ScrollRect::DECELERATION_RATE) + 1);
    test.Frames(10);
    // An exact comparison: once at rest, the content must not creep.
    EXPECT_EQ(list.ContentPosition().y, rest);
    EXPECT_EQ(list.ContentPosition().x, 0);
}

TEST_F(ScrollTest, AFlickCarriesOnButStopsAtTheEndAndPulledPastAnEndItSpringsBack) {
    ScrollRect& list = MakeList(canvas->GetObject(), "List", {0, 0});
    const float furthest = 3000 - 800;
    // Four drags of 600 units make 2400, more than the 2200 available even before any glide.
    for (int flick = 0; flick < 4; ++flick) driver.Flick(Pixel({0, -300}), Pixel({0, 300}));
    driver.Advance(3s);
    EXPECT_NEAR(list.ContentPosition().y, furthest, 1e-3);
    // Normalized y runs the other way from the position: 1 is the top and 0 the end.
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);

    // Pulled down past the end (the top here at the start): the content follows less and less.
    list.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(list.ContentPosition().y, 0, 1e-3);
    GetInput().PointerDown(Pixel({0, 0}));
    test.Frame();
    for (int i = 1; i <= 20; ++i) {
        GetInput().PointerMove(Pixel({0, -10.f * i}));
        test.Frame();
    }
    const float pulled = list.ContentPosition().y;
    // The finger pulled 200 units past the top, but the content may follow only between 50 and 150
    // of them.
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -150);
    GetInput().PointerUp(Pixel({0, -200}));
    driver.Advance(1s);
    EXPECT_NEAR(list.ContentPosition().y, 0, 1e-3);
    EXPECT_EQ(list.Velocity(), glm::vec2(0));

    // Clamped content does not leave its ends at all.
    list.SetMovement(ScrollRect::Movement::Clamped);
    driver.Drag(Pixel({0, 0}), Pixel({0, -200}), 0.3);
    EXPECT_NEAR(list.ContentPosition().y, 0, 1e-3);
}

TEST_F(ScrollTest, TheWheelStepsTowardsTheUserScrollsOnAndStopsAtTheEnds) {
    ScrollRect& list = MakeList(canvas->GetObject(), "List", {0, 0});
    std::vector<float> told;
    Subscription listening = list.onValueChanged.Connect([&](glm::vec2 at) { told.push_back(at.y); });
    driver.Wheel(Pixel({0, 0}), {0, -2});
    EXPECT_EQ(list.ContentPosition().y, 2 * ScrollRect::WHEEL_STEP);
    // Five steps back, but only two were scrolled, so the position has to stop at 0 and not go to
    // minus three steps.
    driver.Wheel(Pixel({0, 0}), {0, 5});
    EXPECT_EQ(list.ContentPosition().y, 0);
    driver.Wheel(Pixel({400, 0}), {0, -2});  // beside the view
    EXPECT_EQ(list.ContentPosition().y, 0);
    // Two calls for three turns of the wheel: the one beside the view, whose edge is at 300, must
    // not notify anyone.
    ASSERT_EQ(told.size(), 2u);
    // Two wheel steps are 160 units out of a range of 3000 - 800 = 2200.
    EXPECT_NEAR(told[0], 1 - 160.f / 2200, 1e-5);
    EXPECT_NEAR(told[1], 1, 1e-5);
}

TEST_F(ScrollTest, ADragAcrossANestedViewGoesToTheViewAroundIt) {
    // A horizontal pager of three pages with a vertical list on the first one.
    RectTransform& pagerView = Box("Pager", {0, 0}, {600, 800});
    auto& pager = pagerView.GetObject().Add<ScrollRect>();
    pager.SetDirections(true, false);
    RectTransform& pages = Box(pagerView.GetObject(), "Pages", {0, 0}, {0, 0});
    pages.SetPointerTarget(false);
    // Anchored to the pager's left edge at full height and three pages of 600 wide, so going to
    // later pages makes x negative.
    pages.Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1800, 0});
    pager.SetContent(&pages);
    RectTransform& firstPage = Box(pages.GetObject(), "Page0", {0, 0}, {600, 800});
    firstPage.SetPointerTarget(false);
    firstPage.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {600, 800});
    ScrollRect& list = MakeList(firstPage.GetObject(), "List", {0, 0});
    // Without inertia the content stays where the finger left it, and the distances below can be
    // checked directly.
    list.SetInertia(false);
    pager.SetInertia(false);
    const glm::vec2 centre = Pixel({0, 0});

    // The press lands on the list, which lies over the pager. The sideways direction has to hand
    // the drag to the pager.
    driver.Drag(centre, centre + glm::vec2(-200, 0), 0.3);
    EXPECT_NEAR(pager.ContentPosition().x, -200, 0.5);
    EXPECT_EQ(list.ContentPosition().y, 0);

    driver.Drag(centre, centre + glm::vec2(0, -200), 0.3);
    // Pixel y runs down, so a drag of -200 goes up and moves the list towards its end.
    EXPECT_NEAR(list.ContentPosition().y, 200, 0.5);
    EXPECT_NEAR(pager.ContentPosition().x, -200, 0.5);

    // Exactly diagonal stays with the inner list.
    driver.Drag(centre, centre + glm::vec2(-100, -100), 0.3);
    EXPECT_NEAR(list.ContentPosition().y, 300, 0.5);
    EXPECT_NEAR(pager.ContentPosition().x, -200, 0.5);

    // A switch in the list hands an upright drag to the list too.
    Object& row = Box(list.Content()->GetObject(), "Switch", {0, -400}, {200, 80}).GetObject();
    // The row now hangs 400 below the content's top. With 300 already scrolled it lies 100 below
    // the view's top and can be reached.
    row.Get<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    row.Add<Toggle>().SetSlideToSwitch(true);
    const auto at = driver.CentreOnScreen(row);
    ASSERT_TRUE(at);
    driver.Drag(*at, *at + glm::vec2(0, 100), 0.3);
    // Dragging down by 100 takes the list from 300 back to 200, although the press began on the
    // switch.
    EXPECT_NEAR(list.ContentPosition().y, 200, 0.5);
    EXPECT_FALSE(row.Get<Toggle>()->IsOn());
}

namespace {

// Adds a list of buttons that are named after their items, and records the names of the ones
// pressed.
class ListViewTest : public ScrollTest {
protected:
    // 100 items of 100 units in a view 450 long: five in view at most, so never more than six cells.
    ListView& MakeListView(ListView::Direction direction) {
        // The 450 always lies along the scroll direction, so both directions show the same number
        // of items.
        const glm::vec2 size = direction == ListView::Direction::Vertical ? glm::vec2(600, 450) : glm::vec2(450, 600);
        RectTransform& view = Box("Levels", {0, 0}, size);
        auto& list = view.GetObject().Add<ListView>();
        list.SetDirection(direction);
        list.SetCellSize(100);
        list.SetCells(
            [this](Object& content) -> Object& {
                RectTransform& cell = Box(content, "Cell", {0, 0}, {0, 0});
                auto& button = cell.GetObject().Add<Button>();
                // The name is looked up when the click comes. A cell is renamed when it is reused
                // for another item, so a name captured here would go stale.
                ObjectRef self(&cell.GetObject());
                button.onClick.ConnectForever([this, self] { pressed.push_back(self->Name()); });
                return cell.GetObject();
            },
            [](Object& cell, int index) { cell.SetName("Item " + std::to_string(index)); });
        // Comes last, after the direction, the cell size and the two callbacks that the cells
        // depend on.
        list.Reload(100);
        return list;
    }

    // Every item in view has a cell named after it at its place in the list, and only those.
    void ExpectCellsMatchTheView(const ListView& list) {
        const auto [first, last] = list.VisibleRange();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GE(first, 0);
        // Reads y, so this helper fits vertical lists only.
        const float scrolled = list.Scroll()->ContentPosition().y;
        EXPECT_EQ(first, static_cast<int>(std::floor(scrolled / 100)));
        // The range includes both ends. Scrolled to 260, the view ends at 710: first is floor(2.6)
        // = 2 and last is ceil(7.1) - 1 = 7. At the very end, 9550 + 450 gives 100 - 1 = 99.
        EXPECT_EQ(last, std::min(99, static_cast<int>(std::ceil((scrolled + 450) / 100)) - 1));
        for (int index = first; index <= last; ++index) {
            Object* cell = list.CellFor(index);
            ASSERT_TRUE(cell) << index;
            EXPECT_EQ(cell->Name(), "Item " + std::to_string(index));
            EXPECT_EQ(cell->Get<RectTransform>()->AnchoredPosition().y, -100.f * index);
        }
        // At the start of the list this asks for item -1, and at the end for item 100, so CellFor
        // has to answer such indices with null.
        EXPECT_FALSE(list.CellFor(first - 1));
        EXPECT_FALSE(list.CellFor(last + 1));
    }

    std::vector<std::string> pressed;
};

}  // namespace

TEST_F(ListViewTest, ALongScrollRecyclesAFewCellsThatShowTheRightItems) {
    ListView& list = MakeListView(ListView::Direction::Vertical);
    EXPECT_EQ(list.VisibleRange(), std::make_pair(0, 4));
    int most = 0;
    for (int flick = 0; flick < 6; ++flick) {
        driver.Flick(Pixel({0, -150}), Pixel({0, 150}));
        // The cells are checked on every frame while the list moves, since a cell reused too late
        // or under a wrong name would show only in passing.
        for (int frame = 0; frame < 30; ++frame) {
            test.Frame();
            most = std::max(most, list.CellsMade());
            ExpectCellsMatchTheView(list);
        }
    }
    EXPECT_LE(most, 6);
    driver.Advance(3s);
    ExpectCellsMatchTheView(list);
    // The flicks drag 6 * 300 = 1800 units, which is item 18, so passing item 20 takes some
    // gliding as well.
    EXPECT_GT(list.VisibleRange().first, 20);

    // What shows is what the pointer reaches: a cell in view presses by its name.
    const int shown = list.VisibleRange().first + 2;
    // The third item in view is used because the first may be partly cut off by the view's edge.
    EXPECT_TRUE(driver.Press("Item " + std::to_string(shown)));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Item " + std::to_string(shown)}));
}

TEST_F(ListViewTest, JumpsBringAnItemToTheStartAsFarAsTheEndAllows) {
    for (const auto direction : {ListView::Direction::Vertical, ListView::Direction::Horizontal}) {
        ListView& list = MakeListView(direction);
        // Horizontal content moves towards negative x, so the sign is turned to let both
        // directions share the numbers below.
        const auto scrolled = [&] {
            const glm::vec2 at = list.Scroll()->ContentPosition();
            return direction == ListView::Direction::Vertical ? at.y : -at.x;
        };
        list.JumpTo(50);
        // No frame runs after the jump, so the cells have to be in place when JumpTo returns.
        EXPECT_EQ(list.VisibleRange(), std::make_pair(50, 54));
        EXPECT_EQ(list.CellFor(50)->Name(), "Item 50");
        list.JumpTo(99);
        // Item 99 would start at 9900, but the content ends at 10000 and the view needs 450 of it,
        // so the list stops at 9550.
        EXPECT_EQ(scrolled(), 100 * 100 - 450);
        EXPECT_EQ(list.VisibleRange().second, 99);

        list.JumpTo(10, 0.4f);
        driver.Advance(0.2s);
        EXPECT_GT(scrolled(), 1000);
        // The way from 9550 to 1000 has its middle at 5275; after 0.2 of the 0.4 seconds the list
        // must already be below that.
        EXPECT_LT(scrolled(), 9550 - (9550 - 1000) / 2);  // eased out: past halfway at half time
        driver.Advance(0.3s);
        EXPECT_EQ(scrolled(), 1000);
        EXPECT_EQ(list.VisibleRange(), std::make_pair(10, 14));
        EXPECT_LE(list.CellsMade(), 6);

        list.Reload(3);
        // Three items take 300 units, less than the view's 450, so there is nothing to scroll and
        // the old position of 1000 must not remain.
        EXPECT_EQ(scrolled(), 0);
        EXPECT_EQ(list.VisibleRange(), std::make_pair(0, 2));
        // Removes this list before the next direction builds its own of the same name in the same
        // place.
        World().DestroyImmediate(list.GetObject());
    }
}
