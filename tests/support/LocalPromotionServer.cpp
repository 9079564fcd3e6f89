/*
 * Runs the promotion server binary as a child process and reads back what it was asked. The
 * constructor writes a certificate, turns Options into arguments, forks, and waits on a pipe for
 * the line that names the port. If a stage fails, port_ stays 0, so ok() has to be checked before
 * the server is used. Requests and Downloads read the log file afresh on each call, and the
 * destructor ends the child.
 */
#include "tests/support/LocalPromotionServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TestCertificate.h"

namespace test_support {
namespace {

constexpr int kStartSeconds = 10;
constexpr const char* kLifetimeSeconds = "300";

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

LocalPromotionServer::LocalPromotionServer() : LocalPromotionServer(Options{}) {}

LocalPromotionServer::LocalPromotionServer(const Options& options) {
    certPath_ = folder_ / "cert.pem";
    const std::string keyPath = folder_ / "key.pem";
    const std::string errPath = folder_ / "server.err";
    logPath_ = folder_ / "requests.jsonl";
    if (!TestCertificate::Write(certPath_, keyPath, error_)) return;

    // Port 0 lets the system choose a free port, so servers of parallel tests do not collide.
    // Options left empty or zero add no argument below, which keeps the server's own defaults.
    std::vector<std::string> args{PROMOTION_SERVER_BINARY, "--port", "0", "--cert", certPath_, "--key", keyPath,
                                  "--request-log", logPath_, "--max-seconds", kLifetimeSeconds,
                                  "--fault", options.fault};
    if (!options.code.empty()) args.insert(args.end(), {"--code", options.code});
    if (!options.fixtures.empty()) args.insert(args.end(), {"--fixtures", options.fixtures});
    if (!options.failPath.empty()) {
        args.insert(args.end(), {"--fail-path", options.failPath});
        if (options.failTimes > 0) args.insert(args.end(), {"--fail-times", std::to_string(options.failTimes)});
    }
    if (options.slowSeconds > 0) args.insert(args.end(), {"--slow-seconds", std::to_string(options.slowSeconds)});
    if (options.oversizeBytes > 0)
        args.insert(args.end(), {"--oversize-bytes", std::to_string(options.oversizeBytes)});
    // These pointers refer to the strings in `args`, which must not change from here on. The array
    // is built before the fork because allocating memory in the child is not async-signal-safe.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        error_ = "cannot make a pipe";
        return;
    }
    // Error output goes to a file so that a failed start can quote it.
    const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would arrive; a changed parent id
        // reveals that case.
        if (getppid() != parent) _exit(3);
        dup2(out[1], STDOUT_FILENO);
        if (errFd >= 0) dup2(errFd, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        // Reached when exec fails. _exit skips the exit handlers and stream buffers copied from
        // the test process.
        _exit(127);
    }
    // With the parent's write end closed, a child that dies early gives end of file at once
    // instead of using up the whole deadline.
    close(out[1]);
    if (errFd >= 0) close(errFd);
    if (pid_ < 0) {
        close(out[0]);
        error_ = "cannot start the server";
        return;
    }

    // The first line names the port: "promotion-server listening on https://127.0.0.1:PORT ...".
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        // Waits at most 100 ms at a time, so the deadline is checked again even when the server
        // stays silent.
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    const std::string marker = "https://127.0.0.1:";
    auto at = line.find(marker);
    // atoi stops at the first character that is not a digit, so "40123 ..." gives 40123.
    if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + marker.size());
    // pid_ stays set here, so the destructor still stops and reaps a child that never reported a
    // port.
    if (port_ <= 0) error_ = "the server did not start: " + ReadText(errPath);
}

LocalPromotionServer::~LocalPromotionServer() {
    // Covers a child that was never started; passing -1 to kill would signal every process it may
    // reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Allows 100 waits of 50 ms, about 5 s, for an orderly stop before SIGKILL. Either way waitpid
    // collects the child, so no zombie remains.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::string LocalPromotionServer::address() const { return "https://127.0.0.1:" + std::to_string(port_); }

namespace {

// The log's lines that are (or are not) file fetches.
std::vector<nlohmann::json> LogLines(const std::string& path, bool downloads) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions lets a line that is not valid JSON, such as one only half
        // written, be skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        // An entry without a "download" field counts as an API request.
        if (!j.is_discarded() && j.value("download", false) == downloads) lines.push_back(std::move(j));
    }
    return lines;
}

}  // namespace

std::vector<nlohmann::json> LocalPromotionServer::Requests() const { return LogLines(logPath_, false); }

std::vector<std::string> LocalPromotionServer::Downloads() const {
    std::vector<std::string> paths;
    for (const auto& j : LogLines(logPath_, true)) paths.push_back(j.value("path", ""));
    return paths;
}

std::string LocalPromotionServer::SettingsPath() { return PROMOTION_SERVER_SETTINGS; }

}  // namespace test_support
