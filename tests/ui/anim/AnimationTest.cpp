/*
 * Steps a simulated world by hand and checks how tweens, layered text, icon shakes, button
 * feedback, chained pops and a pudding wobble stand between frames. The tests attach a component
 * to an object in the fixture's world, fill in its fields and let time pass through Frame, Frames
 * or Advance, a plain frame being 1/60 s. Presses go straight to the TouchItem's handlers, and the
 * feedback components on the same object answer.
 */
#include "ui/anim/IconAnimations.h"
#include "ui/buttons/PressFeedback.h"
#include "ui/buttons/TouchItem.h"
#include "ui/text/CustomText.h"
#include "ui/tween/VrxTween.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    engine::Object& Make(const std::string& name, engine::Object* parent = nullptr) {
        return test.World().CreateObject(name, parent);
    }
    // A press and a release of a touchable item, as the router gives them.
    static void Press(TouchItem& item) {
        engine::PointerEvent event;
        item.OnPointerDown(event);
    }
    static void Release(TouchItem& item) {
        engine::PointerEvent event;
        item.OnPointerUp(event);
    }
    testing_support::TestWorld test;
};

}  // namespace

TEST_F(AnimationTest, AOneFloatTweenGivesItsStartAtOnceItsEndOnAFrameWithTimeAndFreezesWithTheGame) {
    engine::Object& target = Make("Target");
    std::vector<float> values;
    int finished = 0, destroyed = 0;
    auto& instant = VrxTween::AddTweenAction(
        target, [&values](float v) { values.push_back(v); }, 3, 7, 0);
    // Set after AddTweenAction has returned, so even a tween of zero duration must not finish
    // inside that call, or the count would stay 0.
    instant.onFinish = [&finished] { ++finished; };
    test.Frame();
    EXPECT_EQ(values, (std::vector<float>{3, 7}));
    EXPECT_EQ(finished, 1);

    test.World().GetTime().SetTimeScale(0);
    float frozen = -1, running = -1;
    VrxTween::AddTweenAction(
        target, [&frozen](float v) { frozen = v; }, 0, 1, 1);
    VrxTween::AddTweenAction(
        target, [&running](float v) { running = v; }, 0, 1, 1)
        .IgnoreTimeScale(true);
    // Half a second of real time: the tween that ignores the time scale gets half way, while the
    // other delivers its start value, replacing the -1, and stays there.
    test.Frames(30);
    EXPECT_EQ(frozen, 0);
    EXPECT_NEAR(running, 0.5f, 0.02f);
    test.World().GetTime().SetTimeScale(1);

    float clamped = 0;
    auto& hitch = VrxTween::AddTweenAction(
        target, [&clamped](float v) { clamped = v; }, 0, 1, 1);
    hitch.clampDeltaTime = 0.05f;
    test.Frame();
    // The first frame counts in full, 1/60 s. This one lasts 0.25 s but is cut to 0.05 s, so the
    // tween stands near 0.067 instead of 0.267.
    test.Frame(0.25);
    EXPECT_NEAR(clamped, (1.0f / 60 + 0.05f), 1e-4);

    auto& cut = VrxTween::AddTweenAction(
        target, [](float) {}, 0, 1, 1);
    cut.onFinish = [&finished] { ++finished; };
    cut.onDestroy = [&destroyed] { ++destroyed; };
    // A sixth of the second this tween needs, so its target goes while it is under way: onDestroy
    // runs without onFinish, and finished keeps the 1 from the instant tween.
    test.Frames(10);
    test.World().Destroy(target);
    test.Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AnimationTest, LayeredTextMovesItsCopiesBySize) {
    engine::Object& holder = Make("Holder");
    holder.Add<engine::RectTransform>();
    // Makes a child stretched over its parent but 20 units narrower, so its offsets start as (10,
    // 0) and (-10, 0).
    auto copy = [&](const char* name) -> engine::RectTransform& {
        engine::Object& object = Make(name, &holder);
        object.Add<engine::TextRenderer>();
        auto& rect = object.Add<engine::RectTransform>();
        rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
        return rect;
    };
    auto& ui = holder.Add<CustomTextUI>();
    ui.mainRect = &copy("Main");
    ui.shadowRect = &copy("Shadow");
    ui.mainTxt = ui.mainRect->GetObject().Get<engine::TextRenderer>();
    ui.shadowTxt = ui.shadowRect->GetObject().Get<engine::TextRenderer>();
    ui.subTxt = ui.mainTxt;
    ui.shadowTxt->SetColor({0, 0, 1, 1});
    ui.Text("Level 7", {1, 0, 0, 1}, {0, 0, 0, 1});
    EXPECT_EQ(ui.mainTxt->Text(), "Level 7");
    ui.Size(50);
    // Size 50 shifts the main copy by -5 and the shadow by 5 in y. Both offsets of a copy move
    // alike, so its extent does not change.
    EXPECT_EQ(OffsetMin(*ui.mainRect), glm::vec2(10, -5));
    EXPECT_EQ(OffsetMax(*ui.mainRect), glm::vec2(-10, -5));
    EXPECT_EQ(OffsetMin(*ui.shadowRect), glm::vec2(10, 5));
    EXPECT_EQ(OffsetMax(*ui.shadowRect), glm::vec2(-10, 5));

    auto& world = Make("World").Add<CustomText>();
    world.mainRect = &copy("WorldMain");
    world.shadowRect = &copy("WorldShadow");
    world.Size(50);
    test.Frame();
    test.Frame();
    EXPECT_FLOAT_EQ(world.shadowRect->AnchoredPosition().y, -0.5f);
    EXPECT_FLOAT_EQ(world.mainRect->AnchoredPosition().y, 0.5f);
}

