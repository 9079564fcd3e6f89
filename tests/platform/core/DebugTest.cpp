#include <gtest/gtest.h>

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
    Debug::Log("after");
    EXPECT_EQ(outer.Messages(LogType::Warning), std::vector<std::string>{"outer warning"});
    EXPECT_EQ(outer.Count(LogType::Error), 0u);
    EXPECT_TRUE(outer.Contains("after", LogType::Log));
}

TEST(Debug, ConcurrentWritersLoseNoLine) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) Debug::Log("line");
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.Count(LogType::Log), 8u * 500u);
}

}  // namespace
}  // namespace engine
