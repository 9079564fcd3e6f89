#pragma once

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameHost.h"

namespace test_support {

// Plays the shipped game in a child process until `play` says it has reached the moment to
// test (0; any other value is the child's exit code for "never got there"), then kills the
// child with SIGKILL there, so nothing of the frame in progress is committed unless `play`
// ended it. Returns false when the child never got there. The parent reads the store back.
inline bool KillDuringPlay(const game::GameHost::Options& options, const std::function<int(game::GameHost&)>& play) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        game::GameHost host(options);
        if (const int failed = play(host)) _exit(failed);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(100);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    const bool reached = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return reached;
}

}  // namespace test_support
