#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Color32.h"

namespace test_support {

// What a written clip shows: each frame one solid colour, or a picture painted per pixel.
struct ClipPlan {
    int width = 64;
    int height = 48;
    int framesPerSecond = 10;
    std::vector<engine::Color32> frameColours;
    // Used instead of the colours when set: frame index, x, y (top row 0) -> colour.
    std::function<engine::Color32(int, int, int)> paint;
    int paintedFrames = 0;
    // Adds a silent AAC track, for tests of the players' audio routing.
    bool audioTrack = false;
};

// Writes an MP4 file with MPEG-4 video from the codec library's own encoder, so tests and
// fixtures have real clips with frames whose colours are known. False, with the reason in
// `error`, when the file cannot be written.
bool WriteClip(const std::string& path, const ClipPlan& plan, std::string* error = nullptr);

}  // namespace test_support
