// The game's executable. Headless: it steps a fixed 1/60 s frame.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"

namespace {

struct Options {
    long frames = -1;
    double seconds = -1.0;
};

void PrintUsage() {
    std::puts(
        "usage: carpark [--frames N] [--seconds S]\n"
        "  --frames N   run N frames, then quit\n"
        "  --seconds S  run S seconds of game time (1/60 s frames), then quit\n"
        "With neither, runs 600 frames (10 s).");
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
        if ((arg == "--frames" || arg == "--seconds") && i + 1 < argc) {
            std::string_view value = argv[++i];
            bool ok = arg == "--frames" ? ParseValue(value, options.frames) : ParseValue(value, options.seconds);
            if (!ok) {
                std::fprintf(stderr, "carpark: %s needs a number of at least 0, got \"%s\"\n", argv[i - 1], argv[i]);
                return 1;
            }
            continue;
        }
        std::fprintf(stderr, "carpark: unknown option \"%s\"\n", argv[i]);
        return 1;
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

    engine::Engine engine;
    engine::Debug::Log("carpark: running " + std::to_string(frames) + " frames");
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.Frame(kFrameTime);
    engine.SendApplicationQuit();
    engine::Debug::Log("carpark: ran " + std::to_string(engine.time().frameCount) + " frames, " +
                       std::to_string(engine.time().time) + " s of game time");
    return 0;
}
