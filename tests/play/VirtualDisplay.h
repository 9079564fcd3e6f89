#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace play_test {

// A virtual X display of its own for one test (Xvfb on a free display number), whose screen
// is mapped to a file so the test can look at what the game shows. Stopped when it goes.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height, const std::filesystem::path& folder);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return !name_.empty(); }
    const std::string& error() const { return error_; }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    // The screen's pixels now, one 32-bit word each, rows from the top; empty when unreadable.
    std::vector<uint32_t> Pixels() const;
    // Runs xdotool on this display with `args`; true when it exits 0.
    bool Xdo(const std::vector<std::string>& args) const;

private:
    std::filesystem::path fbdir_;
    pid_t server_ = -1;
    std::string name_, error_;
};

// Starts `args` as a child with DISPLAY set to `display`, its output (stdout and stderr) into
// `output`; -1 when it could not be started.
pid_t SpawnOnDisplay(const std::vector<std::string>& args, const std::string& display, const std::filesystem::path& output);
// Waits for the child's exit: its exit code, -1 when it did not exit normally.
int WaitForExit(pid_t pid);

}  // namespace play_test
