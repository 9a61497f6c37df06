/*
 * Drives the combo gauge with quick matches and idle time, and checks its dial, marker, glow,
 * burst and multiplier. Matches fill the gauge and raise the multiplier, ticks drain it, and an
 * empty gauge ends the combo. The timer has to be started before matches count against a running
 * gauge, and pausing, stopping and starting again differ in what they keep.
 */
#include "HudFixture.h"

#include "play/hud/ComboTimer.h"

#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

using namespace hud_test;

namespace {

class ComboTimerTest : public HudTest {
protected:
    ComboTimerTest() : timer(BuildComboTimer(*canvas)) { Listen({"super_combo"}); }

    float Dial() const { return timer.progress->FillAmount(); }
    bool GlowShown() const { return timer.circularEffect->GetObject().ActiveInHierarchy(); }
    bool MarkerShown() const { return timer.markerPivot->ActiveSelf(); }

    void Match() {
        // The short wait lets the dial follow the match, and is brief enough that a run of matches
        // outpaces the drain.
        timer.IncreaseComboTime();
        Advance(0.15s);
    }
    // Quick matches, one after another, until the multiplier reaches `multiplier`.
    void ComboUpTo(int multiplier) {
        // The guard ends the loop after 40 matches, so a multiplier that never arrives fails the
        // check below instead of hanging. A failed ASSERT leaves this helper only; the calling
        // test runs on.
        for (int guard = 0; timer.ComboMultiplier() < multiplier && guard < 40; ++guard) Match();
        ASSERT_EQ(timer.ComboMultiplier(), multiplier);
    }

    ComboTimer& timer;
};

}  // namespace

TEST_F(ComboTimerTest, ThreeQuickMatchesFillTheFirstWindowAndRaiseTheMultiplier) {
    EXPECT_EQ(timer.ComboMultiplier(), 1);
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(GlowShown());
    timer.StartTimer();
    Advance(2s);  // an idle gauge rests a tick below empty

    Match();
    EXPECT_NEAR(Dial(), 0.37f, 0.01f);
    EXPECT_TRUE(MarkerShown());
    // The marker follows the end of the fill: at 0.37 it stands at about -133 degrees.
    EXPECT_NEAR(timer.markerPivot->LocalRotation().z, -360 * Dial(), 0.5f);
    Advance(0.3s);
    Match();
    EXPECT_NEAR(Dial(), 0.74f, 0.01f);
    EXPECT_EQ(timer.ComboMultiplier(), 1);

    // Two matches brought the dial to 0.74; a third step of 0.37 would pass 1, so the multiplier
    // rises.
    Match();
    EXPECT_EQ(timer.ComboMultiplier(), 2);
    EXPECT_GT(Dial(), 0.97f);
    EXPECT_EQ(timer.comboCounter->Text(), "x2");
    EXPECT_EQ(timer.comboBG->SpriteName(), "Fx/combo_circle_2");
    EXPECT_TRUE(GlowShown());
    // Above 1, one match on a gauge more than 62.5 % full raises it again.
    Match();
    EXPECT_EQ(timer.ComboMultiplier(), 3);
    // The tables are indexed by multiplier minus one: entry 1 serves x2, as entry 9 serves x10 in
    // the next test.
    EXPECT_EQ(ComboTimer::COMBO_TIMES[1] * ComboTimer::INCREASE_AMOUNTS[1], 2.625f);
}

TEST_F(ComboTimerTest, AtTheTopAFullGaugeRefillsWithoutRestartingTheBurst) {
    timer.StartTimer();
    ComboUpTo(10);
    EXPECT_TRUE(timer.combo10Effect->IsPlaying());
    EXPECT_EQ(sounded["super_combo"], 1);
    for (int match = 0; match < 5; ++match) Match();
    EXPECT_EQ(timer.ComboMultiplier(), 10);
    EXPECT_LE(timer.ComboTime(), ComboTimer::COMBO_TIMES[9]);
    // The margin of 0.25 covers the two ticks of 0.1 that can fall within the 0.15 s after the
    // last match.
    EXPECT_GT(timer.ComboTime(), ComboTimer::COMBO_TIMES[9] - 0.25f);
    EXPECT_EQ(sounded["super_combo"], 1);
    EXPECT_TRUE(timer.combo10Effect->IsPlaying());

    // Left alone the gauge runs dry and the burst stops with the fall.
    Advance(5s);
    EXPECT_EQ(timer.ComboMultiplier(), 1);
    EXPECT_FALSE(timer.combo10Effect->IsPlaying());
    EXPECT_FALSE(GlowShown());
    EXPECT_FALSE(MarkerShown());
}

TEST_F(ComboTimerTest, AnEmptyGaugeDropsAnyMultiplierStraightBackToOne) {
    for (int multiplier : {2, 6, 10}) {
        SCOPED_TRACE(multiplier);
        timer.ResetTimer();
        timer.StartTimer();
        ComboUpTo(multiplier);
        std::vector<int> seen;
        // Ends after 720 frames at the latest, so a gauge that never empties fails the comparison
        // below.
        for (int frame = 0; frame < 60 * 12 && timer.ComboMultiplier() != 1; ++frame) {
            test.Frame();
            // Only changes are recorded, so a fall by steps, such as 10, 9, 8, would leave extra
            // entries and fail.
            if (seen.empty() || seen.back() != timer.ComboMultiplier()) seen.push_back(timer.ComboMultiplier());
        }
        EXPECT_EQ(seen, (std::vector<int>{multiplier, 1}));
        // An idle gauge empties in about its window's number of seconds, 0.1 a tick.
        EXPECT_EQ(Dial(), 0);
    }
}

TEST_F(ComboTimerTest, APauseKeepsGaugeAndMultiplierAndTheResumeTicksAtTheNextFrame) {
    timer.StartTimer();
    ComboUpTo(3);
    timer.PauseTimer();
    const float gauge = timer.ComboTime();
    EXPECT_EQ(timer.circularEffect->Speed(), 0);
    Advance(10s);
    EXPECT_EQ(timer.ComboTime(), gauge);
    EXPECT_EQ(timer.ComboMultiplier(), 3);

    timer.ResumeTimer();
    EXPECT_EQ(timer.circularEffect->Speed(), 1);
    // A single frame must already cost one tick; the resume does not wait out a tick's length
    // first.
    test.Frame();
    EXPECT_NEAR(timer.ComboTime(), gauge - ComboTimer::TICK, 1e-4f);

    // A stop is the same; a start begins again from 1.
    timer.StopTimer();
    Advance(1s);
    EXPECT_EQ(timer.ComboMultiplier(), 3);
    // Unlike a resume, a start throws away the x3 that the stop had kept.
    timer.StartTimer();
    Advance(0.2s);
    EXPECT_EQ(timer.ComboMultiplier(), 1);
}
