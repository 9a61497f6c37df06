// Routines: work that spans frames, written top to bottom as C++ coroutines.
//
//   Routine Fader::CoFade(float seconds) {
//       for (float t = 0; t < seconds; t += GetWorld().GetTime().DeltaTime()) {
//           SetAlpha(t / seconds);
//           co_await NextFrame();
//       }
//       co_await Seconds(0.5);
//       co_await CoSettle();            // a nested routine: resumes when it has ended
//   }
//
// Started on a Scheduler (usually through Component::StartRoutine), a routine runs its first step inside
// the call that starts it and is then resumed from the scheduler's loop. It ends with its owner.
//
// Rules that keep GCC 12 sound: name a lambda or braced value before awaiting it; await into a local
// rather than inside an if or ?:; routines are named functions taking their parameters by value.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using RoutineId = uint64_t;
class Scheduler;
class RoutineStepper;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Child };

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Scheduler* scheduler = nullptr;
        RoutineStepper* stepper = nullptr;
        RoutineId id = 0;
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;
        long waitFrame = 0;
        std::function<bool()> until;
        RoutineId child = 0;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle); }
    Handle Get() const { return handle; }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    class ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle;
};

class Routine::ChildAwaiter {
public:
    explicit ChildAwaiter(Routine child) : child(std::move(child)) {}
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Routine child;
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter(std::move(*this)); }

// What a routine can wait for. (A class, not an aggregate: GCC 12 mishandles aggregate temporaries
// in a co_await expression.)
class WaitAwaiter {
public:
    WaitAwaiter(WaitKind kind, double seconds, std::function<bool()> until = {})
        : kind(kind), seconds(seconds), until(std::move(until)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    WaitKind kind;
    double seconds;
    std::function<bool()> until;
};

// The next frame, after every component's Update.
inline WaitAwaiter NextFrame() { return WaitAwaiter(WaitKind::NextFrame, 0); }
// The end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() { return WaitAwaiter(WaitKind::EndOfFrame, 0); }
// Scaled game time: a time scale of 0 holds it.
inline WaitAwaiter Seconds(double seconds) { return WaitAwaiter(WaitKind::Seconds, seconds); }
inline WaitAwaiter RealSeconds(double seconds) { return WaitAwaiter(WaitKind::RealSeconds, seconds); }
// Checked once a frame, from the next frame on.
inline WaitAwaiter Until(std::function<bool()> condition) {
    return WaitAwaiter(WaitKind::Until, 0, std::move(condition));
}
// Anything that can say it is done: a web request, a scene load.
template <class Pollable>
WaitAwaiter WaitFor(const Pollable& pollable) {
    return Until([&pollable] { return pollable.IsDone(); });
}

// Steps a routine by hand, one resume a call, ignoring what it waits for; nested routines run to their
// end before their parent continues. For routines that must run inside one call, or once per fixed step.
class RoutineStepper {
public:
    explicit RoutineStepper(Routine routine);
    RoutineStepper(RoutineStepper&&) = default;
    RoutineStepper& operator=(RoutineStepper&&) = default;
    ~RoutineStepper() = default;

    // One resume. False once the routine has ended.
    bool Step();
    bool Done() const { return stack.empty(); }
    // Steps to the end inside the call.
    void RunToEnd() {
        while (Step()) {
        }
    }

private:
    friend class Routine::ChildAwaiter;
    std::vector<Routine> stack;
};

}  // namespace engine
