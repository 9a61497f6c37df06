/*
 * Drives the page scroller with timed drags on the canvas and checks which page it settles on,
 * where its content lies and which pages it reports as coming into or leaving view. Positions
 * follow from the 600 pixel page width. Calls that jump are checked at once, while glides need
 * frames to run first. Further tests cover adding and removing pages, the row of dots, a vertical
 * list nested in a page, and the older grid pager, which asks a listener object about its pages
 * and levels by message.
 */
#include "KitTesting.h"

#include "ui/kit/scroll/KitUIScrollPage.h"
#include "ui/kit/scroll/ScrollPage.h"

#include <vector>

using namespace engine;
using kit_testing::KitTest;

namespace {

using namespace std::chrono_literals;

// The width is also the distance between pages, so the 300, 900 and 1500 expected below change
// with it.
constexpr glm::vec2 VIEW{600, 800};

class ScrollPageTest : public KitTest {
protected:
    // A pager of `pages` pages the size of its view, centred on the canvas; the content is given before
    // the pager first runs.
    template <class Pager = UScrollPage>
    Pager& MakePager(int pageCount, bool dots = false) {
        RectTransform& view = Box(canvas->GetObject(), "Pager", {0, 0}, VIEW);
        // Off while the pager is put together: its content, options and callbacks must be there
        // when it starts, or the first page's appearance would not be recorded.
        view.GetObject().SetActive(false);
        RectTransform& content = Box(view.GetObject(), "Content", {0, 0}, VIEW, false);
        // Pages and content are not pointer targets, so a drag lands on the view that carries the
        // pager. They all start at (0, 0); the pager spreads them out itself.
        for (int i = 0; i < pageCount; ++i) Box(content.GetObject(), "Page" + std::to_string(i), {0, 0}, VIEW, false);
        auto& pager = view.GetObject().Add<Pager>();
        pager.SetContent(&content);
        pager.useIndicator = dots;
        pager.indicatorSelected = "Skin/BadgeGreen";
        pager.indicatorUnselected = "Skin/BadgeRed";
        pager.onAppearPage = [this](int index, RectTransform&) { appeared.push_back(index); };
        pager.onDisappearPage = [this](int index, RectTransform&) { disappeared.push_back(index); };
        view.GetObject().SetActive(true);
        test.Frame();
        return pager;
    }

    // Content x that shows page i: pages lie 600 apart from 300.
    static float Showing(int page) { return -300.f - 600.f * static_cast<float>(page); }
    static float ContentX(const UScrollPage& pager) { return pager.Content()->AnchoredPosition().x; }

    std::vector<int> appeared, disappeared;
};

}  // namespace

TEST_F(ScrollPageTest, ADragEndsOnTheNearestPageAndAQuickFlickMovesOnePage) {
    struct Case {
        const char* what;
        float dx;
        double seconds;
        int from;
        int page;
    };
    // Half a page is 300 pixels, so a slow 400 moves on and a slow 250 returns. A flick of 200 in
    // 0.1 s runs at 2000 pixels a second and turns the page although it is short; 24 in 0.25 s is
    // only 96 a second and does not. At either end there is no page to turn to.
    const Case cases[] = {
        {"slow drag past half a page", -400, 1.0, 0, 1},
        {"slow drag short of half a page", -250, 1.0, 0, 0},
        {"quick flick left", -200, 0.1, 0, 1},
        {"quick flick right", 200, 0.1, 1, 0},
        {"quick but slow drag", -24, 0.25, 0, 0},
        {"flick left on the last page", -200, 0.1, 2, 2},
        {"flick right on the first page", 200, 0.1, 0, 0},
    };
    UScrollPage& pager = MakePager(3);
    for (const Case& c : cases) {
        // Jumps to the starting page, so a case does not depend on where the one before it ended.
        pager.SetCurrentIndex(c.from);
        test.Frame();
        driver.Drag(Pixel({100, 0}), Pixel({100 + c.dx, 0}), c.seconds);
        driver.Advance(2s);
        EXPECT_EQ(pager.CurrentIndex(), c.page) << c.what;
        EXPECT_NEAR(ContentX(pager), Showing(c.page), 0.05) << c.what;
    }
}

