/*
 * Checks the goal widget in its two forms: a clock that counts down, warns and stores its time in
 * the save, and a pooled counter that shows what is still missing. A test makes a Mission, hands
 * it to the widget with Init and then changes the goal; the widget follows through text, colour,
 * sound and the time ratio it reports. The goals are local to the tests while the widget outlives
 * them, so Abandon or another Init matters before a goal goes away.
 */
#include "HudFixture.h"

#include "play/hud/MissionItem.h"

#include "board/goals/Mission.h"
#include "core/pool/AppPool.h"
#include "engine/render/Text.h"

#include <fmt/format.h>

using namespace hud_test;
using board::Mission;

namespace {

class MissionItemTest : public HudTest {
protected:
    MissionItemTest() : clock(BuildTimeMissionItem(*canvas)) {
        Listen({"warning", "finish"});
        ratios = clock.onTimeScore.Connect([this](float ratio) { reported.push_back(ratio); });
    }

    // One second of play on the clock goal, as the play clock counts it.
    void Second(Mission& goal) {
        // The goal does not count by itself here: it is moved on by hand, and the world's second
        // then lets blink, beat and sound run.
        goal.UpdateMission(1);
        Advance(1s);
    }
    SaveState& Save() { return DataConfig::Instance()->Save(); }
    engine::Color TextColor() const { return clock.timeText->GetColor(); }

    MissionItem& clock;
    std::vector<float> reported;
    // Declared last and so destroyed first, before the list its callback writes to.
    engine::Subscription ratios;
};

}  // namespace

TEST_F(MissionItemTest, TheClockShowsMinutesAndSecondsLeftAndKeepsTheSavedClockOfThisGame) {
    struct Case {
        bool endless;
        int saved;        // what the save held before: another level's clock
        int secondsLeft;  // after three seconds
        int timeAmount;   // the save's clock then
    };
    // The save's clock runs in opposite directions: a normal level stores the seconds spent (300 -
    // 297 = 3), the endless mode the seconds left (75 - 3 = 72).
    for (const Case& c : {Case{false, 999, 297, 3}, Case{true, 999, 72, 72}}) {
        SCOPED_TRACE(c.endless);
        GameStatics::Get().IsTimeGame = c.endless;
        Save().timeAmount = c.saved;
        Mission goal(Mission::MType::TIME, 300);
        // With true the number loaded is the time left; with false, as in the tests below, it is
        // the time spent.
        if (c.endless) goal.LoadBySave(75, true);
        clock.Init(goal, MissionItem::ItemType::OVERLAY);
        // From the first frame on, the save holds this game's clock, not the one it held before.
        EXPECT_EQ(Save().timeAmount, c.endless ? 75 : 0);
        EXPECT_EQ(clock.Text(), c.endless ? "01:15" : "05:00");

        // Drops earlier reports, so that the three seconds must give exactly one each.
        reported.clear();
        for (int second = 0; second < 3; ++second) Second(goal);
        EXPECT_EQ(clock.Text(), fmt::format("{:02}:{:02}", c.secondsLeft / 60, c.secondsLeft % 60));
        EXPECT_EQ(Save().timeAmount, c.timeAmount);
        ASSERT_EQ(reported.size(), 3u);
        // For the normal level this is 297 / 300 = 0.99.
        EXPECT_FLOAT_EQ(reported.back(), static_cast<float>(c.secondsLeft) / goal.TargetAmount());
        // The goal dies at the end of this round while the widget serves the next one, so the
        // widget has to let go of it here.
        clock.Abandon();
    }
}

TEST_F(MissionItemTest, TheLastTenSecondsWarnOncePerSecondAndTheEndStopsTheWarning) {
    Mission goal(Mission::MType::TIME, 300);
    // 288 of 300 seconds are spent, which leaves 12, one second short of the first check at 11.
    goal.LoadBySave(288, false);
    clock.Init(goal, MissionItem::ItemType::OVERLAY);
    Second(goal);  // 11 s left
    EXPECT_FALSE(clock.OnWarning());
    EXPECT_EQ(sounded["warning"], 0);

    // Second() is not used here, because blink and beat are to be caught 0.3 s into their
    // movement.
    goal.UpdateMission(1);  // 10 s left
    EXPECT_TRUE(clock.OnWarning());
    test.Advance(0.3s);
    EXPECT_GT(TextColor().r, 0.9f);
    EXPECT_LT(TextColor().g, 0.3f) << "the text blinks red";
    EXPECT_GT(clock.icon->GetObject().LocalScale().x, 1.1f) << "and the clock beats";
    for (int second = 0; second < 9; ++second) Second(goal);  // down to 1 s
    // One sound for each second from 10 down to 1; reaching 0 adds none.
    EXPECT_EQ(sounded["warning"], 10);
    EXPECT_TRUE(clock.OnWarning());

    Second(goal);  // 0: the clock goal has ended
    EXPECT_EQ(goal.State(), Mission::MState::FAILED);
    EXPECT_EQ(sounded["warning"], 10);
    EXPECT_FALSE(clock.OnWarning());
    EXPECT_EQ(TextColor(), MissionItem::TIME_TEXT_COLOR);
    EXPECT_EQ(clock.icon->GetObject().LocalScale().x, 1);
    EXPECT_EQ(clock.Text(), "00:00");
}

