/*
 * Turns the command line into host options, lets the calling program change them, then builds the
 * host and runs the frames, with an exit code of 0 for help or a run whose host stayed ok and 1
 * otherwise.
 */
#include "app/GameMain.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/core/Debug.h"

namespace game {

int GameMain(int argc, char** argv, const char* program, const std::function<void(GameHost::Options&)>& adjust) {
    CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), program);
    switch (line.outcome) {
        case CommandLine::Outcome::Help:
            std::puts(CommandLine::Usage(program).c_str());
            return 0;
        case CommandLine::Outcome::UsageError:
            std::fprintf(stderr, "%s\n", line.error.c_str());
            std::puts(CommandLine::Usage(program).c_str());
            return 1;
        case CommandLine::Outcome::Run:
            break;
    }
    // Comes before the host is built because the constructor takes the options. A program that
    // passes nullptr gives an empty std::function, which tests false here.
    if (adjust) adjust(line.host);

    GameHost host(line.host);
    if (!host.ok()) return 1;
    const std::string name = program;
    engine::Debug::Log(name + ": running " + std::to_string(line.frames) + " frames");
    const long ran = host.Run(line.frames, CommandLine::kFrameTime);
    engine::Debug::Log(name + ": ran " + std::to_string(ran) + " frames, " + std::to_string(host.engine().time().time) +
                       " s of game time");
    return host.ok() ? 0 : 1;
}

}  // namespace game
