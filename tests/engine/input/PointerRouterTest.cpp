/*
 * Feeds pointer, wheel, key and SDL events into a test world and checks which handlers hear them,
 * and in what order. The fixture places colliders with recorders on them, turns world positions
 * into pixels through its main camera, and hands those pixels to the driver or straight to the
 * Input service. The recorders append to one shared journal, which a test compares with the
 * expected list and clears before its next stage. Calls made straight on Input are followed by a
 * frame before their effect is read. The last two tests leave the fixture aside and question Input
 * itself.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "testing/Driver.h"
#include "testing/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One list for all recorders, so that the order of events between different objects is compared
// too, not only what a single object heard.
std::vector<std::string> journal;

// The kind's numeric value is the index, so the names must stand in the same order as the kinds in
// PointerEventKind. A new kind needs its name at the matching place here.
const char* KindName(PointerEventKind kind) {
    static const char* const NAMES[] = {"Enter",     "Exit", "Down",    "Up",    "Click",
                                        "BeginDrag", "Drag", "EndDrag", "Scroll"};
    return NAMES[static_cast<int>(kind)];
}

// Writes every event it takes into the journal as "label.Kind".
class Recorder : public Component, public PointerHandler {
public:
    // An empty list of kinds means that the recorder handles everything. Target treats an empty
    // list differently: it adds no recorder at all.
    explicit Recorder(std::string label, std::vector<PointerEventKind> kinds = {})
        : label(std::move(label)), kinds(std::move(kinds)) {}
    // The answer decides where an event ends up: a kind refused here can still go to a handler on
    // an ancestor, as the Icon and Panel test shows.
    bool Handles(PointerEventKind kind) const override {
        return kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    }
    void OnPointerEnter(PointerEvent& event) override { Write(event); }
    void OnPointerExit(PointerEvent& event) override { Write(event); }
    void OnPointerDown(PointerEvent& event) override { Write(event); }
    void OnPointerUp(PointerEvent& event) override { Write(event); }
    void OnPointerClick(PointerEvent& event) override { Write(event); }
    void OnBeginDrag(PointerEvent& event) override { Write(event); }
    void OnDrag(PointerEvent& event) override { Write(event); }
    void OnEndDrag(PointerEvent& event) override { Write(event); }
    void OnScroll(PointerEvent& event) override { Write(event); }

private:
    // The name comes from the event's own kind and not from the method that was called, so an
    // event sent to the wrong method would still be recorded under the kind it carries.
    void Write(const PointerEvent& event) { journal.push_back(label + "." + KindName(event.kind)); }
    std::string label;
    std::vector<PointerEventKind> kinds;
};

// The default for Target. With clicks alone, a successful tap leaves exactly one entry per
// recorder it reaches, which keeps the expected journals short.
const std::vector<PointerEventKind> CLICKS = {PointerEventKind::Click};

// A drawable that draws nothing: only its sorting order matters here.
class Blank : public Drawable {
public:
    Rect LocalRect() const override { return {}; }
    void Emit(DrawSink&) const override {}
};

class PointerRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        // The mask holds layer 0 only. Targets on other layers need a second camera or a wider
        // mask before they can be hit.
        camera = &MakeCamera("Camera", 0, 1u << 0);
    }

    Camera& MakeCamera(std::string name, float depth, uint32_t mask) {
        Object& object = World().CreateObject(std::move(name));
        auto& made = object.Add<Camera>();
        made.SetMode(ScaleMode::FitWidth);
        made.SetDepth(depth);
        made.SetCullingMask(mask);
        return made;
    }

    // A 2 x 2 unit box at (x, y, z) on a layer, with a recorder of clicks (or of `kinds`).
    Object& Target(std::string name, glm::vec3 at, int layer = 0, std::vector<PointerEventKind> kinds = CLICKS,
                   Object* parent = nullptr) {
        // The name is copied here, not moved as in MakeCamera, because the recorder needs it again
        // as its label.
        Object& object = World().CreateObject(name, parent);
        object.SetLayer(layer);
        object.SetLocalPosition(at);
        // The box is centred on the object: a target at x = 1.5 covers 0.5 to 2.5.
        object.Add<BoxCollider>().SetSize({2, 2, 0});
        // With no kinds the object keeps its collider but has no handler, which makes it a pure
        // blocker.
        if (!kinds.empty()) object.Add<Recorder>(name, kinds);
        return object;
    }

    // The fixture's camera does the conversion for the popup on layer 3 as well. That works
    // because both cameras stand at the same place with the same scale mode.
    glm::vec2 Pixel(glm::vec2 world) const { return camera->WorldToScreen({world.x, world.y, 0}); }
    engine::World& World() { return test.World(); }
    Input& GetInput() { return World().Service<Input>(); }

    testing_support::TestWorld test;
    // Must stay below the test world: members are built in the order they are declared, and the
    // driver is given a reference to it.
    testing_support::Driver driver{test};
    Camera* camera = nullptr;
};

using Journal = std::vector<std::string>;

}  // namespace

// The camera of greater depth is asked first, and a hit there ends the search. So the first tap
// reaches Popup and not World, the second falls through to Aside on the main camera, and the third
// reaches World because the popup camera is disabled.
TEST_F(PointerRouterTest, TheTopCameraWithAHitBlocksTheOnesBelow) {
    Target("World", {0, 0, 0});
    Camera& popupCamera = MakeCamera("PopupCamera", 5, 1u << 3);
    Target("Popup", {0, 0, 0}, 3);
    Target("Aside", {4, 0, 0}, 0);

    driver.TapAt(Pixel({0, 0}));
    driver.TapAt(Pixel({4, 0}));  // the popup camera has nothing there
    popupCamera.SetEnabled(false);
    driver.TapAt(Pixel({0, 0}));
    EXPECT_EQ(journal, (Journal{"Popup.Click", "Aside.Click", "World.Click"}));

    // One camera's hits, limited to some layers (tiles on their own layer, say).
    Object& tile = Target("Tile", {0, 0, -1}, 10);
    // Without layer 10 in its mask the camera would not see the tile, whatever layers the hit test
    // asks for.
    camera->SetCullingMask(camera->CullingMask() | 1u << 10);
    const PointerRouter& router = GetInput().Router();
    EXPECT_EQ(router.HitTest(*camera, Pixel({0, 0})).object, &tile);
    // The tile at z = -1 lies nearer than World, so only the layer argument can make World the
    // answer here.
    EXPECT_EQ(router.HitTest(*camera, Pixel({0, 0}), 1u << 0).object->Name(), "World");
    EXPECT_FALSE(router.HitTest(*camera, Pixel({4, 4}), 1u << 10));
}

TEST_F(PointerRouterTest, TheTopmostTargetIsTheNearestThenTheLaterDrawn) {
    struct Case {
        const char* what;
        float zA, zB;
        int orderA, orderB;
        const char* winner;
    };
    // A smaller z is nearer. The rows go down the chain of tie-breaks: depth decides first, then
    // the sorting order, then the place in the tree, where B comes later because it is created
    // second.
    const Case cases[] = {
        {"nearer wins though drawn first", -1, 0, 0, 0, "A"},
        {"nearer wins against sorting order", 0, -1, 5, 0, "B"},
        {"same depth: higher sorting order", 0, 0, 3, 1, "A"},
        {"same depth and order: later in the tree", 0, 0, 0, 0, "B"},
    };
    for (const Case& c : cases) {
        journal.clear();
        Object& a = Target("A", {0, 0, c.zA});
        a.Add<Blank>().SetSortingOrder(c.orderA);
        Object& b = Target("B", {0.5f, 0, c.zB});
        b.Add<Blank>().SetSortingOrder(c.orderB);
        // x = 0.2 lies in both boxes, as A covers -1 to 1 and B covers -0.5 to 1.5, so the winner
        // depends on the ordering alone.
        driver.TapAt(Pixel({0.2f, 0}));
        EXPECT_EQ(journal, (Journal{std::string(c.winner) + ".Click"})) << c.what;
        // Both go at once, with no frame needed, so that the next row's tap finds only its own
        // pair.
        World().DestroyImmediate(a);
        World().DestroyImmediate(b);
    }
}

// A hit is settled by the collider alone. The blocker at z = -1 is the topmost target, and since
// nothing on it handles the click, the click is lost instead of passing to the button behind it.
TEST_F(PointerRouterTest, ABlockerWithoutHandlersSwallowsThePress) {
    Target("Button", {0, 0, 0});
    Object& blocker = Target("Blocker", {0, 0, -1}, 0, {});
    blocker.Get<BoxCollider>()->SetSize({100, 100, 0});
    driver.TapAt(Pixel({0, 0}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(GetInput().Router().HitTest(Pixel({0, 0})).object, &blocker);
    blocker.SetActive(false);
    driver.TapAt(Pixel({0, 0}));
    EXPECT_EQ(journal, (Journal{"Button.Click"}));
}

// Two switches with different results. A group that does not block is skipped by the hit test, so
// the tap reaches Below. A group that blocks but is not interactable is still hit, so neither
// target hears the tap.
TEST_F(PointerRouterTest, AlphaGroupsMakeASubtreeTransparentOrDeadButBlocking) {
    Target("Below", {0, 0, 0});
    Object& group = World().CreateObject("Group");
    auto& alpha = group.Add<AlphaGroup>();
    Target("Above", {0, 0, -1}, 0, CLICKS, &group);

    alpha.SetBlocksPointer(false);
    driver.TapAt(Pixel({0, 0}));
    EXPECT_EQ(journal, (Journal{"Below.Click"}));

    journal.clear();
    alpha.SetBlocksPointer(true);
    alpha.SetInteractable(false);
    driver.TapAt(Pixel({0, 0}));
    EXPECT_TRUE(journal.empty());

    alpha.SetInteractable(true);
    driver.TapAt(Pixel({0, 0}));
    EXPECT_EQ(journal, (Journal{"Above.Click"}));
}

TEST_F(PointerRouterTest, ATargetOutsideItsClipIsNotHit) {
    Object& clipper = World().CreateObject("Viewport");
    // The area is given as x, y, width and height, so the clip runs from -1 to 1 both ways.
    // HalfOut covers 0.5 to 2.5, but only its part up to 1 can be hit: 0.8 reaches it and 2.0 does
    // not.
    clipper.Add<RectClip>().SetArea({-1, -1, 2, 2});
    Target("Inside", {0, 0, 0}, 0, CLICKS, &clipper);
    Target("HalfOut", {1.5f, 0, 0}, 0, CLICKS, &clipper);
    driver.TapAt(Pixel({0.8f, 0}));  // both boxes; the later one wins
    driver.TapAt(Pixel({2.0f, 0}));  // only HalfOut's box, outside the clip
    EXPECT_EQ(journal, (Journal{"HalfOut.Click"}));
}

// The search up the tree is made for each kind separately. Icon takes Down, so Panel never hears
// it, while Up and Click climb to Panel, which has no collider of its own.
TEST_F(PointerRouterTest, EventsGoToTheNearestAncestorThatHandlesThem) {
    Object& panel = World().CreateObject("Panel");
    panel.Add<Recorder>(
        "Panel", std::vector<PointerEventKind>{PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Click});
    Object& icon = Target("Icon", {0, 0, 0}, 0, {PointerEventKind::Down}, &panel);
    driver.TapAt(Pixel({0, 0}));
    EXPECT_EQ(journal, (Journal{"Icon.Down", "Panel.Up", "Panel.Click"}));
    (void)icon;
}

TEST_F(PointerRouterTest, AClickNeedsTheReleaseOverThePressedTargetAndNoDrag) {
    Target("A", {0, 0, 0}, 0, {PointerEventKind::Up, PointerEventKind::Click});
    Target("B", {4, 0, 0}, 0, {PointerEventKind::Up, PointerEventKind::Click});
    const glm::vec2 at = Pixel({0, 0});

    driver.Drag(at, Pixel({4, 0}), 0.2);  // released over B: no drag handler, so no drag either
    // The release goes to the target that was pressed, not to the one under the pointer, so B
    // hears nothing although the pointer ends over it.
    EXPECT_EQ(journal, (Journal{"A.Up"}));

    journal.clear();
    Object& dragged = Target(
        "D", {0, 4, 0}, 0,
        {PointerEventKind::Click, PointerEventKind::BeginDrag, PointerEventKind::Drag, PointerEventKind::EndDrag});
    const glm::vec2 d = Pixel({0, 4});
    const float threshold = PointerRouter::DRAG_THRESHOLD;
    // One pixel short of the threshold the press still counts as a click. One pixel beyond it, the
    // next drag gives a begin and an end and no click.
    driver.Drag(d, d + glm::vec2(threshold - 1, 0), 0.05);
    EXPECT_EQ(journal, (Journal{"D.Click"}));

    journal.clear();
    // The drag is so short that it begins and ends without a Drag event between the two.
    driver.Drag(d, d + glm::vec2(threshold + 1, 0), 1.0 / 60);
    EXPECT_EQ(journal, (Journal{"D.BeginDrag", "D.EndDrag"}));

    // The threshold grows with the screen's density.
    journal.clear();
    World().Service<Screen>().SetDpi(PointerRouter::REFERENCE_DPI * 2);
    // The same distance that was a drag above is now below the threshold, so it is a click again.
    driver.Drag(d, d + glm::vec2(threshold + 1, 0), 1.0 / 60);
    EXPECT_EQ(journal, (Journal{"D.Click"}));
    (void)dragged;
}

TEST_F(PointerRouterTest, EnterAndExitFollowTheMouseAndAFingerLeavesWhenItLifts) {
    const std::vector<PointerEventKind> hover = {PointerEventKind::Enter, PointerEventKind::Exit};
    Target("A", {0, 0, 0}, 0, hover);
    Target("B", {4, 0, 0}, 0, hover);
    GetInput().PointerMove(Pixel({0, 0}), PointerKind::Mouse);
    test.Frame();
    GetInput().PointerMove(Pixel({4, 0}), PointerKind::Mouse);
    test.Frame();
    GetInput().PointerMove(Pixel({0, 5}), PointerKind::Mouse);
    test.Frame();
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "B.Enter", "B.Exit"}));

    // Something moving under a still mouse enters and leaves too.
    journal.clear();
    Object& mover = Target("M", {0, 5, 0}, 0, hover);
    // The mouse still rests at (0, 5) and is not moved here. The frame itself looks again at what
    // lies beneath it.
    test.Frame();
    mover.SetLocalPosition({0, 9, 0});
    test.Frame();
    EXPECT_EQ(journal, (Journal{"M.Enter", "M.Exit"}));

    journal.clear();
    // Takes the mouse away first, so that A's Enter and Exit below can come only from the finger's
    // tap.
    GetInput().PointerLeave();
    test.Frame();
    GetInput().PointerMove(Pixel({0, 0}));  // a finger that is not down is nowhere
    test.Frame();
    driver.TapAt(Pixel({0, 0}));
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit"}));
}

TEST_F(PointerRouterTest, WheelGoesToTheScrollHandlerUnderTheMouse) {
    Target("List", {0, 0, 0}, 0, {PointerEventKind::Scroll});
    driver.Wheel(Pixel({0, 0}), {0, -1});
    driver.Wheel(Pixel({5, 5}), {0, -1});
    EXPECT_EQ(journal, (Journal{"List.Scroll"}));
}

TEST_F(PointerRouterTest, HandlersDestroyedMidPressAreSkipped) {
    Object& a = Target("A", {0, 0, 0}, 0, {PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Click});
    // The press is made by hand, because TapAt would leave no room to destroy the target between
    // press and release.
    GetInput().PointerDown(Pixel({0, 0}));
    test.Frame();
    a.Destroy();
    test.Frame();
    GetInput().PointerUp(Pixel({0, 0}));
    test.Frame();
    EXPECT_EQ(journal, (Journal{"A.Down"}));
}

TEST_F(PointerRouterTest, AThrowingHandlerEndsOnlyItsOwnCall) {
    // Handles clicks only, so the Up before it still reaches the recorder on the same object.
    struct Thrower : Component, PointerHandler {
        bool Handles(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
        void OnPointerClick(PointerEvent&) override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> errors;
    // The log handler is global and holds a reference to the local list, so it must be taken off
    // again before this test returns.
    Log::SetHandler([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    Target("Bad", {0, 0, 0}, 0, {PointerEventKind::Up}).Add<Thrower>();
    Target("Good", {4, 0, 0});
    driver.TapAt(Pixel({0, 0}));
    driver.TapAt(Pixel({4, 0}));
    Log::SetHandler(nullptr);
    // Good.Click shows that the exception was contained and the router goes on working for the
    // next tap.
    EXPECT_EQ(journal, (Journal{"Bad.Up", "Good.Click"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad"), std::string::npos);
}

TEST(Input, KeysAndTheBackKeyAnswerForOneFrame) {
    testing_support::TestWorld test;
    Input& input = test.World().Service<Input>();
    input.KeyDown(SDLK_ESCAPE);
    test.Frame();
    EXPECT_TRUE(input.BackPressed());
    EXPECT_TRUE(input.KeyHeld(SDLK_ESCAPE));
    // A second frame without new input ends the pressed state, while the key itself stays held
    // until KeyUp.
    test.Frame();
    EXPECT_FALSE(input.BackPressed());
    input.KeyUp(SDLK_ESCAPE);
    test.Frame();
    EXPECT_TRUE(input.BackReleased());
    EXPECT_FALSE(input.KeyHeld(SDLK_ESCAPE));

    // The system back key is the back key too; a press and release between two frames count both.
    input.KeyDown(SDLK_AC_BACK);
    input.KeyUp(SDLK_AC_BACK);
    test.Frame();
    EXPECT_TRUE(input.BackPressed());
    EXPECT_TRUE(input.BackReleased());

    // What a screen sees in its Update when the driver goes back: one release, on one frame.
    struct BackCounter : Component {
        // The bool adds 0 or 1, so the sum counts the frames on which the release was reported.
        // The three extra frames below would raise it above 1 if the release lasted.
        void Update() override { released += GetWorld().Service<Input>().BackReleased(); }
        int released = 0;
    };
    auto& counter = test.World().CreateObject("Screen").Add<BackCounter>();
    testing_support::Driver driver(test);
    driver.Back();
    test.Frames(3);
    EXPECT_EQ(counter.released, 1);
}

TEST(Input, SdlEventsBecomeOnePointerInScreenPixels) {
    testing_support::TestWorld test;
    Input& input = test.World().Service<Input>();
    Screen& screen = test.World().Service<Screen>();
    // The screen is at most 3:4 wide: 1920 high gives 1440, and half of the remaining 560 is 280
    // on either side.
    screen.SetWindowSize(2000, 1920);  // side bands of 280 pixels
    ASSERT_EQ(screen.OffsetX(), 280);

    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    // The mouse position is in the window, the pointer's in the screen: 820 - 280 = 540.
    event.button.x = 820;
    event.button.y = 100;
    input.SetPixelsPerPoint(1);
    input.HandleEvent(event);
    test.Frame();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 100));
    event.type = SDL_MOUSEBUTTONUP;
    input.HandleEvent(event);
    test.Frame();
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_TRUE(input.PointerPresent());  // a mouse stays where it is

    // A touch's mouse echo is ignored; the first finger is the pointer and a second one is not.
    SDL_Event echo{};
    echo.type = SDL_MOUSEBUTTONDOWN;
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    input.HandleEvent(echo);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 * 2000 - 280 = 720 and 0.25 *
    // 1920 = 480.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    input.HandleEvent(finger);
    SDL_Event second = finger;
    second.tfinger.fingerId = 8;
    // Were this finger taken for the pointer, x would read 0.9 * 2000 - 280 = 1520 instead of 720.
    second.tfinger.x = 0.9f;
    input.HandleEvent(second);
    test.Frame();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(720, 480));
    second.type = SDL_FINGERUP;
    input.HandleEvent(second);
    test.Frame();
    EXPECT_TRUE(input.PointerHeld());
    finger.type = SDL_FINGERUP;
    input.HandleEvent(finger);
    test.Frame();
    EXPECT_FALSE(input.PointerHeld());
    // Unlike the mouse above, a finger that lifts leaves no pointer behind.
    EXPECT_FALSE(input.PointerPresent());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.repeat = 1;  // a held key's repeats are no presses
    input.HandleEvent(key);
    test.Frame();
    EXPECT_FALSE(input.BackPressed());
}
