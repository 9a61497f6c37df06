/*
 * Drives the tween service through a test world in frames of a fixed length and compares
 * positions, scales and callback order with values worked out by hand. The easing curves are
 * checked first as plain functions, with no world at all. The other tests share a fixture that
 * holds one object to move and a journal to which callbacks append, so the order of events can be
 * compared as a list of strings. A new tween does not advance in its first frame, so n frames of a
 * tenth give (n - 1) / 10 seconds of progress.
 */
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // Must stay the first member: the two references below are initialised from its world, and
    // members are initialised in order of declaration.
    testing_support::TestWorld test;
    Tweens& tweens = test.World().Service<Tweens>();
    Object& box = test.World().CreateObject("box");
    std::vector<std::string> journal;

    // Frames of exactly a tenth of a second keep the arithmetic plain.
    void Tenths(int count) {
        for (int i = 0; i < count; ++i) test.Frame(0.1);
    }
};

struct EaseCase {
    Ease ease;
    float progress;
    float expected;
};

}  // namespace

TEST(EaseTest, StandardCurves) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},    {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutBounce, 1.f, 1.f},   {Ease::OutElastic, 0.f, 0.f},   {Ease::OutElastic, 1.f, 1.f},
        {Ease::InBack, 0.f, 0.f},      {Ease::OutBack, 1.f, 1.f},      {Ease::OutExpo, 1.f, 1.f},
    };
    // The expected values follow from the curve formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875,
    // and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. The ease number and progress are streamed so
    // that a failure names its row.
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.progress), c.expected, 1e-4)
            << static_cast<int>(c.ease) << " at " << c.progress;
    // Back overshoots past the end by an amount that grows with the overshoot.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 1, 3.f), EaseValue(Ease::OutBack, 0.6f, 1, 1.f));
    // Elastic with a short period swings more often than with a long one before it settles.
    auto crossings = [](float period) {
        int count = 0;
        float last = 0;
        for (int i = 1; i <= 200; ++i) {
            // Taking 1 away measures the curve against its end value, so a change of sign between
            // samples is one crossing of that value. A curve that starts beneath 1 adds no
            // crossing at the first sample, because a last value of 0 counts as not positive.
            const float value = EaseValue(Ease::OutElastic, i / 200.f, 0.7f, 0.8f, period) - 1;
            if ((value > 0) != (last > 0)) ++count;
            last = value;
        }
        return count;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.44f));
}

TEST_F(TweenTest, ATweenAdvancesFromTheFrameAfterItWasMadeAndEndsExactly) {
    // One frame leaves x at 0, five more make 0.5 s and x = 5, and six more reach 1.1 s. The last
    // check is for 10 without overshoot, and the count of 0 shows that a finished tween leaves the
    // service.
    tweens.LocalMoveX(box, 10, 1.f).SetEase(Ease::Linear);
    test.Frame(0.1);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 0);
    Tenths(5);
    EXPECT_NEAR(box.LocalPosition().x, 5, 1e-4);
    Tenths(6);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 10);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, FromJumpsNowAndRelativeCountsFromTheStart) {
    box.SetLocalPosition({1, 0, 0});
    // From() swaps the ends: the box is put at -20 at once, before a frame runs, and travels back
    // to the 1 it had.
    tweens.LocalMove(box, {-20, 0, 0}, 0.5f).From();
    EXPECT_FLOAT_EQ(box.LocalPosition().x, -20);
    Tenths(7);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 1);
    // The start is read when the tween begins to run, not when it is made: y becomes 5 after this
    // call, and the end is 5 + 2 = 7.
    tweens.LocalMoveY(box, 2, 0.2f).SetRelative();
    box.SetLocalPosition({1, 5, 0});
    Tenths(4);
    EXPECT_FLOAT_EQ(box.LocalPosition().y, 7);
}

