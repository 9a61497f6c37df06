// A small library of composable tasks: one callback, a routine, a serial list and an interleaved list.
// Each produces a routine to run on the task runner.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ITask {
public:
    virtual ~ITask() = default;
    virtual bool IsDone() const = 0;
    virtual void Execute() = 0;
    engine::Signal<> onComplete;
};

class FuncTask : public ITask {
public:
    explicit FuncTask(std::function<void()> func) : func(std::move(func)) {}
    bool IsDone() const override { return isDone; }
    void Execute() override;

private:
    std::function<void()> func;
    bool isDone = false;
};

using RoutineProducer = std::function<engine::Routine()>;

// Runs a task once and waits for it to report done.
engine::Routine EnumerableTask(std::shared_ptr<ITask> task);

// One routine, stepped once per resume with its nested routines run to their end first.
class SingleTask {
public:
    explicit SingleTask(engine::Routine routine) : enumerator(std::move(routine)) {}
    engine::Routine Run();
    engine::Signal<> onComplete;

private:
    engine::Routine enumerator;
};

class Tasks {
public:
    virtual ~Tasks() = default;
    void Add(std::shared_ptr<ITask> task);
    void Add(RoutineProducer producer);
    void Add(engine::Routine routine);
    void Add(Tasks& list);
    bool IsRunning() const { return isRunning; }
    int RegisteredTasks() const { return static_cast<int>(registeredEnumerators.size()); }
    virtual engine::Routine Run() = 0;

protected:
    std::vector<engine::Routine> registeredEnumerators;
    bool isRunning = false;
};

// One task after another.
class SerialTasks : public Tasks {
public:
    engine::Routine Run() override;
    engine::Signal<> onComplete;
};

// All tasks, each advanced once in turn.
class ParallelTasks : public Tasks {
public:
    engine::Routine Run() override;
    engine::Signal<> onComplete;
};
