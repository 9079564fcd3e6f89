/*
 * Checks day numbering, date arithmetic and text formatting against hand-picked dates and one long
 * sweep. Calendar turns a date into a running day number and a moment into seconds, and DateTime
 * supplies the fields, sums and patterns. The cases cluster where carrying goes wrong: month and
 * year ends, leap days, midnight and both ends of the range. Bad input is expected to yield a
 * boundary value and a logged error, not an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/io/Calendar.h"
#include "platform/io/DateTime.h"

namespace engine {
namespace {

TEST(Calendar, DayNumbersStepByOneAcrossMonthYearAndLeapDays) {
    struct Case {
        DateTime before, after;
    };
    const std::vector<Case> cases = {
        {DateTime(2023, 12, 31), DateTime(2024, 1, 1)},
        {DateTime(2024, 2, 28), DateTime(2024, 2, 29)},
        {DateTime(2024, 2, 29), DateTime(2024, 3, 1)},
        {DateTime(2023, 2, 28), DateTime(2023, 3, 1)},
        {DateTime(2100, 2, 28), DateTime(2100, 3, 1)},  // century: no leap day
        {DateTime(2000, 2, 28), DateTime(2000, 2, 29)},  // fourth century: leap day
        {DateTime(2024, 4, 30), DateTime(2024, 5, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.ToString());
        // Each pair is two neighbouring days, so a leap day wrongly added or missed shows up as a
        // difference of 0 or 2.
        EXPECT_EQ(Calendar::DayNumber(c.after) - Calendar::DayNumber(c.before), 1);
    }
    // Fixes the origin: day 0 is 1 January of year 1. The differences above would hold for any
    // origin.
    EXPECT_EQ(Calendar::DayNumber(DateTime(1, 1, 1)), 0);
    // The span from March 2023 to March 2024 contains 29 February 2024, hence 366; the following
    // one has no leap day.
    EXPECT_EQ(Calendar::DayNumber(DateTime(2024, 3, 1)) - Calendar::DayNumber(DateTime(2023, 3, 1)), 366);
    EXPECT_EQ(Calendar::DayNumber(DateTime(2025, 3, 1)) - Calendar::DayNumber(DateTime(2024, 3, 1)), 365);
}

TEST(Calendar, DayNumberAndDateAgreeOverEveryDayOfTwoCenturies) {
    // The start comes from the function under test, so this sweep proves steps and the way back,
    // not the origin.
    int expected = Calendar::DayNumberFromDate(1950, 1, 1);
    for (int year = 1950; year <= 2150; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= Calendar::DaysInMonth(year, month); ++day, ++expected) {
                // Stops at the first mismatch; otherwise one slip would repeat for the rest of
                // some 73,400 days.
                ASSERT_EQ(Calendar::DayNumberFromDate(year, month, day), expected) << year << "-" << month << "-" << day;
                const Calendar::Date back = Calendar::DateFromDayNumber(expected);
                ASSERT_TRUE(back.year == year && back.month == month && back.day == day) << expected;
            }
}

TEST(Calendar, SecondsSinceMidnightAndContinuousSeconds) {
    const DateTime t(2024, 3, 5, 14, 30, 7, 250);
    // 50400 + 1800 + 7.25 = 52207.25, with the 250 milliseconds as the fraction.
    EXPECT_DOUBLE_EQ(Calendar::SecondsSinceMidnight(t), 14 * 3600 + 30 * 60 + 7.25);
    EXPECT_DOUBLE_EQ(Calendar::ContinuousSeconds(t), Calendar::DayNumber(t) * 86400.0 + 52207.25);
    // Continuous across midnight at a year end.
    const DateTime late(2023, 12, 31, 23, 59, 59, 500);
    // The day number rises by one while the seconds of the day fall from 86399.5 to 0.5: 86400 -
    // 86399 = 1.
    EXPECT_DOUBLE_EQ(Calendar::ContinuousSeconds(late.AddSeconds(1.0)) - Calendar::ContinuousSeconds(late), 1.0);
}

TEST(DateTime, FieldsWeekdaysAndDayOfYear) {
    const DateTime t(2024, 12, 31, 23, 59, 58, 999);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 31);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 999);
    EXPECT_EQ(t.DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    // 31 + 29 + 1 = 61 in a leap year.
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);

    struct Case {
        DateTime date;
        DayOfWeek weekday;
    };
    // Day 0 is a Monday; the rest include a leap day and both ends of the week.
    const std::vector<Case> cases = {
        {DateTime(1, 1, 1), DayOfWeek::Monday},       {DateTime(1970, 1, 1), DayOfWeek::Thursday},
        {DateTime(2000, 2, 29), DayOfWeek::Tuesday},  {DateTime(2024, 1, 1), DayOfWeek::Monday},
        {DateTime(2024, 3, 10), DayOfWeek::Sunday},   {DateTime(2024, 3, 16), DayOfWeek::Saturday},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.ToString();
}

TEST(DateTime, ArithmeticCrossesDayAndYearEnds) {
    const DateTime late(2023, 12, 31, 23, 59, 59, 500);
    EXPECT_EQ(late.AddSeconds(0.5), DateTime(2024, 1, 1));
    EXPECT_EQ(late.AddSeconds(-86400), DateTime(2023, 12, 30, 23, 59, 59, 500));
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1), DateTime(2024, 2, 29, 12));
    // Fractions of a day count: noon plus 36 hours is midnight two dates later, past the leap day.
    EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1.5), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1), DateTime(2024, 1, 1, 0, 0, 0, 1));
    // The result is signed: positive when the argument is the earlier moment.
    EXPECT_DOUBLE_EQ(DateTime(2024, 1, 1).TotalSecondsSince(late), 0.5);
    EXPECT_DOUBLE_EQ(late.TotalSecondsSince(DateTime(2024, 1, 1)), -0.5);
    EXPECT_LT(late, DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 5, 1, 2, 3, 4).ToUnixMilliseconds(), 1709600523004);
}

TEST(DateTime, InvalidValuesAndRangeEndsFailSoftly) {
    // Has to exist before the first bad date, since the errors are counted below.
    LogCapture capture;
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 13, 1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1, 24), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    // 1e300 seconds fits no integer type, so the sum must be limited to the range rather than
    // converted and wrapped.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(1e300), DateTime::MaxValue());
    // One error for each of the three impossible dates and each of the three sums that leave the
    // range.
    EXPECT_EQ(capture.Count(LogType::Error), 6u);
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999));
}

TEST(DateTime, FormatsWithTheCustomPatternSet) {
    // One-digit month, day and second, and 45 milliseconds, make missing zero padding visible.
    const DateTime t(2024, 3, 5, 14, 30, 7, 45);
    // Fraction digits are cut from the left of 045: fff gives 045, ff gives 04, f gives 0. Quotes
    // and the backslash keep letters such as the h in "02h" as plain text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "2024-03-05 14:30:07"},  // the default form
        {"yyyyMMddHHmmss", "20240305143007"},
        {"HH:mm:ss.fff", "14:30:07.045"},
        {"yy-M-d H:m:s.f", "24-3-5 14:30:7.0"},
        {"h:mm tt", "2:30 PM"},
        {"'Day' d, \"at\" hh\\h", "Day 5, at 02h"},
        {"yyyy.MM.dd_ff", "2024.03.05_04"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(pattern.empty() ? t.ToString() : t.ToString(pattern), expected) << pattern;
    // Hour 0 reads as 12 on the twelve-hour clock.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 5).ToString("hh:mm tt"), "12:05 AM");
    EXPECT_EQ(DateTime(7, 1, 1).ToString("yyyy"), "0007");
}

}  // namespace
}  // namespace engine
