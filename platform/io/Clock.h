#pragma once

#include "platform/io/DateTime.h"

namespace engine {

// The calendar clock (wall time, not frame time). It reads the system by default; tests and
// scripted runs fix it to a set moment and a set UTC offset, so day-change logic does not
// depend on the machine's date or time zone. Thread-safe.
class Clock {
public:
    static DateTime Now();     // local reading
    static DateTime UtcNow();  // UTC reading

    // Fixes the clock at `now` (a local reading is taken in the given offset) until
    // UseSystem(). The offset is minutes east of UTC, within +-14 hours.
    static void SetFixed(const DateTime& now, int utcOffsetMinutes = 0);
    // Moves a fixed clock on (or back, with a negative value); ignored with a warning while
    // the clock follows the system.
    static void Advance(double seconds);
    static void UseSystem();
    static bool IsFixed();

    // The local offset in minutes east of UTC in effect at the given UTC reading: the fixed
    // offset, or the system zone's (which follows daylight saving).
    static int UtcOffsetMinutesAt(const DateTime& utc);
    // Conversions between readings; a value already of the target kind is returned as is.
    static DateTime ToLocal(const DateTime& time);
    static DateTime ToUtc(const DateTime& time);
};

}  // namespace engine
