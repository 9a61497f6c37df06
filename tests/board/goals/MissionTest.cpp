/*
 * Drives Mission objects with counted updates, extra time and saved amounts, and compares state,
 * amount and remainder afterwards. Reaching the target is a failure for a TIME mission and a
 * success for a CLEAR one.
 */
#include "board/goals/Mission.h"

#include <gtest/gtest.h>

#include <vector>

using board::Mission;
using S = Mission::MState;

TEST(MissionTest, ClockFailsWhenItsSecondsRunOutAndStaysEnded) {
    Mission clock(Mission::MType::TIME, 240);
    std::vector<S> fired;
    auto subscription = clock.onUpdateMission.Connect([&](S state) { fired.push_back(state); });
    for (int i = 0; i < 240; ++i) clock.UpdateMission(1);
    EXPECT_EQ(clock.State(), S::FAILED);
    EXPECT_EQ(clock.GetRemainAmount(), 0);
    // An update after the end still notifies, so 240 ticks plus this one give 241 reports, while
    // the amount stays at 240.
    clock.UpdateMission(1);
    EXPECT_EQ(clock.CurrentAmount(), 240);
    EXPECT_EQ(fired.size(), 241u);
    EXPECT_EQ(fired.back(), S::FAILED);

    clock.AddExtraTime(30);
    EXPECT_EQ(clock.TargetAmount(), 270);
    EXPECT_EQ(clock.State(), S::ONGOING);
    EXPECT_EQ(clock.GetRemainAmount(), 30);
    EXPECT_EQ(fired.back(), S::ONGOING);
}

TEST(MissionTest, OtherGoalsSucceedAtTheirTarget) {
    Mission clear(Mission::MType::CLEAR, 10);
    for (int i = 0; i < 5; ++i) clear.UpdateMission(2);
    EXPECT_EQ(clear.State(), S::SUCCESS);
    clear.Reset();
    EXPECT_EQ(clear.State(), S::ONGOING);
    EXPECT_EQ(clear.CurrentAmount(), 0);
    clear.ForceAbort();
    EXPECT_EQ(clear.State(), S::FAILED);
}

TEST(MissionTest, ASavedClockIsTimePlayedOrTimeLeftInTheEndlessGame) {
    Mission level(Mission::MType::TIME, 240);
    level.LoadBySave(95, false);
    EXPECT_EQ(level.CurrentAmount(), 95);
    EXPECT_EQ(level.GetRemainAmount(), 145);
    Mission endless(Mission::MType::TIME, 240);
    // With true, 95 is what is left and nothing counts as played; with false it is time played,
    // leaving 240 - 95 = 145.
    endless.LoadBySave(95, true);
    EXPECT_EQ(endless.GetRemainAmount(), 95);
    EXPECT_EQ(endless.CurrentAmount(), 0);
}