TEST_F(TweenTest, YoyoLoopsCarryLeftoverTimeAndIncrementalLoopsStack) {
    // Three yoyo loops run out, back and out again, so an odd count ends on the target and an even
    // one would end at the start.
    tweens.LocalMoveX(box, 1, 0.4f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Tenths(1);
    Tenths(6);  // 0.6 s: back half of the second loop, at 1 - 0.2/0.4
    EXPECT_NEAR(box.LocalPosition().x, 0.5f, 1e-4);
    Tenths(10);
    EXPECT_NEAR(box.LocalPosition().x, 1, 1e-4);

    Object& other = test.World().CreateObject("other");
    // Each incremental loop begins where the one before ended, so three loops of 2 add up to 6.
    // They need 0.6 s and the ten frames give 0.9 s.
    tweens.LocalMoveY(other, 2, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Tenths(10);
    EXPECT_NEAR(other.LocalPosition().y, 6, 1e-4);
}

TEST_F(TweenTest, SequencesRunAppendedJoinedInsertedAndCallbacksInTimeOrder) {
    auto sequence = tweens.Sequence();
    // The timeline is x from 0 to 0.2, the appended callback at 0.2, then y and scale together
    // from 0.2 to 0.4. Join shares the start of the last appended tween, and the callback inserted
    // at 0.1 adds no length, which gives a duration of 0.4.
    sequence.Append(tweens.LocalMoveX(box, 1, 0.2f).OnComplete([&] { journal.push_back("x done"); }))
        .AppendCallback([&] { journal.push_back("after x"); })
        .Append(tweens.LocalMoveY(box, 1, 0.2f))
        .Join(tweens.Scale(box, 2.f, 0.2f))
        .InsertCallback(0.1f, [&] { journal.push_back("at 0.1"); })
        .OnComplete([&] { journal.push_back("sequence done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.4f);
    // Four frames make 0.3 s, halfway through y and scale. At 0.2 two events fall due together,
    // and the tween's own completion must come before the callback appended after it.
    Tenths(1);
    Tenths(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"at 0.1", "x done", "after x"}));
    EXPECT_FLOAT_EQ(box.LocalPosition().x, 1);
    EXPECT_GT(box.LocalPosition().y, 0);
    EXPECT_GT(box.LocalScale().x, 1);
    Tenths(2);
    EXPECT_EQ(journal.back(), "sequence done");
    EXPECT_FLOAT_EQ(box.LocalScale().x, 2);
}

TEST_F(TweenTest, CompleteAppliesEveryStepStillDueInOrder) {
    auto sequence = tweens.Sequence().SetId("music");
    // The journal gets "fade 1" while the value is above 0.5 and "fade 0" otherwise, which avoids
    // comparing printed floats.
    sequence.Append(tweens.Value(1, 0, 0.5f, [&](float v) { journal.push_back("fade " + std::to_string(v > 0.5f)); }))
        .AppendCallback([&] { journal.push_back("stop old"); })
        .AppendInterval(0.3f)
        .AppendCallback([&] { journal.push_back("play new"); });
    Tenths(2);
    journal.clear();
    // Completing must set the faded value to its end exactly once and then run both callbacks,
    // skipping the wait of the interval between them. The journal was cleared so that only these
    // steps are listed.
    EXPECT_EQ(tweens.Complete("music"), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"fade 0", "stop old", "play new"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillPauseAndPlayByIdAndByTarget) {
    auto a = tweens.LocalMoveX(box, 10, 1.f).SetId(7);
    auto b = tweens.Scale(box, 3.f, 1.f);
    Tenths(3);
    // The tweens were given no target explicitly, yet both are found by the box they change. The
    // returned numbers count the tweens affected.
    EXPECT_EQ(tweens.PauseTarget(&box), 2);
    const float x = box.LocalPosition().x;
    Tenths(3);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, x);
    EXPECT_EQ(tweens.PlayTarget(&box), 2);
    // Killing leaves x where it was instead of moving it to the end, and the scale tween on the
    // same box goes on, so the box still counts as tweening.
    EXPECT_EQ(tweens.Kill(7), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    Tenths(1);
    EXPECT_FLOAT_EQ(box.LocalPosition().x, x);
    EXPECT_TRUE(tweens.IsTweeningTarget(&box));
}

TEST_F(TweenTest, ATweenDiesQuietlyWithItsTarget) {
    bool completed = false;
    tweens.LocalMoveX(box, 10, 0.5f).OnComplete([&] { completed = true; });
    Tenths(2);
    box.Destroy();
    // Twelve frames in all go well past the 0.5 s, so a completion callback that outlived the box
    // would have run by now.
    Tenths(10);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, DelayedCallsFollowScaledTimeUnlessUnscaled) {
    tweens.DelayedCall(0.3f, [&] { journal.push_back("scaled"); });
    // The last argument picks unscaled time. With the scale at 0 this call fires within the five
    // frames while the other makes no progress, and then needs its full 0.3 s once the scale is 1
    // again.
    tweens.DelayedCall(
        0.3f, [&] { journal.push_back("real"); }, true);
    test.World().GetTime().SetTimeScale(0);
    Tenths(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
    test.World().GetTime().SetTimeScale(1);
    Tenths(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TweenTest, APathPassesThroughItsPointsAndEndsOnTheLast) {
    tweens.LocalPath(box, {{1, 1, 0}, {2, 0, 0}}, 1.f).SetEase(Ease::Linear);
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        test.Frame(0.1);
        highest = std::max(highest, box.LocalPosition().y);
    }
    // The highest y is taken from samples a tenth apart, which need not land exactly on the middle
    // point, hence the wide tolerance.
    EXPECT_NEAR(highest, 1, 0.05);
    EXPECT_NEAR(box.LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(box.LocalPosition().y, 0, 1e-4);
}

TEST_F(TweenTest, InfiniteLoopsCompleteAtTheEndOfTheirPresentLoop) {
    int steps = 0;
    auto spin =
        tweens.Rotate(box, {0, 0, 360}, 1.f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 26 frames make 2.5 s, so two turns are done and the third is half way. Complete() finishes
    // that third turn, which adds one more step and leaves z at 360, not wrapped to 0.
    Tenths(26);
    EXPECT_EQ(steps, 2);
    spin.Complete();
    EXPECT_FLOAT_EQ(box.LocalRotation().z, 360);
    EXPECT_EQ(steps, 3);
}
