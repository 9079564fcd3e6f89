/*
 * Turns the argument list into one CommandLine value: an outcome, a frame count and the host's
 * options. Parse walks the arguments from left to right, hands numbers, sizes and dates to the
 * small parsers above it, and checks how the options combine once they have all been read. Each
 * parser writes its result only after its text has passed every check, so a rejected value leaves
 * the target as it was. Nothing is printed or thrown for bad input here; the caller has to look at
 * outcome before it uses frames or host.
 */
#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/io/Calendar.h"

namespace game {
namespace {

// Whole text only: "12x", " 12", "1e3" and "inf" are not frame counts.
bool ParseFrames(std::string_view text, long& out) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so end has to be the end of the
    // text: "12x" stops at the x. Empty text and a number too large for long both set ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > CommandLine::kMaxFrames)
        return false;
    out = value;
    return true;
}

// Rounds to the nearest frame by adding a half before floor: 0.5 s gives 30 frames, 0.01 s (0.6 of
// a frame) gives 1, and 0.008 s (0.48) gives 0.
bool ParseSeconds(std::string_view text, long& frames) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For a double, from_chars also accepts "inf", "nan" and exponents, so "1e3" is a valid 1000
    // s. NaN would pass the value < 0.0 test, which is why isfinite is asked first.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0) return false;
    const double count = std::floor(value / CommandLine::kFrameTime + 0.5);
    // Compared while still a double, because casting a value that does not fit in long is
    // undefined. 16666666 s makes 999999960 frames and passes; 16666667 s makes 1000000020 and
    // does not.
    if (count > static_cast<double>(CommandLine::kMaxFrames)) return false;
    frames = static_cast<long>(count);
    return true;
}

// "640x360": two whole numbers from 1 to 8192.
bool ParseSize(std::string_view text, int& width, int& height) {
    // The first 'x' splits the text. A second one falls into the height part, so "1x2x3" fails
    // when reading "2x3" stops early.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    const std::string_view a = text.substr(0, x), b = text.substr(x + 1);
    auto [endA, ecA] = std::from_chars(a.data(), a.data() + a.size(), w);
    auto [endB, ecB] = std::from_chars(b.data(), b.data() + b.size(), h);
    if (ecA != std::errc() || ecB != std::errc() || endA != a.data() + a.size() || endB != b.data() + b.size()) return false;
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    // Parse takes a width above 0 as the sign that a size was given, so neither half may be stored
    // unless both are valid.
    width = w;
    height = h;
    return true;
}

// "YYYY-MM-DD" naming a real date from year 1 to 9999.
bool ParseDate(std::string_view text, std::array<int, 3>& out) {
    // The fixed length and dash positions force leading zeros: "2024-1-05" has nine characters and
    // fails here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int parts[3] = {0, 0, 0};
    const std::string_view fields[3] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        auto [end, ec] = std::from_chars(fields[i].data(), fields[i].data() + fields[i].size(), parts[i]);
        if (ec != std::errc() || end != fields[i].data() + fields[i].size()) return false;
    }
    // from_chars reads a minus sign, so "-123-01-01" gets this far with year -123 and is stopped
    // by the lower bounds. The day's upper bound depends on the month and is left to the round
    // trip below.
    if (parts[0] < 1 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1) return false;
    // The date goes to a day number and back, and must return unchanged. A day its month lacks,
    // such as 2023-02-29, cannot come back as itself from a real calendar date.
    const engine::Calendar::Date back =
        engine::Calendar::DateFromDayNumber(engine::Calendar::DayNumberFromDate(parts[0], parts[1], parts[2]));
    if (back.year != parts[0] || back.month != parts[1] || back.day != parts[2]) return false;
    out = {parts[0], parts[1], parts[2]};
    return true;
}

}  // namespace

// The limits and defaults in this text are written out by hand. Change them together with
// kMaxFrames, kFrameTime and the initial value of frames.
std::string CommandLine::Usage(std::string_view program) {
    return "usage: " + std::string(program) + " [--frames N] [--seconds S] [--scene NAME] [--script FILE] [--data-dir DIR] [--date YYYY-MM-DD]\n"
           "               [--seed N] [--screenshot-dir DIR [--screenshot-size WxH]] [--window [--size WxH]] [--realtime]\n"
           "               [--audio-out FILE.wav] [--debug-displays]\n"
           "  --frames N       run N frames (0 to 1000000000), then quit\n"
           "  --seconds S      run S seconds of game time (1/60 s frames), then quit\n"
           "  --scene NAME     start in that scene instead of the first of the build list\n"
           "  --script FILE    drive the game with scripted input (timed keys, axes, taps)\n"
           "  --data-dir DIR   keep saved progress and settings in DIR\n"
           "  --seed N         start the random numbers from N, so a scripted run repeats exactly\n"
           "  --screenshot-dir DIR   write a PNG half a second into each scene load (NN-Scene.png)\n"
           "                   and one per script line \"shot NAME\" (NN-NAME.png)\n"
           "  --screenshot-size WxH  the pictures' size (1 to 8192 each way; the screen's size by default)\n"
           "  --date Y-M-D     fix the calendar clock at noon of that date (scripts move it with \"nextday\")\n"
           "  --window         play in a window (keys, mouse and touch), paced to the display, until it is closed\n"
           "  --size WxH       the window's size at the start (the screen's size by default)\n"
           "  --realtime       pace frames to the wall clock, as on a device (--window does)\n"
           "  --audio-out FILE mix the run's sound into a wave file (stereo, 16 bits, 44.1 kHz)\n"
           "  --debug-displays show the frame-rate readouts in the scenes that have them\n"
           "With neither --frames nor --seconds, runs 600 frames (10 s), in a window until it is closed.";
}

