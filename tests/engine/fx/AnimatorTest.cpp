/*
 * Checks how an Animator turns clips of timed keys into the pose of an object and its children.
 * The fixture makes one object with an animator; each test registers clips as states, plays one
 * and moves time on, then compares position, scale, rotation, colour, sprite or active flag with
 * values worked out by hand. Advance on the animator steps it directly by seconds, while Frames
 * and Advance on the TestWorld go through the world's clock, where time scale counts.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/render/Sprite.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Stands in for a coloured drawable. The starting channels differ from one another, and red is
// checked to show that an alpha track leaves it alone.
class Tint : public Component, public ColorHolder {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    Color color{1, 0.5f, 0.25f, 1};
};

// The empty path targets the animator's own object. The ease sits on the first key because it
// shapes the stretch from that key to the next.
AnimationClip Slide(glm::vec3 to, float seconds, EaseFunction ease = LinearEase) {
    AnimationClip clip;
    clip.Position("", {{0, glm::vec3(0), ease}, {seconds, to}});
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Relies on the member order below: the world first, then the object made in it, then the
    // animator added to that object.
    AnimatorTest() : object(test.World().CreateObject("bird")), animator(object.Add<Animator>()) {}
    testing_support::TestWorld test;
    Object& object;
    Animator& animator;
};

}  // namespace

TEST_F(AnimatorTest, ATwoKeyClipIsAtItsEasedMiddleHalfWayThrough) {
    struct Case {
        EaseFunction ease;
        float share;  // of the way at the middle
    };
    // With EaseOut the share at 0.5 s is 0.75, so x = 1.5, y = 3 and alpha = 0.25. StepEase stays
    // on the first key until the second is reached.
    for (const Case& c : {Case{LinearEase, 0.5f}, Case{EaseOut, 0.75f}, Case{EaseInOut, 0.5f}, Case{StepEase, 0}}) {
        AnimationClip clip = Slide({2, 4, 0}, 1, c.ease);
        clip.Alpha("Wing", {{0, 1.f, c.ease}, {1, 0.f}});
        Object& wing = test.World().CreateObject("Wing", &object);
        Tint& tint = wing.Add<Tint>();
        // Registers the same name on each pass, so the later expectations hold only if the new
        // clip replaces the old one.
        animator.AddState("fly", clip);
        animator.Play("fly");
        animator.Advance(0.5f);
        EXPECT_NEAR(object.LocalPosition().x, 2 * c.share, 1e-5);
        EXPECT_NEAR(object.LocalPosition().y, 4 * c.share, 1e-5);
        EXPECT_NEAR(tint.color.a, 1 - c.share, 1e-5);
        EXPECT_EQ(tint.color.r, 1);  // only the alpha is animated
        animator.Advance(0.5f);
        EXPECT_EQ(object.LocalPosition(), glm::vec3(2, 4, 0));
        EXPECT_EQ(tint.color.a, 0);
        // Removed at once because no frame runs in this loop; a leftover Wing would share its path
        // with the next pass's child.
        test.World().DestroyImmediate(wing);
    }
}

TEST_F(AnimatorTest, PlayCutsOrCrossfadesFromThePoseShown) {
    animator.AddState("left", Slide({-4, 0, 0}, 1));
    AnimationClip up;
    up.Position("", {{0, glm::vec3(0, 2, 0)}, {1, glm::vec3(0, 4, 0)}});
    up.Scale("", {{0, glm::vec3(2)}});
    animator.AddState("up", up);
    ASSERT_TRUE(animator.Play("left"));
    test.Advance(std::chrono::milliseconds(500));
    EXPECT_NEAR(object.LocalPosition().x, -2, 1e-3);

    // A crossfade of 0.2 s: half way, half of the left pose and half of the new clip at 0.1 s.
    ASSERT_TRUE(animator.Play("up", 0.2f));
    EXPECT_EQ(animator.State(), "up");
    // Starting the fade leaves the shown pose as it was, so nothing jumps.
    EXPECT_NEAR(object.LocalPosition().x, -2, 1e-3);
    animator.Advance(0.1f);
    EXPECT_NEAR(object.LocalPosition().x, -1, 1e-3);
    // The new clip runs during the fade: at 0.1 s its y is 2.2, and half of that blended with the
    // left pose's 0 gives 1.1. Scale goes from 1 towards 2 and reads 1.5.
    EXPECT_NEAR(object.LocalPosition().y, 2.2f / 2, 1e-3);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-3);
    animator.Advance(0.1f);
    EXPECT_NEAR(object.LocalPosition().x, 0, 1e-5);
    // The fade is over, so only the new clip counts: 2 + 2 * 0.2 = 2.4.
    EXPECT_NEAR(object.LocalPosition().y, 2.4f, 1e-5);

    // A cut shows the new clip's first pose at once; an unknown state changes nothing.
    ASSERT_TRUE(animator.Play("left"));
    EXPECT_EQ(object.LocalPosition(), glm::vec3(0));
    Log::SetHandler([](LogLevel, std::string_view) {});
    EXPECT_FALSE(animator.Play("right"));
    Log::SetHandler(nullptr);
    EXPECT_EQ(animator.State(), "left");
}

TEST_F(AnimatorTest, AClipThatEndsSaysSoOnceAndCanLeadToTheNextState) {
    animator.AddState("show", Slide({0, 1, 0}, 0.5f));
    AnimationClip idle = Slide({0, 1.2f, 0}, 1);
    idle.SetLoop(true);
    animator.AddState("idle", idle);
    animator.SetNext("show", "idle", 0);
    std::vector<std::string> ended;
    Subscription listening = animator.clipEnded.Connect([&](const std::string& state) { ended.push_back(state); });
    animator.Play("show");
    // The clip lasts 0.5 s, or 30 frames at 60 a second: 29 frames fall short of its end and two
    // more pass it.
    test.Frames(29);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(animator.State(), "show");
    test.Frames(2);
    EXPECT_EQ(ended, std::vector<std::string>{"show"});
    EXPECT_EQ(animator.State(), "idle");
    EXPECT_TRUE(animator.IsPlaying());
    test.Advance(std::chrono::seconds(3));
    EXPECT_EQ(ended.size(), 1u);  // a looping clip never ends

    // Without a next state the clip holds its last pose.
    animator.SetNext("show", "");
    animator.Play("show");
    test.Advance(std::chrono::seconds(1));
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(object.LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(AnimatorTest, ALoopingClipWrapsAndFollowsSpeedAndItsClock) {
    AnimationClip spin;
    spin.Rotation("", {{0, glm::vec3(0)}, {1, glm::vec3(0, 0, 360)}});
    spin.SetLoop(true);
    animator.AddState("spin", spin);
    animator.Play("spin");
    animator.Advance(2.25f);
    // 2.25 s into a one-second loop is a quarter turn, 90 degrees.
    EXPECT_NEAR(object.LocalRotation().z, 90, 1e-3);
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5);

    animator.Play("spin");
    animator.SetSpeed(2);
    test.Frames(15);  // a quarter of a second at twice the speed
    EXPECT_NEAR(object.LocalRotation().z, 180, 0.5);

    // Paused game time stops a scaled animator, not one on real time.
    animator.SetSpeed(1);
    animator.Play("spin");
    test.World().GetTime().SetTimeScale(0);
    // Half a second of frames at time scale 0 moves nothing; the same frames on unscaled time give
    // half a turn.
    test.Frames(30);
    EXPECT_EQ(object.LocalRotation().z, 0);
    animator.SetUnscaledTime(true);
    test.Frames(30);
    EXPECT_NEAR(object.LocalRotation().z, 180, 0.5);
}

TEST_F(AnimatorTest, SpriteAndActiveTracksStepAtTheirKeys) {
    Log::SetHandler([](LogLevel, std::string_view) {});  // the sprites are not in any atlas here
    Object& body = test.World().CreateObject("Body", &object);
    SpriteRenderer& sprite = body.Add<SpriteRenderer>();
    Object& glow = test.World().CreateObject("Glow", &body);
    AnimationClip flap;
    flap.Sprite("Body", {{0, std::string("Fx/BirdUp")}, {0.2f, std::string("Fx/BirdDown")}});
    flap.Active("Body/Glow", {{0, false}, {0.3f, true}});
    animator.AddState("flap", flap);
    animator.Play("flap");
    // Play applies the first keys at once, before any time has passed.
    EXPECT_EQ(sprite.SpriteName(), "Fx/BirdUp");
    EXPECT_FALSE(glow.ActiveSelf());
    // The steps reach 0.19, 0.21 and 0.31 s, so they fall just before the sprite key at 0.2, just
    // after it, and past the active key at 0.3.
    animator.Advance(0.19f);
    EXPECT_EQ(sprite.SpriteName(), "Fx/BirdUp");
    animator.Advance(0.02f);
    EXPECT_EQ(sprite.SpriteName(), "Fx/BirdDown");
    EXPECT_FALSE(glow.ActiveSelf());
    animator.Advance(0.1f);
    EXPECT_TRUE(glow.ActiveSelf());
    Log::SetHandler(nullptr);
}
