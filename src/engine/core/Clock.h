// Where time comes from. The game is handed a clock: the system's in play, a stepped one in tests,
// so that an hour of play takes seconds and repeats exactly.
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a steady clock; only differences matter.
    virtual double Seconds() const = 0;
    // The calendar moment, for dates and days.
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::chrono::system_clock::time_point Now() const override;
};

// Moves only when told to. Its calendar starts at a fixed moment and advances with it.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(std::chrono::system_clock::time_point start = DefaultStart()) : start(start) {}

    double Seconds() const override { return elapsed; }
    std::chrono::system_clock::time_point Now() const override;

    void Advance(double seconds) { elapsed += seconds; }
    // Moves the calendar without moving the steady clock, as a player changing the device's date would.
    void ShiftCalendar(std::chrono::seconds by) { start += by; }

    static std::chrono::system_clock::time_point DefaultStart();

private:
    std::chrono::system_clock::time_point start;
    double elapsed = 0;
};

}  // namespace engine
