// The scene editor's host: runs scene-tool commands on a content file and saves it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/EditHost.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return std::puts(game::EditHost::Usage()), 0;
    std::string error;
    auto options = game::EditHost::ParseArguments(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), game::EditHost::Usage());
        return game::EditHost::kUnreadable;
    }
    game::EditHost host(std::move(*options));
    return host.Run();
}
