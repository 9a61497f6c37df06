/*
 * Sends key and pointer input through the engine and checks the escape event, the press events and
 * the figures drawn on a grid of three by three cells. The fixture puts both managers on one
 * object and runs a frame before the first input. Draw turns world points into pixels and strokes
 * through them; the pattern manager collects the cells passed and, on release, runs the action
 * registered for that figure.
 */
#include "KitTesting.h"

#include "ui/kit/input/InputManager.h"

#include <SDL_keycode.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace engine;
using kit_testing::KitTest;

namespace {

// Cell centres of the main camera's view (11.25 x 20 units): columns at -3.75, 0, 3.75, rows at -6.67, 0, 6.67.
constexpr float COLUMN = 3.75f;
constexpr float ROW = 20.f / 3;

// Takes 1 to 9, counted from the bottom left: cell 1 gives column -1 and row -1, so (-3.75,
// -6.67); cell 6 gives column 1 and row 0, so (3.75, 0).
glm::vec2 CellCentre(int cell) {
    const int column = (cell - 1) % 3 - 1, row = (cell - 1) / 3 - 1;
    return {static_cast<float>(column) * COLUMN, static_cast<float>(row) * ROW};
}

class InputPatternTest : public KitTest {
protected:
    InputPatternTest() {
        Object& managers = World().CreateObject("Input");
        managers.Add<InputManager>();
        patterns = &managers.Add<InputPatternManager>();
        test.Frame();
    }

    // Down in the first cell, through the others, up in the last; each point held for a few frames.
    void Draw(const std::vector<glm::vec2>& points) {
        // The list needs at least one point. The frames after each step let the managers see a
        // position before the next one replaces it.
        Input().PointerDown(WorldPixel(points.front()));
        test.Frames(2);
        for (size_t i = 1; i < points.size(); ++i) {
            Input().PointerMove(WorldPixel(points[i]));
            test.Frames(2);
        }
        Input().PointerUp(WorldPixel(points.back()));
        test.Frames(2);
    }

    InputPatternManager* patterns = nullptr;
};

}  // namespace

TEST_F(InputPatternTest, BackKeyReleasesCloserThanTheIntervalRaiseOneEscape) {
    struct Case {
        double apart;
        int escapes;
    };
    // The interval lies between these values: 0.5 s apart merges two releases into one escape, 0.7
    // s keeps both.
    for (const Case c : {Case{0.5, 1}, Case{0.7, 2}}) {
        int escapes = 0;
        auto counted = InputManager::Events().onEscape.Connect([&escapes] { ++escapes; });
        for (int press = 0; press < 2; ++press) {
            Input().KeyDown(SDLK_ESCAPE);
            test.Frame();
            Input().KeyUp(SDLK_ESCAPE);
            test.Frame();
            // Pressing and releasing has already used two frames, so they are taken off to keep
            // the releases exactly the given time apart.
            test.Advance(std::chrono::duration<double>(c.apart - 2 * testing_support::TestWorld::FRAME));
        }
        EXPECT_EQ(escapes, c.escapes) << c.apart << " s apart";
        test.Advance(std::chrono::seconds(1));
    }
}

TEST_F(InputPatternTest, PressEventsFollowTheFirstPointer) {
    std::vector<std::string> seen;
    auto& events = InputManager::Events();
    auto a = events.onMouseDown.Connect([&seen](glm::vec3) { seen.emplace_back("down"); });
    auto b = events.onMouseDrag.Connect([&seen](glm::vec3 at) {
        // Drags in a row are noted once, since their number depends on the steps of the stroke.
        if (seen.empty() || seen.back() != "drag") seen.emplace_back("drag");
        EXPECT_EQ(at.z, 0);
    });
    auto c = events.onMouseUp.Connect([&seen](glm::vec3) { seen.emplace_back("up"); });
    int held = 0;
    auto d = events.onMousePress.Connect([&held](glm::vec3) { ++held; });
    Stroke({100, 100}, {300, 100}, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_GE(held, 5);
}

TEST_F(InputPatternTest, FiguresAreTheCellsVisitedInOrder) {
    int called = 0;
    // Shared, because unregistering compares the action's identity: the caller has to keep this
    // pointer.
    auto action = std::make_shared<std::function<void()>>([&called] { ++called; });
    InputPatternManager::RegisterPattern("121", action);
    // The figure is already taken, so the first action stays and this one must not run.
    InputPatternManager::RegisterPattern("121", std::make_shared<std::function<void()>>([] { FAIL(); }));

    // Staying in a cell appends nothing; coming back appends it again.
    Draw({CellCentre(1), CellCentre(1) + glm::vec2(0.5f, 0), CellCentre(2), CellCentre(1)});
    EXPECT_EQ(patterns->Pattern(), "121");
    EXPECT_EQ(called, 1);

    // A figure begun between cells is no figure, whatever it passes through.
    Draw({{COLUMN / 2, 0}, CellCentre(1), CellCentre(2), CellCentre(1)});
    EXPECT_EQ(called, 1);
    EXPECT_EQ(patterns->Pattern(), "121") << "left as it was";

    // Let go between cells: nothing.
    Draw({CellCentre(1), CellCentre(2), CellCentre(1), {-COLUMN, -ROW / 2}});
    EXPECT_EQ(called, 1);

    InputPatternManager::UnRegisterPattern("121", std::make_shared<std::function<void()>>([] {}));
    Draw({CellCentre(1), CellCentre(2), CellCentre(1)});
    EXPECT_EQ(called, 2) << "only the very action unregisters it";
    InputPatternManager::UnRegisterPattern("121", action);
    Draw({CellCentre(1), CellCentre(2), CellCentre(1)});
    EXPECT_EQ(called, 2);
}

TEST_F(InputPatternTest, TheGridIsTheKeypadAndItsGapsBelongToNoCell) {
    for (int cell = 1; cell <= 9; ++cell) EXPECT_EQ(patterns->CellOf(glm::vec3(WorldPixel(CellCentre(cell)), 0)), cell);
    EXPECT_EQ(patterns->CellOf(glm::vec3(WorldPixel({COLUMN / 2, 0}), 0)), InputPatternManager::NO_CELL);
    // A cell reaches at least 1.5 units sideways from its centre but less than 1.6, while the next
    // column's border is 1.875 away. The rest is gap.
    EXPECT_EQ(patterns->CellOf(glm::vec3(WorldPixel(CellCentre(9) + glm::vec2(1.5f, 0)), 0)), 9);
    EXPECT_EQ(patterns->CellOf(glm::vec3(WorldPixel(CellCentre(9) + glm::vec2(1.6f, 0)), 0)),
              InputPatternManager::NO_CELL);
}
