#pragma once

#include "platform/io/DateTime.h"

namespace engine {

// Calendar arithmetic and the continuous day scale that daily rewards and cooldowns use.
// Day numbers count days since 0001-01-01 (day 0), so consecutive dates always differ by
// exactly one, across month and year ends and leap days alike.
class Calendar {
public:
    struct Date {
        int year = 1;
        int month = 1;
        int day = 1;
    };

    static bool IsLeapYear(int year);
    // 0 (with an error line) for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // The day number of a valid date; the caller checks validity (DateTime does).
    static int DayNumberFromDate(int year, int month, int day);
    static Date DateFromDayNumber(int dayNumber);

    static int DayNumber(const DateTime& time);
    static double SecondsSinceMidnight(const DateTime& time);
    // DayNumber x 86400 + SecondsSinceMidnight, as one number of seconds.
    static double ContinuousSeconds(const DateTime& time);

    // The same three of the clock's local now.
    static int LocalDayNumber();
    static double LocalSecondsSinceMidnight();
    static double LocalSeconds();
};

}  // namespace engine
