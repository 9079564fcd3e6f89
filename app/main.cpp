// The game's executable. Headless: it steps a fixed 1/60 s frame.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/GameHost.h"
#include "platform/core/Debug.h"

namespace {

struct Options {
    long frames = -1;
    double seconds = -1.0;
    game::GameHost::Options host;
};

void PrintUsage() {
    std::puts(
        "usage: carpark [--frames N] [--seconds S] [--scene NAME] [--script FILE] [--data-dir DIR]\n"
        "  --frames N       run N frames, then quit\n"
        "  --seconds S      run S seconds of game time (1/60 s frames), then quit\n"
        "  --scene NAME     start in that scene instead of the first of the build list\n"
        "  --script FILE    drive the game with scripted input (timed keys, axes, taps)\n"
        "  --data-dir DIR   keep saved progress and settings in DIR\n"
        "With neither --frames nor --seconds, runs 600 frames (10 s).");
}

template <class T>
bool ParseValue(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// Returns 0 to run, 1 for a usage error, 2 for --help.
int ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return 2;
        if (i + 1 >= argc) {
            std::fprintf(stderr, "carpark: unknown option or missing value \"%s\"\n", argv[i]);
            return 1;
        }
        std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--frames") ok = ParseValue(value, options.frames);
        else if (arg == "--seconds") ok = ParseValue(value, options.seconds);
        else if (arg == "--scene") options.host.startScene = value;
        else if (arg == "--script") options.host.scriptFile = value;
        else if (arg == "--data-dir") options.host.dataDir = value;
        else {
            std::fprintf(stderr, "carpark: unknown option \"%s\"\n", argv[i - 1]);
            return 1;
        }
        if (!ok || value.empty()) {
            std::fprintf(stderr, "carpark: %s needs a value, got \"%s\"\n", argv[i - 1], argv[i]);
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    switch (ParseOptions(argc, argv, options)) {
        case 1: PrintUsage(); return 1;
        case 2: PrintUsage(); return 0;
        default: break;
    }
    constexpr double kFrameTime = 1.0 / 60.0;
    long frames = 600;
    if (options.frames >= 0) frames = options.frames;
    else if (options.seconds >= 0.0) frames = static_cast<long>(options.seconds / kFrameTime + 0.5);

    game::GameHost host(options.host);
    if (!host.ok()) return 1;
    engine::Debug::Log("carpark: running " + std::to_string(frames) + " frames");
    long ran = host.Run(frames, kFrameTime);
    engine::Debug::Log("carpark: ran " + std::to_string(ran) + " frames, " +
                       std::to_string(host.engine().time().time) + " s of game time");
    return 0;
}
