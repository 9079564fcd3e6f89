#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/GameHost.h"

namespace game {

// The executable's options. Every number is checked against its range before use, so that
// "--seconds inf" or "--frames 1e30" is an error, never a run of undefined length.
struct CommandLine {
    enum class Outcome { Run, Help, UsageError };

    // The most frames one run may ask for: over 190 days at 60 frames a second.
    static constexpr long kMaxFrames = 1'000'000'000;
    static constexpr double kFrameTime = 1.0 / 60.0;

    long frames = 600;  // 10 s when neither --frames nor --seconds is given
    GameHost::Options host;
    Outcome outcome = Outcome::Run;
    std::string error;  // for UsageError: the line to print

    // `program` names the executable in messages and in the usage text.
    static CommandLine Parse(const std::vector<std::string>& args, std::string_view program = "carpark");
    static std::string Usage(std::string_view program = "carpark");
};

}  // namespace game
