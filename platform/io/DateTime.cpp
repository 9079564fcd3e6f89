/*
 * Holds a date and time as one count of milliseconds from 0001-01-01 and derives its parts on
 * demand. Time-of-day parts come from remainders of that count, while year, month and day go
 * through Calendar. The count stays between 0 and MaxMs(), which the remainders and the narrowing
 * to int rely on; the public constructor validates its fields, and arithmetic passes through
 * Clamped. The kind is carried along by arithmetic but does not affect it.
 */
#include "platform/io/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Debug.h"
#include "platform/io/Calendar.h"

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kUnixEpochMs = 719'162 * kMsPerDay;  // 1970-01-01 on our scale

// The last millisecond of 9999-12-31: the start of the following day, less one.
int64_t MaxMs() { return (int64_t{Calendar::DayNumberFromDate(9999, 12, 31)} + 1) * kMsPerDay - 1; }

Calendar::Date DateOf(int64_t ms) { return Calendar::DateFromDayNumber(static_cast<int>(ms / kMsPerDay)); }

void AppendNumber(std::string& out, int value, int minDigits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", minDigits, value);
    out += buffer;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Validation comes first because DayNumberFromDate expects a valid date. On failure ms_ keeps
    // its initial 0, the minimum value.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "DateTime: %d-%d-%d %d:%d:%d.%d is not a valid date and time", year,
                      month, day, hour, minute, second, millisecond);
        Debug::LogError(buffer);
        return;
    }
    ms_ = int64_t{Calendar::DayNumberFromDate(year, month, day)} * kMsPerDay +
          ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month test must stay ahead of DaysInMonth, which logs an error for a month outside
    // 1..12; the short circuit keeps IsValid silent.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= Calendar::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::MinValue(DateTimeKind kind) { return DateTime(int64_t{0}, kind); }

DateTime DateTime::MaxValue(DateTimeKind kind) { return DateTime(MaxMs(), kind); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
    if (milliseconds < -kUnixEpochMs) return Clamped(0, kind, "FromUnixMilliseconds");
    // Compares before the epoch is added, so a huge argument cannot overflow. MaxMs() + 1 is out
    // of range on purpose: it makes Clamped log and return the upper end.
    if (milliseconds > MaxMs() - kUnixEpochMs) return Clamped(MaxMs() + 1, kind, "FromUnixMilliseconds");
    return DateTime(milliseconds + kUnixEpochMs, kind);
}

// Negative for readings before 1970.
int64_t DateTime::ToUnixMilliseconds() const { return ms_ - kUnixEpochMs; }

int DateTime::Year() const { return DateOf(ms_).year; }
int DateTime::Month() const { return DateOf(ms_).month; }
int DateTime::Day() const { return DateOf(ms_).day; }
int DateTime::Hour() const { return static_cast<int>(ms_ % kMsPerDay / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(ms_ % 3'600'000 / 60'000); }
int DateTime::Second() const { return static_cast<int>(ms_ % 60'000 / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % 1000); }

int DateTime::DayOfYear() const {
    const int day = static_cast<int>(ms_ / kMsPerDay);
    // The + 1 makes 1 January day 1, so 31 December is 365, or 366 in a leap year.
    return day - Calendar::DayNumberFromDate(DateOf(ms_).year, 1, 1) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ms_ / kMsPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ms_ - ms_ % kMsPerDay, kind_); }

// Passes a value in range through unchanged. Callers whose sum could overflow hand in -1 or
// MaxMs() + 1 instead, just to choose the end and name the operation in the log.
DateTime DateTime::Clamped(int64_t milliseconds, DateTimeKind kind, const char* operation) {
    if (milliseconds >= 0 && milliseconds <= MaxMs()) return DateTime(milliseconds, kind);
    Debug::LogError(std::string("DateTime.") + operation + ": the result lies outside 0001-01-01..9999-12-31");
    return milliseconds < 0 ? MinValue(kind) : MaxValue(kind);
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const {
    // Both operands are bounded well inside int64, except a caller's extreme argument.
    if (milliseconds > MaxMs()) return Clamped(MaxMs() + 1, kind_, "AddMilliseconds");
    if (milliseconds < -MaxMs()) return Clamped(-1, kind_, "AddMilliseconds");
    return Clamped(ms_ + milliseconds, kind_, "AddMilliseconds");
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to whole milliseconds, so 1.2346 s adds 1235 ms. An infinite step passes the NaN test
    // and is caught by the range tests, which must precede the cast: converting a double that does
    // not fit int64_t is undefined.
    const double ms = std::round(seconds * 1000.0);
    if (std::isnan(ms)) {
        Debug::LogError("DateTime.AddSeconds: NaN seconds; the time is unchanged");
        return *this;
    }
    if (ms > static_cast<double>(MaxMs())) return Clamped(MaxMs() + 1, kind_, "AddSeconds");
    if (ms < -static_cast<double>(MaxMs())) return Clamped(-1, kind_, "AddSeconds");
    return Clamped(ms_ + static_cast<int64_t>(ms), kind_, "AddSeconds");
}

// Inherits the rounding, NaN and range handling of AddSeconds, whose name also appears in the log
// lines.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

// Negative when the argument is the later reading.
double DateTime::TotalSecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ms_ - earlier.ms_) / 1000.0;
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

std::string DateTime::ToString(std::string_view pattern) const {
    // Converted once for the whole pattern, since Year(), Month() and Day() would each repeat the
    // work.
    const Calendar::Date date = DateOf(ms_);
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const size_t end = pattern.find(c, i + 1);
            // An unclosed quote copies the rest of the pattern; stop + 1 then lies past the end
            // and finishes the loop.
            const size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == '\\') {
            // A backslash at the very end has nothing to copy and is dropped.
            if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
            i += 2;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // Longer runs are taken as one field and capped at two digits, so MMMM prints the same as
        // MM.
        const int width = run >= 2 ? 2 : 1;
        switch (c) {
            case 'y':
                // For the year 2005, y gives 5, yy gives 05 and yyyy gives 2005.
                if (run <= 2) AppendNumber(out, date.year % 100, static_cast<int>(run));
                else AppendNumber(out, date.year, static_cast<int>(run));
                break;
            case 'M': AppendNumber(out, date.month, width); break;
            case 'd': AppendNumber(out, date.day, width); break;
            case 'H': AppendNumber(out, Hour(), width); break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, width); break;
            case 'm': AppendNumber(out, Minute(), width); break;
            case 's': AppendNumber(out, Second(), width); break;
            case 'f': {
                const int digits = run >= 3 ? 3 : static_cast<int>(run);
                // Cuts off digits without rounding: 987 ms gives 9 for f and 98 for ff. More than
                // three letters still print three digits.
                const int divisor = digits == 3 ? 1 : digits == 2 ? 10 : 100;
                AppendNumber(out, Millisecond() / divisor, digits);
                break;
            }
            case 't': out += Hour() < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P"); break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace engine