TEST_F(AnimationTest, TheSideToSideShakeMovesForNineSecondsAndRestsForThree) {
    engine::Object& icon = Make("Chest");
    auto& anim = icon.Add<AnimIcon>();
    anim.Type = TypeAnimIcon::ShakeC;
    anim.scale = 0.2f;
    test.Frame();
    int movingFrames = 0;
    float last = icon.LocalPosition().x;
    // 720 frames are one cycle of 9 s moving and 3 s resting. A frame counts as moving when x
    // differs from the frame before; the tolerance of 3 covers the edges of the phases.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        test.Frame();
        if (icon.LocalPosition().x != last) ++movingFrames;
        last = icon.LocalPosition().x;
    }
    EXPECT_NEAR(movingFrames, 9 * 60, 3);
    anim.StopAnim();
    // No frame passes after StopAnim, so the call itself has to put the icon back.
    EXPECT_EQ(icon.LocalPosition(), glm::vec3(0));
}

TEST_F(AnimationTest, ButtonScalesAndTintsAnswerPressAndRelease) {
    engine::Object& button = Make("Button");
    auto& item = button.Add<TouchItem>();
    auto& tween = button.Add<ButtonTween>();
    // Without a duration the scale lands inside the handler, so the checks need no frame.
    tween.tweenDuration = 0;
    Press(item);
    EXPECT_EQ(button.LocalScale(), tween.onDownScale);
    Release(item);
    EXPECT_EQ(button.LocalScale(), glm::vec3(1));

    auto& face = Make("Face", &button).Add<engine::SpriteRenderer>();
    auto& tint = button.Add<Alpha::KitUIItemColor>();
    // The second entry has no object and must be left out of the count.
    tint.tweenItems = {{&face.GetObject(), {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}}, {nullptr, {}, {}}};
    test.Frame();
    EXPECT_EQ(tint.ColorItemCount(), 1u);
    Press(item);
    EXPECT_EQ(face.GetColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    Release(item);
    // Six frames' worth of fading gives 0.5 + 0.5 * 0.1 / 0.2 = 0.75. Seven would give 0.79,
    // outside the tolerance.
    test.Frames(7);
    EXPECT_NEAR(face.GetColor().r, 0.75f, 0.03f);  // half way through a linear 0.2 s
    Press(item);
    tint.SetEnabled(false);
    EXPECT_EQ(face.GetColor(), glm::vec4(1));

    // Parts below the control keep their hue, multiplied by the down colour.
    engine::Object& tile = Make("Tile");
    auto& tileItem = tile.Add<TouchItem>();
    auto& own = tile.Add<engine::SpriteRenderer>();
    auto& child = Make("Mark", &tile).Add<engine::SpriteRenderer>();
    // A colour other than white tells multiplying from replacing, and shows that the release
    // returns to the part's own colour.
    child.SetColor({1, 0.5f, 0.5f, 1});
    auto& colours = tile.Add<KitUIColorUpDown>();
    colours.isChildTween = true;
    colours.downColor = {0.5f, 0.5f, 0.5f, 1};
    test.Frame();
    Press(tileItem);
    test.Advance(0.3s);
    EXPECT_EQ(own.GetColor(), colours.downColor);
    EXPECT_EQ(child.GetColor(), glm::vec4(0.5f, 0.25f, 0.25f, 1));
    Release(tileItem);
    test.Advance(0.3s);
    EXPECT_EQ(child.GetColor(), glm::vec4(1, 0.5f, 0.5f, 1));
}

TEST_F(AnimationTest, TheChainPopsRowsTogetherAndLeavesIgnoredButtonsAlone) {
    engine::Object& panel = Make("Panel");
    // Inactive until the buttons and the chain's fields are in place, so the chain starts with a
    // complete panel.
    panel.SetActive(false);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            engine::Object& button = Make("B" + std::to_string(row) + std::to_string(column), &panel);
            // Buttons of a row share the same y, one unit below the row before.
            button.SetLocalPosition({static_cast<float>(column), -static_cast<float>(row), 0});
            button.Add<TouchItem>();
        }
    auto& chain = panel.Add<ChainPopBuilder>();
    chain.ignoreList = {"B12"};
    chain.delaySecOnStart = 0.1f;
    chain.popIntervalSec = 0.2f;
    panel.SetActive(true);
    test.Frame();
    EXPECT_EQ(panel.Child("B00")->LocalScale(), glm::vec3(0));
    EXPECT_EQ(panel.Child("B12")->LocalScale(), glm::vec3(1));
    test.Frames(12);  // 0.2 s: the top row has begun, the second (at 0.3 s) not yet
    EXPECT_GT(panel.Child("B00")->LocalScale().x, 0);
    EXPECT_EQ(panel.Child("B00")->LocalScale(), panel.Child("B02")->LocalScale());
    EXPECT_EQ(panel.Child("B10")->LocalScale(), glm::vec3(0));
    test.Advance(1s);
    EXPECT_EQ(panel.Child("B11")->LocalScale(), glm::vec3(1));
}

TEST_F(AnimationTest, APuddingPlayedOnceReachesItsEndsAndReturns) {
    engine::Object& jelly = Make("Jelly");
    jelly.SetActive(false);
    auto& pudding = jelly.Add<PuddingAnimation>();
    pudding.playOnce = true;
    jelly.SetActive(true);
    // The axes peak at different times: x is at 1.02 after 0.62 s, y at 0.97 after 0.72 s. By 1.42
    // s both are back at 1.
    test.Advance(0.62s);
    EXPECT_NEAR(jelly.LocalScale().x, 1.02f, 1e-3);
    test.Advance(0.1s);
    EXPECT_NEAR(jelly.LocalScale().y, 0.97f, 1e-3);
    test.Advance(0.7s);
    EXPECT_NEAR(jelly.LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(jelly.LocalScale().y, 1, 1e-3);
}
