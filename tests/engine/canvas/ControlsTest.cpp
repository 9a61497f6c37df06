/*
 * Plays pointer input against buttons and toggles on a test canvas and checks their look, their
 * state and the events they send. Input arrives in two ways: raw PointerDown, PointerMove and
 * PointerUp calls, with frames run between them to observe a press half done, and the driver's
 * whole gestures. Positions are given in canvas units and turned into pixels by Pixel, which holds
 * only for the design screen. The half-size window test therefore uses literal pixels.
 */
#include "CanvasTesting.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

#include <gtest/gtest-spi.h>

using namespace engine;
using canvas_testing::Blank;
using canvas_testing::CanvasTest;

namespace {

// Sets up one button named Play at the canvas's centre, with a Blank on the same object to show
// the tint and a counter for its clicks.
class ButtonTest : public CanvasTest {
protected:
    ButtonTest() {
        Object& object = Box("Play", {0, 0}, {200, 100}).GetObject();
        face = &object.Add<Blank>();
        button = &object.Add<Button>();
        // Scale and tint are set to values clearly different from rest (1 and white), so a press
        // look that is missing or left behind shows up.
        button->SetPressScale(1.1f);
        button->SetPressTint({0.5f, 0.5f, 0.5f, 1});
        clicks = button->onClick.Connect([this] { ++clicked; });
    }
    Input& GetInput() { return World().Service<Input>(); }

    Blank* face = nullptr;
    Button* button = nullptr;
    // As a member of the derived fixture, the connection is destroyed before the world held by the
    // base class.
    Subscription clicks;
    int clicked = 0;
};

}  // namespace

TEST_F(ButtonTest, PressingShowsThePressLookAndReleasingClicks) {
    GetInput().PointerDown(Pixel({0, 0}));
    // Ten frames give the press look time to arrive in full before it is measured.
    test.Frames(10);
    EXPECT_TRUE(button->ShowsPress());
    EXPECT_NEAR(button->GetObject().LocalScale().x, 1.1f, 1e-5);
    EXPECT_NEAR(face->GetColor().r, 0.5f, 1e-5);
    EXPECT_EQ(clicked, 0);
    GetInput().PointerUp(Pixel({0, 0}));
    test.Frames(10);
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(button->ShowsPress());
    EXPECT_NEAR(button->GetObject().LocalScale().x, 1, 1e-5);
    EXPECT_EQ(face->GetColor(), Color(1, 1, 1, 1));

    EXPECT_TRUE(driver.Press("Play"));
    EXPECT_EQ(clicked, 2);
}

TEST_F(ButtonTest, DraggedOffItLetsGoOfTheLookAndReleasingOutsideDoesNothing) {
    GetInput().PointerDown(Pixel({0, 0}));
    test.Frames(10);
    // 300 units above the centre is well outside the button, whose top edge is at 50.
    GetInput().PointerMove(Pixel({0, 300}));
    test.Frames(10);
    EXPECT_FALSE(button->ShowsPress());
    EXPECT_NEAR(button->GetObject().LocalScale().x, 1, 1e-5);
    GetInput().PointerUp(Pixel({0, 300}));
    test.Frame();
    EXPECT_EQ(clicked, 0);
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresPressesAndADisabledOneRestsAtOnce) {
    button->SetInteractable(false);
    // Press still returns true: it tells that the tap reached the object, not that the button
    // clicked.
    EXPECT_TRUE(driver.Press("Play"));
    EXPECT_EQ(clicked, 0);
    EXPECT_FALSE(button->ShowsPress());

    button->SetInteractable(true);
    GetInput().PointerDown(Pixel({0, 0}));
    test.Frames(3);
    button->SetEnabled(false);
    // No frame runs between disabling and these checks, so the look has to reset inside SetEnabled
    // instead of easing back.
    EXPECT_NEAR(button->GetObject().LocalScale().x, 1, 1e-5);
    EXPECT_EQ(face->GetColor(), Color(1, 1, 1, 1));
}

