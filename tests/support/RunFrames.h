#pragma once

#include <chrono>
#include <functional>

#include "platform/net/WebRequestSystem.h"
#include "platform/testing/World.h"

namespace test_support {

// Runs `step` until `done` holds, waiting on the network between frames instead of
// spinning. False when `realSeconds` of wall time pass first, so a test never hangs.
inline bool RunFramesUntil(const std::function<void()>& step, const std::function<bool()>& done,
                           double realSeconds = 15.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::WebRequestSystem::Current().WaitForActivity(5);
        step();
    }
    return true;
}

inline bool RunFramesUntil(engine::testing::World& world, const std::function<bool()>& done,
                           double realSeconds = 15.0) {
    return RunFramesUntil([&] { world.Step(1); }, done, realSeconds);
}

}  // namespace test_support
