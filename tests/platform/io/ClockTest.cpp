/*
 * Checks the clock in its two modes: fixed, where tests choose the time and zone offset and move
 * it with Advance, and system, where it follows the machine. Local and UTC readings come from the
 * same instant, so each test compares both. The mode is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/io/Calendar.h"
#include "platform/io/Clock.h"

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    // Without this a fixed time would leak into later tests; it also runs after a failed
    // assertion.
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, FixedLocalTimeWithAnOffsetAdvancesAcrossTheYearEnd) {
    // The offset is in minutes, so 60 puts UTC one hour behind the local reading.
    Clock::SetFixed(DateTime(2024, 12, 31, 23, 30), 60);  // UTC+1
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::Now(), DateTime(2024, 12, 31, 23, 30));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 12, 31, 22, 30));
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    const int day = Calendar::LocalDayNumber();
    EXPECT_DOUBLE_EQ(Calendar::LocalSecondsSinceMidnight(), 23.5 * 3600);

    // Seconds: one hour takes local time over midnight while UTC is still at 23:30.
    Clock::Advance(3600);
    EXPECT_EQ(Clock::Now(), DateTime(2025, 1, 1, 0, 30));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 12, 31, 23, 30));  // UTC has not turned yet
    EXPECT_EQ(Calendar::LocalDayNumber(), day + 1);
    EXPECT_DOUBLE_EQ(Calendar::LocalSeconds(), (day + 1) * 86400.0 + 1800);

    Clock::Advance(-0.25);
    EXPECT_EQ(Clock::Now(), DateTime(2025, 1, 1, 0, 29, 59, 750));
}

TEST_F(ClockTest, UtcFixedTimeIsReadInTheGivenOffset) {
    Clock::SetFixed(DateTime(2024, 3, 1, 2, 0, 0, 0, DateTimeKind::Utc), -300);  // UTC-5
    // 02:00 less 300 minutes is 21:00 the day before, a leap day.
    EXPECT_EQ(Clock::Now(), DateTime(2024, 2, 29, 21, 0));
    EXPECT_EQ(Clock::ToUtc(DateTime(2024, 2, 29, 21, 0)), DateTime(2024, 3, 1, 2, 0, 0, 0, DateTimeKind::Utc));

    LogCapture capture;
    // 15 hours is out of range: the offset is limited to 14 hours and an error logged.
    Clock::SetFixed(DateTime(2024, 3, 1), 15 * 60);
    EXPECT_EQ(Clock::UtcOffsetMinutesAt(Clock::UtcNow()), 14 * 60);
    EXPECT_TRUE(capture.Contains("offset", LogType::Error));
}

TEST_F(ClockTest, SystemClockFollowsTheMachineAndIgnoresAdvance) {
    Clock::UseSystem();
    LogCapture capture;
    Clock::Advance(3600);
    EXPECT_TRUE(capture.Contains("SetFixed", LogType::Warning));

    using namespace std::chrono;
    const int64_t systemMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The two clocks are read at different moments, so up to five seconds of difference is
    // allowed.
    EXPECT_LT(std::llabs(Clock::UtcNow().ToUnixMilliseconds() - systemMs), 5000);
    // Local and UTC readings differ by the zone's offset and agree after conversion.
    const DateTime utc = Clock::UtcNow();
    EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(utc)), utc);
}

}  // namespace
}  // namespace engine
