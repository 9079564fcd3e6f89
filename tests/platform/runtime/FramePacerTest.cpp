#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/runtime/FramePacer.h"

namespace engine {
namespace {

// Only lower bounds: a busy machine may make any frame longer. A frame woken a little late
// is followed by one a little shorter (the frames keep to the period's beat), so the bound
// holds for their sum.
TEST(FramePacer, FramesKeepToThePeriodAndALateOneIsNotMadeUp) {
    FramePacer pacer(0.01);
    EXPECT_EQ(pacer.Next(), 0.01);
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += pacer.Next();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(wall, 0.049);
    EXPECT_NEAR(sum, wall, 0.01);   // the frames hand on all the time that passed

    // A frame of three periods is handed on whole; the next still waits a period of its own
    // instead of starting at once to catch up.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(pacer.Next(), 0.03);
    EXPECT_GE(pacer.Next(), 0.0099);
}

}  // namespace
}  // namespace engine
