/*
 * Checks a popup built from the shared frame through its whole life: built, opened by name,
 * tapped, closed with an answer. Build must run before the popup is shown, because it makes the
 * frame under the name that ShowPopup looks for and then enters the scene. The controls' callbacks
 * write to members of the fixture, and each test compares these with the taps it made. Time is
 * advanced by hand, since the frame refuses taps while it flies in and once it has begun to close.
 */
#include "ui/UiTesting.h"

#include "ui/buttons/IOSSwitch.h"
#include "ui/buttons/TouchItem.h"
#include "ui/skin/PopupFrame.h"
#include "ui/sound/SoundHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"

#include <optional>

using namespace std::chrono_literals;
using ui_testing::NotingPopup;

namespace {

class PopupFrameTest : public ui_testing::UiTest {
protected:
    void Build() {
        auto frame = PopupFrame::Make("AskPopup", "Keep going?");
        handler = &frame.root.Add<NotingPopup>();
        popup = &frame.frame;
        frame.view.Text("Message", "The board has no free pair. Shuffle it?")
            .Switch("Music", "Music", true, [this](bool on) { music.push_back(on); })
            .Buttons({{"Shuffle", "Shuffle",
                       [this] {
                           ++shuffles;
                           popup->Close(std::string("Shuffle"));
                       },
                       skin::ButtonColour::Orange, "Icons/Video"},
                      {"Later", "Later", [this] { ++laters; }, skin::ButtonColour::Blue, ""}});
        Enter();
    }

    // The popup has landed after this second, so the tests that use Open can tap its controls at
    // once.
    void Open() {
        Korvane::Scene::ShowPopup("AskPopup", {}, [this](const engine::Any& answer) { result = answer; });
        driver.Advance(1s);
    }

    NotingPopup* handler = nullptr;
    PopupFrame* popup = nullptr;
    // Empty until the popup has answered, which keeps no answer apart from an answer of false.
    std::optional<engine::Any> result;
    std::vector<bool> music;
    int shuffles = 0;
    int laters = 0;
};

}  // namespace

TEST_F(PopupFrameTest, OpensByNameWithItsSoundsAndTheCloseAnswersFalse) {
    Build();
    Korvane::Scene::ShowPopup("AskPopup", {}, [this](const engine::Any& answer) { result = answer; });
    test.Frame();
    EXPECT_TRUE(SoundHelper::IsPlaying("easein"));
    EXPECT_EQ(handler->entered, 1);
    driver.Advance(1s);
    // IsPopupShowing() is true only during the fly-in and is false again here, although the popup
    // is open; IsPopupOpen() is what tells whether it is still there.
    ASSERT_FALSE(Korvane::Scene::IsPopupShowing());
    EXPECT_TRUE(Find("PlayScene")) << "the scene under the popup stays on screen";
    EXPECT_NEAR(glm::length(Find("Panel")->LocalPosition()), 0, 0.5f);

    ASSERT_TRUE(driver.Press("Close"));
    EXPECT_TRUE(SoundHelper::IsPlaying("easeout"));
    driver.Advance(1s);
    ASSERT_TRUE(result.has_value());
    // The fallback is true, so an answer of another type than bool fails the check and doesn't
    // pass as false.
    EXPECT_EQ(engine::AnyAs<bool>(*result).value_or(true), false);
    EXPECT_FALSE(Korvane::Scene::IsPopupOpen());
    EXPECT_EQ(handler->left, 1);
}

TEST_F(PopupFrameTest, TapsDoNothingWhileItFliesInOrOnceItHasBegunToClose) {
    Build();
    Korvane::Scene::ShowPopup("AskPopup", {}, [this](const engine::Any& answer) { result = answer; });
    test.Frames(20);
    ASSERT_TRUE(Korvane::Scene::IsPopupShowing());
    // The button may be anywhere on its way in; a tap at its present place must not count.
    driver.Press("Later");
    EXPECT_EQ(laters, 0);
    driver.Advance(1s);

    ASSERT_TRUE(driver.Press("Shuffle"));
    EXPECT_EQ(shuffles, 1);
    EXPECT_TRUE(popup->IsClosing());
    // Close has begun but the popup is still on screen, so these taps may land on its buttons and
    // must not run their callbacks, nor change the answer.
    driver.Press("Later");
    driver.Press("Shuffle");
    EXPECT_EQ(shuffles, 1);
    EXPECT_EQ(laters, 0);
    driver.Advance(1s);
    EXPECT_EQ(engine::AnyAs<std::string>(*result).value_or(""), "Shuffle");
}

