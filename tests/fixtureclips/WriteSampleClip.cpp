// Writes the development scenes' sample clip (content/dev/StreamingAssets): three seconds of a
// white bar sweeping across a colour ramp, so a player that stalls or skips shows it at once.
#include <cstdio>
#include <string>

#include "tests/support/ClipWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-sample-clip FILE\n");
        return 2;
    }
    test_support::ClipPlan plan;
    plan.width = 320;
    plan.height = 180;
    plan.framesPerSecond = 10;
    plan.paintedFrames = 30;
    plan.paint = [](int frame, int x, int y) {
        const int bar = frame * 320 / 30;
        if (x >= bar && x < bar + 16) return engine::Color32{255, 255, 255, 255};
        return engine::Color32{static_cast<uint8_t>(x * 255 / 319), static_cast<uint8_t>(y * 255 / 179), 160, 255};
    };
    std::string error;
    if (!test_support::WriteClip(argv[1], plan, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::printf("wrote %s\n", argv[1]);
    return 0;
}
