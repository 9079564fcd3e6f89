/*
 * Starts the game as a child process, waits for it to end or kills it at a chosen log line, and
 * returns its output and exit code. The public run functions differ in the command line and kill
 * point they pass to Run, which spawns, waits and then loads the log. The child writes straight to
 * a file, so there is no pipe to drain and the log can be watched while it grows. The query
 * methods work on the loaded lines alone.
 */
#include "tests/play/GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace play_test {

namespace {

// Counts the lines starting with `prefix` that the output has gained since the last call;
// `partial` holds a line not finished yet.
int CountNewLines(std::ifstream& in, std::string& partial, const std::string& prefix) {
    int found = 0;
    // The last call stopped at end of file, which leaves the stream failed; without clearing it,
    // lines written since would never be read.
    in.clear();
    for (char c; in.get(c);) {
        if (c != '\n') {
            partial += c;
            continue;
        }
        // Tested only when the newline arrives, so "Coi" in one call and "ns: 5" in the next still
        // count as one "Coins: " line.
        if (partial.rfind(prefix, 0) == 0) ++found;
        partial.clear();
    }
    return found;
}

GameRun Run(std::vector<std::string> args, const std::filesystem::path& dataDir, const GameRun::KillPoint* kill = nullptr) {
    GameRun run;
    const std::string output = dataDir.string() + ".log";
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open of stdout. Sharing one file offset keeps the two streams from
    // overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.lines.push_back("could not start " + args[0]);
        return run;
    }
    int status = 0;
    if (kill) {
        // Watches the output as it is written and kills the game outright once the line has
        // shown `occurrence` times (or lets it end by itself before that).
        std::ifstream watch(output);
        std::string partial;
        int seen = 0;
        for (;;) {
            // Polled before the log is read, so a game that has already ended is collected here
            // and not marked as killed.
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) break;
            seen += CountNewLines(watch, partial, kill->line);
            // One read can bring several matching lines, so the count may jump past `occurrence`.
            if (seen >= kill->occurrence) {
                // This is real time, not game time. The pid stays reserved until waitpid collects
                // it, so the signal cannot hit another process.
                std::this_thread::sleep_for(kill->after);
                ::kill(pid, SIGKILL);
                run.killed = true;
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else {
        // A signal to the test can interrupt the wait; without the retry, status would be read
        // before it is filled in.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);

    std::ifstream in(output);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

}  // namespace

GameRun GameRun::Play(const std::filesystem::path& dataDir, const std::filesystem::path& script, double seconds,
                      const std::vector<std::string>& moreArgs) {
    std::vector<std::string> args = {CARPARK_EXECUTABLE, "--data-dir", dataDir.string(), "--script", script.string(),
                                     "--seconds", std::to_string(seconds)};
    args.insert(args.end(), moreArgs.begin(), moreArgs.end());
    return Run(std::move(args), dataDir);
}

GameRun GameRun::PlayUntilKilled(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                                 double seconds, const KillPoint& kill) {
    return Run({CARPARK_EXECUTABLE, "--data-dir", dataDir.string(), "--script", script.string(), "--seconds",
                std::to_string(seconds)},
               dataDir, &kill);
}

GameRun GameRun::PlayDev(const std::filesystem::path& dataDir, const std::filesystem::path& script, double seconds,
                         const std::string& scene) {
    return Run({CARPARK_DEV_EXECUTABLE, "--data-dir", dataDir.string(), "--script", script.string(), "--seconds",
                std::to_string(seconds), "--scene", scene},
               dataDir);
}

std::vector<std::string> GameRun::Scenes() const {
    std::vector<std::string> scenes;
    // 13 is the length of "Loaded scene ", so "Loaded scene Garage" gives "Garage".
    for (const std::string& line : LinesStartingWith("Loaded scene ")) scenes.push_back(line.substr(13));
    return scenes;
}

std::vector<std::string> GameRun::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

std::string GameRun::Tail(size_t count) const {
    std::string text;
    // 50 lines with a count of 40 start at index 10; comparing first keeps the unsigned
    // subtraction from wrapping on shorter output.
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

}  // namespace play_test