TEST_F(MissionItemTest, TimeAddedDuringTheWarningLiftsItWithoutASoundAndAPauseStopsIt) {
    Mission goal(Mission::MType::TIME, 60);
    // 6 s are left, so the next second lands inside the last ten.
    goal.LoadBySave(54, false);
    clock.Init(goal, MissionItem::ItemType::OVERLAY);
    Second(goal);  // 5 s left
    ASSERT_TRUE(clock.OnWarning());
    // The sounds so far are the baseline: a clock that goes up must not add to them, whether it
    // stays in the warning (5 + 3 = 8) or leaves it (8 + 30 = 38).
    const int before = sounded["warning"];

    goal.AddExtraTime(3);  // 8 s: still warning, but the clock went up
    Advance(0.5s);
    EXPECT_TRUE(clock.OnWarning());
    EXPECT_EQ(sounded["warning"], before);
    goal.AddExtraTime(30);  // 38 s
    Advance(0.5s);
    EXPECT_FALSE(clock.OnWarning());
    EXPECT_EQ(sounded["warning"], before);
    EXPECT_EQ(clock.Text(), "00:38");
    EXPECT_EQ(TextColor(), MissionItem::TIME_TEXT_COLOR);

    Mission next(Mission::MType::TIME, 60);
    next.LoadBySave(54, false);
    clock.Init(next, MissionItem::ItemType::OVERLAY);
    Second(next);
    ASSERT_TRUE(clock.OnWarning());
    clock.PauseTimeWarningEffect();
    EXPECT_FALSE(clock.OnWarning());
    // Whatever colour the pause left is taken as the reference; a blink still running would change
    // it within the second.
    const engine::Color paused = TextColor();
    Advance(1s);
    EXPECT_EQ(TextColor(), paused) << "no blink runs on after the pause";
}

TEST_F(MissionItemTest, ACountGoalShowsWhatIsMissingAndHidesItOnSuccess) {
    // The counter comes from the pool by name, so its template is registered first.
    RegisterHudTemplates();
    auto* gold = AppPool::GetItem<MissionItem>(MissionItem::POOL_NAME, canvas);
    ASSERT_NE(gold, nullptr);
    Mission goal(Mission::MType::GOLD, 3);
    gold->Init(goal, MissionItem::ItemType::OVERLAY);
    EXPECT_EQ(gold->Text(), "X3");
    EXPECT_EQ(gold->icon->SpriteName(), "PlayHud/GoalGold");
    EXPECT_FLOAT_EQ(gold->icon->GetObject().LocalRotation().z, -15);

    goal.UpdateMission(1);
    EXPECT_EQ(gold->Text(), "X2");
    // Sounds are counted at the end of a frame, so each check of `sounded` needs one to pass.
    test.Frame();
    EXPECT_EQ(sounded["finish"], 0);
    // 1 + 2 reaches the target of 3: nothing is missing, so the label goes and the finish sounds.
    goal.UpdateMission(2);
    EXPECT_FALSE(gold->timeText->GetObject().ActiveSelf());
    test.Frame();
    EXPECT_EQ(sounded["finish"], 1);

    // Given back, the widget leaves its goal and the pool hands the same view out again.
    engine::Object* view = &gold->GetObject();
    gold->Abandon();
    // The widget has left this goal, so the change must not reach the view lying in the pool.
    goal.UpdateMission(1);
    test.Frame();
    auto* again = AppPool::GetItem<MissionItem>(MissionItem::POOL_NAME, canvas);
    // The objects are compared to show that the view is reused and not built anew.
    EXPECT_EQ(&again->GetObject(), view);
    Mission penguins(Mission::MType::BABYBIRD, 2);
    again->Init(penguins, MissionItem::ItemType::FAIL);
    EXPECT_EQ(again->icon->SpriteName(), "PlayHud/peguin");
    EXPECT_FALSE(again->timeText->GetObject().ActiveSelf()) << "the fail popup shows the icon alone";
}
