// Writes the promotion server's fixture clips into the folder given (server/fixtures/files).
#include <cstdio>
#include <string>

#include "tests/support/FixtureClips.h"

// Exits with 2 on a wrong argument count and with 1 at the first clip that fails. Clips written
// before the failure stay in the folder, which is joined to each file name with a slash.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-fixture-clips FOLDER\n");
        return 2;
    }
    for (const auto& clip : test_support::FixtureClips()) {
        std::string error;
        const std::string path = std::string(argv[1]) + "/" + clip.file;
        if (!test_support::WriteClip(path, clip.Plan(), &error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
