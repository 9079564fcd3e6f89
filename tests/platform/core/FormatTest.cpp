/*
 * Checks text formatting on three levels: ToText gives a value's default text, FormatNumber
 * applies one format to one value, and Format fills the placeholders of a pattern. Expected texts
 * sit in tables, and tests of bad input count the error lines in a LogCapture. Problems are logged
 * instead of thrown: a format that does not fit its value falls back to the default text, while a
 * malformed pattern comes back unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"

namespace engine {
namespace {

// FormatArg converts from bools, numbers and texts, so one table can mix them.
struct TextCase {
    FormatArg value;
    const char* expected;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.expected);
}

// The signed and unsigned char types print as numbers, while plain char prints as a character. A
// null C string prints as nothing.
TEST(Format, DefaultTextOfBoolsIntegersAndTexts) {
    ExpectTexts({
        {true, "True"},
        {false, "False"},
        {0, "0"},
        {-42, "-42"},
        {static_cast<unsigned char>(200), "200"},
        {static_cast<signed char>(-7), "-7"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {1200, "1200"},
        {'A', "A"},
        {"text", "text"},
        {std::string("owned"), "owned"},
        {std::string_view("view"), "view"},
        {static_cast<const char*>(nullptr), ""},
    });
}

TEST(Format, FloatDefaultTextIsShortestRoundTripInRuntimeShape) {
    ExpectTexts({
        {2.5f, "2.5"},
        {10.0f, "10"},
        {0.1f, "0.1"},
        {-1.75f, "-1.75"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1e10f, "1E+10"},
        {1.5e10f, "1.5E+10"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {123456.7f, "123456.7"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {1.25e-7f, "1.25E-07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    });
}

// Doubles stay plain for longer than floats: 1e14 is written out and 1e15 is not. 0.1 + 0.2 needs
// 17 digits to read back as the same value.
TEST(Format, DoubleDefaultTextIsShortestRoundTripInRuntimeShape) {
    ExpectTexts({
        {2.5, "2.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {9007199254740992.0, "9007199254740992"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    });
}

// Shared by the tests of standard, custom and unsupported formats.
struct NumberCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

TEST(Format, StandardNumericFormats) {
    // The double nearest 1.005 lies slightly below it, yet F2 gives 1.01 because rounding starts
    // from the shortest decimal text. A negative value that rounds to zero loses its sign. G
    // counts significant digits and turns to an exponent when the whole part has more of them than
    // asked for: 123456 in G3 is 1.23E+05. The case of the format letter sets the case of the
    // exponent mark and hex digits.
    const std::vector<NumberCase> cases = {
        // Integers padded to a digit count, the sign ahead of the zeros.
        {42, "D4", "0042"},
        {-42, "D4", "-0042"},
        {12345, "d3", "12345"},
        {7, "D", "7"},
        // Fixed: two decimals by default, halves away from zero on the decimal text.
        {2.345f, "F2", "2.35"},
        {2.345, "F2", "2.35"},
        {1.005, "F2", "1.01"},
        {2.5, "F0", "3"},
        {-0.5, "F0", "-1"},
        {-2.5f, "F0", "-3"},
        {0.4, "F0", "0"},
        {-0.001, "F2", "0.00"},
        {3.14159f, "F", "3.14"},
        {9.999, "F2", "10.00"},
        {0.05, "F1", "0.1"},
        {5, "F2", "5.00"},
        {1234.5f, "f1", "1234.5"},
        // Groups of three.
        {1234.5, "N", "1,234.50"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {999.999, "N2", "1,000.00"},
        {1234, "N0", "1,234"},
        {123, "N0", "123"},
        // Percent: times one hundred, invariant " %".
        {0.125, "P", "12.50 %"},
        {0.5f, "P0", "50 %"},
        {12.345, "P1", "1,234.5 %"},
        // Scientific: six decimals by default, three exponent digits.
        {1234.56, "E", "1.234560E+003"},
        {1234.56, "e2", "1.23e+003"},
        {-0.00012, "E1", "-1.2E-004"},
        {0.0, "E2", "0.00E+000"},
        {99999, "E0", "1E+005"},
        // General.
        {2.5f, "G", "2.5"},
        {1e10f, "G", "1E+10"},
        {123.456, "G4", "123.5"},
        {123456.0, "G3", "1.23E+05"},
        {0.000012345, "g2", "1.2e-05"},
        {12345, "G2", "1.2E+04"},
        {12345, "G", "12345"},
        // Hex in the width of the value's own type.
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {static_cast<int16_t>(-2), "X", "FFFE"},
        {static_cast<int64_t>(-1), "x", "ffffffffffffffff"},
        // Round trip.
        {0.1f, "R", "0.1"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        // Non-numbers ignore the format; non-finite values ignore it too.
        {true, "D4", "True"},
        {"text", "F2", "text"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
}

TEST(Format, CustomNumericFormats) {
    // A 0 prints a digit in any case, a # just where there is one to show, so 0.5 in \"#.##\" is
    // \".5\" and 0 is empty. A comma between digit places groups, while one after the last place
    // divides by a thousand: 1234567 in \"#,\" is 1234.567, shown as 1235. Extra whole digits are
    // not cut off. Digits fill the places from the right, and a minus sign goes ahead of literal
    // text.
    const std::vector<NumberCase> cases = {
        {2.345, "0.00", "2.35"},
        {2.0, "0.00", "2.00"},
        {-2.345f, "0.00", "-2.35"},
        {-0.001, "0.00", "0.00"},
        {1.5, "#.##", "1.5"},
        {5, "#.##", "5"},
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {0.5, "0.##", "0.5"},
        {1.0, "0.0#", "1.0"},
        {5, "00", "05"},
        {123, "00", "123"},
        {7.6, "00", "08"},
        {1234567, "#,0", "1,234,567"},
        {1234.5, "#,0.0", "1,234.5"},
        {-1234, "#,##0", "-1,234"},
        {12, "#,0", "12"},
        {1234567, "#,", "1235"},
        {1234567890, "0,,", "1235"},
        {12.5, ".00", "12.50"},
        {42, "0 km", "42 km"},
        {3.5, "'x'0.0", "x3.5"},
        {3, "\\#0", "#3"},
        {5551234567LL, "(###) ###-####", "(555) 123-4567"},
        {-5, "$0", "-$5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
}

TEST(Format, UnsupportedFormatsLogAndFallBackToDefaultText) {
    // D and X take integers, so 2.5 does not fit them. The other rows have an unknown letter, too
    // many decimals, sections, a percent sign, a custom exponent, no digit place, or a quote left
    // open.
    const std::vector<NumberCase> cases = {
        {2.5f, "D4", "2.5"},
        {2.5, "X", "2.5"},
        {3, "Z", "3"},
        {3, "F100", "3"},
        {3, "0;(0)", "3"},
        {0.5, "0%", "0.5"},
        {1234.0, "0.0E+0", "1234"},
        {3, "abc", "3"},
        {3, "'0", "3"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so the count of one belongs to that row.
        LogCapture capture;
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
        EXPECT_EQ(capture.Count(LogType::Error), 1u) << c.format;
    }
}

TEST(Format, PlaceholdersAlignmentAndBraces) {
    // One capture spans the whole test and has to end without errors, so well-formed patterns log
    // nothing.
    LogCapture capture;
    EXPECT_EQ(Format("Level {0}", 3), "Level 3");
    EXPECT_EQ(Format("{1} then {0}, {1} again", "a", 2.5f), "2.5 then a, 2.5 again");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // The width is a minimum: a longer text is not cut.
    EXPECT_EQ(Format("[{0,2}]", 12345), "[12345]");
    EXPECT_EQ(Format("[{0,7:F2}]", -1.5), "[  -1.50]");
    // Spaces around the alignment are accepted; the negative width pads on the right.
    EXPECT_EQ(Format("[{0, -6 :D3}]", 7), "[007   ]");
    // Width counts characters, not bytes: this text has five bytes but three characters, so one
    // space is added.
    EXPECT_EQ(Format("[{0,4}]", "\xC3\xA9t\xC3\xA9"), "[ \xC3\xA9t\xC3\xA9]");
    EXPECT_EQ(Format("Time {0:00}:{1:00}", 5, 7), "Time 05:07");
    EXPECT_EQ(Format("Score {0:D4} x{1:F2} {2}", 42, 1.5f, true), "Score 0042 x1.50 True");
    // A doubled brace stands for one literal brace, so the first {{0}} is not a placeholder.
    EXPECT_EQ(Format("{{0}} is {0}, }}{{", 1), "{0} is 1, }{");
    EXPECT_EQ(Format("{0:}", 10.0f), "10");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0}", {FormatArg(1.0)}), "1");
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

TEST(Format, BadPatternsLogAnErrorAndReturnThePattern) {
    // One argument is passed, so {1} and {99999999} point past the end. The rest are broken in
    // their braces, index or alignment, or ask for too wide an alignment.
    const std::vector<std::string> patterns = {
        "Level {0",   "Level {",    "Level {1}",  "Level {x}", "Level {}",
        "Level { 0}", "Level }",    "{0:F2",      "{0,}",      "{0,x}",
        "{0:{1}}",    "{99999999}", "{0,9999999}", "{0 x}",
    };
    for (const auto& pattern : patterns) {
        LogCapture capture;
        // The pattern comes back whole: the part ahead of the broken placeholder is not filled in
        // or cut.
        EXPECT_EQ(Format(pattern, 7), pattern);
        ASSERT_EQ(capture.Count(LogType::Error), 1u) << pattern;
        EXPECT_TRUE(capture.Contains(pattern, LogType::Error)) << pattern;
    }
}

TEST(Format, AlignmentIsCappedSoAShortPatternCannotGrowHuge) {
    LogCapture capture;
    // 1000 is the widest alignment allowed; the two brackets make it 1002.
    EXPECT_EQ(Format("[{0,1000}]", 1).size(), 1002u);
    EXPECT_EQ(Format("[{0,-1000}]", 1).size(), 1002u);
    EXPECT_EQ(capture.Count(LogType::Error), 0u);

    // Twenty items of a million each would be 20 MB from a 220-byte pattern.
    std::string wide;
    for (int i = 0; i < 20; ++i) wide += "{0,999999}";
    // One item that is too wide rejects the whole pattern, so twenty of them give one error line.
    EXPECT_EQ(Format(wide, 1), wide);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    EXPECT_TRUE(capture.Contains("alignment wider than 1000", LogType::Error));
}

TEST(Format, FormatNotFittingItsArgumentLogsAndPrintsDefaultText) {
    LogCapture capture;
    // A misfit affects its own placeholder alone: {1} is still filled in.
    EXPECT_EQ(Format("Speed {0:D3} km/h, gear {1}", 2.5f, 3), "Speed 2.5 km/h, gear 3");
    EXPECT_TRUE(capture.Contains("Speed {0:D3} km/h", LogType::Error));
}

TEST(Format, AHugePatternLogsOneShortLinePerCall) {
    // A server text of 100 KB whose every placeholder misfits, and a bad one of the same size.
    std::string misfits;
    while (misfits.size() < 100'000) misfits += "\xC3\xA9 {0:D3}";
    const std::string unclosed = std::string(100'000, 'x') + "{0";
    // The first pattern repeats nine bytes, which makes over 11,000 misfits; the second fails
    // once, at its very end.
    for (const std::string& pattern : {misfits, unclosed}) {
        LogCapture capture;
        // The result is not needed here, just what gets logged.
        Format(pattern, 2.5f);
        const auto lines = capture.Messages(LogType::Error);
        ASSERT_EQ(lines.size(), 1u);
        // Room for a quoted piece of the pattern and the message around it, far below the 100 KB
        // passed in.
        EXPECT_LT(lines[0].size(), 400u);
        // The line must quote at least the first 200 bytes. In the first pattern that is 22
        // repeats of nine bytes plus one two-byte letter, so the cut falls between characters.
        EXPECT_TRUE(capture.Contains(pattern.substr(0, 200), LogType::Error));
    }
}

}  // namespace
}  // namespace engine
