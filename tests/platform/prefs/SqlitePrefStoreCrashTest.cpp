#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/Debug.h"
#include "platform/prefs/PrefsFrameCommit.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/runtime/Engine.h"
#include "platform/testing/TempFolder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;
constexpr int kFrames = 100000;  // far more than a child gets through before it is killed

int ValueOf(int round, int i) { return round * kFrames + i; }
std::string CoinsKey(int i) { return "coins" + std::to_string(i); }
std::string CarKey(int i) { return "car" + std::to_string(i); }

// The child: one purchase per frame, the coins taken and the car unlocked by two separate
// sets, and each frame's index reported once the frame is over.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int round, int progress) {
    auto store = SqlitePrefStore::OpenFile(file);
    if (!store->IsPersistent()) _exit(2);
    Engine engine;
    engine.AddSystem<PrefsFrameCommit>(*store);
    for (int i = 0; i < kFrames; ++i) {
        store->SetInt(CoinsKey(i), ValueOf(round, i));
        store->SetInt(CarKey(i), ValueOf(round, i));
        engine.Frame(1.0 / 60.0);
        if (write(progress, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(0);
}

// Reads progress reports until `deadline` (or the end of the pipe when there is none) and
// returns the last index reported, or `last` when nothing new came.
int ReadProgress(int fd, int last, Clock::time_point* deadline) {
    char buffer[4096];
    size_t pending = 0;  // bytes of a report split across reads
    for (;;) {
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return last;
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        }
        const ssize_t n = read(fd, buffer + pending, sizeof buffer - pending);
        if (n <= 0) return last;
        pending += static_cast<size_t>(n);
        const size_t whole = pending / sizeof(int) * sizeof(int);
        if (whole > 0) std::memcpy(&last, buffer + whole - sizeof(int), sizeof(int));
        std::memmove(buffer, buffer + whole, pending - whole);
        pending -= whole;
    }
}

std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

// Kills a writing child at a random moment, over and over on the same file, and checks that
// every frame the child saw end is there afterwards, that the frame in progress is there
// whole or not at all, and that the file is intact.
TEST(SqlitePrefStoreCrash, EveryEndedFrameSurvivesSigkillAndNoFrameHalfway) {
    testing::TempFolder data;
    const fs::path file = data.path() / "prefs" / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(1, 150);
    int roundsWithWrites = 0;

    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(file, round, pipeFds[1]);
        }
        close(pipeFds[1]);

        // The random kill moment counts from the child's first report, so a loaded machine that
        // is slow to start the child still kills it inside its writing.
        pollfd started{pipeFds[0], POLLIN, 0};
        poll(&started, 1, 10000);
        Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(killAfterMs(random));
        int last = ReadProgress(pipeFds[0], -1, &deadline);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        last = ReadProgress(pipeFds[0], last, nullptr);  // reports written just before the kill
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself, status "
                                                                        << status;
        if (last >= 0) ++roundsWithWrites;

        LogCapture log;
        auto store = SqlitePrefStore::OpenFile(file);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(log.Count(LogType::Error), 0u);
        int firstLost = -1;
        for (int i = 0; i <= last && firstLost < 0; ++i) {
            if (store->GetInt(CoinsKey(i), -1) != ValueOf(round, i) || store->GetInt(CarKey(i), -1) != ValueOf(round, i))
                firstLost = i;
        }
        EXPECT_EQ(firstLost, -1) << "of " << last + 1 << " ended frames";
        // Frames that were committed but not yet reported: each one whole.
        for (int i = last + 1; store->GetInt(CoinsKey(i), -1) == ValueOf(round, i) ||
                               store->GetInt(CarKey(i), -1) == ValueOf(round, i);
             ++i) {
            EXPECT_EQ(store->GetInt(CoinsKey(i), -1), store->GetInt(CarKey(i), -1)) << "frame " << i << " half saved";
        }
        EXPECT_EQ(IntegrityOf(file), "ok");
    }
    // The kill moments must have landed mostly inside the bursts for the test to mean much.
    EXPECT_GE(roundsWithWrites, kRounds / 2);
}

}  // namespace
}  // namespace engine
