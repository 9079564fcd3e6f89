/*
 * Runs a private Xvfb server as a child process and lets a test drive it with xdotool and read its
 * screen. The constructor spawns the server and waits for the display number it reports; when it
 * returns, either the name or the error is set. Commands then go through SpawnOnDisplay, which
 * puts that name in their environment, and WaitForExit collects them. Pixels needs no connection
 * to the server, as it parses the file Xvfb keeps in the framebuffer folder. The destructor stops
 * the server and reaps it.
 */
#include "tests/play/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace play_test {
namespace {

// The pointers aim into the strings of `args`, so that vector must outlive the result and stay
// unchanged until the spawn; the closing null marks the end for posix_spawn.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// The environment with DISPLAY replaced.
std::vector<std::string> EnvironmentOn(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
    env.push_back("DISPLAY=" + display);
    return env;
}

uint32_t Be32(const std::string& bytes, size_t at) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

// Works on copies because the spawn call wants writable char pointers. Stdout is opened first and
// then duplicated onto stderr, so both share one file offset and neither overwrites the other.
pid_t SpawnOnDisplay(const std::vector<std::string>& args, const std::string& display, const std::filesystem::path& output) {
    std::vector<std::string> a = args, env = EnvironmentOn(display);
    std::vector<char*> argv = Argv(a), envp = Argv(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Reaps the child, so a pid can be waited for once only; an interrupted wait is retried. A child
// ended by a signal gives -1, the same as a failed wait.
int WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

VirtualDisplay::VirtualDisplay(int width, int height, const std::filesystem::path& folder) : fbdir_(folder / "fb") {
    std::filesystem::create_directories(fbdir_);
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe";
        return;
    }
    // The server names the display it took on descriptor 3, once it accepts clients.
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
                                     "-fbdir", fbdir_.string(), "-nolisten", "tcp"};
    std::vector<char*> argv = Argv(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (fds[0] != 3) posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before the read loop: otherwise a server that dies without
    // answering would bring no end of file, and the read would hang.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        server_ = -1;
        error_ = "Xvfb could not be started (scripts/setup.sh installs it)";
        return;
    }
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) error_ = "Xvfb gave no display number";
    else name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // A pid of -1 must not reach kill, which would take it as every process the user may signal.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        WaitForExit(server_);
    }
}

std::vector<uint32_t> VirtualDisplay::Pixels() const {
    std::ifstream in(fbdir_ / "Xvfb_screen0", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 100) return {};
    // The mapped screen is an X window dump: a big-endian header, a colour map, the pixels.
    const uint32_t headerSize = Be32(bytes, 0), width = Be32(bytes, 16), height = Be32(bytes, 20);
    const uint32_t bitsPerPixel = Be32(bytes, 44), bytesPerLine = Be32(bytes, 48), colours = Be32(bytes, 76);
    // Each colour map entry takes 12 bytes. Rows lie bytesPerLine apart: with 5120 bytes a row,
    // pixel (2, 1) is at start + 5120 + 8.
    const size_t start = headerSize + static_cast<size_t>(colours) * 12;
    if (bitsPerPixel != 32 || start + static_cast<size_t>(bytesPerLine) * height > bytes.size()) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            std::memcpy(&pixels[y * width + x], bytes.data() + start + static_cast<size_t>(y) * bytesPerLine + x * 4, 4);
    return pixels;
}

bool VirtualDisplay::Xdo(const std::vector<std::string>& args) const {
    std::vector<std::string> all = {"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t pid = SpawnOnDisplay(all, name_, fbdir_.parent_path() / "xdotool.log");
    return pid > 0 && WaitForExit(pid) == 0;
}

}  // namespace play_test
