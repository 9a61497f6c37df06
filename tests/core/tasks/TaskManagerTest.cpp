/*
 * Checks when work handed to the task layer runs: inside the call, some frames later, after scaled
 * time, on a fixed step or in the next drain of the main thread. Actions and routines append to
 * the fixture's journal, and its order and length after a given number of frames are the proof.
 * The last test posts from a real second thread; the others stay on one.
 */
#include "core/tasks/MainThreadDispatcher.h"
#include "core/tasks/TaskManager.h"
#include "core/tasks/Tasks.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TaskManagerTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
    std::vector<std::string> journal;
};

// Leaves one mark before and one after a frame's wait, so a test can see how several routines
// interleave. The label is taken by value because the coroutine still needs it after the wait; the
// journal is a pointer and has to outlive the routine.
Routine CoSteps(std::vector<std::string>* journal, std::string label) {
    journal->push_back(label + "1");
    co_await NextFrame();
    journal->push_back(label + "2");
}

}  // namespace

TEST_F(TaskManagerTest, DoNextFrameCountsFramesAndZeroRunsInsideTheCall) {
    TaskManager::DoNextFrame([&] { journal.push_back("now"); }, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"now"}));
    TaskManager::DoNextFrame([&] { journal.push_back("second"); }, 2);
    test.Frame();
    EXPECT_EQ(journal.size(), 1u);
    test.Frame();
    EXPECT_EQ(journal.back(), "second");
}

TEST_F(TaskManagerTest, DoSecondsAfterWaitsForScaledTime) {
    TaskManager::DoSecondsAfter([&] { journal.push_back("done"); }, 0.1f);
    // At scale 0 the wait makes no progress however many frames pass; the 0.1 seconds start to
    // count once the scale is back at 1.
    test.World().GetTime().SetTimeScale(0);
    test.Frames(20);
    EXPECT_TRUE(journal.empty());
    test.World().GetTime().SetTimeScale(1);
    test.Frames(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST_F(TaskManagerTest, MainThreadActionsRunInOrderAndThoseTheyPostRunInTheSameDrain) {
    int warnings = 0;
    Log::SetHandler([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    TaskManager::ExecuteOnMainThread([&] {
        journal.push_back("a");
        // Posted while "a" runs, this goes behind "b", which was already in the queue, yet still
        // runs in the same frame: a, b, c.
        TaskManager::ExecuteOnMainThread([&] { journal.push_back("c"); });
    });
    // An empty action is skipped with one warning and does not stop those queued after it.
    TaskManager::ExecuteOnMainThread(nullptr);
    TaskManager::ExecuteOnMainThread([&] { journal.push_back("b"); });
    EXPECT_TRUE(journal.empty());
    test.Frame();
    // Removed before the test ends, because the handler refers to the local counter.
    Log::SetHandler(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(warnings, 1);
}

TEST_F(TaskManagerTest, RunnerRoutinesOutliveTheirAskerAndTheRunnerCanBeRebuilt) {
    Object& asker = test.World().CreateObject("asker");
    TaskManager::StartRoutine(CoSteps(&journal, "r"));
    asker.Destroy();
    test.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r1", "r2"}));
    TaskRunner::Destroy();
    test.Frame();
    EXPECT_EQ(test.World().FindObject(TaskRunner::OBJECT_NAME), nullptr);
    // No setup is needed after Destroy: starting a routine creates the runner object again.
    TaskManager::StartRoutine(CoSteps(&journal, "s"));
    EXPECT_NE(test.World().FindObject(TaskRunner::OBJECT_NAME), nullptr);
}

TEST_F(TaskManagerTest, ManagedRoutinesStepOncePerFixedStepOnlyWhileNotPaused) {
    TaskRunner& runner = TaskRunner::Instance();
    runner.RunManaged(CoSteps(&journal, "m"));
    runner.PauseManaged();
    // Starting a managed routine does not run its first step, and this frame of 0.05 seconds does
    // not either while paused. After resuming, two frames of 0.02 seconds bring both steps.
    test.Frame(0.05);
    EXPECT_TRUE(journal.empty());
    runner.ResumeManaged();
    test.Frame(0.02);
    test.Frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"m1", "m2"}));
}

TEST_F(TaskManagerTest, RunSyncTakesNoTime) {
    struct Local {
        // A static function copies the pointer into the coroutine. A lambda with captures would
        // reach them through the closure object, which must then live as long as the routine.
        static Routine CoLong(std::vector<std::string>* journal) {
            co_await Seconds(10);
            journal->push_back("end");
        }
    };
    // The ten seconds are skipped: "end" is there when the call returns, without a frame having
    // run.
    TaskRunner::Instance().RunSync(Local::CoLong(&journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"end"}));
}

TEST_F(TaskManagerTest, ParallelTasksAdvanceInTurnAndSerialTasksOneAfterAnother) {
    ParallelTasks parallel;
    parallel.Add(CoSteps(&journal, "a"));
    parallel.Add(CoSteps(&journal, "b"));
    parallel.Add(CoSteps(&journal, "c"));
    // All three do their first step before any does its second. The task lists are locals that
    // stay alive through the frames that step them.
    TaskManager::StartRoutine(parallel.Run());
    test.Frames(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
    journal.clear();
    SerialTasks serial;
    bool completed = false;
    Subscription done = serial.onComplete.Connect([&] { completed = true; });
    serial.Add(CoSteps(&journal, "x"));
    serial.Add(std::make_shared<FuncTask>([&] { journal.push_back("f"); }));
    TaskManager::StartRoutine(serial.Run());
    test.Frames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"x1", "x2", "f"}));
    EXPECT_TRUE(completed);
}

TEST_F(TaskManagerTest, TheDispatcherRunsWorkPostedFromAnotherThread) {
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::runtime_error);
    auto& dispatcher = test.World().CreateObject("dispatcher").Add<MainThreadDispatcher>();
    // The outer get waits for the other thread, so the work is sure to be posted before the frame
    // runs. The inner future is read only after that frame: waiting for it earlier would block the
    // very thread that has to do the work.
    auto done = std::async(std::launch::async, [&] {
                    return dispatcher.EnqueueAsync([&] { journal.push_back("ran"); });
                }).get();
    test.Frame();
    EXPECT_TRUE(done.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"ran"}));
}