// args starts at the first option, without the program's name. When an option is repeated, the
// later value replaces the earlier one.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string_view program) {
    CommandLine line;
    // Returns a copy of line as filled so far, so a failed result still carries the options read
    // before the error.
    auto fail = [&line, program](std::string message) {
        line.outcome = Outcome::UsageError;
        line.error = std::string(program) + ": " + std::move(message);
        return line;
    };
    bool framesGiven = false, secondsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help ends the parse at once: later arguments are not read and the checks after the loop
        // are skipped. A bad option before it is still reported first.
        if (arg == "--help" || arg == "-h") {
            line.outcome = Outcome::Help;
            return line;
        }
        if (arg == "--debug-displays") {  // a switch: no value
            line.host.debugDisplays = true;
            continue;
        }
        // Both switches turn on real-time pacing. The || keeps the window when --realtime comes
        // after --window.
        if (arg == "--window" || arg == "--realtime") {
            line.host.realtime = true;
            line.host.window = line.host.window || arg == "--window";
            continue;
        }
        // A new option with a value needs its name here and a branch below; with the name alone it
        // would fall to the last else and set dataDir.
        const bool known = arg == "--frames" || arg == "--seconds" || arg == "--scene" || arg == "--script" ||
                           arg == "--data-dir" || arg == "--date" || arg == "--screenshot-dir" ||
                           arg == "--screenshot-size" || arg == "--seed" || arg == "--size" || arg == "--audio-out";
        if (!known) return fail("unknown option \"" + arg + "\"");
        // The next argument is taken as the value whatever it looks like, so "--scene --help" asks
        // for a scene named "--help".
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--frames" || arg == "--seconds") {
            long frames = 0;
            const bool ok = arg == "--frames" ? ParseFrames(value, frames) : ParseSeconds(value, frames);
            if (!ok) {
                return fail(arg + " \"" + value + "\" is not a valid number (" +
                            (arg == "--frames" ? "a whole number from 0 to 1000000000" : "seconds from 0 to 16666666") +
                            ")");
            }
            // --frames wins over --seconds, whatever their order.
            if (arg == "--frames" || !framesGiven) line.frames = frames;
            // These flags tell an explicit "--frames 600" from the default of 600, which matters
            // for a window run below.
            framesGiven = framesGiven || arg == "--frames";
            secondsGiven = secondsGiven || arg == "--seconds";
        } else if (arg == "--scene") {
            line.host.startScene = value;
        } else if (arg == "--script") {
            line.host.scriptFile = value;
        } else if (arg == "--seed") {
            int seed = 0;
            // Negative seeds are accepted; a leading '+' or a number outside int is not.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size())
                return fail("--seed \"" + value + "\" is not a whole number");
            line.host.seed = seed;
        } else if (arg == "--screenshot-dir") {
            line.host.screenshotDir = value;
        } else if (arg == "--screenshot-size") {
            if (!ParseSize(value, line.host.screenshotWidth, line.host.screenshotHeight))
                return fail("--screenshot-size \"" + value + "\" is not a size (WxH, each 1 to 8192)");
        } else if (arg == "--audio-out") {
            line.host.audioOut = value;
        } else if (arg == "--size") {
            if (!ParseSize(value, line.host.windowWidth, line.host.windowHeight))
                return fail("--size \"" + value + "\" is not a size (WxH, each 1 to 8192)");
        } else if (arg == "--date") {
            std::array<int, 3> date{};
            if (!ParseDate(value, date)) return fail("--date \"" + value + "\" is not a date (YYYY-MM-DD)");
            line.host.fixedDate = date;
        } else {
            // Only --data-dir is left of the known names.
            line.host.dataDir = value;
        }
    }
    // Combinations are checked after the loop because the options may come in any order.
    if (line.host.screenshotWidth > 0 && line.host.screenshotDir.empty())
        return fail("--screenshot-size needs --screenshot-dir");
    if (line.host.windowWidth > 0 && !line.host.window) return fail("--size needs --window");
    // A player's input and a script's would make a run that repeats no more.
    if (line.host.window && !line.host.scriptFile.empty())
        return fail("--script cannot drive a --window run: input comes from the window or from a script, never both");
    // A window run with no stated length gets the largest count, so in practice closing the window
    // ends it. "--window --seconds 10" keeps its 600 frames.
    if (line.host.window && !framesGiven && !secondsGiven) line.frames = kMaxFrames;
    return line;
}

}  // namespace game
