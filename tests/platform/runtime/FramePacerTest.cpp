#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/runtime/FramePacer.h"

namespace engine {
namespace {

// Only lower bounds: a busy machine may make any frame longer, never shorter.
TEST(FramePacer, FramesAreNeverShorterThanThePeriodAndALateOneIsNotMadeUp) {
    FramePacer pacer(0.01);
    EXPECT_EQ(pacer.Next(), 0.01);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) EXPECT_GE(pacer.Next(), 0.0099);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.049);

    // A frame of three periods is handed on whole; the next still waits a period of its own
    // instead of starting at once to catch up.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(pacer.Next(), 0.03);
    EXPECT_GE(pacer.Next(), 0.0099);
}

}  // namespace
}  // namespace engine
