/*
 * Checks the game's passing messages: toasts, the waiting indicator, the curtain with its line of
 * text, the message block and the widget templates behind such objects. Most are asked for through
 * static calls that make or reuse one instance, so the tests call Show or Hide, let time pass, and
 * look at what Instance() returns. Much of what matters is timing: which request is dropped, when
 * taps count, and when an object is really gone.
 */
#include "ui/UiTesting.h"

#include "ui/messages/Indicator.h"
#include "ui/messages/MessageBlock.h"
#include "ui/messages/Toast.h"

#include "core/GameStatics.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/render/Camera.h"
#include "ui/skin/Skin.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

using namespace std::chrono_literals;

namespace {

constexpr int UNDER_LAYER = 7;

class MessagesTest : public ui_testing::UiTest {
protected:
    MessagesTest() { Enter(); }
    // There is no instance until a toast has been made, and that case reads as an empty text.
    std::string Shown() { return Toast::Instance() ? Toast::Instance()->Content() : std::string(); }
};

class WidgetSample : public engine::Component {};
class ShopItemHandler : public engine::Component {};

}  // namespace

TEST_F(MessagesTest, AToastAskedForWhileAnotherShowsIsDroppedAndOneAfterItsFadeShows) {
    Toast::Show("Purchased!");
    test.Frame();
    // Requests made while a toast is up are dropped, not queued: after 2 s the first text is still
    // there.
    Toast::Show("Not Enough Coin");
    driver.Advance(2s);
    EXPECT_EQ(Shown(), "Purchased!");
    Toast::Show("Not Enough Coin", false);
    EXPECT_EQ(Shown(), "Purchased!");
    driver.Advance(0.5s);
    // IsStop() reads true while a toast is occupying the screen and false once it is over. Here,
    // 2.5 s after the first toast, a new one is accepted.
    EXPECT_FALSE(Toast::Instance()->IsStop());
    Toast::Show("Package is unlocked!");
    driver.Advance(0.4s);
    EXPECT_EQ(Shown(), "Package is unlocked!");
    EXPECT_TRUE(Toast::Instance()->IsStop());
}

TEST_F(MessagesTest, AToastClosesByATapOnlyDuringItsHoldAndNotWhileTheGameAnimates) {
    Toast::Show("Coming Soon!");
    test.Frames(5);
    ASSERT_TRUE(driver.Press("Render"));
    // IsClosing() also reads true during the scale-in, so this value isn't the work of the tap.
    // That the tap was ignored shows 0.4 s later, when the toast is up and not closing.
    EXPECT_TRUE(Toast::Instance()->IsClosing()) << "closed during its scale-in";
    driver.Advance(0.4s);
    ASSERT_FALSE(Toast::Instance()->IsClosing());
    GameStatics::Get().IsAnimating = true;
    // The result of Press isn't asserted, because what matters is that the toast stays open
    // whether or not the tap lands.
    driver.Press("Render");
    EXPECT_FALSE(Toast::Instance()->IsClosing());
    GameStatics::Get().IsAnimating = false;
    driver.Press("Render");
    EXPECT_TRUE(Toast::Instance()->IsClosing());
    driver.Advance(0.7s);
    EXPECT_FALSE(Toast::Instance()->IsStop()) << "an early close is over in 0.55 s";
}

TEST_F(MessagesTest, TheCallersSpriteTagsShowTheGamesIcons) {
    // The short names are matched with or without quotes and in both forms of the tag, and the
    // index is dropped. A tag that already holds an icon path, other tags and a tag that is never
    // closed pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"You got +<sprite=\"coin\" index=0> 50", "You got +<sprite name=\"Icons/Coin\"> 50"},
        {"<sprite name=\"hint\"><sprite name=shuffle index=0>",
         "<sprite name=\"Icons/Hint\"><sprite name=\"Icons/Shuffle\">"},
        {"<color=#ff0000>+1</color><sprite=\"timer\" index=0>",
         "<color=#ff0000>+1</color><sprite name=\"Icons/Timer\">"},
        {"<sprite name=\"Icons/star_on\"> kept", "<sprite name=\"Icons/star_on\"> kept"},
        {"no tags, and a broken <sprite", "no tags, and a broken <sprite"},
    };
    for (const auto& [given, shown] : cases) EXPECT_EQ(Toast::WithIcons(given), shown) << given;
}

// The indicator's template arrives a frame later; what counts is the last call.
TEST_F(MessagesTest, AnIndicatorHiddenWhileItsTemplateLoadsNeverShowsAndTwoShowsMakeOne) {
    Indicator::Show("");
    EXPECT_FALSE(Indicator::IsShown());
    // Hide has to cancel the pending request as well, or the indicator would appear when its
    // template arrives and nobody would take it down.
    Indicator::Hide();
    test.Frames(3);
    EXPECT_FALSE(Indicator::IsShown());

    Indicator::Hide();
    // The restart gives the second half a fresh world, so the two calls to Show both come before
    // any indicator exists in it.
    test.Restart();
    Indicator::Show("");
    Indicator::Show("");
    test.Frames(3);
    EXPECT_TRUE(Indicator::IsShown());
    int made = 0;
    for (engine::Object* root : test.World().Roots())
        if (auto* canvas = root->Child("Canvas"))
            made += static_cast<int>(canvas->GetAllInChildren<Indicator>(true).size());
    EXPECT_EQ(made, 1);
    engine::Object& indicator = Indicator::Instance()->GetObject();
    // The indicator must be the last child of its parent.
    EXPECT_EQ(indicator.SiblingIndex(), indicator.Parent()->Children().size() - 1);
    Indicator::Hide();
    EXPECT_FALSE(Indicator::IsShown());
}

