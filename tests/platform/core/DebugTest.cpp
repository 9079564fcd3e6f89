/*
 * Checks logging as a LogCapture sees it: lines picked by type, captures inside captures, control
 * characters escaped, and writers on several threads. A capture collects what is logged while it
 * is alive, so it is opened before the lines it should see.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"

namespace engine {
namespace {

TEST(Debug, CaptureRecordsLinesByTypeAndNests) {
    LogCapture outer;
    Debug::LogWarning("outer warning");
    {
        LogCapture inner;
        Debug::LogError("inner error");
        EXPECT_TRUE(inner.Contains("inner", LogType::Error));
        EXPECT_FALSE(inner.Contains("inner", LogType::Warning));
    }
    // The inner capture has ended, so lines reach the outer one again. The error logged meanwhile
    // went to the inner one alone.
    Debug::Log("after");
    EXPECT_EQ(outer.Messages(LogType::Warning), std::vector<std::string>{"outer warning"});
    EXPECT_EQ(outer.Count(LogType::Error), 0u);
    EXPECT_TRUE(outer.Contains("after", LogType::Log));
}

TEST(Debug, ControlCharactersFromOutsideTextAreEscapedOnTheLine) {
    struct Case {
        std::string text;
        std::string line;
    };
    // Escaping keeps a text on one line, so a newline inside it cannot start a log line of its
    // own. The length 18 keeps the embedded zero byte in the string. \"2J\" is a separate literal
    // because the hex escape would otherwise swallow the 2.
    const Case cases[] = {
        {"line 3: 0.5 key\nforged [error] line", "line 3: 0.5 key\\nforged [error] line"},
        {"red \x1b[31mtext\x1b[0m", "red \\x1B[31mtext\\x1B[0m"},
        {std::string("nul \0 bell \a del \x7f", 18), "nul \\x00 bell \\x07 del \\x7F"},
        {"cr\r tab\t", "cr\\r tab\\t"},
        {"c1 \xC2\x9B" "2J", "c1 \\u009B2J"},
        {"plain \xC3\xA9t\xC3\xA9 \\ kept", "plain \xC3\xA9t\xC3\xA9 \\ kept"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        Debug::LogError(c.text);
        EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{c.line});
    }
}

TEST(Debug, ConcurrentWritersLoseNoLine) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Debug::Log("line");
        });
    // Joined before counting, so the 4000 lines are all written by then.
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.Count(LogType::Log), 8u * 500u);
}

}  // namespace
}  // namespace engine