TEST_F(ScrollPageTest, ThePagerGlidesAFractionOfTheWayEachFrameAndReportsPagesInAndOutOfView) {
    UScrollPage& pager = MakePager(3);
    EXPECT_EQ(appeared, std::vector<int>{0});
    EXPECT_EQ(pager.PageCount(), 3);
    // Page 2 lies at 300 + 2 * 600.
    EXPECT_EQ(pager.Page(2)->AnchoredPosition().x, 1500);

    pager.MoveTo(2);
    EXPECT_EQ(ContentX(pager), Showing(0)) << "a glide only sets the destination";
    test.Frame();
    // A frame covers 10/60 of what is left: from -300 towards -1500 that is 200, so the content
    // stands at -500.
    EXPECT_NEAR(ContentX(pager), Showing(0) + (Showing(2) - Showing(0)) * 10.f / 60, 0.01);
    driver.Advance(2s);
    // Equality is meant here. Moving by a fraction of the rest alone would only come ever closer,
    // so the pager has to land exactly on its destination.
    EXPECT_EQ(ContentX(pager), Showing(2));
    // The glide from 0 to 2 passes over page 1, which is therefore reported both in and out.
    EXPECT_EQ(appeared, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(disappeared, (std::vector<int>{0, 1}));

    pager.MovePrev();
    EXPECT_EQ(ContentX(pager), Showing(1)) << "next and previous jump";
    // There is no page 7; the call is ignored and page 1, reached by MovePrev, stays current.
    pager.SetCurrentIndex(7);
    EXPECT_EQ(pager.CurrentIndex(), 1);
}

TEST_F(ScrollPageTest, PagesAddedAndRemovedCloseUpAndTheFirstIsShownAtOnce) {
    UScrollPage& pager = MakePager(0);
    // An empty pager has no current page and says -1.
    EXPECT_EQ(pager.CurrentIndex(), -1);
    RectTransform& first = Box(canvas->GetObject(), "A", {0, 0}, VIEW, false);
    pager.AddPage(first);
    EXPECT_EQ(ContentX(pager), Showing(0));
    for (const char* name : {"B", "C"}) pager.AddPage(Box(canvas->GetObject(), name, {0, 0}, VIEW, false));
    pager.SetCurrentIndex(2);

    // An index out of range removes nothing and gives null.
    EXPECT_EQ(pager.RemovePage(5), nullptr);
    RectTransform* removed = pager.RemovePage(0);
    EXPECT_EQ(removed, &first);
    // The removed page is detached, not destroyed: the caller gets the same rectangle back without
    // a parent.
    EXPECT_EQ(removed->GetObject().Parent(), nullptr);
    EXPECT_EQ(pager.PageCount(), 2);
    // The remaining pages move up to 300 and 900. "C" was current at index 2 and is still current,
    // now at index 1.
    EXPECT_EQ(pager.Page(0)->AnchoredPosition().x, 300);
    EXPECT_EQ(pager.Page(1)->AnchoredPosition().x, 900);
    EXPECT_EQ(pager.CurrentIndex(), 1) << "the page that was nearest stays current";
}

TEST_F(ScrollPageTest, DotsTouchAndStartHalfARowLeftAndTheCurrentOneIsOn) {
    UScrollPage& pager = MakePager(3, true);
    Object* root = pager.IndicatorRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Indicators");
    // The view is 800 tall and centred, so -400 is its bottom edge; the dots hang
    // `indicatorFromScroll` below that.
    EXPECT_EQ(root->Get<RectTransform>()->AnchoredPosition(), glm::vec2(0, -400 - pager.indicatorFromScroll));
    const float w = pager.IndicatorSize().x;
    ASSERT_GT(w, 0);
    ASSERT_EQ(root->Children().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        Object& dot = *root->Children()[i];
        // Three dots stand at -1.5, -0.5 and 0.5 widths. Neighbours are one width apart, so they
        // touch, and the row sits half a dot left of centre.
        EXPECT_EQ(dot.Get<RectTransform>()->AnchoredPosition().x, w * (static_cast<float>(i) - 1.5f));
        EXPECT_EQ(dot.Get<Toggle>()->IsOn(), i == 0);
        EXPECT_NE(dot.FindPath("Background/Mark"), nullptr);
    }
    pager.MoveTo(1);
    driver.Advance(2s);
    EXPECT_TRUE(root->Children()[1]->Get<Toggle>()->IsOn());
    EXPECT_FALSE(root->Children()[0]->Get<Toggle>()->IsOn());

    pager.RemovePage(2);
    // The row of dots is brought in line with the page count by the next frame.
    test.Frame();
    EXPECT_EQ(root->Children().size(), 2u);
}

TEST_F(ScrollPageTest, AVerticalListInsideThePagerHandsSidewaysDragsToIt) {
    UScrollPage& pager = MakePager(3);
    // Unlike the pages, the list takes the pointer, so it gets the drag first and has to pass a
    // sideways one on to the pager.
    RectTransform& view = Box(pager.Page(0)->GetObject(), "List", {0, 0}, {400, 600});
    RectTransform& content = Box(view.GetObject(), "ListContent", {0, 0}, {400, 3000}, false);
    auto& list = view.GetObject().Add<UScrollRect>();
    list.SetContent(&content);
    list.SetDirections(false, true);
    test.Frame();

    driver.Drag(Pixel({100, 0}), Pixel({-300, 0}), 1.0);
    driver.Advance(2s);
    EXPECT_EQ(pager.CurrentIndex(), 1) << "a sideways drag moved the pager";
    EXPECT_EQ(list.ContentPosition().y, 0);

    pager.SetCurrentIndex(0);
    test.Frame();
    Input().PointerDown(Pixel({0, 0}));
    test.Frame();
    for (int i = 1; i <= 20; ++i) {
        // Equal steps on both axes, 5 pixels a frame, make an exact diagonal. The tie goes to the
        // list, which ends 100 pixels along while the pager stays where it was.
        Input().PointerMove(Pixel({-5.f * i, 5.f * i}));
        test.Frame();
        // Looked at halfway, while the pointer is still down, because the routing belongs to the
        // running drag.
        if (i == 10) {
            EXPECT_FALSE(list.RouteToParent()) << "a diagonal drag stays with the inner list";
        }
    }
    EXPECT_EQ(ContentX(pager), Showing(0));
    EXPECT_NEAR(list.ContentPosition().y, 100, 1);
    Input().PointerUp(Pixel({-100, 100}));
    test.Frame();
}

TEST_F(ScrollPageTest, TheOlderGridPagerLaysOutItsPagesAndAsksItsListenerAboutEachView) {
    class Listener : public Component {
    public:
        // Answers true only for the two messages it knows. The page number is argument 2 of one,
        // the level argument 3 of the other; argument 4 is a shared flag through which the
        // listener tells the pager whether the level is enabled.
        bool Receive(std::string_view name, const Any& arg) override {
            if (name == "OnUpdatePage") return pages.push_back(*ParamAt<int>(arg, 2)), true;
            if (name != "OnUpdateLevel") return false;
            const int level = *ParamAt<int>(arg, 3);
            levels.push_back(level);
            *ParamAt<std::shared_ptr<bool>>(arg, 4).value() = level < 14;
            return true;
        }
        std::vector<int> pages, levels;
    };
    Object& screen = World().CreateObject("LevelScene");
    auto& listener = screen.Add<Listener>();
    auto& pager = MakePager<KitUIScrollPage>(0);
    pager.packageWidth = 3;
    pager.packageHeight = 2;
    pager.levelSize = {100, 120};
    pager.levelMargin = {20, 10};
    pager.listener = screen.Ref();
    pager.levelTemplate = [this](Object& page) -> Object& {
        return Box(page, "Level", {0, 0}, {100, 120}).GetObject();
    };
    // A page holds 3 * 2 = 6 levels, so 15 need 3 pages. The listener is asked about all 18 cells,
    // the three beyond the last level included.
    pager.BuildPages(15);
    EXPECT_EQ(pager.PageCount(), 3);
    EXPECT_EQ(listener.pages, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(listener.levels.size(), 18u);
    EXPECT_EQ(listener.levels.back(), 17);

    const auto views = pager.LevelViews(2);
    // Cells are 100 + 20 apart across and 120 + 10 down. Three columns centred on the page give x
    // of -120, 0 and 120, two rows give y of 65 and -65.
    EXPECT_EQ(views[0]->Get<RectTransform>()->AnchoredPosition(), glm::vec2(-120, 65));
    EXPECT_EQ(views[5]->Get<RectTransform>()->AnchoredPosition(), glm::vec2(120, -65));
    EXPECT_EQ(views[0]->LocalPosition().z, -1);
    // Page 2 starts at level 12, so view 1 is level 13, still enabled, and view 2 is level 14, the
    // first one refused.
    EXPECT_TRUE(views[1]->ActiveSelf());
    EXPECT_FALSE(views[2]->ActiveSelf()) << "level 14 and on were disabled by the listener";
}
