/*
 * Turns dates into a running day count and back, and puts a clock reading on one scale of seconds.
 * Both directions count in years that begin in March, so the constants of DaysFromCivil and
 * DateFromDayNumber must change together. DateTime builds on these conversions, and Clock supplies
 * the reading for the local variants.
 */
#include "platform/io/Calendar.h"

#include "platform/core/Debug.h"
#include "platform/io/Clock.h"

namespace engine {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, counted in 400-year eras that start on
// 1 March so the leap day falls at the end of each year.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // March is month 0 here, and (153 * month + 2) / 5 gives the days before a month: 155 / 5 = 31
    // for April. 29 February gets 337 + 28 = 365, the last index of the year.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr int64_t kDaysFrom0001To1970 = 719162;

}  // namespace

bool Calendar::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Calendar::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        Debug::LogError("Calendar.DaysInMonth: month " + std::to_string(month) + " is outside 1..12");
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int Calendar::DayNumberFromDate(int year, int month, int day) {
    return static_cast<int>(DaysFromCivil(year, month, day) + kDaysFrom0001To1970);
}

Calendar::Date Calendar::DateFromDayNumber(int dayNumber) {
    const int64_t z = dayNumber - kDaysFrom0001To1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Removes the era's leap days before dividing. Its last day, 146096, gives 145999 / 365 = 399
    // instead of spilling into year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

int Calendar::DayNumber(const DateTime& time) { return DayNumberFromDate(time.Year(), time.Month(), time.Day()); }

double Calendar::SecondsSinceMidnight(const DateTime& time) { return time.TotalSecondsSince(time.Date()); }

double Calendar::ContinuousSeconds(const DateTime& time) {
    return static_cast<double>(DayNumber(time)) * 86400.0 + SecondsSinceMidnight(time);
}

int Calendar::LocalDayNumber() { return DayNumber(Clock::Now()); }

double Calendar::LocalSecondsSinceMidnight() { return SecondsSinceMidnight(Clock::Now()); }

// Takes one clock reading for both parts, so midnight cannot fall between the day and its seconds.
double Calendar::LocalSeconds() { return ContinuousSeconds(Clock::Now()); }

}  // namespace engine
