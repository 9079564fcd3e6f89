/*
 * Supplies the current time from the system or from a fixed moment, and shifts readings between
 * local and UTC. The shared state holds the fixed moment in UTC; a local reading is derived from
 * it by adding the offset in effect. SetFixed must come before Advance, and UseSystem ends the
 * fixed mode. The mutex is not recursive, so code that holds it must not call UtcNow, ToLocal or
 * ToUtc, which lock it themselves.
 */
#include "platform/io/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/core/Debug.h"

namespace engine {
namespace {

constexpr int kMaxOffsetMinutes = 14 * 60;

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    int64_t fixedUtcMs = 0;  // Unix milliseconds
    int offsetMinutes = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

int SystemOffsetMinutes(int64_t unixMs) {
    // Rounds down for times before 1970, where plain division would round towards zero: -1 ms
    // becomes second -1, not 0.
    const std::time_t seconds = static_cast<std::time_t>(unixMs >= 0 ? unixMs / 1000 : (unixMs - 999) / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

int64_t SystemUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Swaps the tag and keeps the digits: 12:00 local becomes 12:00 UTC. Callers apply the offset
// separately.
DateTime WithKind(const DateTime& time, DateTimeKind kind) {
    return DateTime::FromUnixMilliseconds(time.ToUnixMilliseconds(), kind);
}

}  // namespace

DateTime Clock::UtcNow() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return DateTime::FromUnixMilliseconds(s.fixed ? s.fixedUtcMs : SystemUnixMs(), DateTimeKind::Utc);
}

DateTime Clock::Now() { return ToLocal(UtcNow()); }

void Clock::SetFixed(const DateTime& now, int utcOffsetMinutes) {
    if (std::abs(utcOffsetMinutes) > kMaxOffsetMinutes) {
        Debug::LogError("Clock.SetFixed: UTC offset " + std::to_string(utcOffsetMinutes) +
                        " min is outside +-14 h; using the nearest limit");
        utcOffsetMinutes = utcOffsetMinutes < 0 ? -kMaxOffsetMinutes : kMaxOffsetMinutes;
    }
    int64_t utcMs = now.ToUnixMilliseconds();
    // Needs the offset already limited above. A local 09:00 with offset 120 is stored as 07:00
    // UTC.
    if (now.Kind() == DateTimeKind::Local) utcMs -= int64_t{utcOffsetMinutes} * 60'000;
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.fixedUtcMs = utcMs;
    s.offsetMinutes = utcOffsetMinutes;
}

void Clock::Advance(double seconds) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.fixed) {
        Debug::LogWarning("Clock.Advance: the clock follows the system; call SetFixed first");
        return;
    }
    // Without this test an infinite step would move the clock to an end of the calendar.
    if (!std::isfinite(seconds)) {
        Debug::LogError("Clock.Advance: the step is not a finite number; the clock is unchanged");
        return;
    }
    // Keep the reading inside the calendar's range; DateTime clamps (and reports) beyond it.
    const DateTime moved =
        DateTime::FromUnixMilliseconds(s.fixedUtcMs, DateTimeKind::Utc).AddSeconds(seconds);
    s.fixedUtcMs = moved.ToUnixMilliseconds();
}

void Clock::UseSystem() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // The old fixedUtcMs may stay, because it is not read again until SetFixed has replaced it.
    s.fixed = false;
    s.offsetMinutes = 0;
}

bool Clock::IsFixed() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.fixed;
}

int Clock::UtcOffsetMinutesAt(const DateTime& utc) {
    {
        ClockState& s = State();
        std::lock_guard lock(s.mutex);
        // A fixed offset holds for whatever moment is asked about. The inner scope releases the
        // lock before the system's zone lookup.
        if (s.fixed) return s.offsetMinutes;
    }
    return SystemOffsetMinutes(utc.ToUnixMilliseconds());
}

DateTime Clock::ToLocal(const DateTime& time) {
    if (time.Kind() == DateTimeKind::Local) return time;
    return WithKind(time, DateTimeKind::Local).AddMilliseconds(int64_t{UtcOffsetMinutesAt(time)} * 60'000);
}

DateTime Clock::ToUtc(const DateTime& time) {
    if (time.Kind() == DateTimeKind::Utc) return time;
    const DateTime asUtc = WithKind(time, DateTimeKind::Utc);
    // The offset belongs to the UTC instant we are looking for: guess it from the reading,
    // then correct once, which settles every zone whose offset changes at most once nearby.
    const int guess = UtcOffsetMinutesAt(asUtc);
    DateTime utc = asUtc.AddMilliseconds(-int64_t{guess} * 60'000);
    const int actual = UtcOffsetMinutesAt(utc);
    // Say the offset goes from 60 to 120 at 01:00 UTC and the local reading is 01:30. The guess of
    // 120 gives 23:30 UTC the day before, where the offset is 60, so the result becomes 00:30 UTC.
    if (actual != guess) utc = asUtc.AddMilliseconds(-int64_t{actual} * 60'000);
    return utc;
}

}  // namespace engine
