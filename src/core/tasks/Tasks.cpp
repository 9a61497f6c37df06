/*
 * Turns callbacks, routines and whole lists into routines that advance one step per frame. The Add
 * overloads bring each kind of work down to an engine::Routine in registeredEnumerators, and the
 * Run of a list consumes that vector, so a list must be filled again before it can do more work.
 * Lists nest, since a list's own Run is registered as one routine.
 */
#include "core/tasks/Tasks.h"

#include "engine/core/Log.h"

#include <stdexcept>

void FuncTask::Execute() {
    if (func) func();
    // Set before the signal, so a receiver that asks IsDone() gets true. If func throws, the task
    // stays not done and the signal is not raised.
    isDone = true;
    onComplete();
}

engine::Routine EnumerableTask(std::shared_ptr<ITask> task) {
    task->Execute();
    while (!task->IsDone()) co_await engine::NextFrame();
}

engine::Routine SingleTask::Run() {
    // The routine is moved out, so a SingleTask can be run once.
    engine::RoutineStepper stepper(std::move(enumerator));
    while (stepper.Step()) co_await engine::NextFrame();
    onComplete();
}

void Tasks::Add(std::shared_ptr<ITask> task) {
    if (!task) throw std::invalid_argument("Tasks.Add: no task");
    registeredEnumerators.push_back(EnumerableTask(std::move(task)));
}

void Tasks::Add(RoutineProducer producer) {
    if (!producer) throw std::invalid_argument("Tasks.Add: no routine");
    registeredEnumerators.push_back(producer());
}

void Tasks::Add(engine::Routine routine) {
    if (!routine) throw std::invalid_argument("Tasks.Add: no routine");
    registeredEnumerators.push_back(std::move(routine));
}

void Tasks::Add(Tasks& list) {
    if (list.RegisteredTasks() == 0) engine::Log::Error("Avoid to Register zero size tasks");
    // The routine refers to `list` itself, not to a copy, so the list must outlive it. An empty
    // list is logged but still registered.
    registeredEnumerators.push_back(list.Run());
}

engine::Routine SerialTasks::Run() {
    isRunning = true;
    engine::Log::Infof("Serialized Tasks Started, number of tasks: {}", registeredEnumerators.size());
    while (!registeredEnumerators.empty()) {
        engine::RoutineStepper current(std::move(registeredEnumerators.front()));
        // Removed before it is stepped, so RegisteredTasks() counts only those still waiting. A
        // task added during the run is picked up by this same loop.
        registeredEnumerators.erase(registeredEnumerators.begin());
        // The next task starts in the resume in which the previous one ended.
        while (current.Step()) co_await engine::NextFrame();
    }
    isRunning = false;
    engine::Log::Info("All Serialized Tasks Ended");
    onComplete();
}

engine::Routine ParallelTasks::Run() {
    isRunning = true;
    std::vector<engine::RoutineStepper> listOfStacks;
    for (auto& routine : registeredEnumerators) listOfStacks.emplace_back(std::move(routine));
    // From here the run owns its tasks; any added meanwhile wait for another Run.
    registeredEnumerators.clear();
    engine::Log::Infof("Parallel Tasks Started, number of tasks: {}", listOfStacks.size());
    size_t at = 0;  // the stack to advance next
    while (true) {
        // Finished stacks met on the way are dropped; the next live one advances.
        if (at >= listOfStacks.size()) at = 0;
        while (!listOfStacks.empty() && listOfStacks[at].Done()) {
            listOfStacks.erase(listOfStacks.begin() + static_cast<long>(at));
            if (at >= listOfStacks.size()) at = 0;
        }
        if (listOfStacks.empty()) break;
        // One stack advances per frame, not all of them: with three live tasks each gets every
        // third frame. A stack that ends here is dropped when its turn comes round again.
        listOfStacks[at].Step();
        ++at;
        co_await engine::NextFrame();
    }
    engine::Log::Info("All Parallel Tasks Ended");
    isRunning = false;
    onComplete();
}
