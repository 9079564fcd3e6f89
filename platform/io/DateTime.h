#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Local, Utc };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day to the millisecond, in the proleptic Gregorian calendar
// from 0001-01-01 to 9999-12-31, tagged as a local or a UTC reading. It is a reading, not a
// zone-aware instant: comparisons and differences look at the reading alone and ignore the
// kind, so compare values of one kind (Clock converts between them).
class DateTime {
public:
    // 0001-01-01 00:00:00.000, local.
    DateTime() = default;
    // An invalid field logs an error and gives MinValue() of that kind.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Local);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static DateTime MinValue(DateTimeKind kind = DateTimeKind::Local);
    static DateTime MaxValue(DateTimeKind kind = DateTimeKind::Local);
    // Milliseconds since 1970-01-01 00:00:00 of the same kind; clamped to the range.
    static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTimeKind Kind() const { return kind_; }
    int DayOfYear() const;  // 1..366
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // the same day at midnight

    // Results past either end of the range log an error and stop at that end. Fractions are
    // rounded to the nearest millisecond.
    DateTime AddMilliseconds(int64_t milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // (this - earlier) in seconds, with milliseconds as the fraction.
    double TotalSecondsSince(const DateTime& earlier) const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Pattern letters: yyyy (four-digit year), yy, MM, M, dd, d, HH, H, hh, h (12-hour), mm, m,
    // ss, s, fff, ff, f (fractions of the second), tt (AM/PM). Text in single or double quotes
    // and any character after a backslash is copied; every other character is copied as is.
    std::string ToString(std::string_view pattern) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ms_ == b.ms_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ms_ <=> b.ms_; }

private:
    DateTime(int64_t milliseconds, DateTimeKind kind) : ms_(milliseconds), kind_(kind) {}
    static DateTime Clamped(int64_t milliseconds, DateTimeKind kind, const char* operation);

    int64_t ms_ = 0;  // milliseconds since 0001-01-01 00:00:00
    DateTimeKind kind_ = DateTimeKind::Local;
};

}  // namespace engine