TEST_F(MessagesTest, TheCurtainShowsItsLineAndActivityAndAHideFirstLeavesItMadeButHidden) {
    // Hide makes the curtain if there is none yet, but leaves it inactive, so Instance() isn't
    // null after it.
    IndicatorWithMessage::Hide();
    ASSERT_NE(IndicatorWithMessage::Instance(), nullptr);
    EXPECT_FALSE(IndicatorWithMessage::Instance()->GetObject().ActiveSelf());
    IndicatorWithMessage::Show("Loading...");
    test.Frame();
    auto* curtain = IndicatorWithMessage::Instance();
    EXPECT_TRUE(curtain->GetObject().ActiveInHierarchy());
    EXPECT_EQ(curtain->Text(), "Loading...");
    EXPECT_TRUE(curtain->ActivityRunning());
    IndicatorWithMessage::Hide();
    EXPECT_FALSE(curtain->ActivityRunning());
    EXPECT_FALSE(curtain->GetObject().ActiveSelf());
}

TEST_F(MessagesTest, TheMessageBlockFitsTheCameraAndFadesOutBeforeItGoes) {
    auto& cam = *Korvane::Scene::SceneCamera();
    MessageBlock& block = MessageBlock::Make(test.World());
    // The target is set before Show so that the fade ends at it; half a second is enough to get
    // there.
    block.fadeTarget = 0.85f;
    block.Show(cam);
    driver.Advance(0.5s);
    const float width = cam.VisibleSize().x;
    // The circle and the message scale with the width of the view alone, while the plane takes
    // both its width and height and so covers it.
    EXPECT_FLOAT_EQ(block.circle->LocalScale().x, width);
    EXPECT_FLOAT_EQ(block.message->LocalScale().x, width * MessageBlock::TEXT_SCALE);
    EXPECT_FLOAT_EQ(block.message->LocalPosition().y, width * MessageBlock::TEXT_DROP);
    EXPECT_EQ(block.plane->LocalScale(), glm::vec3(cam.VisibleSize(), 1));
    EXPECT_NEAR(block.plane->Get<engine::SpriteRenderer>()->GetColor().a, 0.85f, 1e-3);
    EXPECT_EQ(block.GetObject().Parent(), &cam.GetObject());
    block.Hide();
    test.Frames(5);
    // The block stays active while it fades out; after 5 frames it is still there, and 0.4 s later
    // it has switched itself off.
    EXPECT_TRUE(block.GetObject().ActiveSelf());
    driver.Advance(0.4s);
    EXPECT_FALSE(block.GetObject().ActiveSelf());
}

TEST_F(MessagesTest, WidgetsComeFromTheirTemplatesByTypeNameWithoutHandler) {
    EXPECT_EQ(Widget::TemplateName(Widget::TypeName<ShopItemHandler>()), "ShopItem");
    // With no template registered under the type's name, Create returns null.
    EXPECT_EQ(Widget::Create<WidgetSample>(), nullptr);
    int made = 0;
    Widget::RegisterTemplate("widgets/ShopItem", [&made](engine::World& world) -> engine::Object& {
        ++made;
        engine::Object& object = world.CreateObject("ShopItem");
        object.Add<ShopItemHandler>();
        return object;
    });
    EXPECT_NE(Widget::Create<ShopItemHandler>(), nullptr);
    EXPECT_NE(Widget::Create<ShopItemHandler>(), nullptr);
    // The template function runs once for each Create, so every widget is a new object and none is
    // shared.
    EXPECT_EQ(made, 2);
    Widget::RegisterTemplate("widgets/WidgetSample",
                             [](engine::World& world) -> engine::Object& { return world.CreateObject("Empty"); });
    // A template whose object lacks the requested component also gives null.
    EXPECT_EQ(Widget::Create<WidgetSample>(), nullptr);
}

TEST_F(MessagesTest, AFadedToastTakesNoTapsFromWhatLiesUnderIt) {
    engine::Object& eye = test.World().CreateObject("UnderCamera");
    auto& camera = eye.Add<engine::Camera>();
    camera.SetMode(engine::ScaleMode::FitVisible);
    // The mask has only bit 7 set, so this camera sees the test's own canvas and nothing on other
    // layers.
    camera.SetCullingMask(1u << UNDER_LAYER);
    engine::Object& root = test.World().CreateObject("UnderCanvas");
    root.SetLayer(UNDER_LAYER);
    root.Add<engine::Canvas>().SetCamera(&camera);
    // Where a toast rises along the bottom of the screen.
    auto under = engine::MakeImage(root, "Under", skin::DIM_SPRITE);
    under.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, Toast::BOTTOM_START_Y + 200}, {600, 200});
    int clicks = 0;
    engine::Subscription counted = under.object.Add<engine::Button>().onClick.Connect([&] { ++clicks; });

    Toast::Show("Purchased!");
    // Well past the toast's life, which the first test finds over after about 2.5 s, so only what
    // is left of it could still catch the tap.
    driver.Advance(5s);
    ASSERT_TRUE(driver.Press("Under"));
    EXPECT_EQ(clicks, 1);
}