TEST_F(PopupFrameTest, ATapOnOneControlDoesNothingWhileAnotherIsStillHeld) {
    Build();
    Open();
    const auto held = driver.CentreOnScreen(*Find("Later"));
    ASSERT_TRUE(held);
    auto* later = Find("Later")->Get<TouchItem>();
    auto* shuffle = Find("Shuffle")->Get<TouchItem>();
    // The pointer is pressed and lifted by hand, since the test needs to look at the popup while
    // the finger is still down.
    driver.GetInput().PointerDown(*held);
    test.Frame();
    ASSERT_TRUE(later->IsPressed());
    // While Later is held, the frame refuses a tap on Shuffle; the release of Later then counts as
    // its own tap and frees the other control again.
    EXPECT_FALSE(popup->AllowsTap(*shuffle));
    EXPECT_EQ(laters, 0);  // a button acts when the finger lifts
    driver.GetInput().PointerUp(*held);
    test.Frame();
    EXPECT_EQ(laters, 1);
    EXPECT_TRUE(popup->AllowsTap(*shuffle));
}

// The look the skin promises: every control is named, big enough to tap, and no text is too small.
TEST_F(PopupFrameTest, EveryControlIsATapTargetOfAtLeast120AndEveryTextAtLeast34) {
    Build();
    Open();
    for (TouchItem* item : Find("AskPopup")->GetAllInChildren<TouchItem>()) {
        const auto* rect = item->GetObject().Get<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << item->GetObject().Name();
        EXPECT_GE(rect->Size().x, skin::TAP_MIN) << item->GetObject().Name();
        EXPECT_GE(rect->Size().y, skin::TAP_MIN) << item->GetObject().Name();
    }
    for (engine::TextRenderer* text : Find("AskPopup")->GetAllInChildren<engine::TextRenderer>())
        EXPECT_GE(text->ShownFontSize(), 34.f) << text->GetObject().Name() << ": " << text->Text();
    // The panel holds its content: the last row ends above the panel's lower rim.
    const auto* panel = Find("Panel")->Get<engine::RectTransform>();
    const auto* row = Find("Row")->Get<engine::RectTransform>();
    // The panel's origin is taken as its centre, so its lower edge lies at minus half its height.
    // The row must end above that edge plus the rim, with 1 unit of slack.
    EXPECT_GT(row->RectInParent().y, -panel->Size().y / 2 + skin::PANEL_RIM - 1);
}

TEST_F(PopupFrameTest, TheSwitchFlipsOnATapAndFollowsADragToEitherSide) {
    Build();
    Open();
    auto* toggle = Find("Music")->Get<IOSSwitch>();
    ASSERT_TRUE(toggle->IsOn());
    ASSERT_TRUE(driver.Press("Music"));
    driver.Advance(0.5s);
    EXPECT_FALSE(toggle->IsOn());
    // Only the tap is recorded: setting the switch to on while building didn't call the callback.
    EXPECT_EQ(music, std::vector<bool>{false});

    // A drag of 0.3 units or less decides nothing (its release is a tap); a long one ends on the side
    // the finger is on, however it began, and its release is no tap.
    const glm::vec2 centre = *driver.CentreOnScreen(*Find("Music"));
    // This drag covers just 25 pixels, so it counts as a tap and flips the switch from off to on.
    driver.Drag(centre + glm::vec2(-20, 0), centre + glm::vec2(5, 0), 0.3);
    driver.Advance(0.5s);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(music, (std::vector<bool>{false, true}));
    // The finger starts right of the centre and ends 60 pixels left of it, so the switch goes off.
    // If the release also counted as a tap, it would flip back and `music` would hold an extra
    // entry.
    driver.Drag(centre + glm::vec2(40, 0), centre + glm::vec2(-60, 0), 0.4);
    driver.Advance(0.5s);
    EXPECT_FALSE(toggle->IsOn());
    driver.Drag(centre + glm::vec2(-40, 0), centre + glm::vec2(60, 0), 0.4);
    driver.Advance(0.5s);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(music, (std::vector<bool>{false, true, false, true}));
}
