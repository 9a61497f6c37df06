/*
 * Checks when coroutine routines run, wait and end, by having them write to one shared journal
 * whose order is then compared. A test starts a routine through a component, advances the world
 * frame by frame and reads the journal, or asks the scheduler what still runs. The journal
 * outlives each test, so it has to be cleared before use. The last test steps a routine by hand,
 * with no world or frames at all.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

// The label is taken by value so that the coroutine frame owns it; a reference could dangle once
// the routine is suspended.
Routine CoChild(std::string label) {
    journal.push_back(label + " begins");
    co_await NextFrame();
    journal.push_back(label + " ends");
}

class Runner : public Component {
public:
    void Update() override { journal.push_back("Update " + std::to_string(GetWorld().GetTime().FrameCount())); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }

    // Passes through each kind of resumption in turn: after Update, at the end of the frame, and
    // when a nested routine finishes.
    Routine CoSteps() {
        journal.push_back("step 1");
        co_await NextFrame();
        journal.push_back("step 2");
        co_await EndOfFrame();
        journal.push_back("step 3");
        co_await CoChild("child");
        journal.push_back("step 4");
    }

    Routine CoWait(double seconds) {
        co_await Seconds(seconds);
        journal.push_back("waited");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        runner = &test.World().CreateObject("runner").Add<Runner>();
    }
    testing_support::TestWorld test;
    Runner* runner = nullptr;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheCallAndLaterStepsAtFixedPointsOfTheFrame) {
    test.Frame();
    // Drops what the first frame wrote, so the expected list starts with step 1 and its updates
    // are numbered 2 and 3.
    journal.clear();
    runner->StartRoutine(runner->CoSteps());
    EXPECT_EQ(journal, (std::vector<std::string>{"step 1"}));
    test.Frame();
    test.Frame();
    // Step 2 falls between Update and LateUpdate, step 3 after LateUpdate. The child begins in the
    // same resume as step 3, and step 4 follows the child's end without waiting for another frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"step 1", "Update 2", "step 2", "LateUpdate", "step 3", "child begins",
                                                 "Update 3", "child ends", "step 4", "LateUpdate"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndAScaleOfZeroHoldsThem) {
    runner->StartRoutine(runner->CoWait(0.1));
    test.World().GetTime().SetTimeScale(0);
    test.Frames(30);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "waited"), 0);
    test.World().GetTime().SetTimeScale(1);
    // Five frames are too few and seven enough for 0.1 seconds. The sixth is left unchecked, so
    // rounding at the boundary cannot decide the result.
    test.Frames(5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "waited"), 0);
    test.Frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "waited"), 1);
}

TEST_F(RoutineTest, ARoutineEndsWithItsObjectDeactivatedOrDestroyed) {
    Scheduler& routines = test.World().Routines();
    const RoutineId first = runner->StartRoutine(runner->CoSteps());
    EXPECT_TRUE(routines.IsRunning(first));
    runner->GetObject().SetActive(false);
    // Deactivation ends the routine at once, without a frame in between, and activating the object
    // again does not bring it back: step 2 never appears.
    EXPECT_FALSE(routines.IsRunning(first));
    runner->GetObject().SetActive(true);
    const RoutineId second = runner->StartRoutine(runner->CoWait(0.5));
    test.Frame();
    EXPECT_TRUE(routines.IsRunning(second));
    // The runner pointer must not be used after this; only the scheduler and the journal are.
    runner->GetObject().Destroy();
    test.Frame();
    EXPECT_EQ(routines.Count(), 0u);
    test.Frames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "step 2"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "waited"), 0);
}

// A holding routine, its child with it, waits out a spell of its object inactive (also inactive through a
// parent) and goes on where it was; it ends only with its object.
TEST_F(RoutineTest, AHoldingRoutineWaitsWhileItsObjectIsInactiveAndEndsOnlyWithIt) {
    Object& parent = test.World().CreateObject("parent");
    runner->GetObject().SetParent(&parent);
    const RoutineId id = runner->StartHoldingRoutine(runner->CoSteps());
    test.Frame();  // now inside the child
    ASSERT_EQ(std::count(journal.begin(), journal.end(), "child begins"), 1);
    // The runner itself stays active here and is inactive only through its parent, while the
    // routine is suspended inside its child.
    parent.SetActive(false);
    test.Frames(10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child ends"), 0);
    EXPECT_TRUE(test.World().Routines().IsRunning(id));
    parent.SetActive(true);
    test.Frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "step 4"), 1);

    runner->StartHoldingRoutine(runner->CoWait(0.1));
    runner->GetObject().SetActive(false);
    // Far more frames than the wait of 0.1 seconds needs, so only the hold can keep it from
    // finishing.
    test.Frames(30);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "waited"), 0);
    runner->GetObject().Destroy();
    test.Frame();
    EXPECT_EQ(test.World().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAChildLetsItsParentGoOn) {
    runner->StartRoutine(runner->CoSteps());
    test.Frame();  // now inside the child
    ASSERT_EQ(journal.back(), "child begins");
    // Ids follow start order: the parent is 1, its child 2.
    test.World().Routines().Stop(2);
    // Stop resumes the parent before it returns: no frame has run since, and the stopped child
    // never writes its end.
    EXPECT_EQ(journal.back(), "step 4");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    struct Local {
        static Routine CoThrow() {
            // Suspending first makes the exception surface during a frame rather than inside
            // StartRoutine.
            co_await NextFrame();
            throw std::runtime_error("broken");
        }
    };
    std::vector<std::string> errors;
    Log::SetHandler([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    runner->StartRoutine(Local::CoThrow());
    // The first frame resumes into the throw; the second would show a routine that was resumed
    // again or an error logged twice.
    test.Frames(2);
    Log::SetHandler(nullptr);
    EXPECT_EQ(test.World().Routines().Count(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

TEST(RoutineStepperTest, RunsNestedRoutinesOneResumeAtATimeIgnoringWaits) {
    // This test has no fixture, so nothing else clears the journal for it.
    journal.clear();
    struct Local {
        static Routine CoParent() {
            journal.push_back("parent");
            co_await Seconds(10);
            co_await CoChild("child");
            journal.push_back("parent again");
        }
    };
    RoutineStepper stepper(Local::CoParent());
    int steps = 0;
    while (stepper.Step()) ++steps;
    EXPECT_EQ(journal, (std::vector<std::string>{"parent", "child begins", "child ends", "parent again"}));
    // Only a lower bound, which leaves open how entering and leaving the child divide into steps.
    EXPECT_GE(steps, 3);
}
