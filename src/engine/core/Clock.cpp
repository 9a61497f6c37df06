/*
 * Reads time from the standard clocks, or computes it from a start moment plus the seconds
 * advanced so far.
 */
#include "engine/core/Clock.h"

namespace engine {

double SystemClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::Now() const { return std::chrono::system_clock::now(); }

std::chrono::system_clock::time_point SteppedClock::Now() const {
    using namespace std::chrono;
    // A double count of seconds does not convert implicitly to the calendar's tick; the cast drops
    // any fraction finer than that tick.
    return start + duration_cast<system_clock::duration>(duration<double>(elapsed));
}

std::chrono::system_clock::time_point SteppedClock::DefaultStart() {
    using namespace std::chrono;
    // 15 March 2027, 10:00 UTC: an ordinary weekday, far from a month's end.
    return sys_days{year{2027} / March / 15} + hours{10};
}

}  // namespace engine
