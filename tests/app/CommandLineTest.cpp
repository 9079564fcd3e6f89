/*
 * Feeds argument lists to CommandLine::Parse and checks the outcome, the frame count, the host
 * options and the error text. No game is started: the parsed result is all that is looked at. Most
 * tests are tables of cases, and each case puts its arguments in the trace so that a failure names
 * the list that caused it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace game {
namespace {

TEST(CommandLine, FramesAndSecondsDecideHowLongTheGameRuns) {
    struct Case {
        std::vector<std::string> args;
        long frames;
    };
    // Seconds turn into frames at 60 a second: 2.5 gives 150 and 1e3 gives 60000. With neither
    // option the run lasts 600 frames, and zero is a valid length. When both options are given,
    // --frames wins in either order. One billion frames is the largest count accepted; the next
    // test has one more refused.
    const Case cases[] = {
        {{}, 600},
        {{"--frames", "0"}, 0},
        {{"--frames", "1000000000"}, 1'000'000'000},
        {{"--seconds", "2.5"}, 150},
        {{"--seconds", "0"}, 0},
        {{"--seconds", "1e3"}, 60000},
        {{"--seconds", "10", "--frames", "7"}, 7},
        {{"--frames", "7", "--seconds", "10"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CommandLine line = CommandLine::Parse(c.args);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
        EXPECT_EQ(line.frames, c.frames);
    }
}

TEST(CommandLine, DebugDisplaysIsASwitchWithoutAValue) {
    EXPECT_FALSE(CommandLine::Parse({}).host.debugDisplays);
    // The switch stands before another option on purpose: if it took a value, it would swallow
    // --frames and the count of 5 would be lost.
    const CommandLine line = CommandLine::Parse({"--debug-displays", "--frames", "5"});
    EXPECT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
    EXPECT_TRUE(line.host.debugDisplays);
    EXPECT_EQ(line.frames, 5);
}

TEST(CommandLine, NumbersOutOfRangeAreNotValidAndAMissingValueIsSaidSo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Some rows hold the message with its option and value, others only its tail. A number can be
    // well formed and still fail: 1e18 seconds would be 6e19 frames, far past the limit. Exponents
    // are accepted for --seconds but not for --frames, and an empty value counts as a missing one.
    // Dates must exist in the calendar, sizes need two sides within range, and options that depend
    // on or exclude each other are refused, --script with --window in both orders.
    const Case cases[] = {
        {{"--seconds", "inf"}, "--seconds \"inf\" is not a valid number"},
        {{"--seconds", "nan"}, "is not a valid number"},
        {{"--seconds", "1e300"}, "is not a valid number"},
        {{"--seconds", "1e18"}, "is not a valid number"},
        {{"--seconds", "-1"}, "is not a valid number"},
        {{"--seconds", "2s"}, "is not a valid number"},
        {{"--frames", "-3"}, "--frames \"-3\" is not a valid number"},
        {{"--frames", "1e6"}, "is not a valid number"},
        {{"--frames", "1000000001"}, "is not a valid number"},
        {{"--frames", "99999999999999999999999"}, "is not a valid number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--script", ""}, "--script needs a value"},
        {{"--scene", "Menu", "--data-dir"}, "--data-dir needs a value"},
        {{"--turbo", "1"}, "unknown option \"--turbo\""},
        {{"--screenshot-dir", "s", "--screenshot-size", "640"}, "--screenshot-size \"640\" is not a size"},
        {{"--screenshot-dir", "s", "--screenshot-size", "0x360"}, "is not a size"},
        {{"--screenshot-dir", "s", "--screenshot-size", "640x9000"}, "is not a size"},
        {{"--screenshot-dir", "s", "--screenshot-size", "640x360x2"}, "is not a size"},
        {{"--screenshot-size", "640x360"}, "--screenshot-size needs --screenshot-dir"},
        {{"--seed", "1.5"}, "--seed \"1.5\" is not a whole number"},
        {{"--date", "2026-02-30"}, "--date \"2026-02-30\" is not a date"},
        {{"--date", "2026-13-01"}, "is not a date"},
        {{"--date", "26-1-1"}, "is not a date"},
        {{"--date", "2026-01-1x"}, "is not a date"},
        {{"--window", "--script", "a.txt"}, "--script cannot drive a --window run"},
        {{"--script", "a.txt", "--window"}, "--script cannot drive a --window run"},
        {{"--size", "800x600"}, "--size needs --window"},
        {{"--window", "--size", "800"}, "--size \"800\" is not a size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CommandLine line = CommandLine::Parse(c.args);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::UsageError);
        // Searches for the expected text anywhere in the error, which is what lets a row give only
        // part of the message.
        EXPECT_NE(line.error.find(c.message), std::string::npos) << line.error;
    }
    // Asking for help decides the outcome even after another valid option.
    EXPECT_EQ(CommandLine::Parse({"--frames", "5", "--help"}).outcome, CommandLine::Outcome::Help);
}

TEST(CommandLine, ScreenshotsTakeAFolderASizeAndASeed) {
    // The seed of -4 shows that a value starting with a dash is read as a value, not as the next
    // option.
    const CommandLine line =
        CommandLine::Parse({"--screenshot-dir", "/tmp/shots", "--screenshot-size", "640x360", "--seed", "-4"});
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
    EXPECT_EQ(line.host.screenshotDir, "/tmp/shots");
    EXPECT_EQ(line.host.screenshotWidth, 640);
    EXPECT_EQ(line.host.screenshotHeight, 360);
    EXPECT_EQ(line.host.seed, -4);
    EXPECT_EQ(CommandLine::Parse({"--screenshot-dir", "d"}).host.screenshotWidth, 0);  // the screen's size
}

TEST(CommandLine, DateFixesTheCalendarClockForTheRun) {
    // A leap day, which exists in 2024, so the calendar check must take the year into account.
    const CommandLine line = CommandLine::Parse({"--date", "2024-02-29"});
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Run);
    // Must hold before the date is dereferenced below, so a failure stops the test here.
    ASSERT_TRUE(line.host.fixedDate);
    EXPECT_EQ(*line.host.fixedDate, (std::array<int, 3>{2024, 2, 29}));
    // Without the option the date stays empty, which keeps it distinct from any real date.
    EXPECT_FALSE(CommandLine::Parse({}).host.fixedDate);
}

// A window is played until it is closed, paced to the wall clock as --realtime alone is.
TEST(CommandLine, AWindowRunIsPacedAndLastsUntilClosedUnlessTold) {
    struct Case {
        std::vector<std::string> args;
        bool window, realtime;
        long frames;
        int width;
    };
    // A window alone runs up to kMaxFrames instead of the usual 600, but a given length still
    // counts: 5 seconds make 300 frames. A width of 0 means that no size was asked for. --realtime
    // alone changes the pacing and leaves the 600 frames as they are.
    const Case cases[] = {
        {{"--window"}, true, true, CommandLine::kMaxFrames, 0},
        {{"--window", "--seconds", "5"}, true, true, 300, 0},
        {{"--window", "--size", "800x600"}, true, true, CommandLine::kMaxFrames, 800},
        {{"--realtime"}, false, true, 600, 0},
        {{}, false, false, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CommandLine line = CommandLine::Parse(c.args);
        // Stops at the first argument list that fails to parse, since the host options checked
        // below mean little without a run.
        ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
        EXPECT_EQ(line.host.window, c.window);
        EXPECT_EQ(line.host.realtime, c.realtime);
        EXPECT_EQ(line.frames, c.frames);
        EXPECT_EQ(line.host.windowWidth, c.width);
    }
    EXPECT_EQ(CommandLine::Parse({"--audio-out", "mix.wav"}).host.audioOut, "mix.wav");
}

}  // namespace
}  // namespace game
