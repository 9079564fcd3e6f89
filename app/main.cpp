// The game's executable. Headless: it steps a fixed 1/60 s frame.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "platform/core/Debug.h"

int main(int argc, char** argv) {
    const game::CommandLine line = game::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.outcome) {
        case game::CommandLine::Outcome::Help:
            std::puts(game::CommandLine::Usage());
            return 0;
        case game::CommandLine::Outcome::UsageError:
            std::fprintf(stderr, "%s\n", line.error.c_str());
            std::puts(game::CommandLine::Usage());
            return 1;
        case game::CommandLine::Outcome::Run:
            break;
    }

    game::GameHost host(line.host);
    if (!host.ok()) return 1;
    engine::Debug::Log("carpark: running " + std::to_string(line.frames) + " frames");
    const long ran = host.Run(line.frames, game::CommandLine::kFrameTime);
    engine::Debug::Log("carpark: ran " + std::to_string(ran) + " frames, " +
                       std::to_string(host.engine().time().time) + " s of game time");
    return host.ok() ? 0 : 1;
}
