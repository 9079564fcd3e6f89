#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace play_test {

// One run of the game executable as a child process on a data folder and an input script,
// headless and as fast as the machine allows, for a bounded stretch of game time.
struct GameRun {
    int exitCode = -1;  // -1: it did not exit normally (killed, or never started)
    std::vector<std::string> lines;  // what it logged, stdout and stderr together
    bool killed = false;             // stopped by a kill point

    // A moment to kill the game at: `after` past the `occurrence`-th line that starts with `line`.
    struct KillPoint {
        std::string line;
        int occurrence = 1;
        std::chrono::milliseconds after{0};
        friend void PrintTo(const KillPoint& k, std::ostream* os) {
            *os << '"' << k.line << "\" #" << k.occurrence << " +" << k.after.count() << " ms";
        }
    };

    // Runs `carpark --data-dir DIR --script FILE --seconds S` and any further options; its
    // output goes to a file beside the data folder, so the folder holds only what the game
    // itself writes.
    static GameRun Play(const std::filesystem::path& dataDir, const std::filesystem::path& script, double seconds,
                        const std::vector<std::string>& moreArgs = {});
    // The same, killed with SIGKILL at `kill` (as a phone's system ends an app), unless it
    // ends by itself first.
    static GameRun PlayUntilKilled(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                                   double seconds, const KillPoint& kill);
    // The same through `carpark-dev --scene SCENE`, for a development scene.
    static GameRun PlayDev(const std::filesystem::path& dataDir, const std::filesystem::path& script, double seconds,
                           const std::string& scene);

    // The scenes loaded, in order.
    std::vector<std::string> Scenes() const;
    // Lines that begin with `prefix`.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
    // The whole output, for failure messages.
    std::string Tail(size_t count = 40) const;
};

}  // namespace play_test
