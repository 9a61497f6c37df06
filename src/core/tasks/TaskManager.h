// Work that spans frames, hosted by one hidden object that lives as long as the game: screen changes,
// popup animations, the pool's recycling pass, delayed quitting.
//
// TaskManager is the entry point the game calls; TaskRunner owns the runner object "_TaskRunner" and its
// MonoTask component, which runs routines, steps managed routines once per fixed step, and drains the
// main-thread queue once per frame. Routines started here outlive the objects that asked for them.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <functional>
#include <vector>

class MonoTask : public engine::Component {
public:
    void Update() override;
    void FixedUpdate() override;

    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    // Steps the routine once per fixed step, ignoring what it waits for.
    void StartRoutineManaged(engine::Routine routine);
    void ExecuteOnMainThread(std::function<void()> action);

private:
    std::vector<engine::RoutineStepper> enumerators;
    std::deque<std::function<void()>> executeOnMainThreadQueue;
    bool paused = false;
};

class TaskRunner {
public:
    static constexpr const char* OBJECT_NAME = "_TaskRunner";

    // The runner, built on first use.
    static TaskRunner& Instance();
    static void InitInstance();

    // Starts the routine on the runner; 0 when the runner is gone or disabled (the routine is dropped).
    engine::RoutineId Run(engine::Routine routine);
    // Steps the routine to its end inside the call; its waits take no time.
    void RunSync(engine::Routine routine);
    void RunManaged(engine::Routine routine);
    void PauseManaged();
    void ResumeManaged();
    // Stops every routine running on the runner; managed routines and queued actions stay.
    void Stop();
    // Stop, then destroys the runner; the next use builds a new one.
    static void Destroy();
    void ExecuteOnMainThread(std::function<void()> action);

    MonoTask* Runner() const;

private:
    engine::Handle<MonoTask> runner;
};

class TaskManager {
public:
    static engine::RoutineId StartRoutine(engine::Routine routine);
    // Calls `act` after `yieldCount` frames; with 0, inside this call.
    static void DoNextFrame(std::function<void()> act, int yieldCount);
    // Calls `act` after `sec` seconds of scaled game time.
    static void DoSecondsAfter(std::function<void()> act, float sec);
    static void ExecuteOnMainThread(std::function<void()> act);
};

// Small routines for callers to start themselves.
class MonoHelper {
public:
    static engine::Routine DoSomeThing(float seconds, std::function<void()> callback);
    static engine::Routine DoSomeThingAfterFrame(int frames, std::function<void()> callback);
};
