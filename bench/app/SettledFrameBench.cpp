#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "app/GameHost.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/testing/TempFolder.h"

// Every allocation is counted on the thread that makes it, so that a frame's allocations can
// be read off around it (the simulated services' own threads are not the frame's). Only the
// count is kept: the allocator itself is the system's.
namespace {
thread_local long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    ++g_allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A settled frame of level 1: the level loaded, the car standing at its start with nobody
// at the controls, the HUD up. Reports the allocations per frame (the mean over the frames
// measured) and the most in one frame.
void SettledLevelFrame(benchmark::State& state) {
    engine::testing::TempFolder folder;
    engine::LogCapture log;
    game::GameHost::Options options;
    options.contentDir = std::string(CARPARK_SOURCE_DIR) + "/content";
    options.dataDir = folder.path().string();
    options.startScene = "ingame";
    game::GameHost host(options);
    for (int f = 0; f < 10 * 60 && !game::CarParkGameRule::single; ++f) host.Run(1, kFrame);
    if (!game::CarParkGameRule::single) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    host.Run(5 * 60, kFrame);
    long most = 0, total = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocations;
        host.Run(1, kFrame);
        const long made = g_allocations - before;
        most = std::max(most, made);
        total += made;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(total) / static_cast<double>(frames) : 0;
    state.counters["allocations_most_in_a_frame"] = static_cast<double>(most);
}
BENCHMARK(SettledLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
