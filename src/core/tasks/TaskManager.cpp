/*
 * Runs work across frames on a MonoTask component that TaskRunner creates and finds again through
 * a per-world slot. TaskManager calls go through TaskRunner::Instance(), which builds the runner
 * when it is absent, and then to the component. Three kinds of work live there separately:
 * ordinary routines, managed routines stepped in FixedUpdate, and actions drained in Update.
 * Pausing touches only the managed ones.
 */
#include "core/tasks/TaskManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <memory>

namespace {

// The runner is per world, like every other piece of state.
struct RunnerSlot {
    std::unique_ptr<TaskRunner> runner;
};

engine::Routine CoAfterFrames(std::function<void()> act, int yieldCount) {
    // With yieldCount 2 the action runs after two frame waits; with 0 or a negative count the loop
    // is skipped and it runs in the routine's first step.
    for (int counter = 0; counter < yieldCount; ++counter) co_await engine::NextFrame();
    if (act) act();
}

engine::Routine CoAfterSeconds(std::function<void()> act, float sec) {
    co_await engine::Seconds(sec);
    if (act) act();
}

}  // namespace

void MonoTask::StartRoutineManaged(engine::Routine routine) { enumerators.emplace_back(std::move(routine)); }

void MonoTask::ExecuteOnMainThread(std::function<void()> action) {
    executeOnMainThreadQueue.push_back(std::move(action));
}

void MonoTask::FixedUpdate() {
    if (paused) return;
    for (size_t i = 0; i < enumerators.size();) {
        if (enumerators[i].Step()) {
            // The index moves on only past a live routine. Erasing a finished one shifts the next
            // into the same place, so advancing there would skip it for this step.
            ++i;
        } else {
            enumerators.erase(enumerators.begin() + static_cast<long>(i));
        }
    }
}

void MonoTask::Update() {
    // Actions posted by an action run in the same drain. An action that throws ends this frame's drain;
    // the rest wait for the next frame.
    while (!executeOnMainThreadQueue.empty()) {
        // Moved out and popped before the call, so an action that throws is not run again next
        // frame and one that posts more can change the queue freely.
        auto action = std::move(executeOnMainThreadQueue.front());
        executeOnMainThreadQueue.pop_front();
        if (!action) {
            engine::Log::Warning("MonoTask.Update executeOnMainThreadQueue action is null");
            continue;
        }
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Errorf("A main-thread action threw: {}", error.what());
            return;
        }
    }
}

TaskRunner& TaskRunner::Instance() {
    auto& slot = engine::World::Current().Service<RunnerSlot>();
    // The second test catches a runner whose component has been destroyed while the slot still
    // holds the TaskRunner; both are then set up again.
    if (!slot.runner || !slot.runner->runner) InitInstance();
    return *slot.runner;
}

void TaskRunner::InitInstance() {
    engine::World& world = engine::World::Current();
    engine::Object* object = world.FindObject(OBJECT_NAME);
    if (!object) {
        object = &world.CreateObject(OBJECT_NAME);
        object->SetPersistent(true);
    }
    // Replaces an earlier TaskRunner, so a reference obtained from Instance() before this point
    // must not be used afterwards. Fetch it anew for each use.
    auto& slot = world.Service<RunnerSlot>();
    slot.runner = std::make_unique<TaskRunner>();
    slot.runner->runner = &object->Add<MonoTask>();
}

MonoTask* TaskRunner::Runner() const { return runner.Get(); }

engine::RoutineId TaskRunner::Run(engine::Routine routine) {
    MonoTask* task = runner.Get();
    if (!task || !task->Enabled()) return 0;
    // The object may have been switched off by other code; it is made active before the routine
    // starts on it. A disabled component is not re-enabled, and the call returns above.
    task->GetObject().SetActive(true);
    return task->StartRoutine(std::move(routine));
}

void TaskRunner::RunSync(engine::Routine routine) { engine::RoutineStepper(std::move(routine)).RunToEnd(); }

void TaskRunner::RunManaged(engine::Routine routine) {
    MonoTask* task = runner.Get();
    if (!task || !task->Enabled()) return;
    task->GetObject().SetActive(true);
    task->StartRoutineManaged(std::move(routine));
}

void TaskRunner::PauseManaged() {
    if (MonoTask* task = runner.Get()) task->SetPaused(true);
}

void TaskRunner::ResumeManaged() {
    if (MonoTask* task = runner.Get()) task->SetPaused(false);
}

void TaskRunner::Stop() {
    // Managed routines survive because they sit in the component's own list, not among the
    // routines it started.
    if (MonoTask* task = runner.Get()) task->StopAllRoutines();
}

void TaskRunner::Destroy() {
    auto& slot = engine::World::Current().Service<RunnerSlot>();
    if (!slot.runner) return;
    slot.runner->Stop();
    // The component is reached through the handle, which may already be empty. Clearing the slot
    // afterwards makes the next Instance() build a new runner.
    if (MonoTask* task = slot.runner->runner.Get()) engine::World::Current().DestroyImmediate(task->GetObject());
    slot.runner.reset();
}

void TaskRunner::ExecuteOnMainThread(std::function<void()> action) {
    // With the component gone the action is dropped without notice.
    if (MonoTask* task = runner.Get()) task->ExecuteOnMainThread(std::move(action));
}

engine::RoutineId TaskManager::StartRoutine(engine::Routine routine) {
    return TaskRunner::Instance().Run(std::move(routine));
}

void TaskManager::DoNextFrame(std::function<void()> act, int yieldCount) {
    TaskRunner::Instance().Run(CoAfterFrames(std::move(act), yieldCount));
}

void TaskManager::DoSecondsAfter(std::function<void()> act, float sec) {
    TaskRunner::Instance().Run(CoAfterSeconds(std::move(act), sec));
}

void TaskManager::ExecuteOnMainThread(std::function<void()> act) {
    TaskRunner::Instance().ExecuteOnMainThread(std::move(act));
}

engine::Routine MonoHelper::DoSomeThing(float seconds, std::function<void()> callback) {
    return CoAfterSeconds(std::move(callback), seconds);
}

engine::Routine MonoHelper::DoSomeThingAfterFrame(int frames, std::function<void()> callback) {
    return CoAfterFrames(std::move(callback), frames);
}