TEST_F(ButtonTest, OnAHalfSizeWindowThePressLandsWhereTheButtonIsDrawn) {
    // Moves the box from the centre into the bottom right corner, with both its anchors and its
    // pivot there.
    Box("Corner", {0, 0}, {100, 100}).Set({1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100});
    // Adds 10 where Play adds 1, so the single counter tells which button was hit: 1, then 11,
    // then 21.
    Subscription corner = World().FindObject("Corner")->Add<Button>().onClick.Connect([this] { clicked += 10; });
    World().Service<Screen>().SetWindowSize(540, 960);
    // The canvas refits to the new window on a frame; tapping before it would test the old layout.
    test.Frame();
    driver.TapAt({270, 480});
    EXPECT_EQ(clicked, 1);
    driver.TapAt({520, 940});  // 20 screen pixels are 40 canvas units in from the corner
    EXPECT_EQ(clicked, 11);
    EXPECT_TRUE(driver.Press("Corner"));
    EXPECT_EQ(clicked, 21);
}

TEST_F(ButtonTest, PressByNameSaysWhyItCannot) {
    // The macro catches the failure that Press reports and passes only if its message contains the
    // given text.
    EXPECT_NONFATAL_FAILURE(driver.Press("Missing"), "there is no such object");
    Box("Hidden", {0, 400}, {100, 100}).GetObject().SetActive(false);
    EXPECT_NONFATAL_FAILURE(driver.Press("Hidden"), "inactive");
    // Box makes a pointer target, and this one covers the whole screen in front of Play. The
    // message has to name what is in the way by its path.
    Box("Curtain", {0, 0}, {1080, 1920});
    EXPECT_NONFATAL_FAILURE(driver.Press("Play"), "Canvas/Curtain");
    EXPECT_EQ(clicked, 0);
}

namespace {

class ToggleTest : public CanvasTest {
protected:
    Toggle& MakeToggle(std::string name, glm::vec2 at) {
        Object& object = Box(name, at, {200, 80}).GetObject();
        auto& toggle = object.Add<Toggle>();
        Object& mark = Box(object, name + "Mark", {0, 0}, {40, 40}).GetObject();
        // Box turns the pointer on, and the mark lies over the middle of its toggle, just where a
        // tap lands.
        mark.Get<RectTransform>()->SetPointerTarget(false);
        toggle.SetGraphic(&mark);
        return toggle;
    }
};

}  // namespace

TEST_F(ToggleTest, AClickFlipsItAndAGroupKeepsOneOn) {
    Toggle& music = MakeToggle("Music", {0, 200});
    Toggle& sound = MakeToggle("Sound", {0, 0});
    std::vector<bool> told;
    Subscription listening = music.onValueChanged.Connect([&](bool on) { told.push_back(on); });

    driver.Press("Music");
    EXPECT_TRUE(music.IsOn());
    // Finding the mark by name stands for its being shown: the lookup succeeds while the toggle is
    // on and fails once it is off.
    EXPECT_TRUE(World().FindObject("MusicMark"));
    driver.Press("Music");
    EXPECT_FALSE(music.IsOn());
    EXPECT_FALSE(World().FindObject("MusicMark"));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    auto& group = World().CreateObject("Tabs").Add<ToggleGroup>();
    // Both toggles are off when they join, so what follows comes from the presses alone.
    music.SetGroup(&group);
    sound.SetGroup(&group);
    driver.Press("Music");
    driver.Press("Sound");
    EXPECT_FALSE(music.IsOn());
    EXPECT_TRUE(sound.IsOn());
    driver.Press("Sound");  // the one that is on stays on
    EXPECT_TRUE(sound.IsOn());
    EXPECT_EQ(group.Active(), &sound);
}

TEST_F(ToggleTest, ASlidingSwitchFollowsTheSideOfItsCentreOnceTheFingerHasGoneFarEnough) {
    Toggle& toggle = MakeToggle("Switch", {0, 0});
    toggle.SetSlideToSwitch(true);
    // 0.3 world units are 28.8 pixels of the design screen.
    driver.Drag(Pixel({10, 0}), Pixel({35, 0}), 0.2);
    // The finger ends right of the centre but has moved only 25 pixels, less than the 28.8 needed.
    EXPECT_FALSE(toggle.IsOn());
    driver.Drag(Pixel({10, 0}), Pixel({60, 0}), 0.2);  // began right of the centre: still turns on
    EXPECT_TRUE(toggle.IsOn());                        // and the release is no click that flips it back
    driver.Drag(Pixel({60, 0}), Pixel({-60, 0}), 0.2);
    EXPECT_FALSE(toggle.IsOn());
    driver.Drag(Pixel({-80, 0}), Pixel({-30, 0}), 0.2);  // far enough, but left of the centre
    // The switch was off already, so this also shows that the release after a 50-pixel slide does
    // not count as a click, which would turn it on.
    EXPECT_FALSE(toggle.IsOn());
}
